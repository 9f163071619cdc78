// The interface in two languages: every caption, menu and tooltip of the three windows has an
// English translation, a switch while the windows are open changes all of them and back again
// exactly, the choice is remembered in the settings, and the help menu's pages exist in both
// languages. Nothing here reads the machine's locale or the user's settings.
#include "puzzle_dialog_support.h"
#include "ui/AttributeDialog.h"
#include "ui/ClueEditor.h"
#include "ui/HelpMenu.h"
#include "ui/Language.h"
#include "ui/LogPaneView.h"
#include "ui/StatusTexts.h"
#include "ui/StringGridView.h"
#include "ui/SuggestRunner.h"
#include "ui/Widgets.h"
#include "ui/App.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

using ui::Language;

// The windows and every object in them: menus, actions and controls.
std::vector<QMainWindow*> Windows(ui::App& app) { return {&app.mainWindow(), &app.composer(), &app.solver()}; }

std::vector<QObject*> Everything(QMainWindow* window) {
    std::vector<QObject*> all{window};
    for (QObject* o : window->findChildren<QObject*>()) all.push_back(o);
    return all;
}

QString Describe(const QObject* window, const QObject* o, const char* what) {
    return window->objectName() + QLatin1Char('.') + o->objectName() + QLatin1Char(' ') +
           QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + QString::fromLatin1(what);
}

// Every interface text of the windows, by where it is shown: captions of buttons, labels and
// actions, menu titles, window titles, tooltips and the zoom box's "auto".
std::map<QString, QString> InterfaceTexts(ui::App& app) {
    std::map<QString, QString> texts;
    for (QMainWindow* window : Windows(app))
        for (QObject* o : Everything(window)) {
            const auto put = [&](const char* what, const QString& text) {
                if (!text.isEmpty()) texts[Describe(window, o, what)] = text;
            };
            if (auto* w = qobject_cast<QWidget*>(o)) {
                // "[*]" is where Qt shows the modified mark, not a text.
                put("windowTitle", w->isWindow() ? QString(w->windowTitle()).remove(QStringLiteral("[*]")) : QString());
                put("toolTip", w->toolTip());
            }
            if (auto* b = qobject_cast<QAbstractButton*>(o)) put("text", b->text());
            if (auto* l = qobject_cast<QLabel*>(o)) put("text", l->text());
            if (auto* m = qobject_cast<QMenu*>(o)) put("title", m->title());
            if (auto* s = qobject_cast<QSpinBox*>(o)) put("specialValueText", s->specialValueText());
            if (auto* a = qobject_cast<QAction*>(o); a && !a->isSeparator() && !a->menu()) {
                put("text", a->text());
                put("toolTip", a->toolTip());
            }
        }
    return texts;
}

// Switches the language and lets the windows hear of it, as the event loop would.
void Switch(Language language) {
    ui::SetLanguage(language);
    QApplication::processEvents();
}

struct LanguageTest : testing::Test {
    static void SetUpTestSuite() {
        // Settings go to a folder of the test's own, never the user's.
        settingsDir = new QTemporaryDir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir->path());
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
    }
    static void TearDownTestSuite() {
        delete settingsDir;
        settingsDir = nullptr;
    }
    ~LanguageTest() override {
        Switch(Language::Slovenian);
        ui::SetLanguageRemembered(true);
    }

    static QTemporaryDir* settingsDir;
    ui::App app;
};
QTemporaryDir* LanguageTest::settingsDir = nullptr;

TEST_F(LanguageTest, EveryInterfaceTextOfTheThreeWindowsHasAnEnglishTranslation) {
    const auto slovenian = InterfaceTexts(app);
    ASSERT_GT(slovenian.size(), 80u);
    Switch(Language::English);
    const auto english = InterfaceTexts(app);
    EXPECT_EQ(english.size(), slovenian.size());
    for (const auto& [where, text] : english)
        EXPECT_TRUE(ui::IsCatalogueTranslation(text))
            << where.toStdString() << ": \"" << text.toStdString() << "\" is not from the English catalogue";
    // The designed captions in their English words.
    const auto caption = [&](QMainWindow& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name))->text().toStdString();
    };
    EXPECT_EQ(caption(app.mainWindow(), "dimenzije"), "dimensions");
    EXPECT_EQ(caption(app.composer(), "Button2"), "show NO-YES");
    EXPECT_EQ(caption(app.solver(), "Button4"), "restore");
    EXPECT_EQ(app.composer().windowTitle().toStdString(), "composing");
}

TEST_F(LanguageTest, SwitchingToEnglishAndBackGivesEveryTextExactlyAsItWas) {
    const auto before = InterfaceTexts(app);
    EXPECT_EQ(app.mainWindow().findChild<QPushButton*>(QStringLiteral("Button3"))->text(), QStringLiteral("permutiraj"));
    Switch(Language::English);
    const auto english = InterfaceTexts(app);
    int changed = 0;
    for (const auto& [where, text] : english) changed += before.at(where) != text;
    EXPECT_GT(changed, 70) << "most texts read differently in English";
    Switch(Language::Slovenian);
    EXPECT_EQ(InterfaceTexts(app), before);
}

// Each text shown in English is the catalogue's translation of the Slovenian text that stood in
// its place: not merely some English text, nor the translation of a neighbour's caption.
TEST_F(LanguageTest, SwitchingToEnglishShowsTheTranslationOfEachSlovenianText) {
    const char* const contexts[] = {"QObject",           "ui::Document",       "ui::GridWindow", "ui::Help",
                                    "ui::Language",      "ui::MainWindow",     "ui::ComposerWindow",
                                    "ui::SolverWindow",  "ui::SolverTools",    "ui::SheetCommands",
                                    "ui::ClueListView",  "ui::LogicGridPanel", "ui::StatusTexts"};
    // A tooltip may name its button's shortcut, which fills in its %1.
    QStringList keys;
    for (QMainWindow* window : Windows(app))
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (!b->shortcut().isEmpty()) keys << b->shortcut().toString(QKeySequence::NativeText);
    const auto translation = [&](const char* context, const QString& slovenian) {
        QString text = QCoreApplication::translate(context, slovenian.toUtf8().constData());
        for (const QString& key : keys)
            if (text == slovenian && slovenian.contains(key))
                text = QCoreApplication::translate(context, QString(slovenian).replace(key, QStringLiteral("%1")).toUtf8().constData())
                           .arg(key);
        return text;
    };
    const auto slovenian = InterfaceTexts(app);
    Switch(Language::English);
    const auto english = InterfaceTexts(app);
    ASSERT_EQ(english.size(), slovenian.size());
    int translated = 0;
    for (const auto& [where, text] : english) {
        const QString source = slovenian.at(where);
        const bool found = std::any_of(std::begin(contexts), std::end(contexts),
                                       [&](const char* context) { return translation(context, source) == text; });
        EXPECT_TRUE(found) << where.toStdString() << ": \"" << text.toStdString() << "\" does not translate \""
                           << source.toStdString() << "\"";
        translated += text != slovenian.at(where);
    }
    EXPECT_GT(translated, 70);
}

// The two dialogs, open while the language changes: their captions, tooltips and titles follow
// the switch there and back; their value names and the buttons' data stay.
TEST_F(LanguageTest, AnOpenDialogFollowsTheSwitchThereAndBack) {
    const auto texts = [](QWidget& dialog) {
        std::map<QString, QString> shown{{QStringLiteral("title"), dialog.windowTitle()}};
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            const QString at = w->objectName() + QLatin1Char('/') + QString::number(reinterpret_cast<quintptr>(w));
            if (!w->toolTip().isEmpty()) shown[at + QStringLiteral(" tip")] = w->toolTip();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) shown[at + QStringLiteral(" text")] = b->text();
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) shown[at + QStringLiteral(" text")] = l->text();
        }
        return shown;
    };
    const auto expectFollows = [&](QWidget& dialog, const char* context, const char* title, const char* english) {
        dialog.show();
        const auto before = texts(dialog);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(title));
        Switch(Language::English);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(english));
        int translated = 0;
        for (const auto& [where, text] : texts(dialog)) {
            const QString source = before.at(where);
            const QStringList candidates{QCoreApplication::translate(context, source.toUtf8().constData()),
                                         QCoreApplication::translate("QObject", source.toUtf8().constData())};
            // (A text with the counts of the puzzle filled in is a translation of the catalogue.)
            EXPECT_TRUE(candidates.contains(text) || (text != source && ui::IsCatalogueTranslation(text)))
                << where.toStdString() << ": " << text.toStdString();
            translated += text != source;
        }
        EXPECT_GT(translated, 5) << context;
        Switch(Language::Slovenian);
        EXPECT_EQ(texts(dialog), before) << context;
    };
    ui::AttributeDialog attributes(Wines(), nullptr);
    expectFollows(attributes, "ui::AttributeDialog", "Lastnosti", "Attributes");
    ui::ClueEditor editor(Wines(), nullptr, [](const engine::PuzzleClue&) { return std::string("x"); }, nullptr, nullptr);
    expectFollows(editor, "ui::ClueEditor", "Nov pogoj", "New clue");
}

TEST_F(LanguageTest, WindowsMadeWhileEnglishIsChosenAreEnglishFromTheStart) {
    Switch(Language::English);
    ui::App second;
    EXPECT_EQ(second.mainWindow().findChild<QPushButton*>(QStringLiteral("prin"))->text(), QStringLiteral("print"));
    Switch(Language::Slovenian);
    EXPECT_EQ(second.mainWindow().findChild<QPushButton*>(QStringLiteral("prin"))->text(), QStringLiteral("izpis"));
}

TEST_F(LanguageTest, SwitchingLeavesTheLogsAndTheEditsAlone) {
    // Texts that happen to equal a caption are data all the same.
    QMainWindow& main = app.mainWindow();
    auto* path = main.findChild<ui::EditView*>(QStringLiteral("Edit3"));
    path->setText(QStringLiteral("shrani"));
    emit path->textEdited(path->text());
    auto* memo = main.findChild<ui::LogPaneView*>(QStringLiteral("Memo1"));
    const QString log = memo->toPlainText();
    Switch(Language::English);
    EXPECT_EQ(path->text(), QStringLiteral("shrani"));
    EXPECT_EQ(app.program().Mainform.Edit3.Text, "shrani");
    EXPECT_EQ(memo->toPlainText(), log);
    EXPECT_EQ(main.findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("save"));
    EXPECT_EQ(path->objectName(), QStringLiteral("Edit3"));
    EXPECT_EQ(main.findChild<QPushButton*>(QStringLiteral("dimenzije"))->objectName(), QStringLiteral("dimenzije"))
        << "object names are what the driver finds controls by";
}

TEST_F(LanguageTest, AStatusLineWithCountsOrNamesInItFollowsTheSwitch) {
    ui::MainWindow& main = app.mainWindow();
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("dimenzije")), Qt::LeftButton);
    const QString counts = main.status();
    EXPECT_EQ(counts, QStringLiteral("Mreža: 3 lastnosti, 4 zapisi."));
    Switch(Language::English);
    EXPECT_EQ(main.status(), QStringLiteral("Grid: 3 attributes, 4 records."));
    Switch(Language::Slovenian);
    EXPECT_EQ(main.status(), counts);

    // A count keeps its number and takes the form the new language gives it, also inside a text
    // with a placeholder of its own.
    main.findChild<ui::EditView*>(QStringLiteral("Edit2"))->setText(QStringLiteral("1"));
    app.program().Mainform.Edit2.Text = "1";
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("dimenzije")), Qt::LeftButton);
    EXPECT_EQ(main.status(), QStringLiteral("Mreža: 3 lastnosti, 1 zapis."));
    Switch(Language::English);
    EXPECT_EQ(main.status(), QStringLiteral("Grid: 3 attributes, 1 record."));
    Switch(Language::Slovenian);
    EXPECT_EQ(main.status(), QStringLiteral("Mreža: 3 lastnosti, 1 zapis."));
    app.program().Form2.OpenCount = 102;
    // A status line follows the switch as the window worded it (showWording), never by its text.
    main.showWording([&] { return ui::StatusTexts::suggest({ui::SuggestOutcome::Kind::Finished, 3}, app.program().Form2); });
    EXPECT_EQ(main.status(), QString::fromUtf8("»predlagaj« je izbral 3 pogoje; odprti sta še 102 celici."));
    Switch(Language::English);
    EXPECT_EQ(main.status(), QString::fromUtf8("“suggest” picked 3 clues; 102 cells are still open."));
    Switch(Language::Slovenian);
    EXPECT_EQ(main.status(), QString::fromUtf8("»predlagaj« je izbral 3 pogoje; odprti sta še 102 celici."));

    // What fills a placeholder stays as it is, a "%2" in it too.
    main.showWording(
        [] { return QCoreApplication::translate("ui::Document", "Shranjeno: %1").arg(QStringLiteral("a%2b.logicgrid")); });
    Switch(Language::English);
    EXPECT_EQ(main.status(), QStringLiteral("Saved: a%2b.logicgrid"));
    // A text that only looks like one stays.
    main.showStatus(QStringLiteral("Shranjeno"));
    Switch(Language::Slovenian);
    EXPECT_EQ(main.status(), QStringLiteral("Shranjeno"));
}

// A status line joined from several texts (a release under an assumption, which names its level)
// is said again in the new language; a switch there and back gives it and every caption, menu and
// tooltip of the windows exactly as they were.
TEST_F(LanguageTest, AStatusLineOfSeveralTextsFollowsASwitchThereAndBack) {
    app.show();
    app.program().Mainform.Edit1.Text = "3";
    app.program().Mainform.Edit2.Text = "3";
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("dimenzije")), Qt::LeftButton);
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("Button5")), Qt::LeftButton); // "XY"
    QTest::mouseClick(app.solver().findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    ui::StringGridView* grid = app.solver().panel()->grid();
    // Ctrl with the right button assumes a no: in the first block, value A against value a.
    QTest::mouseClick(grid, Qt::RightButton, Qt::ControlModifier, grid->cellRect(1, 1).center());
    QApplication::processEvents();
    const QString slovenian = QStringLiteral("Vpisano NE v (A, a). Nivo predpostavke 1.");
    ASSERT_EQ(app.solver().status(), slovenian);
    const auto before = InterfaceTexts(app);

    Switch(Language::English);
    EXPECT_EQ(app.solver().status(), QStringLiteral("Wrote NE in (A, a). Assumption level 1."));
    Switch(Language::Slovenian);
    EXPECT_EQ(app.solver().status(), slovenian);
    EXPECT_EQ(InterfaceTexts(app), before);
    // A plain text shown after it is no longer said again.
    app.solver().showStatus(QStringLiteral("Shranjeno"));
    Switch(Language::English);
    EXPECT_EQ(app.solver().status(), QStringLiteral("Shranjeno"));
}

QString FirstSentence(const QString& text) { return text.left(text.indexOf(QStringLiteral(". ")) + 1); }

// Slovenian nouns take four forms after a number: 1 (and 101, 201 ...), 2 (102 ...), 3 and 4
// (103, 104 ...), and the rest (0, 5 to 100, 11 to 14 too); English two.
TEST_F(LanguageTest, ACountTakesTheFormOfItsNumberInEitherLanguage) {
    struct Case {
        int n;
        const char *record, *attribute, *clue, *clues, *open; // "zapis" as a subject, "pogoj" picked
    };
    const Case cases[] = {
        {1, "1 zapis", "1 lastnost", "1 pogoj", "1 pogoj", "odprta je še 1 celica"},
        {2, "2 zapisa", "2 lastnosti", "2 pogoja", "2 pogoja", "odprti sta še 2 celici"},
        {3, "3 zapisi", "3 lastnosti", "3 pogoji", "3 pogoje", "odprte so še 3 celice"},
        {4, "4 zapisi", "4 lastnosti", "4 pogoji", "4 pogoje", "odprte so še 4 celice"},
        {5, "5 zapisov", "5 lastnosti", "5 pogojev", "5 pogojev", "odprtih je še 5 celic"},
        {0, "0 zapisov", "0 lastnosti", "0 pogojev", "0 pogojev", "odprtih je še 0 celic"},
        {11, "11 zapisov", "11 lastnosti", "11 pogojev", "11 pogojev", "odprtih je še 11 celic"},
        {101, "101 zapis", "101 lastnost", "101 pogoj", "101 pogoj", "odprta je še 101 celica"},
        {102, "102 zapisa", "102 lastnosti", "102 pogoja", "102 pogoja", "odprti sta še 102 celici"},
        {103, "103 zapisi", "103 lastnosti", "103 pogoji", "103 pogoje", "odprte so še 103 celice"},
    };
    puzzle::TForm2& composer = app.program().Form2;
    for (const Case& c : cases) {
        const QString n = QString::number(c.n);
        const QString s = c.n == 1 ? QString() : QStringLiteral("s");
        // One line each: the counts, the transfer's first sentence, and "predlagaj" (with the
        // open cells, or that there are none).
        const auto texts = [&] {
            composer.OpenCount = c.n;
            const puzzle::CountsUsed counts{false, 0, 0, c.n, c.n};
            return (QStringList{ui::StatusTexts::counts(counts), FirstSentence(ui::StatusTexts::transfer({c.n, c.n, true})),
                                ui::StatusTexts::suggest({ui::SuggestOutcome::Kind::Finished, c.n}, composer)})
                .join(u'\n')
                .toStdString();
        };
        const auto u = [](const char* text) { return QString::fromUtf8(text); };
        Switch(Language::Slovenian);
        EXPECT_EQ(texts(), (QStringList{u("Mreža: %1, %2.").arg(u(c.attribute), u(c.record)),
                                        u("Preneseno: %1 NE in %1 DA.").arg(u(c.clue)),
                                        c.n == 0 ? u("»predlagaj« je izbral 0 pogojev. Vse celice so odločene.")
                                                 : u("»predlagaj« je izbral %1; %2.").arg(u(c.clues), u(c.open))})
                               .join(u'\n')
                               .toStdString());
        Switch(Language::English);
        EXPECT_EQ(texts(), (QStringList{u("Grid: %1 attribute%2, %1 record%2.").arg(n, s),
                                        u("Transferred %1 NO clue%2 and %1 YES clue%2.").arg(n, s),
                                        c.n == 0 ? u("“suggest” picked 0 clues. Every cell is decided.")
                                                 : u("“suggest” picked %1 clue%2; %1 cell%2 %3 still open.")
                                                       .arg(n, s, c.n == 1 ? u("is") : u("are"))})
                               .join(u'\n')
                               .toStdString());
    }
}

TEST_F(LanguageTest, TheMenuChoiceIsAppliedToEveryWindowAndRemembered) {
    QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")).remove(QStringLiteral("language"));
    EXPECT_EQ(ui::StartLanguage(), ui::ChooseLanguage({}, QLocale::system().uiLanguages()));
    QAction* english = app.solver().findChild<QAction*>(QStringLiteral("LanguageEn"));
    ASSERT_NE(english, nullptr);
    english->trigger();
    QApplication::processEvents();
    EXPECT_EQ(ui::CurrentLanguage(), Language::English);
    EXPECT_EQ(app.mainWindow().windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Lentov’s program"));
    for (QMainWindow* window : Windows(app)) {
        EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("LanguageEn"))->isChecked());
        EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("LanguageSl"))->isChecked());
    }
    EXPECT_EQ(QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")).value(QStringLiteral("language")),
              QStringLiteral("en"));
    EXPECT_EQ(ui::StartLanguage(), Language::English);

    // Not remembered: the choice applies, the settings keep the earlier one and are not read.
    ui::SetLanguageRemembered(false);
    app.mainWindow().findChild<QAction*>(QStringLiteral("LanguageSl"))->trigger();
    EXPECT_EQ(ui::CurrentLanguage(), Language::Slovenian);
    EXPECT_EQ(QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")).value(QStringLiteral("language")),
              QStringLiteral("en"));
    EXPECT_EQ(ui::StartLanguage(), ui::ChooseLanguage({}, QLocale::system().uiLanguages()));
}

TEST(ChooseLanguage, TheRememberedChoiceWinsThenAnEnglishLocaleThenSlovenian) {
    struct Case {
        const char* stored;
        QStringList ui;
        Language expected;
    };
    const Case cases[] = {
        {"", {QStringLiteral("en-US"), QStringLiteral("en")}, Language::English},
        {"", {QStringLiteral("en")}, Language::English},
        {"", {QStringLiteral("en-GB")}, Language::English},
        {"", {QStringLiteral("sl-SI")}, Language::Slovenian},
        {"", {QStringLiteral("de-DE"), QStringLiteral("en-US")}, Language::Slovenian},
        {"", {QStringLiteral("C")}, Language::Slovenian},
        {"", {}, Language::Slovenian},
        {"", {QStringLiteral("eno")}, Language::Slovenian},
        {"sl", {QStringLiteral("en-US")}, Language::Slovenian},
        {"en", {QStringLiteral("sl-SI")}, Language::English},
        {"fr", {QStringLiteral("sl-SI")}, Language::Slovenian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ChooseLanguage(QString::fromLatin1(c.stored), c.ui), c.expected)
            << c.stored << " / " << c.ui.join(u',').toStdString();
}

// Every control a person can use has a tooltip, in both languages.
TEST_F(LanguageTest, EveryControlHasATooltip) {
    for (Language language : {Language::Slovenian, Language::English}) {
        Switch(language);
        for (QMainWindow* window : Windows(app))
            for (QObject* o : Everything(window)) {
                if (o->objectName().startsWith(QLatin1String("qt_"))) continue; // Qt's own parts
                const bool control = qobject_cast<QAbstractButton*>(o) || qobject_cast<ui::EditView*>(o) ||
                                     qobject_cast<ui::StringGridView*>(o) || qobject_cast<ui::LogPaneView*>(o) ||
                                     qobject_cast<QAbstractSpinBox*>(o);
                if (control) {
                    EXPECT_FALSE(static_cast<QWidget*>(o)->toolTip().isEmpty()) << Describe(window, o, "").toStdString();
                }
                if (auto* a = qobject_cast<QAction*>(o); a && !a->isSeparator() && !a->menu() && !a->text().isEmpty()) {
                    EXPECT_NE(a->toolTip(), QString(a->text()).remove(u'&'))
                        << Describe(window, o, "has no tooltip").toStdString();
                }
            }
    }
}

// The main window's buttons have their designed sizes; the others are as wide as their layout
// makes them. Every caption must fit, a button's with a few pixels to spare on each side.
TEST_F(LanguageTest, EveryCaptionFitsItsButtonInEitherLanguage) {
    app.show();
    for (Language language : {Language::Slovenian, Language::English}) {
        Switch(language);
        // The layouts take the new texts' sizes, from the inside out, one level at each turn.
        for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
        for (QMainWindow* window : Windows(app)) {
            for (QPushButton* b : window->findChildren<QPushButton*>()) {
                const int text = b->fontMetrics().horizontalAdvance(b->text());
                EXPECT_LE(text + 8, b->width()) << Describe(window, b, "").toStdString() << b->text().toStdString();
            }
            for (QLabel* l : window->findChildren<QLabel*>()) {
                if (l->objectName() == QLatin1String("status") || l->text().isEmpty() || !l->isVisible()) continue;
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                    << Describe(window, l, "").toStdString() << l->text().toStdString();
            }
        }
    }
}

TEST_F(LanguageTest, EveryWindowHasAGuideInBothLanguagesThatFollowsTheSwitch) {
    const std::pair<QMainWindow*, const char*> guides[] = {
        {&app.mainWindow(), "main"}, {&app.composer(), "composer"}, {&app.solver(), "solver"}};
    for (const auto& [window, guide] : guides) {
        for (Language language : {Language::Slovenian, Language::English}) {
            QFile page(QLatin1Char(':') + ui::GuidePage(QString::fromLatin1(guide), language).path());
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
            const QString html = QString::fromUtf8(page.readAll());
            // Each guide names every button of its window by its caption in that language.
            Switch(language);
            for (QPushButton* button : window->findChildren<QPushButton*>())
                EXPECT_TRUE(html.contains(button->text())) << guide << " does not name " << button->text().toStdString();
        }
        Switch(Language::Slovenian);
        QAction* open = window->findChild<QAction*>(QStringLiteral("Guide"));
        ASSERT_NE(open, nullptr);
        open->setEnabled(true);
        open->trigger();
        auto* text = window->findChild<QTextBrowser*>(QStringLiteral("guideText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->source(), ui::GuidePage(QString::fromLatin1(guide), Language::Slovenian));
        EXPECT_FALSE(text->toPlainText().isEmpty());
        Switch(Language::English); // the guide hears of the change through its event
        EXPECT_EQ(text->source(), ui::GuidePage(QString::fromLatin1(guide), Language::English));
        Switch(Language::Slovenian);
        text->window()->close();
    }
}

TEST_F(LanguageTest, TheAboutBoxNamesTheVersionAndTheLicenceInEitherLanguage) {
    for (Language language : {Language::Slovenian, Language::English}) {
        Switch(language);
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        app.mainWindow().findChild<QAction*>(QStringLiteral("About"))->trigger();
        EXPECT_TRUE(shown.contains(QStringLiteral("9.8.7"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("GPL-3.0-or-later"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(language == Language::English ? QStringLiteral("Licence")
                                                                 : QStringLiteral("Licenca")));
    }
}

} // namespace
