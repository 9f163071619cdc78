// The interface's language: Slovenian (the texts as the code writes them) or English (from the
// translation built into the program). The logs, proof lines and files are data and keep their
// words in every language.
//
// Switching while the windows are open shows every caption, menu and tooltip in the new language
// at once: Qt sends QEvent::LanguageChange to every window, and the code that set a text with tr()
// sets it again (SetTexts, or a window's own retranslate()).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenuBar;
class QWidget;

namespace ui {

enum class Language { Slovenian, English };

// "sl" or "en".
QString LanguageCode(Language language);

// The language the program starts in: the choice remembered in the settings, else English where
// the system's locale is English (LANG=en_*), else Slovenian.
Language StartLanguage();

// The choice behind StartLanguage: `stored` is the remembered choice ("sl", "en" or empty),
// `uiLanguages` the system's languages, most wanted first (QLocale::uiLanguages).
Language ChooseLanguage(const QString& stored, const QStringList& uiLanguages);

// Installs the catalogue of the current language; the windows' owner calls it before it creates
// them.
void WatchTexts();

// Shows the interface in `language` from now on; open windows change at once.
void SetLanguage(Language language);
Language CurrentLanguage();

// A text in the language of the moment: a function that calls tr().
using Text = std::function<QString()>;

// Calls `setTexts` now and again on every switch of the language, as long as `owner` lives:
// `setTexts` sets the captions, tooltips, titles and menu texts that `owner` (or the window it
// is part of) shows with tr(). Texts that are data (edits, grids, logs) are never set here.
void SetTexts(QWidget* owner, std::function<void()> setTexts);

// While off, a choice in the language menu is not remembered, and StartLanguage ignores what the
// settings hold (the script driver runs in Slovenian whatever the machine's user chose). On by
// default.
void SetLanguageRemembered(bool remembered);

// The "Jezik" menu: one entry for each language, the current one checked. The choice is applied
// at once and remembered.
void AddLanguageMenu(QMenuBar* bar);

// Whether `text`, shown now, is a translation that the English catalogue holds (as opposed to a
// Slovenian source text shown because the catalogue lacks it).
bool IsCatalogueTranslation(const QString& text);

} // namespace ui
