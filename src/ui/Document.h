// The work as a document: the file commands of the main window (New, Open, Save, Save As, recent
// files), the title with its modified mark, the question before unsaved work is dropped, and undo
// and redo in the composer and the solver.
#pragma once

#include "files/ReadFile.h"
#include "puzzle/Undo.h"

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

    // Around every action of a window: what it changed becomes an undo step of its window.
    void beforeAction();
    void afterAction(puzzle::UndoHistory::Stack stack);

    // After a change outside the actions (a window closed or shown again): the work is modified
    // while it differs from its file.
    void workChanged();

    // Asks whether to save modified work: false when the person cancelled (or the save failed).
    bool mayDiscard();

    void newWork();
    void open();
    bool openFile(const QString& path); // false after a message that says why
    bool save();
    bool saveAs();

    bool modified() const { return modified_; }
    const QString& path() const { return path_; }
    puzzle::UndoHistory& history() { return history_; }

protected:
    // The main window's title follows the language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The work as it is now is the file's (or the fresh start's): unmodified.
    void markSaved();
    void setModified(bool modified);
    void undo(puzzle::UndoHistory::Stack stack, bool redo);
    bool saveTo(const QString& path);
    void addRecent(const QString& path);
    void showRecent();
    void updateCommands();
    void updateTitle();
    // Everything the windows show, again, after the state changed outside a handler.
    void showState();

    App& app_;
    puzzle::UndoHistory history_;
    QString path_;
    files::FileStamp stamp_; // path_'s file as this program last read or wrote it
    // What the work's file holds, as the members a work file keeps: undo back to it, or a window
    // closed and shown again, leaves the work unmodified, as QUndoStack's clean state does.
    puzzle::StateCopy saved_;
    bool modified_ = false;
    QMenu* recent_ = nullptr;
    QAction* undo_[2] = {};
    QAction* redo_[2] = {};
};

} // namespace ui
