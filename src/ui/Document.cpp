/*
 * Ties the session's work to one file on disk and keeps the main window's title, the recent files
 * and the undo and redo commands in step with it. New, Open and the recent files pass through
 * mayDiscard first; the replacement is built in a separate Program and handed to the session with
 * TakeOver only once it is complete. The path and its stamp change together, and the stamp lets a
 * later save notice that the file on disk has changed since. The main window must exist before a
 * Document is constructed, because the constructor already sets its title.
 */
#include "ui/Document.h"

#include "ui/Language.h"
#include "ui/Dialogs.h"
#include "files/ReadFile.h"
#include "ui/LogPaneView.h"
#include "files/SafeWrite.h"
#include "ui/StringGridView.h"
#include "ui/SystemErrors.h"
#include "ui/Widgets.h"
#include "ui/App.h"
#include "workfile/WorkFile.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <memory>

namespace ui {

namespace {

// Applied by addRecent when it stores the list; up to 8, each entry's number in the menu is a
// single digit.
constexpr int MaxRecent = 8;

// A function rather than a constant, so that the text is translated anew, in the current language,
// for each file dialog.
QString Filter() { return Document::tr("Delo logicgrid (*.logicgrid);;Vse datoteke (*)"); }

// Turns a parse error into one sentence for the user. Which members of the error are used depends
// on its kind: the line for syntax errors, the version for a newer format, the field for errors in
// the contents.
QString Explain(const files::WorkFileError& e, const QString& name) {
    using Kind = files::WorkFileError::Kind;
    const QString field = QString::fromStdString(e.where);
    switch (e.kind) {
    case Kind::Empty: return Document::tr("Datoteka %1 je prazna.").arg(name);
    case Kind::CutShort: return Document::tr("Datoteka %1 je odrezana: konča se sredi zapisa.").arg(name);
    case Kind::NotJson:
        return Document::tr("Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 ni veljaven JSON.")
            .arg(name)
            .arg(e.line);
    case Kind::NulByte:
        return Document::tr("Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 je bajt 0.").arg(name).arg(e.line);
    case Kind::TooDeep:
        return Document::tr("Datoteka %1 ni delovna datoteka programa logicgrid: v vrstici %2 je gnezdenje pregloboko.")
            .arg(name)
            .arg(e.line);
    case Kind::NotWorkFile: return Document::tr("Datoteka %1 ni delovna datoteka programa logicgrid.").arg(name);
    case Kind::NewerVersion:
        return Document::tr("Datoteka %1 je iz novejše različice programa (oblika %2); ta različica bere oblike do %3.")
            .arg(name, QString::fromStdString(e.version))
            .arg(files::WorkFileVersion);
    // Both texts go in with one arg call, which replaces %1 and %2 in a single pass: a "%2" inside
    // the file name stays as it is.
    case Kind::Missing: return Document::tr("V datoteki %1 manjka polje %2.").arg(name, field);
    case Kind::WrongType: return Document::tr("V datoteki %1 ima polje %2 napačno vrsto vrednosti.").arg(name, field);
    case Kind::OutOfRange: return Document::tr("V datoteki %1 je polje %2 zunaj dovoljenega obsega.").arg(name, field);
    case Kind::BadText:
        return Document::tr("V datoteki %1 ima besedilo polja %2 znak, ki ga kodna stran 1250 nima.").arg(name, field);
    case Kind::GridSize:
        return Document::tr("V datoteki %1 se velikost mreže %2 ne ujema s številom lastnosti in zapisov.").arg(name, field);
    case Kind::Permutation: return Document::tr("V datoteki %1 vrstica %2 ni permutacija vrednosti.").arg(name, field);
    case Kind::NotAMark: return Document::tr("V datoteki %1 celica %2 ne vsebuje oznake.").arg(name, field);
    case Kind::Inconsistent: return Document::tr("V datoteki %1 se polje %2 ne ujema z ostalimi.").arg(name, field);
    }
    // Reached only by a kind that no case names; a new kind gets this general sentence until it
    // has a case of its own.
    return Document::tr("Datoteka %1 ni delovna datoteka programa logicgrid.").arg(name);
}

// Why a file could not be read.
QString Explain(const files::ReadFailure& failure, const QString& name) {
    using files::ReadError;
    // None leaves the switch for the general sentence at the end, so the function returns a text
    // whatever it is given.
    switch (failure.error) {
    case ReadError::None: break;
    case ReadError::Missing: return Document::tr("Datoteka %1 ne obstaja.").arg(name);
    case ReadError::SymlinkLoop:
        return Document::tr("Datoteke %1 ni mogoče odpreti: simbolne povezave vodijo v krog (ali jih je preveč).").arg(name);
    case ReadError::Folder: return Document::tr("%1 je mapa, ne datoteka.").arg(name);
    case ReadError::NotRegular: return Document::tr("%1 ni običajna datoteka (je naprava, cev ali vtičnica).").arg(name);
    case ReadError::NoPermission: return Document::tr("Datoteke %1 ni dovoljeno brati.").arg(name);
    case ReadError::TooLarge:
        // The shift turns bytes into whole MiB: 3145728 >> 20 is 3.
        return Document::tr("Datoteka %1 je prevelika za delovno datoteko (več kot %2 MiB).").arg(name).arg(files::MaxReadSize >> 20);
    case ReadError::CannotRead:
        return Document::tr("Datoteke %1 ni mogoče brati (%2).").arg(name, SystemErrorText(failure.errnum));
    }
    return Document::tr("Datoteke %1 ni mogoče brati (%2).").arg(name, SystemErrorText(failure.errnum));
}

// Newest first, as addRecent stores it; an empty list when nothing has been stored yet.
QStringList RecentFiles() { return QSettings().value(QStringLiteral("recentFiles")).toStringList(); }

} // namespace

// The object has no Qt parent, so its owner has to delete it. The starting state is marked saved
// before the title is set, so that an untouched program does not show as modified.
Document::Document(App& app) : QObject(nullptr), app_(app), session_(app.session()) {
    session_.MarkSaved();
    updateTitle();
}

// The session alone holds this state; no copy is kept here that could fall out of step.
bool Document::modified() const { return session_.Modified(); }

// Everything is inserted before the action that was first on entry, so the commands end up in the
// order of the calls below. In an empty menu that action is null, and inserting before null
// appends.
void Document::addFileCommands(QMenu* fileMenu) {
    // The document's commands come first, as in every editor.
    QAction* first = fileMenu->actions().isEmpty() ? nullptr : fileMenu->actions().first();
    // The wording callback copies the pointers, not the characters, so text and tip must be string
    // literals or live as long as the menu.
    const auto add = [&](const char* name, const char* text, const char* tip, QKeySequence::StandardKey key, auto slot) {
        auto* action = new QAction(fileMenu);
        action->setObjectName(QString::fromLatin1(name));
        SetTexts(fileMenu, [action, text, tip] {
            action->setText(tr(text));
            action->setToolTip(tr(tip));
        });
        action->setShortcut(key);
        // Not every platform has a Save As key; Ctrl+Shift+S is the common one.
        if (action->shortcut().isEmpty() && key == QKeySequence::SaveAs) action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        connect(action, &QAction::triggered, this, slot);
        fileMenu->insertAction(first, action);
    };
    // QT_TR_NOOP marks the literals for the translation tools, which cannot see them through the
    // tr(text) call inside add.
    add("New", QT_TR_NOOP("&Novo"), QT_TR_NOOP("Začne novo delo v vseh treh oknih"), QKeySequence::New,
        [this] { newWork(); });
    add("Open", QT_TR_NOOP("&Odpri ..."), QT_TR_NOOP("Odpre shranjeno delo vseh treh oken"), QKeySequence::Open,
        [this] { open(); });
    add("Save", QT_TR_NOOP("&Shrani"), QT_TR_NOOP("Shrani delo vseh treh oken v njegovo datoteko"), QKeySequence::Save,
        [this] { save(); });
    add("SaveAs", QT_TR_NOOP("Shrani &kot ..."), QT_TR_NOOP("Shrani delo vseh treh oken v novo datoteko"),
        QKeySequence::SaveAs, [this] { saveAs(); });
    recent_ = new QMenu(fileMenu);
    // The callback reaches the menu through the member, so recent_ has to be assigned before this
    // call.
    SetTexts(recent_, [this] { recent_->setTitle(tr("&Nedavne datoteke")); });
    recent_->setObjectName(QStringLiteral("recentMenu"));
    recent_->menuAction()->setObjectName(QStringLiteral("Recent"));
    fileMenu->insertMenu(first, recent_);
    // Without older commands below there is nothing to separate.
    if (first) fileMenu->insertSeparator(first);
    // Earlier calls of showRecent return at once, as recent_ was still null; this one fills the
    // menu for the first time.
    showRecent();
    updateTitle();
    app_.mainWindow().installEventFilter(this);
}

// The title joins a file name and a translated caption, so a language change has to rebuild it.
// The event is only observed: the base class's answer lets the window handle it as usual.
bool Document::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == &app_.mainWindow()) updateTitle();
    return QObject::eventFilter(watched, event);
}

// The stack is also the index into undo_ and redo_, which have two places each. A second call for
// the same stack would replace the pointers, and updateCommands would no longer reach the first
// menu's actions.
void Document::addEditMenu(QMainWindow* window, puzzle::UndoHistory::Stack stack) {
    QMenu* menu = window->menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("editMenu"));
    // Qt menus do not show the tool tips of their actions unless told to.
    menu->setToolTipsVisible(true);
    QAction* undoAction = undo_[stack] = menu->addAction(QString(), this, [this, stack] { this->undo(stack, false); });
    undoAction->setObjectName(QStringLiteral("Undo"));
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = redo_[stack] = menu->addAction(QString(), this, [this, stack] { this->undo(stack, true); });
    redoAction->setObjectName(QStringLiteral("Redo"));
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    SetTexts(menu, [menu, undoAction, redoAction] {
        menu->setTitle(tr("&Urejanje"));
        undoAction->setText(tr("&Razveljavi"));
        undoAction->setToolTip(tr("Prekliče zadnje dejanje tega okna"));
        redoAction->setText(tr("&Uveljavi znova"));
        redoAction->setToolTip(tr("Znova naredi preklicano dejanje tega okna"));
    });
    // New actions start enabled; this greys out those whose stack has nothing to undo or redo.
    updateCommands();
}

// Finds children at any depth, but only those that exist now: call it once, after the window is
// complete. A second call would connect the same widgets twice.
void Document::watchTyping(QWidget* window) {
    const auto typed = [this] { workChanged(); };
    // textEdited is sent for the user's edits and not for setText, so refreshing an edit from the
    // state does not count as typing.
    for (auto* edit : window->findChildren<EditView*>()) connect(edit, &QLineEdit::textEdited, this, typed);
    for (auto* grid : window->findChildren<StringGridView*>()) connect(grid, &StringGridView::edited, this, typed);
    for (auto* pane : window->findChildren<LogPaneView*>()) connect(pane, &LogPaneView::typed, this, typed);
}

// The title is touched only when the action changed the work, while the undo and redo commands are
// brought up to date either way.
void Document::afterAction(const session::RunResult& outcome) {
    if (outcome.changed) updateTitle();
    updateCommands();
}

// When the session reports that nothing was undone or redone, the windows are left alone.
void Document::undo(puzzle::UndoHistory::Stack stack, bool redo) {
    if (!session_.Undo(stack, redo)) return;
    updateTitle();
    showState();
}

// The session has to hear of the change first, since updateTitle reads the modified mark from it.
void Document::workChanged() {
    session_.WorkChanged();
    updateTitle();
}

// True means the caller may replace the work. Save passes on the result of save(), so a cancelled
// file dialog or a failed write keeps the work; Discard gives true, and any other answer false.
bool Document::mayDiscard() {
    if (!session_.Modified()) return true;
    const auto answer = app_.dialogs().ask(&app_.mainWindow(), App::title(),
                                           tr("Delo ima neshranjene spremembe. Jih želite shraniti?"),
                                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void Document::newWork() {
    if (!mayDiscard()) return;
    const auto fresh = std::make_unique<puzzle::Program>();
    session_.TakeOver(*fresh, {});
    // With an empty path the next Save asks for a name, and the old file's stamp must not outlive
    // its path.
    path_.clear();
    stamp_ = {};
    updateTitle();
    showState();
    app_.mainWindow().showWording([] { return tr("Novo delo."); });
}

// The question about unsaved work comes before the file dialog; cancelling either leaves
// everything as it was.
void Document::open() {
    if (!mayDiscard()) return;
    const QString path = app_.dialogs().chooseFileToOpen(&app_.mainWindow(), tr("Odpri delo"), Filter());
    if (!path.isEmpty()) openFile(path);
}

// Does not ask about unsaved work itself: callers go through mayDiscard first. The file is read
// and parsed into local objects, so until TakeOver a failure costs only the message.
bool Document::openFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QString problem;
    auto scratch = std::make_unique<puzzle::Program>();
    puzzle::ComposerCheckState check;
    std::string bytes;
    files::FileStamp stamp;
    const files::ReadFailure failure = files::ReadFileBounded(QFile::encodeName(path).toStdString(), bytes, files::MaxReadSize, &stamp);
    if (failure.error != files::ReadError::None) problem = Explain(failure, name);
    else {
        try {
            files::ReadWork(bytes, *scratch, &check);
        } catch (const files::WorkFileError& e) {
            // Handled apart from other exceptions so that the kind, line and field reach the
            // message.
            problem = Explain(e, name);
        } catch (const std::exception&) { // whatever else: never at the cost of the work on screen
            problem = Explain(files::WorkFileError(files::WorkFileError::Kind::NotWorkFile, ""), name);
        }
    }
    // An empty text stands for success here, so both Explain functions must return something for
    // every failure.
    if (!problem.isEmpty()) {
        app_.showMessage(&app_.mainWindow(), problem + QLatin1Char(' ') + tr("Delo je ostalo, kot je bilo."));
        return false;
    }
    session_.TakeOver(*scratch, check);
    path_ = path;
    // The stamp was requested with the read, not taken afterwards, so a file replaced in the
    // meantime still counts as changed in saveTo.
    stamp_ = stamp;
    updateTitle();
    addRecent(path);
    showState();
    app_.mainWindow().showWording([name] { return tr("Odprto: %1").arg(name); });
    return true;
}

bool Document::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

// False when the dialog is cancelled, which mayDiscard passes on as a reason to keep the work.
// Choosing the current file again goes through the same check for changes as Save.
bool Document::saveAs() {
    const QString suggested = path_.isEmpty() ? tr("delo.logicgrid") : path_;
    const QString path = app_.dialogs().chooseFileToSave(&app_.mainWindow(), tr("Shrani delo kot"), Filter(), suggested);
    if (path.isEmpty()) return false;
    return saveTo(path);
}

// Path, stamp and saved mark change only after the write has succeeded, so a failed Save As leaves
// the work tied to its earlier file and still modified if it was.
bool Document::saveTo(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const std::string target = QFile::encodeName(path).toStdString();
    // Another program (or a second copy of this one) may have saved the file since it was opened
    // or saved here: overwriting it would lose that work without a word.
    if (!path_.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(path_).absoluteFilePath()) {
        const files::FileStamp now = files::StampFile(target);
        // A file that has since been deleted is written again without a question; only one that
        // exists with another stamp needs an answer, and anything but Yes stops the save.
        if (now.exists && now != stamp_ &&
            app_.dialogs().ask(&app_.mainWindow(), App::title(),
                               tr("Datoteka %1 se je na disku spremenila, odkar jo je ta program odprl ali shranil. Jo "
                                  "želite prepisati?")
                                   .arg(name),
                               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
            return false;
    }
    files::WriteFailure why;
    const std::string bytes = files::WriteWork(session_.program(), &session_.composerCheck());
    const files::WriteError error = files::WriteFileSafely(target, bytes, &why);
    if (error != files::WriteError::None) {
        QString reason = error == files::WriteError::CannotCreate ? tr("datoteke ni mogoče ustvariti")
                                                                   : tr("datoteke ni mogoče zapisati do konca");
        // This reason replaces the general one and gets no system error text; the others have it
        // appended in brackets when there is an error number.
        if (why.reason == files::NoNewFileReason)
            reason = tr("v mapi ni mogoče ustvariti nove datoteke, prepis na mestu pa bi datoteko ob prekinitvi "
                        "pokvaril; shranite delo drugam");
        else if (why.errnum != 0) reason += QStringLiteral(" (%1)").arg(SystemErrorText(why.errnum));
        app_.showMessage(&app_.mainWindow(),
                         tr("Dela ni bilo mogoče shraniti v %1: %2. Prejšnja datoteka je ostala, kot je bila.").arg(name, reason));
        return false;
    }
    path_ = path;
    // Taken after the write; with the old stamp the next save would take this program's own write
    // for someone else's.
    stamp_ = files::StampFile(target);
    session_.MarkSaved();
    updateTitle();
    addRecent(path);
    // The name is captured by value, as the wording may be produced again after this function has
    // returned.
    app_.mainWindow().showWording([name] { return tr("Shranjeno: %1").arg(name); });
    return true;
}

// Moves the file to the front instead of listing it twice: with A, B, C stored, saving B gives B,
// A, C. Paths are stored absolute, since a later run may start in another folder.
void Document::addRecent(const QString& path) {
    QStringList list = RecentFiles();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > MaxRecent) list.removeLast();
    QSettings().setValue(QStringLiteral("recentFiles"), list);
    showRecent();
}

void Document::showRecent() {
    if (!recent_) return;
    // One of these actions may be the one being triggered: it goes once its signal is done.
    for (QAction* action : recent_->actions()) {
        recent_->removeAction(action);
        action->deleteLater();
    }
    const QStringList list = RecentFiles();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        QAction* action = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
                                             [this, path] {
                                                 // openFile can lead through addRecent back to
                                                 // showRecent, which drops this very action. The
                                                 // deferred deletion keeps the lambda, and the path
                                                 // that openFile holds by reference, alive until the
                                                 // call returns.
                                                 if (mayDiscard()) openFile(path);
                                             });
        action->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
        // Holds the full path, since the entry's text shows only the file name.
        action->setToolTip(path);
    }
    recent_->setEnabled(!list.isEmpty());
}

// The loop covers both stacks, whose values are 0 and 1; a pointer stays null until addEditMenu
// has run for its window.
void Document::updateCommands() {
    for (int s = 0; s < 2; ++s) {
        const auto stack = static_cast<puzzle::UndoHistory::Stack>(s);
        if (undo_[s]) undo_[s]->setEnabled(session_.history().CanUndo(stack));
        if (redo_[s]) redo_[s]->setEnabled(session_.history().CanRedo(stack));
    }
}

void Document::updateTitle() {
    QMainWindow& main = app_.mainWindow();
    const QString caption = MainWindow::tr("Program lentova");
    // Qt replaces "[*]" with an asterisk while the window is modified and with nothing otherwise:
    // "a.logicgrid[*] - " shows as "a.logicgrid* - ". Without the placeholder the mark has no
    // place in the title.
    main.setWindowTitle(path_.isEmpty() ? caption + QStringLiteral("[*]")
                                        : QFileInfo(path_).fileName() + QStringLiteral("[*] - ") + caption);
    // Qt sets the title on the display again for every call, also when nothing changed.
    if (main.isWindowModified() != session_.Modified()) main.setWindowModified(session_.Modified());
}

// Callers put the new state into the session first; this only brings commands and windows up to
// it.
void Document::showState() {
    updateCommands();
    app_.showWindows();
    app_.refreshAll();
}

} // namespace ui
