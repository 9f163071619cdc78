// The interface's language: Slovenian (the texts as the code writes them) or English (from the
// translation built into the program). The logs, proof lines and files are data and keep their
// words in every language.
//
// Switching while the windows are open shows every caption, menu and tooltip in the new language
// at once: each text that came from tr() is looked up by what it shows now and translated anew,
// so a window needs no code of its own for it.
#pragma once

#include <QString>
#include <QStringList>

class QMenuBar;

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

// From now on every text that tr() gives is known to SetLanguage; the windows' owner calls it
// before it creates them.
void WatchTexts();

// Shows the interface in `language` from now on; open windows change at once.
void SetLanguage(Language language);
Language CurrentLanguage();

// While off, a choice in the language menu is not remembered, and StartLanguage ignores what the
// settings hold (the script driver runs in Slovenian whatever the machine's user chose). On by
// default.
void SetLanguageRemembered(bool remembered);

// The "Jezik" menu: one entry for each language, the current one checked. The choice is applied
// at once and remembered.
void AddLanguageMenu(QMenuBar* bar);

// Whether `text`, shown now, is a translation that the English catalogue holds (as opposed to a
// Slovenian source text shown because the catalogue lacks it), its %1, %2 ... filled in or not.
bool IsCatalogueTranslation(const QString& text);

} // namespace ui
