// The cell painter: the grid view paints its cells through it and nothing else, so a page that
// paints the same cells gets the same pixels.
#include "ui/GridPainter.h"
#include "ui/StringGridView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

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

// Highlighted cells are drawn from pictures kept by look, like the others: every highlight that
// paints differently must give its own picture. Cells of one text differ here by a single tint,
// outline, badge number or badge colour.
TEST(GridPainter, HighlightedCellsLookAsThePainterDrawsThem) {
    using Kind = StringGridView::HighlightKind;
    const QColor blue(0x20, 0x50, 0xD0, 48), orange(0xC0, 0x60, 0x00, 48), red(0xE0, 0x10, 0x10);
    struct Marked {
        int col, row;
        std::vector<StringGridView::Highlight> marks;
    };
    const std::vector<Marked> cells = {
        {1, 1, {{1, 1, Kind::Tint, blue}}},
        {2, 1, {{2, 1, Kind::Tint, orange}}},
        {3, 1, {{3, 1, Kind::Tint, blue}, {3, 1, Kind::Badge, red, 1}}},
        {4, 1, {{4, 1, Kind::Tint, blue}, {4, 1, Kind::Badge, red, 12}}},
        {5, 1, {{5, 1, Kind::Tint, blue}, {5, 1, Kind::Badge, Qt::blue, 12}}},
        {6, 1, {{6, 1, Kind::Outline, red}}},
        {7, 1, {{7, 1, Kind::Outline, red}, {7, 1, Kind::Tint, blue}, {7, 1, Kind::Badge, red, 3}}},
        {1, 2, {{1, 2, Kind::Badge, red, 3}}},
        {2, 2, {{2, 2, Kind::Outline, Qt::blue}}},
    };
    const char* texts[] = {"NE", "da", "Y", " "};
    for (const char* text : texts) {
        StringGrid model(9, 4, 34, 16);
        model.FixedCols = model.FixedRows = 1;
        for (int c = 1; c < model.ColCount(); ++c)
            for (int r = 1; r < model.RowCount(); ++r) model.SetCell(c, r, text);
        StringGridView view(model, StringGridView::Style::LogicGrid);
        view.setTextPixelSize(11);
        std::vector<StringGridView::Highlight> all;
        for (const Marked& m : cells) all.insert(all.end(), m.marks.begin(), m.marks.end());
        view.setHighlights(all);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage expected = PaintedByHand(view, true);
        QPainter p(&expected);
        QFont normal = ui::CellFont(model.FontSize, 11), bold = normal;
        bold.setBold(true);
        for (const Marked& m : cells) {
            ui::CellPaint how;
            how.logicGrid = true;
            for (const auto& h : m.marks) {
                if (h.kind == Kind::Tint) how.tint = h.color;
                if (h.kind == Kind::Outline) how.outline = h.color;
                if (h.kind == Kind::Badge) {
                    how.badge = h.number;
                    how.badgeColor = h.color;
                }
            }
            ui::PaintCell(p, view.cellRect(m.col, m.row), model.Cell(m.col, m.row), how, normal, bold);
        }
        p.end();
        for (const Marked& m : cells) {
            const QRect r = view.cellRect(m.col, m.row);
            EXPECT_EQ(shown.copy(r), expected.copy(r)) << text << " cell " << m.col << "," << m.row;
        }
        EXPECT_EQ(shown, expected) << text;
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
