// The work as a document in the real windows: the title with its modified mark, what marks the
// work changed, the recent files and the edit menus.
#include "ui/Dialogs.h"
#include "ui/Document.h"
#include "ui/Widgets.h"
#include "ui/Windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct DocumentTest : testing::Test {
    DocumentTest() {
        QCoreApplication::setOrganizationName(QStringLiteral("logicgrid-test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        ui::SetDialogScript(&script);
        app = std::make_unique<ui::App>();
        app->show();
    }
    ~DocumentTest() override {
        app.reset();
        ui::SetDialogScript(nullptr);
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
