// The puzzle sheet and the solution sheet as PDF: their text (read back with pdftotext) holds
// every label, condition, record and proof line, letters such as "č" as themselves; the grid is
// drawn, not pictured; long lists go on over pages with nothing lost or cut off; exports, the
// print preview and printing through the main window's file menu.
#include "ui/Cp1250.h"
#include "../puzzle/scripted_draws.h"
#include "ui/Dialogs.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "sheets/Sheet.h"
#include "ui/SheetPages.h"
#include "forms/Text.h"
#include "ui/App.h"
#include "view_test_support.h"

#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using sheets::Sheet;

// What a poppler tool prints for a PDF file; the test fails when the tool is missing.
QString Poppler(const QString& tool, const QStringList& arguments) {
    // A missing tool is recorded as a non-fatal failure and gives an empty string, so the calling
    // test runs on and its own text checks report too.
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is not installed (poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    // waitForFinished returns false when the process did not start or is still running after 60
    // seconds. A tool that failed is reported with its error output, and whatever it wrote to
    // standard output is still returned.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        ADD_FAILURE() << tool.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Taken by value because remove changes the string in place. Wrapped lines and column gaps come
// back from pdftotext as blanks and line ends, so dropping them makes a comparison independent of
// where the layout broke a line.
QString WithoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Code page 1250 bytes as the sheets show them.
QString Letters(const std::string& bytes) { return ui::ToDisplay(bytes); }

// Fixture for tests that build a Sheet and read its PDF back: Write stores the bytes in a
// temporary folder of the test's own, and the path it returns goes to Text, Words or Poppler.
class SheetFiles : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a usable
    // folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the full path for the poppler tools. The QFile closes on leaving the function, which
    // flushes the data before another process reads it. Writing under a name already used replaces
    // that file, as happens with puzzle.pdf in the loop over grid sizes.
    QString Write(const QByteArray& pdf, const QString& name) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        return path;
    }
    // The text of pages first .. last (0: to the end), blanks removed.
    QString Text(const QString& path, int first = 1, int last = 0) {
        // Options go before the file name, and the closing "-" sends the text to standard output.
        // Text(path, 2, 2) therefore asks for "-f 2 -l 2 path -", that is page 2 alone.
        QStringList arguments{QStringLiteral("-f"), QString::number(first)};
        if (last > 0) arguments << QStringLiteral("-l") << QString::number(last);
        return WithoutBlanks(Poppler(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-")));
    }

    QTemporaryDir dir;
};

// A = attributes, R = values, composed by picking the first open cell until the grid is decided,
// then listed two clues a condition. Values are Slovenian words with letters above 127, one with
// a code that a font draws as nothing.
struct Composed {
    // Must stay the first member: the two references below are bound to parts of *program, and
    // members are initialised in the order of their declaration.
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    puzzle::TForm2& composer = program->Form2;
    std::vector<std::string> expectedConditions; // as the listing writes them, without blanks

    // Runs the whole composing sequence through the forms. A must be at least 2, because the
    // queued draws take a remainder by A - 1, and at most 7, the number of stems.
    Composed(int A, int R) {
        main.Edit1.Text = puzzle::IntToStr(A);
        main.Edit2.Text = puzzle::IntToStr(R);
        main.dimenzijeClick();
        // The literals are split after the escape because a hex escape takes in every hex digit
        // that follows: "\xe8ebela" would read the "eb" as part of the number.
        const char* stems[] = {"\xe8" "ebela", "\x9a" "it", "\x9e" "aba", "\x8a" "kof", // čebela, šit, žaba, Škof
                               "lipa", "\xe8" "rn", "zid"};
        for (int a = 0; a < A; ++a)
            for (int r = 0; r < R; ++r)
                main.StringGrid1.SetCell(a, r, std::string(stems[a]) + puzzle::IntToStr(r + 1));
        // Overwrites the last value of the last attribute, so one label holds a control code. The
        // escape ends by itself before "y", which is no hex digit.
        main.StringGrid1.SetCell(A - 1, R - 1, "x\x01y");
        // Queues 1001 rounds of three numbers, the first in 0 .. A - 2 and the other two in 0 .. R
        // - 1, so the run is the same each time. For A = 3 and R = 4, pass 5 gives 5 % 2 = 1, 5 %
        // 4 = 1 and 38 % 4 = 2. They have to be in place before the clicks that follow.
        for (int pass = 0; pass <= 1000; ++pass)
            for (int n : {pass % (A - 1), pass % R, (pass * 7 + 3) % R}) test_support::Draws(main).Queue(n);
        main.Button3Click();
        composer.Button1Click();
        const int n = composer.GridSize;
        // Each round picks the first open cell in row order and then searches again from the top,
        // since a pick can change the marks of other cells. If cells are still counted as open but
        // a whole pass finds none, picked stays false and the loop ends instead of running
        // forever; the check after it then reports the leftover count.
        for (bool picked = true; composer.OpenCount > 0 && picked;) {
            picked = false;
            for (int row = 1; row < n && !picked; ++row)
                for (int col = 1; col < n && !picked; ++col) {
                    const std::string& m = composer.StringGrid3.Cell(col, row);
                    if (m == " " || m == "Y") {
                        Release(col, row);
                        picked = true;
                    }
                }
        }
        EXPECT_EQ(composer.OpenCount, 0);
        composer.Button2Click();
        std::vector<std::pair<int, int>> clues;
        for (int row = 1; row < n; ++row)
            for (int col = 1; col < n; ++col) {
                const std::string& m = composer.StringGrid3.Cell(col, row);
                if (m == "NE" || m == "DA") clues.emplace_back(col, row);
            }
        // Clues go into conditions in pairs: an even index starts a new condition before its cell
        // is released. Five clues give conditions of 2, 2 and 1. The cells were gathered
        // beforehand, so the releases here cannot alter which ones are visited.
        for (std::size_t i = 0; i < clues.size(); ++i) {
            if (i % 2 == 0) {
                composer.Button3Click();
                expectedConditions.emplace_back();
            }
            const auto [col, row] = clues[i];
            // The expected text is read before Release, which may change the mark it is built
            // from. NameCell leaves the closing bracket to the caller, so "),": is added without
            // the colon, that is a bracket and a comma after every clue.
            expectedConditions.back() += puzzle::NameCell(composer.StringGrid3.Cell(col, row), composer.StringGrid1,
                                                          composer.StringGrid2, col, row, R) + "),";
            Release(col, row);
        }
    }
    void Release(int col, int row) { composer.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, col, row); }
};

// For each size the same composed puzzle is checked twice, first as the puzzle sheet and then as
// the solution sheet. The sheet's own data is compared before the PDF text, which tells an error
// in the data from one in the drawing.
TEST_F(SheetFiles, PuzzleAndSolutionSheetsOfThreeByThreeToFourByFour) {
    for (auto [A, R] : {std::pair{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
        SCOPED_TRACE(testing::Message() << A << " x " << R);
        Composed t(A, R);
        // With no conditions the comparison loop below would pass without checking anything.
        ASSERT_FALSE(t.expectedConditions.empty());
        const Sheet puzzle = sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "Uganka \xe8\x9a\x9e");
        const QString puzzlePath = Write(ui::SheetPdf(puzzle), QStringLiteral("puzzle.pdf"));
        const QString text = Text(puzzlePath);
        EXPECT_TRUE(text.contains(QString::fromUtf8("Ugankačšž")));
        for (int a = 0; a < A; ++a)
            for (int r = 0; r < R; ++r) {
                // In the value table, and beside or above the grid (upwards there).
                const std::string& label = t.main.StringGrid2.Cell(a, r);
                EXPECT_GE(text.count(Letters(label)), 2) << label;
            }
        // The code 1 shows as the stand-in the grids show, a white smiling face.
        EXPECT_TRUE(text.contains(QString::fromUtf8("x\u263Ay")));
        EXPECT_TRUE(text.contains(QString::fromUtf8("čebela1")));
        ASSERT_EQ(puzzle.conditions.size(), t.expectedConditions.size());
        for (std::size_t i = 0; i < t.expectedConditions.size(); ++i) {
            EXPECT_EQ(WithoutBlanks(Letters(puzzle.conditions[i].text)), Letters(t.expectedConditions[i]));
            // The number is searched for together with its text, as in "1.NE(...),", so a
            // condition printed beside another one's number is noticed.
            EXPECT_TRUE(text.contains(QString::number(i + 1) + QStringLiteral(".") + Letters(t.expectedConditions[i])))
                << t.expectedConditions[i];
        }
        // The grid is drawn: the file holds no picture at all.
        QFile file(puzzlePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Looks for an image object in the raw bytes; pdfimages then confirms it from its own
        // reading of the file, where a list without entries is just its two heading lines.
        EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
        EXPECT_EQ(Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), puzzlePath}).count(QLatin1Char('\n')), 2)
            << "only the two heading lines";
        // Fonts go with the file.
        const QString fonts = Poppler(QStringLiteral("pdffonts"), {puzzlePath});
        // The first two lines of the pdffonts output are headings. Without the check that
        // something is left, an empty list would let the loop below pass.
        const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        EXPECT_FALSE(fontLines.isEmpty());
        // The pattern wants a font name that begins with DejaVuSans, the type TrueType and a "yes"
        // in a column after it.
        for (const QString& line : fontLines)
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("^DejaVuSans.* TrueType .* yes "))))
                << line.toStdString();

        const Sheet solution = sheets::MakeSheet(*t.program, Sheet::Kind::Solution, "Uganka");
        const QByteArray solutionPdf = ui::SheetPdf(solution);
        EXPECT_FALSE(solutionPdf.contains("/Subtype /Image")) << "the filled grid is drawn too";
        const QString solutionText = Text(Write(solutionPdf, QStringLiteral("solution.pdf")));
        ASSERT_EQ(static_cast<int>(solution.records.size()), R);
        for (int r = 0; r < R; ++r) {
            // Builds the record as it reads without blanks: the number from 1, then the value of
            // each attribute in row r, each followed by a comma.
            std::string record = puzzle::IntToStr(r + 1) + ".";
            for (int a = 0; a < A; ++a) record += t.main.StringGrid1.Cell(a, r) + ",";
            EXPECT_TRUE(solutionText.contains(Letters(record))) << record;
        }
        // The proof on the sheet is shorter than the composer's step count by one and by one more
        // for each condition. A StepCount of 20 with 5 conditions must leave 20 - 1 - 5 = 14
        // lines.
        EXPECT_EQ(static_cast<int>(solution.proof.size()), t.composer.StepCount - 1 - static_cast<int>(t.expectedConditions.size()));
        for (const sheets::NumberedLine& line : solution.proof)
            EXPECT_TRUE(solutionText.contains(WithoutBlanks(Letters(line.number + line.text)))) << line.text;
    }
}

// Every word of the document with its page and the box it is drawn in, in points.
struct Word {
    // Counted from 1, which leaves 0 free to mean "not found" in the page lookups of the tests.
    int page;
    QString text;
    // The origin is the page's top left corner and y grows downwards, so the footer has the
    // largest y values.
    double xMin, yMin, xMax, yMax;
};
// Reads the output of "pdftotext -bbox" with one pattern that matches either a page tag or a word
// tag. Words keep the order in which the tool lists them. Their text is taken as it stands in the
// markup, so an ampersand would still be an entity.
std::vector<Word> Words(const QString& path) {
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::vector<Word> words;
    int page = 0;
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // Matches arrive in document order, so a word belongs to the page whose tag was counted last.
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

TEST_F(SheetFiles, AtFiveBySixTheConditionsStandBesideTheGridOnItsPage) {
    Composed t(5, 6);
    const Sheet sheet = sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x");
    // Enough conditions that their place beside the grid and the overlap check below mean
    // something.
    ASSERT_GE(sheet.conditions.size(), 10u);
    const QByteArray pdf = ui::SheetPdf(sheet);
    // The conditions begin on the grid's page, beside its triangle.
    const std::vector<Word> words = Words(Write(pdf, QStringLiteral("five.pdf")));
    // Gives the page of the first word equal to the text, or 0 if there is none, which no
    // expectation here accepts.
    const auto pageOf = [&](const QString& text) {
        const auto w = std::find_if(words.begin(), words.end(), [&](const Word& x) { return x.text == text; });
        return w == words.end() ? 0 : w->page;
    };
    EXPECT_EQ(pageOf(QString::fromUtf8("Mreža")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("Pogoji")), 1);
    // No word of a condition lies on another word (a label or another condition).
    int conditionWords = 0;
    for (const Word& w : words) {
        if (!w.text.startsWith(QStringLiteral("NE(")) && !w.text.startsWith(QStringLiteral("DA("))) continue;
        ++conditionWords;
        for (const Word& o : words) {
            // The word itself is skipped by its address and not by its text, so two equal words
            // drawn over each other are still found.
            if (&o == &w || o.page != w.page) continue;
            // Two boxes overlap when they overlap in both x and y. The comparisons are strict, so
            // boxes that merely touch, such as x 10 to 20 and x 20 to 30, pass.
            EXPECT_FALSE(o.xMin < w.xMax && w.xMin < o.xMax && o.yMin < w.yMax && w.yMin < o.yMax)
                << w.text.toStdString() << " on " << o.text.toStdString();
        }
    }
    // Shows that the loop really found the conditions as words; otherwise the overlap check could
    // pass on nothing.
    EXPECT_GE(conditionWords, static_cast<int>(sheet.conditions.size()));
}

TEST_F(SheetFiles, AtSevenByNineTheGridAndItsConditionsShareTheFirstPage) {
    Composed t(7, 9);
    const QByteArray pdf = ui::SheetPdf(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x"));
    const std::vector<Word> words = Words(Write(pdf, QStringLiteral("seven.pdf")));
    const auto pageOf = [&](const QString& text) {
        const auto w = std::find_if(words.begin(), words.end(), [&](const Word& x) { return x.text == text; });
        return w == words.end() ? 0 : w->page;
    };
    // Under the title the grid fills the page's width, the conditions beside and under it; the
    // values, which do not leave the grid room on the first page, come after them.
    EXPECT_EQ(pageOf(QString::fromUtf8("Mreža")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("Pogoji")), 1);
    EXPECT_EQ(pageOf(QStringLiteral("Lastnosti")), 2);
    // The column labels run from the first attribute's (šit) to the last one's (zid).
    double left = 595, right = 0;
    // left and right start at the opposite page edges, so the first matching word moves them. If
    // no label is found the difference stays at -595 and the width check fails.
    for (const Word& w : words) {
        if (w.page != 1) continue;
        if (w.text.startsWith(QString::fromUtf8("šit"))) left = std::min(left, w.xMin);
        if (w.text.startsWith(QStringLiteral("zid"))) right = std::max(right, w.xMax);
    }
    // The width between the margins is 595 - 2 * 57 = 481 points, so the labels have to span more
    // than 384.8.
    EXPECT_GT(right - left, 0.8 * (595 - 2 * 57)) << "the column labels span most of the width";
}

TEST_F(SheetFiles, TheSolutionSheetLeavesTheProofOutWhenAsked) {
    Composed t(7, 9);
    // Not const, because the same sheet is drawn twice with withProof as the sole difference.
    Sheet sheet = sheets::MakeSheet(*t.program, Sheet::Kind::Solution, "x");
    const QByteArray with = ui::SheetPdf(sheet);
    sheet.withProof = false;
    const QByteArray without = ui::SheetPdf(sheet);
    EXPECT_GT(PageCount(with), 5);
    EXPECT_LE(PageCount(without), 2);
    const QString text = Text(Write(without, QStringLiteral("without.pdf")));
    EXPECT_FALSE(text.contains(QStringLiteral("Dokaz")));
    EXPECT_FALSE(text.contains(QStringLiteral("IZBRANO")));
    // The two checks above would also pass on empty text; this one shows that the sheet was read
    // and that the grid's heading is still there. The words run together because Text drops
    // blanks.
    EXPECT_TRUE(text.contains(QStringLiteral("Izpolnjenamre")));
}

// A sheet made by hand: `count` conditions, some longer than a line, one a single word longer
// than a line.
Sheet LongSheet(int count) {
    Sheet sheet;
    sheet.title = "Dolga uganka";
    sheet.valueLabels = {{"A", "B"}, {"a", "b"}, {"1", "2"}};
    sheet.grid.attributes = 3;
    sheet.grid.values = 2;
    // Columns carry attributes 2 and 3 and rows attributes 1 and 3, two values each, so the grid
    // is 4 x 4.
    sheet.grid.columnLabels = {"a", "b", "1", "2"};
    sheet.grid.rowLabels = {"A", "B", "1", "2"};
    // Marks are appended column by column, 16 in all: a blank for cells that Inside accepts and
    // "\x7f" for the rest.
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row) sheet.grid.marks.push_back(sheet.grid.Inside(col, row) ? " " : "\x7f");
    for (int i = 1; i <= count; ++i) {
        std::string text = "pogoj" + puzzle::IntToStr(i) + "z";
        // The remainder is taken first and then multiplied, so lengths vary in a cycle of seven:
        // condition 7 gets no pair, condition 8 gets 6 and condition 13 gets 36.
        for (int k = 0; k < i % 7 * 6; ++k) text += " NE(\xe8rka" + puzzle::IntToStr(k) + ",b),";
        // Replaces what was built for condition 40 by one word with 300 letters w, which offers no
        // blank to break the line at. Its text ends in "konec40" twice, since the line below adds
        // the ending as well.
        if (i == 40) text = "dolgabesedabrezpresledkov" + std::string(300, 'w') + "konec40";
        sheet.conditions.push_back({puzzle::IntToStr(i) + ".", text + "konec" + puzzle::IntToStr(i)});
    }
    return sheet;
}

TEST_F(SheetFiles, LongConditionListsGoOnOverPagesWithNothingLostOrCutOff) {
    const Sheet sheet = LongSheet(160);
    const QByteArray pdf = ui::SheetPdf(sheet);
    const QString path = Write(pdf, QStringLiteral("long.pdf"));
    const int pages = PageCount(pdf);
    EXPECT_GE(pages, 4);
    // Every condition whole and in order, over all pages, once the footers between them are out,
    // and the grid's labels, beside which the first conditions stand.
    const auto footer = [&](int page) {
        // For page 2 of 5 this gives "Dolgauganka—stran2od5", the form the footer has once blanks
        // are gone.
        return WithoutBlanks(QStringLiteral("Dolga uganka \u2014 stran %1 od %2").arg(page).arg(pages));
    };
    const std::vector<Word> words = Words(path);
    const QStringList labels{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b"),
                             QStringLiteral("1"), QStringLiteral("2")};
    QString text;
    // Joins the words of all pages but leaves out the grid's labels. Words starting lower than 842
    // - 90 = 752 points are kept even if they look like a label, because the page numbers "1" and
    // "2" in the footer are needed for it to be recognised and removed next.
    for (const Word& w : words)
        if (!labels.contains(w.text) || w.yMin > 842 - 90) text += w.text; // the footer's numbers stay
    // Has to come before the search: a condition that goes on over a page break has the footer in
    // its middle and would not be found whole.
    for (int page = 1; page <= pages; ++page) text.remove(footer(page));
    // The search for each condition starts where the one before ended, which proves the order as
    // well. A condition that is not found leaves the position alone, so one loss does not make the
    // later ones fail.
    qsizetype at = 0;
    for (const sheets::NumberedLine& line : sheet.conditions) {
        const QString whole = WithoutBlanks(Letters(line.number + line.text));
        const qsizetype found = text.indexOf(whole, at);
        EXPECT_GE(found, 0) << line.number;
        if (found >= 0) at = found + whole.size();
    }
    // A4 is 595 x 842 points; every word lies inside the 20 mm margins (57 points).
    ASSERT_FALSE(words.empty());
    // The last word stands on the last page, so the document does not end in an empty one.
    EXPECT_EQ(words.back().page, pages);
    // 20 mm is about 56.7 points; the limit of 56 leaves a little room for rounding. Words must
    // therefore lie within x 56 to 539 and y 56 to 786.
    for (const Word& w : words) {
        EXPECT_GE(w.xMin, 56) << w.text.toStdString();
        EXPECT_LE(w.xMax, 595 - 56) << w.text.toStdString();
        EXPECT_GE(w.yMin, 56) << w.text.toStdString();
        EXPECT_LE(w.yMax, 842 - 56) << w.text.toStdString();
    }
    // Each page ends with its footer, the title and its number.
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(Text(path, page, page).endsWith(footer(page)));
    // The count that the preview and the printer get agrees with the document.
    QBuffer buffer;
    // The writer needs an open device to write to; the bytes themselves are not looked at.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins of its own the writer offers the whole A4 page, and the count must then
    // equal that of the PDF made by SheetPdf.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(ui::CountSheetPages(writer, sheet), pages);
}

TEST_F(SheetFiles, LongProofGoesOnInTwoColumnsOverPages) {
    // A count of 0 gives the title, labels and grid without conditions, so the length comes from
    // the proof added below.
    Sheet sheet = LongSheet(0);
    sheet.kind = Sheet::Kind::Solution;
    sheet.records = {{"1.", "A, a, 1,"}, {"2.", "B, b, 2,"}};
    for (int i = 1; i <= 400; ++i)
        sheet.proof.push_back({puzzle::IntToStr(i) + ".", "ne(A,\xe8" + puzzle::IntToStr(i) + ")- izpel. ne;"});
    const QByteArray pdf = ui::SheetPdf(sheet);
    const QString path = Write(pdf, QStringLiteral("proof.pdf"));
    EXPECT_GE(PageCount(pdf), 3);
    const QString text = Text(path);
    for (const auto& line : sheet.records) EXPECT_TRUE(text.contains(WithoutBlanks(Letters(line.number + line.text))));
    for (const auto& line : sheet.proof) EXPECT_TRUE(text.contains(WithoutBlanks(Letters(line.number + line.text))));
    bool rightColumn = false;
    for (const Word& w : Words(path)) {
        EXPECT_LE(w.yMax, 842 - 56) << w.text.toStdString();
        // The middle of the page is at 297.5 points, so a proof word on page 2 that starts beyond
        // 300 stands in the right column. One such word is enough.
        rightColumn = rightColumn || (w.page == 2 && w.xMin > 300 && w.text.startsWith(QStringLiteral("ne(")));
    }
    EXPECT_TRUE(rightColumn) << "the second page's proof fills its right column";
}

// Through the main window's file menu, with the dialogs answered as the script driver answers them.
class SheetCommandsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Finds the action by its object name and triggers it as a click in the menu would. An unknown
    // name ends this helper but not the calling test.
    void Choose(const char* name) {
        auto* action = app.mainWindow().fileMenu()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    // Declared before app, which keeps a pointer to it: members are destroyed in reverse order, so
    // the script outlives the application that reads it.
    ui::DialogScript script;
    MessageCatcher catcher;
    ui::App app{&script};
};

// The lists are compared as a whole, so a missing, added or moved command fails. Separators are
// skipped, since they have no place in the names.
TEST_F(SheetCommandsTest, MenuHoldsTheSheetCommandsBeforeQuit) {
    QStringList names;
    for (QAction* action : app.mainWindow().fileMenu()->actions())
        if (!action->isSeparator()) names << action->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"),
                                  QStringLiteral("SaveAs"), QStringLiteral("Recent"),
                                  QStringLiteral("ExportPuzzle"), QStringLiteral("ExportSolution"),
                                  QStringLiteral("PreviewPuzzle"), QStringLiteral("PreviewSolution"),
                                  QStringLiteral("PrintPuzzle"), QStringLiteral("PrintSolution"),
                                  QStringLiteral("SolutionProof"), QStringLiteral("Quit")}));
}

TEST_F(SheetCommandsTest, ExportWritesThePdfAndAFailedWriteLeavesTheEarlierFile) {
    puzzle::Program& program = app.program();
    // Before the composer's start there is nothing to export.
    script.files = {dir.filePath(QStringLiteral("early.pdf"))};
    Choose("ExportPuzzle");
    // Messages pile up in the catcher until cleared, which is why the next export expects two and
    // looks at index 1.
    ASSERT_EQ(catcher.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("early.pdf"))));

    program.Mainform.dimenzijeClick();
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    // A letter outside ASCII in the name also tests how the path is passed on to the file system,
    // the status line and the title.
    const QString good = dir.filePath(QString::fromUtf8("uganka č.pdf"));
    script.files = {good};
    Choose("ExportPuzzle");
    // Made, with a warning: no clue is picked, so there is nothing to solve from.
    ASSERT_EQ(catcher.messages.size(), 2u);
    EXPECT_NE(catcher.messages[1].find("nima nobenega pogoja"), std::string::npos) << catcher.messages[1];
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    EXPECT_TRUE(first.startsWith("%PDF"));
    EXPECT_TRUE(app.mainWindow().status().contains(good));
    // The title is the file's name until one is typed.
    EXPECT_TRUE(Poppler(QStringLiteral("pdftotext"), {good, QStringLiteral("-")}).contains(QString::fromUtf8("uganka č")));

    // A file without write permission, and a folder: a message naming the path, the file as it was.
    const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
    QFile earlier(kept);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    // encodeName gives the path in the bytes the file system call needs. The test cannot go on
    // without the changed mode, because the loop below counts on the write being refused.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0444), 0);
    // Three targets that cannot be written: a read-only file, a folder, and a file in a folder
    // that does not exist. Clearing the messages each time ties the one expected message to the
    // path at hand.
    for (const QString& path : {kept, dir.path(), dir.filePath(QStringLiteral("no/such/folder.pdf"))}) {
        catcher.messages.clear();
        script.files = {path};
        Choose("ExportSolution");
        ASSERT_EQ(catcher.messages.size(), 1u) << path.toStdString();
        EXPECT_NE(catcher.messages[0].find(path.toStdString()), std::string::npos) << catcher.messages[0];
    }
    QFile again(kept);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("earlier"));

    // Cancelling the file dialog exports nothing and says nothing.
    catcher.messages.clear();
    // No file name was put in the script for this command, so the file dialog has no answer and
    // counts as cancelled.
    Choose("ExportSolution");
    EXPECT_TRUE(catcher.messages.empty());
}

TEST_F(SheetCommandsTest, TheProofOnTheSolutionSheetIsAChoice) {
    puzzle::Program& program = app.program();
    program.Mainform.dimenzijeClick();
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    // Picks one clue in the composer. This gives the proof a line with "IZBRANO", the word that
    // tells the two exports apart.
    program.Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 1, 1);
    const QString with = dir.filePath(QStringLiteral("with.pdf")), without = dir.filePath(QStringLiteral("without.pdf"));
    script.files = {with};
    Choose("ExportSolution");
    // The action toggles and starts switched on, so the first export has the proof and the one
    // after it does not.
    Choose("SolutionProof"); // off
    script.files = {without};
    Choose("ExportSolution");
    EXPECT_TRUE(catcher.messages.empty());
    EXPECT_TRUE(Poppler(QStringLiteral("pdftotext"), {with, QStringLiteral("-")}).contains(QStringLiteral("IZBRANO")));
    const QString text = Poppler(QStringLiteral("pdftotext"), {without, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("IZBRANO")));
    EXPECT_FALSE(text.contains(QStringLiteral("Dokaz")));
}

TEST_F(SheetCommandsTest, TheTitleIsTheWorkFilesNameOnceTheWorkIsSaved) {
    puzzle::Program& program = app.program();
    program.Mainform.dimenzijeClick();
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    script.files = {dir.filePath(QString::fromUtf8("Vrtnarji č.json"))};
    Choose("SaveAs");
    const QString pdf = dir.filePath(QStringLiteral("export.pdf"));
    script.files = {pdf};
    Choose("ExportPuzzle");
    ASSERT_EQ(catcher.messages.size(), 1u); // the puzzle has no conditions yet
    EXPECT_NE(catcher.messages[0].find("nima nobenega pogoja"), std::string::npos) << catcher.messages[0];
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QString::fromUtf8("Vrtnarji č"))) << text.toStdString();
    // The PDF's own name must not be the title now; it serves as the title just while the work has
    // no file.
    EXPECT_FALSE(text.contains(QStringLiteral("export")));
}

TEST_F(SheetCommandsTest, PrintingGoesToThePrinterFileWithTheExportsText) {
    puzzle::Program& program = app.program();
    program.Mainform.dimenzijeClick();
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    app.setPrintFile(printed);
    Choose("PrintSolution");
    // The streamed front() is evaluated only when the check fails, and then the list has an
    // element.
    EXPECT_TRUE(catcher.messages.empty()) << catcher.messages.front();
    // "Uganka" is the title used for unsaved work when no file name is there to take it from.
    const Sheet sheet = sheets::MakeSheet(program, Sheet::Kind::Solution, "Uganka");
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    QFile file(direct);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ui::SheetPdf(sheet));
    // Closing writes out the buffered data before pdftotext opens the file.
    file.close();
    const QString text = WithoutBlanks(Poppler(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("REŠITEV")));
    // The text is compared and not the bytes, because two PDF files with the same content can
    // differ in details such as their creation time.
    EXPECT_EQ(text, WithoutBlanks(Poppler(QStringLiteral("pdftotext"), {direct, QStringLiteral("-")})));
}

TEST_F(SheetCommandsTest, PreviewShowsEveryPageAndAsksForTheTitle) {
    puzzle::Program& program = app.program();
    program.Mainform.dimenzijeClick();
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    app.dialogs().setScript(nullptr); // the real dialogs this time
    // Stays at -1 if no preview ever opens, so the page count check fails.
    int previewPages = -1;
    QString askedTitle;
    QTimer timer;
    // Choose does not return while a modal dialog is open, so the answers come from this timer,
    // which goes on firing in the dialog's own event loop. One tick answers the title question and
    // a later one the preview; a tick with no modal window does nothing.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Must be tested before the plain QDialog, of which it is a subclass; in the other order
        // the preview would be accepted without its pages being counted.
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) previewPages = widget->pageCount();
            preview->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("text"))) {
                askedTitle = edit->text();
                edit->setText(QString::fromUtf8("Moja uganka č"));
            }
            // Accepted even when it has no field called "text", so an unexpected dialog does not
            // leave the test waiting.
            dialog->accept();
        }
    });
    timer.start(50);
    Choose("PreviewPuzzle");
    timer.stop();
    EXPECT_EQ(askedTitle, QStringLiteral("Uganka"));
    // The same title as typed above, here in code page 1250, where "\xe8" is "č". The preview must
    // show as many pages as the PDF made with that title.
    const Sheet sheet = sheets::MakeSheet(program, Sheet::Kind::Puzzle, "Moja uganka \xe8");
    EXPECT_EQ(previewPages, PageCount(ui::SheetPdf(sheet)));
    EXPECT_GE(previewPages, 1);
}

} // namespace
