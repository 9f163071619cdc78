/*
 * Brings a window's controls into line with the program's state and keeps its status line and its
 * menu of windows. The code that builds a window enters its views in the member lists, and one
 * refresh walks those lists, so a control missing from them keeps its old look. The status line
 * comes from makeStatusLine; after that showStatus puts in fixed text, and showWording puts in
 * text that rewordStatus can make again in another language.
 */
#include "ui/WindowViews.h"

#include "ui/App.h"
#include "ui/Language.h"
#include "ui/LogPaneView.h"
#include "ui/StatusLine.h"
#include "ui/Widgets.h"

#include <QMenuBar>
#include <QStatusBar>

namespace ui {

QFont FormFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

void WindowViews::refresh() {
    for (EditView* edit : edits_) edit->refresh();
    for (StringGridView* grid : grids_) grid->refresh();
    for (auto& [widget, command] : commands_) widget->setEnabled(command->Enabled);
    for (auto& [action, command] : actions_) action->setEnabled(command->Enabled);
    if (memo_) memo_->refresh();
}

StatusLine* WindowViews::makeStatusLine(QWidget* parent, int lines) {
    // A long text (a hint with its gesture) wraps onto more lines instead of being cut off; the
    // room for `lines` lines is kept, so that most texts leave the window's layout as it is.
    status_ = new StatusLine(parent, lines);
    status_->setObjectName(QStringLiteral("status"));
    return status_;
}

void WindowViews::addStatusLine(QMainWindow* window) { window->statusBar()->addWidget(makeStatusLine(window, 1), 1); }

void WindowViews::showStatus(const QString& text) {
    ++statusShows_;
    // A fixed text ends the wording before it; otherwise the next change of language would put
    // that old wording back over it.
    statusWording_ = nullptr;
    if (status_) status_->setText(text);
}

void WindowViews::showWording(std::function<QString()> wording) {
    // showStatus clears statusWording_, so the new wording is stored after it and not before. An
    // empty function would throw here.
    showStatus(wording());
    statusWording_ = std::move(wording);
}

void WindowViews::rewordStatus() {
    // Sets the text directly, since showStatus would count it as a new text and drop the very
    // wording in use.
    if (statusWording_ && status_) status_->setText(statusWording_());
}

QString WindowViews::status() const { return status_ ? status_->text() : QString(); }

void WindowViews::addWindowMenu(QMainWindow* window, App& app) {
    QMenu* menu = window->menuBar()->addMenu(QString());
    menu->setObjectName(QStringLiteral("windowMenu"));
    menu->setToolTipsVisible(true);
    const auto add = [&](const char* name, const QKeySequence& key, App::Which which) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, window, [&app, which] { app.bringBack(which); });
        return action;
    };
    QAction* main = add("ShowMain", QKeySequence(Qt::ALT | Qt::Key_1), App::Which::Main);
    QAction* composer = add("ShowComposer", QKeySequence(Qt::ALT | Qt::Key_2), App::Which::Composer);
    QAction* solver = add("ShowSolver", QKeySequence(Qt::ALT | Qt::Key_3), App::Which::Solver);
    // The pointers are captured by value, because these locals are gone when the menu has been
    // built.
    SetTexts(menu, [menu, main, composer, solver] {
        menu->setTitle(QObject::tr("&Okna"));
        main->setText(QObject::tr("&Glavno okno"));
        composer->setText(QObject::tr("&Sestavljanje"));
        solver->setText(QObject::tr("&Reševanje"));
        for (QAction* action : {main, composer, solver})
            action->setToolTip(QObject::tr("Pokaže to okno pred drugimi, tudi če je bilo zaprto"));
    });
}

} // namespace ui
