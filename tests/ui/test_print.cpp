// Printing a window: one page with a picture of the window's client area at its size in inches,
// at the top-left corner of the page.
#include "ui/App.h"
#include "view_test_support.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The page rendered at 96 dots per inch, or a null image when pdftoppm is not installed.
QImage RenderAt96Dpi(const QString& pdf, const QString& folder) {
    // Searches the PATH. An empty result gives a null image, which CheckPrint turns into a skip.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) return {};
    const QString stem = folder + QStringLiteral("/page");
    QProcess process;
    // At 96 dots per inch one page pixel stands for one window pixel in the size checks. With
    // -singlefile the output is the stem plus ".png", with no page number, which is the name read
    // back below.
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                         pdf, stem});
    // Waits at most 60 seconds. The recorded failure keeps the test failed even though CheckPrint
    // goes on to skip on the null image.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel that is not white paper.
QRect InkBox(const QImage& page) {
    // Starts empty, with its right and bottom at -1, so a blank page yields a width and height of
    // 0 and fails the size checks.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        // The cast holds only for 32-bit pixels, so the page must arrive as Format_RGB32, as
        // RenderAt96Dpi returns it.
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qRed(line[x]) < 250 || qGreen(line[x]) < 250 || qBlue(line[x]) < 250) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Mean difference per channel between the window's own picture and the same area of the page.
double MeanDifference(const QImage& window, const QImage& page) {
    const QImage w = window.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    long n = 0;
    // Only the overlap from the top-left corner is compared, so a picture shifted on the page
    // raises the mean.
    for (int y = 0; y < std::min(w.height(), page.height()); ++y)
        for (int x = 0; x < std::min(w.width(), page.width()); ++x) {
            const QRgb a = w.pixel(x, y), b = page.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            n += 3;
        }
    // With no overlap the result is 255, the largest possible difference, so the comparison cannot
    // pass on nothing. A difference of 24 in one channel of every pixel gives 24 / 3 = 8.
    return n ? sum / n : 255;
}

class PrintTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app.show();
        QApplication::processEvents();
    }

    // Checks the file: one page, and, where it can be rendered, the client area's picture at the
    // top-left corner in its size in inches.
    void CheckPrint(const QString& pdfPath, QWidget* clientArea) {
        // front() is evaluated only when the check fails, that is, when there is a message to
        // show.
        EXPECT_TRUE(catcher.messages.empty()) << catcher.messages.front();
        QFile file(pdfPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no PDF was written";
        const QByteArray pdf = file.readAll();
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(PageCount(pdf), 1);

        const QImage page = RenderAt96Dpi(pdfPath, dir.path());
        // The skip leaves only this function, so callers put nothing after CheckPrint that needs
        // the picture.
        if (page.isNull()) GTEST_SKIP() << "pdftoppm is not installed: the picture was not measured";
        const QSize client = clientArea->size();
        ASSERT_LE(client.width(), page.width()) << "the test window must fit on the page";
        ASSERT_LE(client.height(), page.height());
        const QRect ink = InkBox(page);
        EXPECT_LE(ink.left(), 1);
        EXPECT_LE(ink.top(), 1);
        // QRect::right() is the last column inside: a 600 pixel wide area at the corner ends at
        // column 599. This relies on the client area's edges being darker than the white paper, or
        // the box would come out smaller.
        EXPECT_NEAR(ink.right() + 1, client.width(), 1) << "picture width in pixels at 96 dpi";
        EXPECT_NEAR(ink.bottom() + 1, client.height(), 1) << "picture height in pixels at 96 dpi";
        EXPECT_LT(MeanDifference(clientArea->grab().toImage(), page), 8.0) << "the page does not show the window";
    }

    // Members are destroyed in reverse order, so the folder and the catcher outlive the app that
    // uses them.
    QTemporaryDir dir;
    MessageCatcher catcher;
    ui::App app;
};

TEST_F(PrintTest, MainWindowPrintsItsClientAreaOnOnePage) {
    const QString pdf = dir.filePath(QStringLiteral("main.pdf"));
    app.setPrintFile(pdf);
    auto* button = app.mainWindow().findChild<QPushButton*>(QStringLiteral("prin"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    CheckPrint(pdf, app.mainWindow().centralWidget());
}

// Chooses "PRINT" in the menu bar of the composer's or the solver's window.
void PrintFromMenu(ui::GridWindow& window) {
    // A failed ASSERT here returns only from this helper; the caller then still runs CheckPrint,
    // which fails for want of a PDF.
    QAction* print = nullptr;
    for (QAction* action : window.menuBar()->actions())
        if (action->objectName() == QLatin1String("PRINT1")) print = action;
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());
    // A menu bar entry is not a widget of its own, so the click goes to the bar at the centre of
    // the entry's rectangle.
    QTest::mouseClick(window.menuBar(), Qt::LeftButton, Qt::NoModifier, window.menuBar()->actionGeometry(print).center());
    QApplication::processEvents();
}

// WithParamInterface adds the parameter without a second testing::Test base, since PrintTest
// already has one.
class GridWindowPrint : public PrintTest, public testing::WithParamInterface<const char*> {};

TEST_P(GridWindowPrint, PrintsWithoutItsMenuBar) {
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("dimenzije")), Qt::LeftButton);
    // Both branches are cast to the shared base so that the conditional has one type.
    ui::GridWindow& window = std::string(GetParam()) == "composer" ? static_cast<ui::GridWindow&>(app.composer())
                                                                   : static_cast<ui::GridWindow&>(app.solver());
    window.resize(600, 450); // small enough for a portrait A4 page
    QApplication::processEvents();
    const QString pdf = dir.filePath(QString::fromLatin1(GetParam()) + QStringLiteral(".pdf"));
    app.setPrintFile(pdf);
    PrintFromMenu(window);
    // Measured against the central widget alone: a menu bar in the picture would make it too tall
    // and push the content down.
    CheckPrint(pdf, window.centralWidget());
}

INSTANTIATE_TEST_SUITE_P(Windows, GridWindowPrint, testing::Values("composer", "solver"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(PrintTest, PrintingChangesNoState) {
    const QString pdf = dir.filePath(QStringLiteral("again.pdf"));
    app.setPrintFile(pdf);
    // A copy taken before printing, to compare with the text afterwards.
    const std::string pane = app.program().Mainform.Memo1.Text();
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("prin")), Qt::LeftButton);
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("prin")), Qt::LeftButton);
    EXPECT_TRUE(catcher.messages.empty());
    EXPECT_EQ(app.program().Mainform.Memo1.Text(), pane);
    EXPECT_EQ(app.program().Mainform.AttrCount, 0);
    EXPECT_FALSE(app.program().Mainform.Button3.Enabled);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PageCount(file.readAll()), 1); // the second print replaced the first
}

} // namespace

namespace {

// No print file is set here, so the click takes the real printer path; with a default printer
// present it could really print.
TEST_F(PrintTest, WithoutAPrinterAMessageSaysSoAndNothingChanges) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    const std::string pane = app.program().Mainform.Memo1.Text();
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("prin")), Qt::LeftButton);
    QApplication::processEvents();
    // Must stop here on a wrong count, because front() on an empty vector is undefined.
    ASSERT_EQ(catcher.messages.size(), 1u);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // would become part of it.
    EXPECT_EQ(catcher.messages.front(), "Tiskanje ni mogo\xc4\x8d" "e: ni privzetega tiskalnika.") << "as \"Natisni uganko\" says it";
    EXPECT_EQ(app.program().Mainform.Memo1.Text(), pane);
}

} // namespace
