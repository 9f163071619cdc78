// The cell painter: the grid view paints its cells through it and nothing else, so a page that
// paints the same cells gets the same pixels.
#include "GridPainter.h"
#include "StringGridView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using puzzle::StringGrid;
using ui::StringGridView;

// Every mark, the outside mark, stand-ins for invisible codes, letters above 127, an empty cell
// and a text too long for its cell.
void FillWithEveryKindOfText(StringGrid& model) {
    const char* texts[] = {"NE", "ne", "DA", "da", "Y", " ", "\x7f", "\x01\x81\xa0\xad", "\xe8\x9a\x8e", "",
                           "a text much too long for the cell"};
    const int n = static_cast<int>(std::size(texts));
    for (int c = 0; c < model.ColCount(); ++c)
        for (int r = 0; r < model.RowCount(); ++r) model.SetCell(c, r, texts[(c * 3 + r) % n]);
}

QImage PaintedByHand(StringGridView& view, bool logicGrid) {
    const StringGrid& model = view.model();
    QImage image(view.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), ui::GridLineColor());
    QFont normal = ui::CellFont(model.FontSize, 11);
    QFont bold = normal;
    bold.setBold(true);
    for (int c = 0; c < model.ColCount(); ++c)
        for (int r = 0; r < model.RowCount(); ++r) {
            ui::CellPaint how;
            how.logicGrid = logicGrid;
            how.fixed = c < model.FixedCols || r < model.FixedRows;
            how.enabled = model.Enabled;
            ui::PaintCell(p, view.cellRect(c, r), model.Cell(c, r), how, normal, bold);
        }
    return image;
}

TEST(GridPainter, TheViewPaintsItsCellsThroughThePainter) {
    struct Case {
        bool logicGrid;
        bool enabled;
        int fixed;
        int fontPoints;
    };
    const Case cases[] = {{true, true, 1, 0}, {true, false, 1, 0}, {false, true, 0, 0}, {false, false, 1, 8}};
    for (const Case& k : cases) {
        StringGrid model(8, 6, 34, 16);
        model.FixedCols = model.FixedRows = k.fixed;
        model.Enabled = k.enabled;
        model.FontSize = k.fontPoints;
        FillWithEveryKindOfText(model);
        StringGridView view(model, k.logicGrid ? StringGridView::Style::LogicGrid : StringGridView::Style::Plain);
        view.setTextPixelSize(11);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, PaintedByHand(view, k.logicGrid)) << k.logicGrid << k.enabled << k.fixed << k.fontPoints;
    }
}

TEST(GridPainter, InvisibleCodesAreDrawnAsSomething) {
    QFont normal = ui::CellFont(0, 12), bold = normal;
    bold.setBold(true);
    const QRect rect(0, 0, 40, 16);
    const auto paint = [&](const std::string& text) {
        QImage image(rect.size(), QImage::Format_RGB32);
        QPainter p(&image);
        ui::PaintCell(p, rect, text, {}, normal, bold);
        return image;
    };
    const QImage empty = paint("");
    for (const char* code : {"\x01", "\x1f", "\x7f", "\x81", "\x98", "\xa0", "\xad"})
        EXPECT_NE(paint(code), empty) << (code[0] & 0xff);
}

} // namespace

namespace {

// A level number and the mark it belongs to never share a pixel: in a cell as narrow as a
// 7 x 9 grid's under auto zoom the number used to be drawn over the mark's last letter.
TEST(GridPainter, ALevelNumberKeepsClearOfTheMark) {
    const QColor number(0, 0, 255);
    for (const QSize size : {QSize(22, 17), QSize(24, 17), QSize(26, 19), QSize(34, 16), QSize(60, 30)})
        for (const char* mark : {"DA", "NE"}) {
            QFont normal = ui::CellFont(0, 12);
            QFont bold = normal;
            bold.setBold(true);
            const auto paint = [&](int badge) {
                QImage image(size, QImage::Format_RGB32);
                QPainter p(&image);
                ui::CellPaint how;
                how.logicGrid = true;
                how.badge = badge;
                how.badgeColor = number;
                ui::PaintCell(p, QRect(QPoint(0, 0), size), mark, how, normal, bold);
                return image;
            };
            const QImage image = paint(7), plain = paint(0);
            // The number's pixels are blue; the mark's are dark green or dark red; both blend only
            // with the light background.
            const auto isNumber = [](QColor c) { return c.blue() > 120 && c.green() < 110 && c.red() < 110; };
            const auto isMark = [](QColor c) {
                return c.blue() < 60 && std::min(c.red(), c.green()) < 110 && std::max(c.red(), c.green()) > 60;
            };
            QRect numberBox;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (isNumber(image.pixelColor(x, y))) numberBox |= QRect(x, y, 1, 1);
            ASSERT_FALSE(numberBox.isEmpty()) << mark << " " << size.width();
            int markPixels = 0, covered = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (isMark(image.pixelColor(x, y))) {
                        ++markPixels;
                        if (numberBox.contains(x, y)) ++covered;
                    }
            int plainPixels = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) plainPixels += isMark(plain.pixelColor(x, y)) ? 1 : 0;
            // The whole mark, perhaps a little smaller: not cut, not an ellipsis.
            EXPECT_GT(markPixels * 4, plainPixels) << mark << " in a cell " << size.width() << " x " << size.height();
            EXPECT_EQ(covered, 0) << mark << " in a cell " << size.width() << " x " << size.height();
        }
}

} // namespace
