// What every window has in common: its views, refreshed together, its status line, its window menu.
#pragma once

#include "forms/Controls.h"

#include <QFont>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;

namespace ui {

class App;
class EditView;
class LogPaneView;
class StatusLine;
class StringGridView;

// The font of the seed's forms.
QFont FormFont();

// What every window has: its edits, grids, log pane and buttons, refreshed together, and a status
// line that tells what just happened.
class WindowViews {
public:
    void refresh();
    // Shows text in the window's status line until the next call.
    void showStatus(const QString& text);
    // Shows what `wording` says in the status line, and says it again in a new language: for a
    // text made of several translations and the values they name.
    void showWording(std::function<QString()> wording);
    QString status() const;
    // How many texts the status line was given: a window sees whether an action gave one.
    int statusShows() const { return statusShows_; }
    LogPaneView* logPane() const { return memo_; }

    // The window menu ("Okna"), after the window's other menus: shows any of the three windows.
    void addWindowMenu(QMainWindow* window, App& app);

protected:
    // The status line, with room for `lines` lines of text.
    StatusLine* makeStatusLine(QWidget* parent, int lines);
    // Puts a one-line status line into the window's status bar.
    void addStatusLine(QMainWindow* window);
    // On QEvent::LanguageChange: the status line's wording in the new language.
    void rewordStatus();

    StatusLine* status_ = nullptr;
    std::function<QString()> statusWording_; // what the status line says, while it says it
    std::vector<EditView*> edits_;
    std::vector<StringGridView*> grids_;
    std::vector<std::pair<QWidget*, const puzzle::Command*>> commands_;
    std::vector<std::pair<QAction*, const puzzle::Command*>> actions_;
    LogPaneView* memo_ = nullptr;
    int statusShows_ = 0;
};

} // namespace ui
