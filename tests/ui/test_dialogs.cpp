// The dialogs answered from a script, as the driver answers them.
#include "ui/Dialogs.h"
#include "ui/Language.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

// Drives the dialogs from a queue of prepared paths and answers instead of a user, and checks the
// words on message box buttons. The fixture hands its script to the dialogs under test; a test
// fills the queues first, then calls the dialogs and compares what they return, while the callback
// collects each reported question text.
struct ScriptedDialogs : testing::Test {
    ScriptedDialogs() {
        script.questionAsked = [this](const QString& text) { asked.push_back(text); };
    }

    ui::DialogScript script;
    // Takes the address of script, so script stays declared above it: members are built in this
    // order and destroyed in reverse.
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
    // Discard answers the first question; Yes meets Save, Discard and Cancel in the second, so
    // that one falls back to Cancel.
    script.answers = {QMessageBox::Discard, QMessageBox::Yes};
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("first"), buttons), QMessageBox::Discard);
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("second"), buttons), QMessageBox::Cancel)
        << "yes is not a button of this question";
    EXPECT_EQ(dialogs.ask(nullptr, {}, QStringLiteral("third"), buttons), QMessageBox::Cancel) << "empty queue";
    EXPECT_EQ(asked, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

// A question's buttons speak the program's language, not Qt's English, in both languages.
TEST(MessageBoxButtons, AreWordedInTheProgramsLanguage) {
    const auto texts = [] {
        QMessageBox box(QMessageBox::Question, {}, QStringLiteral("?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        ui::WordButtons(box);
        QStringList words;
        // button() gives null for a button the box lacks, so each one listed here must also be
        // passed to the constructor above.
        for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No})
            words << box.button(which)->text();
        return words;
    };
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("&Shrani"), QStringLiteral("&Zavrzi"), QString::fromUtf8("Prekliči"),
                                    QStringLiteral("&Da"), QStringLiteral("&Ne")}));
    ui::SetLanguage(ui::Language::English);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel"),
                                    QStringLiteral("&Yes"), QStringLiteral("&No")}));
    // The language outlives this test, so it is put back for the tests that run after it.
    ui::SetLanguage(ui::Language::Slovenian);
}

} // namespace
