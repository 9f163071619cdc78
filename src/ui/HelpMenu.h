// The menus every window has besides its own: "Jezik" (the interface's language) and "Pomoč"
// (a guide to the window and the About box). The guides are HTML pages in the program's
// resources, one for each window in each language (data/help/LANG/GUIDE.html).
#pragma once

#include <QString>
#include <QUrl>

class QMainWindow;
class QWidget;

namespace ui {

enum class Language;

// Adds the "Jezik" and "Pomoč" menus at the end of the window's menu bar. `guide` names the
// window's page: "main", "composer" or "solver".
void AddProgramMenus(QMainWindow* window, const QString& guide);

// The resource page of a guide in a language.
QUrl GuidePage(const QString& guide, Language language);

// The guide window of `window` (created on first use, shown and raised).
QWidget* ShowGuide(QMainWindow* window, const QString& guide);

// The About box: the program's name, version, what it does and its licence.
void ShowAbout(QWidget* parent);
QString AboutText();

} // namespace ui
