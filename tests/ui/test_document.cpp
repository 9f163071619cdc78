// The work as a document in the real windows: the title with its modified mark, what marks the
// work changed, the recent files, the edit menus and a save over a file changed on disk.
#include "../files/scratch.h"
#include "ui/Dialogs.h"
#include "ui/Document.h"
#include "files/SafeWrite.h"
#include "ui/LogicGridPanel.h"
#include "ui/StringGridView.h"
#include "ui/Widgets.h"
#include "ui/App.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

struct DocumentTest : testing::Test {
    DocumentTest() {
        QCoreApplication::setOrganizationName(QStringLiteral("logicgrid-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        app = std::make_unique<ui::App>(&script);
        app->show();
    }
    ~DocumentTest() override {
        app.reset();
    }

    QAction* command(QWidget* window, const char* name) {
        for (QMenu* menu : window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->objectName() == QLatin1String(name)) return action;
        return nullptr;
    }
    void click(QWidget* window, const char* button) {
        QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    void release(ui::GridWindow& w, int col, int row) {
        ui::StringGridView* grid = w.panel()->grid();
        const QPoint at = grid->cellRect(col, row).center();
        QTest::mousePress(grid, Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    }
    QString title() { return app->mainWindow().windowTitle(); }
    bool modified() { return app->mainWindow().isWindowModified(); }

    QTemporaryDir dir;
    ui::DialogScript script;
    std::unique_ptr<ui::App> app;
};

TEST_F(DocumentTest, TitleShowsTheFileAndTheModifiedMark) {
    EXPECT_EQ(title(), QStringLiteral("Program lentova[*]"));
    EXPECT_FALSE(modified());
    click(&app->mainWindow(), "dimenzije");
    EXPECT_TRUE(modified());
    script.files = {dir.filePath(QStringLiteral("puzzle.logicgrid"))};
    command(&app->mainWindow(), "SaveAs")->trigger();
    EXPECT_EQ(title(), QStringLiteral("puzzle.logicgrid[*] - Program lentova"));
    EXPECT_FALSE(modified());

    // Typing into an edit changes the work; a button that changes nothing does not.
    auto* edit = app->mainWindow().findChild<ui::EditView*>(QStringLiteral("Edit3"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_TRUE(modified());
    command(&app->mainWindow(), "Save")->trigger();
    EXPECT_FALSE(modified());
    click(&app->mainWindow(), "Button2"); // "resevanje": the label grid becomes editable
    EXPECT_TRUE(modified());
    command(&app->mainWindow(), "Save")->trigger();
    click(&app->mainWindow(), "Button2"); // again: nothing changes
    EXPECT_FALSE(modified());
}

// The modified mark follows the saved state: undo back to it, or a window closed and shown again,
// and closing the main window asks nothing; anything else that a work file keeps asks.
TEST_F(DocumentTest, TheWorkIsModifiedWhileItDiffersFromItsFile) {
    QStringList questions;
    script.questionAsked = [&](const QString& text) { questions << text; };
    click(&app->mainWindow(), "dimenzije");
    click(&app->composer(), "Button1");
    const QString path = dir.filePath(QStringLiteral("clean.logicgrid"));
    script.files = {path};
    command(&app->mainWindow(), "SaveAs")->trigger();
    const std::string saved = test_support::ReadFile(QFile::encodeName(path).toStdString());
    ASSERT_FALSE(modified());

    const std::string before = app->program().Form2.StringGrid3.Cell(3, 2);
    release(app->composer(), 3, 2); // a pick
    ASSERT_NE(app->program().Form2.StringGrid3.Cell(3, 2), before);
    EXPECT_TRUE(modified());
    command(&app->composer(), "Undo")->trigger();
    EXPECT_FALSE(modified());
    command(&app->composer(), "Redo")->trigger();
    EXPECT_TRUE(modified());
    command(&app->composer(), "Undo")->trigger();
    EXPECT_FALSE(modified()) << "undone twice over";
    // Typed and typed back: the work is its file again.
    auto* edit = app->mainWindow().findChild<ui::EditView*>(QStringLiteral("Edit3"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_TRUE(modified());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(modified());

    // A closed window is part of the work: closing the main window asks, cancel keeps it open.
    app->solver().close();
    EXPECT_TRUE(modified());
    script.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(app->mainWindow().close());
    EXPECT_EQ(questions.size(), 1);
    command(&app->composer(), "ShowSolver")->trigger();
    EXPECT_TRUE(app->solver().isVisible());
    EXPECT_FALSE(modified()) << "shown again as it was saved";
    // A window brought back that was shown changes nothing either.
    command(&app->composer(), "ShowMain")->trigger();
    EXPECT_FALSE(modified());
    EXPECT_EQ(test_support::ReadFile(QFile::encodeName(path).toStdString()), saved);
    EXPECT_TRUE(app->mainWindow().close());
    EXPECT_EQ(questions.size(), 1) << "the work equals its file: nothing to ask";
}

// Save, then closing the solver: the work differs from the file, and a Save writes it anew.
TEST_F(DocumentTest, AClosedWindowIsSavedWork) {
    click(&app->mainWindow(), "dimenzije");
    const QString path = dir.filePath(QStringLiteral("closed.logicgrid"));
    script.files = {path};
    command(&app->mainWindow(), "SaveAs")->trigger();
    const std::string shown = test_support::ReadFile(QFile::encodeName(path).toStdString());
    app->solver().close();
    EXPECT_TRUE(modified());
    command(&app->mainWindow(), "Save")->trigger();
    EXPECT_FALSE(modified());
    const std::string hidden = test_support::ReadFile(QFile::encodeName(path).toStdString());
    EXPECT_NE(hidden, shown);
    ASSERT_TRUE(app->document().openFile(path));
    EXPECT_FALSE(app->solver().isVisible());
}

TEST_F(DocumentTest, RecentFilesOpenAgain) {
    click(&app->mainWindow(), "dimenzije");
    const QString path = dir.filePath(QStringLiteral("recent.logicgrid"));
    script.files = {path};
    command(&app->mainWindow(), "SaveAs")->trigger();
    command(&app->mainWindow(), "New")->trigger();
    EXPECT_EQ(app->program().Mainform.AttrCount, 0);
    QAction* recent = command(&app->mainWindow(), "Recent1");
    ASSERT_NE(recent, nullptr);
    const QString absolute = QDir(dir.path()).absoluteFilePath(QStringLiteral("recent.logicgrid"));
    EXPECT_EQ(recent->toolTip(), absolute);
    recent->trigger(); // the menu is made anew while its action runs
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->program().Mainform.AttrCount, 3);
    EXPECT_EQ(app->document().path(), absolute);
    ASSERT_NE(command(&app->mainWindow(), "Recent1"), nullptr);
    EXPECT_EQ(command(&app->mainWindow(), "Recent1")->toolTip(), absolute);
}

TEST_F(DocumentTest, EditMenusFollowTheirWindowsStacks) {
    QAction* undo = command(&app->composer(), "Undo");
    QAction* redo = command(&app->composer(), "Redo");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_FALSE(undo->isEnabled());
    click(&app->mainWindow(), "dimenzije");
    EXPECT_FALSE(undo->isEnabled()) << "the main window's buttons are no steps";
    click(&app->composer(), "Button1");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(command(&app->solver(), "Undo")->isEnabled()) << "each window has its own stack";
    undo->trigger();
    EXPECT_EQ(app->program().Form2.GridSize, 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(app->program().Form2.GridSize, 9);
}

} // namespace

namespace {

// Two copies of the program on one file: a save over a file that changed on disk since this
// program opened or saved it asks first, and cancel leaves the other copy's work alone.
TEST_F(DocumentTest, ASaveOverAFileChangedOnDiskAsksFirst) {
    QStringList questions;
    script.questionAsked = [&](const QString& text) { questions << text; };
    const QString path = dir.filePath(QStringLiteral("shared.logicgrid"));
    const std::string target = QFile::encodeName(path).toStdString();
    click(&app->mainWindow(), "dimenzije");
    script.files = {path};
    command(&app->mainWindow(), "SaveAs")->trigger();
    auto* edit = app->mainWindow().findChild<ui::EditView*>(QStringLiteral("Edit3"));
    QTest::keyClicks(edit, QStringLiteral("x"));
    command(&app->mainWindow(), "Save")->trigger();
    EXPECT_TRUE(questions.isEmpty()) << "its own saves change nothing on disk behind it";

    const std::string other = "the other copy's work";
    const std::function<void()> changes[] = {
        [&] { ASSERT_EQ(files::WriteFileSafely(target, other), files::WriteError::None); }, // saved as this program saves
        [&] { std::ofstream(target, std::ios::binary | std::ios::trunc) << other; },      // written over in place
    };
    for (const auto& change : changes) {
        change();
        QTest::keyClicks(edit, QStringLiteral("y"));
        questions.clear();
        script.answers = {QMessageBox::Cancel};
        command(&app->mainWindow(), "Save")->trigger();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("se je na disku spremenila"))) << questions[0].toStdString();
        EXPECT_EQ(test_support::ReadFile(target), other);
        EXPECT_TRUE(modified());

        script.answers = {QMessageBox::Yes};
        command(&app->mainWindow(), "Save")->trigger();
        EXPECT_EQ(questions.size(), 2);
        EXPECT_EQ(test_support::ReadFile(target).rfind("{", 0), 0u);
        EXPECT_FALSE(modified());
    }
    // Opened from disk, the file is this program's again.
    ASSERT_EQ(files::WriteFileSafely(target, test_support::ReadFile(target)), files::WriteError::None);
    ASSERT_TRUE(app->document().openFile(path));
    QTest::keyClicks(edit, QStringLiteral("z"));
    questions.clear();
    command(&app->mainWindow(), "Save")->trigger();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(modified());
}

} // namespace
