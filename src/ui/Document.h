// The work as a document: the file commands of the main window (New, Open, Save, Save As, recent
// files), the title with its modified mark, the question before unsaved work is dropped, and undo
// and redo in the composer and the solver.
#pragma once

#include "files/ReadFile.h"
#include "session/Session.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMainWindow;
class QWidget;

namespace ui {

class App;

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(App& app);

    // Puts New, Open, Save, Save As and the recent files before the menu's last command (Quit).
    void addFileCommands(QMenu* fileMenu);
    // An edit menu with Undo and Redo for the window's own actions.
    void addEditMenu(QMainWindow* window, puzzle::UndoHistory::Stack stack);
    // Widgets that a person types into: their changes make the work modified.
    void watchTyping(QWidget* window);

    // After every action of a window: the edit menus and the title follow what it changed.
    void afterAction(const session::RunResult& outcome);

    // After a change outside the actions (typing): the work is modified while it differs from
    // its file.
    void workChanged();
    // The title's modified mark as the session has it (after a window was closed or shown).
    void showModified() { updateTitle(); }

    // Asks whether to save modified work: false when the person cancelled (or the save failed).
    bool mayDiscard();

    void newWork();
    void open();
    bool openFile(const QString& path); // false after a message that says why
    bool save();
    bool saveAs();

    bool modified() const;
    const QString& path() const { return path_; }

protected:
    // The main window's title follows the language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void undo(puzzle::UndoHistory::Stack stack, bool redo);
    bool saveTo(const QString& path);
    void addRecent(const QString& path);
    void showRecent();
    void updateCommands();
    void updateTitle();
    // Everything the windows show, again, after the state changed outside a handler.
    void showState();

    App& app_;
    session::Session& session_;
    QString path_;
    files::FileStamp stamp_; // path_'s file as this program last read or wrote it
    QMenu* recent_ = nullptr;
    QAction* undo_[2] = {};
    QAction* redo_[2] = {};
};

} // namespace ui
