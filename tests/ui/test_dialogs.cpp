// The dialogs answered from a script, as the driver answers them.
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

namespace {

struct ScriptedDialogs : testing::Test {
    ScriptedDialogs() {
        script.questionAsked = [this](const QString& text) { asked.push_back(text); };
    }

    ui::DialogScript script;
    ui::Dialogs dialogs{&script};
    QStringList asked;
};

TEST_F(ScriptedDialogs, FileDialogsTakeTheQueuedPathsInOrderThenCancel) {
    script.files = {QStringLiteral("/tmp/a.json"), QStringLiteral("/tmp/b.pdf")};
    EXPECT_EQ(dialogs.chooseFileToOpen(nullptr, {}, {}), QStringLiteral("/tmp/a.json"));
    EXPECT_EQ(dialogs.chooseFileToSave(nullptr, {}, {}), QStringLiteral("/tmp/b.pdf"));
    EXPECT_TRUE(dialogs.chooseFileToOpen(nullptr, {}, {}).isEmpty()) << "an empty queue cancels";
}

TEST_F(ScriptedDialogs, QuestionsAreReportedAndAnsweredByTheirOwnButtonsOnly) {
    const auto buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    script.answers = {QMessageBox::Discard, QMessageBox::Yes};
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("first"), buttons), QMessageBox::Discard);
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("second"), buttons), QMessageBox::Cancel)
        << "yes is not a button of this question";
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("third"), buttons), QMessageBox::Cancel) << "empty queue";
    EXPECT_EQ(asked, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

} // namespace
