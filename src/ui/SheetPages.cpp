#include "ui/SheetPages.h"

#include "ui/Cp1250.h"
#include "ui/GridPainter.h"
#include "forms/Layout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ui {

namespace {

using sheets::NumberedLine;
using sheets::Sheet;

constexpr double kMarginMm = 20;
const QColor kInk(0x10, 0x10, 0x10);
const QColor kMuted(0x60, 0x60, 0x60);

QFont TextFont(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Text laid out in lines of the given width, breaking between words where it can and anywhere
// where a word is longer than the line.
std::unique_ptr<QTextLayout> Wrap(const QString& text, const QFont& font, QPaintDevice* device, double width) {
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

// The pages being filled: the content area of a page, where the next block goes, the columns a
// list flows through, and the footer. Without a painter it only counts pages.
class Pages {
public:
    Pages(QPainter* painter, QPagedPaintDevice& device, QString footer, int total)
        : p_(painter), device_(device), footer_(std::move(footer)), total_(total) {
        unit_ = device.logicalDpiY() / 72.0;
        const double margin = pt(kMarginMm / 25.4 * 72);
        area_ = QRectF(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
        footerTop_ = area_.bottom() - pt(10);
        area_.setBottom(footerTop_ - pt(8));
        startColumns(1, 0);
    }

    // From here on, blocks flow through these frames (of one width, in this order) before they
    // go on at `below` in as many columns of that width as the page has room for, when that is
    // three or more, else in one: the room that a grid leaves beside itself on its page, then
    // under it.
    void flowThrough(std::vector<QRectF> frames, double below, double width, double gap) {
        frames_ = std::move(frames);
        frame_ = 0;
        below_ = below;
        // Short lines go in three or more columns, longer ones in one.
        belowColumns_ = static_cast<int>((area_.width() + gap) / (width + gap));
        if (belowColumns_ < 3) belowColumns_ = 1;
        belowGap_ = gap;
        if (frames_.empty()) return leaveFrames();
        enterFrame();
    }

    // Back to one column under whatever stands on the page.
    void endColumns() {
        if (inFrames()) leaveFrames();
        startColumns(1, 0);
    }

    // Pages from where these stand that paint nothing: to try a layout.
    Pages probe() const {
        Pages probe = *this;
        probe.p_ = nullptr;
        return probe;
    }

    // Device units of a length in points.
    double pt(double points) const { return points * unit_; }
    QPainter* painter() const { return p_; }
    QPaintDevice* device() const { return &device_; }
    const QRectF& area() const { return area_; }
    double y() const { return y_; }
    double left() const { return inFrames() ? frames_[frame_].left() : area_.left() + column_ * (columnWidth_ + gap_); }
    double width() const { return inFrames() ? frames_[frame_].width() : columnWidth_; }
    double roomLeft() const { return area_.bottom() - y_; }
    int page() const { return page_; }
    void advance(double height) { y_ += height; }

    // From here on, blocks flow through n columns side by side (1: the whole width).
    void startColumns(int n, double gap) {
        columns_ = n;
        gap_ = gap;
        column_ = 0;
        columnTop_ = y_ = std::max(y_, area_.top());
        columnWidth_ = (area_.width() - (n - 1) * gap) / n;
        columnBottom_ = area_.bottom();
    }

    // When `height` of text, in pieces of at most `piece`, is all that is left to flow through
    // the columns of this page and fits, lets each column end at its share, so that the last
    // page's columns come out even.
    void balance(double height, double piece) {
        if (inFrames()) return;
        columnBottom_ = area_.bottom();
        if (columns_ < 2 || column_ != 0) return;
        const double share = height / columns_ + piece;
        if (columnTop_ + share < columnBottom_ && y_ <= columnTop_ + 0.5) columnBottom_ = columnTop_ + share;
    }

    // Makes room for a block of the given height: goes on in the next column or on a new page
    // when the rest of this one is too small, unless nothing stands in this column yet.
    void need(double height) {
        if (y_ + height <= columnBottom_ || (!inFrames() && y_ <= columnTop_ + 0.5)) return;
        if (inFrames()) {
            if (++frame_ < frames_.size()) return enterFrame(), need(height);
            leaveFrames();
            if (y_ + height > columnBottom_) newPage();
            return;
        }
        if (column_ + 1 < columns_) {
            ++column_;
            y_ = columnTop_;
        } else {
            newPage();
        }
    }

    void newPage() {
        frames_.clear();
        paintFooter();
        if (p_) device_.newPage();
        ++page_;
        column_ = 0;
        columnTop_ = y_ = area_.top();
        columnBottom_ = area_.bottom();
    }

    int finish() {
        paintFooter();
        return page_;
    }

private:
    bool inFrames() const { return frame_ < frames_.size(); }
    void enterFrame() { columnTop_ = y_ = frames_[frame_].top(), columnBottom_ = frames_[frame_].bottom(); }
    void leaveFrames() {
        frames_.clear();
        frame_ = 0;
        y_ = std::max(y_, below_);
        startColumns(belowColumns_, belowGap_);
    }

    void paintFooter() {
        if (!p_) return;
        p_->setFont(TextFont(8));
        p_->setPen(kMuted);
        const QString text = QObject::tr("%1 \u2014 stran %2 od %3").arg(footer_).arg(page_).arg(total_);
        p_->drawText(QRectF(area_.left(), footerTop_, area_.width(), pt(10)), Qt::AlignHCenter | Qt::AlignBottom,
                     text);
    }

    QPainter* p_;
    QPagedPaintDevice& device_;
    QString footer_;
    int total_;
    double unit_ = 1;
    QRectF area_;
    double footerTop_ = 0;
    double y_ = 0;
    int page_ = 1;
    int columns_ = 1, column_ = 0;
    double columnTop_ = 0, columnWidth_ = 0, gap_ = 0, columnBottom_ = 0;
    std::vector<QRectF> frames_;
    std::size_t frame_ = 0;
    double below_ = 0, belowGap_ = 0;
    int belowColumns_ = 1;
};

// A paragraph in the full width of the column, split across pages line by line.
void Paragraph(Pages& pages, const QString& text, const QFont& font, const QColor& color, double spaceAfter) {
    auto layout = Wrap(text, font, pages.device(), pages.width());
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        pages.need(line.height());
        if (QPainter* p = pages.painter()) {
            p->setPen(color);
            line.draw(p, QPointF(pages.left(), pages.y() - line.y()));
        }
        pages.advance(line.height());
    }
    pages.advance(spaceAfter);
}

// A section heading, kept on the page of the first `keepWith` of what follows it.
void Heading(Pages& pages, const QString& text, double keepWith) {
    const QFont font = TextFont(12.5, true);
    const double height = QFontMetricsF(font, pages.device()).height();
    pages.advance(pages.pt(8));
    pages.need(height + pages.pt(5) + keepWith);
    if (QPainter* p = pages.painter()) {
        p->setFont(font);
        p->setPen(kInk);
        p->drawText(QRectF(pages.left(), pages.y(), pages.width(), height), Qt::AlignLeft | Qt::AlignTop, text);
    }
    pages.advance(height + pages.pt(5));
}

// A numbered list: numbers right-aligned in a column of their own, texts wrapped beside them,
// each line going on in the next column or page where it does not fit.
void NumberedList(Pages& pages, const std::vector<NumberedLine>& items, double points, double spacing) {
    const QFont font = TextFont(points);
    const QFontMetricsF metrics(font, pages.device());
    double numberWidth = 0;
    for (const NumberedLine& item : items)
        numberWidth = std::max(numberWidth, metrics.horizontalAdvance(ToDisplay(item.number)));
    const double gap = metrics.horizontalAdvance(QStringLiteral("  "));
    const double indent = numberWidth + gap;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    double rest = 0, tallest = 0; // the height still to come, the tallest line
    for (const NumberedLine& item : items) {
        layouts.push_back(Wrap(ToDisplay(item.text), font, pages.device(), pages.width() - indent));
        for (int i = 0; i < layouts.back()->lineCount(); ++i) {
            rest += layouts.back()->lineAt(i).height();
            tallest = std::max(tallest, layouts.back()->lineAt(i).height());
        }
        rest += spacing;
    }
    // Columns that the rest fills on this page end at the same height.
    pages.balance(rest, tallest + spacing);
    int page = pages.page();
    for (std::size_t k = 0; k < items.size(); ++k) {
        const NumberedLine& item = items[k];
        const QTextLayout& layout = *layouts[k];
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            pages.need(line.height());
            if (pages.page() != page) {
                page = pages.page();
                pages.balance(rest, tallest + spacing);
            }
            if (QPainter* p = pages.painter()) {
                p->setPen(kInk);
                if (i == 0 && !item.number.empty()) {
                    p->setFont(font);
                    p->drawText(QRectF(pages.left(), pages.y(), numberWidth, line.height()),
                                Qt::AlignRight | Qt::AlignTop, ToDisplay(item.number));
                }
                line.draw(p, QPointF(pages.left() + indent, pages.y() - line.y()));
            }
            pages.advance(line.height());
            rest -= line.height();
        }
        pages.advance(spacing);
        rest -= spacing;
    }
}

QRect Snapped(const QRectF& r) { return r.toAlignedRect(); }

// Plain text cells with room on both sides of the text.
void LabelCell(QPainter& p, const QRectF& rect, const std::string& text, const QFont& font, double inset) {
    p.fillRect(rect, Qt::white);
    PaintCell(p, Snapped(rect.adjusted(inset, 0, -inset, 0)), text, CellPaint{}, font, font);
}

// The attributes side by side, each with its values below it, under its heading.
void ValueTable(Pages& pages, const Sheet& sheet, const QString& heading) {
    const int A = static_cast<int>(sheet.valueLabels.size());
    if (A == 0) return;
    const int R = static_cast<int>(sheet.valueLabels[0].size());
    const double inset = pages.pt(4);
    const double colWidth = std::min(pages.pt(105), pages.width() / A);
    QFont font = CellFont(0, static_cast<int>(std::lround(pages.pt(10))));
    double widest = 0;
    for (const auto& values : sheet.valueLabels)
        for (const std::string& label : values)
            widest = std::max(widest, QFontMetricsF(font, pages.device()).horizontalAdvance(ToDisplay(label)));
    const double smallest = pages.pt(7);
    if (widest > colWidth - 2 * inset) {
        const double pixels = font.pixelSize() * (colWidth - 2 * inset) / widest;
        if (pixels < smallest) {
            // Too long for a table even in small print: one wrapped line for each attribute.
            Heading(pages, heading, pages.pt(40));
            for (int a = 0; a < A; ++a) {
                QStringList values;
                for (const std::string& label : sheet.valueLabels[a]) values << ToDisplay(label);
                Paragraph(pages, QObject::tr("%1. lastnost: %2").arg(a + 1).arg(values.join(QStringLiteral(", "))),
                          TextFont(10), kInk, pages.pt(3));
            }
            return;
        }
        font.setPixelSize(static_cast<int>(pixels));
    }
    const QFont head = TextFont(9, true);
    const double rowHeight = std::max(QFontMetricsF(font, pages.device()).height(), pages.pt(9)) * 1.6;
    Heading(pages, heading, rowHeight * (R + 1));
    pages.need(rowHeight * (R + 1));
    if (QPainter* p = pages.painter()) {
        const double x0 = pages.left(), y0 = pages.y();
        for (int a = 0; a < A; ++a) {
            const QRectF top(x0 + a * colWidth, y0, colWidth, rowHeight);
            p->setFont(head);
            p->setPen(kInk);
            p->drawText(top, Qt::AlignCenter, QObject::tr("%1. lastnost").arg(a + 1));
            for (int v = 0; v < R; ++v)
                LabelCell(*p, QRectF(top.left(), y0 + (v + 1) * rowHeight, colWidth, rowHeight),
                          sheet.valueLabels[a][v], font, inset);
        }
        p->setPen(QPen(GridLineColor(), pages.pt(0.5)));
        for (int v = 2; v <= R; ++v) p->drawLine(QPointF(x0, y0 + v * rowHeight), QPointF(x0 + A * colWidth, y0 + v * rowHeight));
        p->setPen(QPen(kInk, pages.pt(0.8)));
        p->drawLine(QPointF(x0, y0 + rowHeight), QPointF(x0 + A * colWidth, y0 + rowHeight));
        for (int a = 0; a <= A; ++a)
            p->drawLine(QPointF(x0 + a * colWidth, y0), QPointF(x0 + a * colWidth, y0 + (R + 1) * rowHeight));
        p->drawRect(QRectF(x0, y0, A * colWidth, (R + 1) * rowHeight));
    }
    pages.advance(rowHeight * (R + 1));
}

// Where a grid went on its page: the top left corner of its cells, their size, and its whole
// extent (its labels included).
struct GridPlace {
    bool placed = false;
    double x0 = 0, y0 = 0, cell = 0;
    QRectF extent;
};

// The triangular logic grid with its labels under its heading: empty for the puzzle, with its
// marks for the solution. It goes on a page of its own when the rest of this one would make it
// smaller by more than a tenth.
GridPlace LogicGrid(Pages& pages, const sheets::Grid& grid, bool withMarks, const QString& heading) {
    GridPlace place;
    const int n = grid.Size(), R = grid.values, A = grid.attributes;
    if (n <= 0) return place;
    const double inset = pages.pt(3);
    const double headingRoom = pages.pt(40);
    // Cell size, label font and label zones for a grid in roomH of height.
    struct Fit {
        double cell = 0, rowZone = 0, colZone = 0;
        QFont rowFont, colFont;
    };
    const auto labelFont = [&](double points) {
        return CellFont(0, std::max(1, static_cast<int>(std::lround(pages.pt(points)))));
    };
    const auto widest = [&](const std::vector<std::string>& labels, const QFont& font) {
        const QFontMetricsF metrics(font, pages.device());
        double w = 0;
        for (const std::string& label : labels) w = std::max(w, metrics.horizontalAdvance(ToDisplay(label)));
        return w;
    };
    const auto fit = [&](double roomH) {
        const double roomW = pages.width();
        Fit f;
        double rowPoints = 9, colPoints = 9;
        for (int round = 0; round < 3; ++round) {
            f.rowFont = labelFont(rowPoints);
            f.colFont = labelFont(colPoints);
            const double widestRow = widest(grid.rowLabels, f.rowFont), widestCol = widest(grid.columnLabels, f.colFont);
            f.rowZone = std::min(widestRow + 2 * inset + pages.pt(2), roomW * 0.3);
            f.colZone = std::min(widestCol + 2 * inset + pages.pt(2), roomH * 0.3);
            f.cell = std::max(1.0, std::min({pages.pt(28), (roomW - f.rowZone) / n, (roomH - f.colZone) / n}));
            // Labels no taller than a row, and no longer than their zone (down to 3 points).
            const double points = std::min(9.0, f.cell / pages.pt(1) * 0.62);
            const auto shrunk = [&](double current, double width, double zone) {
                const double factor = (width + 1) / (zone - 2 * inset);
                return std::max(3.0, factor > 1 ? std::min(points, current / factor) : points);
            };
            rowPoints = shrunk(rowPoints, widestRow, f.rowZone);
            colPoints = shrunk(colPoints, widestCol, f.colZone);
        }
        return f;
    };
    // The rest of this page when the grid fits there nearly as large as on a page of its own,
    // which it fills.
    Fit size = fit(pages.area().height() - headingRoom);
    const Fit here = fit(pages.roomLeft() - headingRoom);
    if (here.cell >= 0.9 * size.cell) size = here;
    const double rowZone = size.rowZone, colZone = size.colZone;
    const int S = std::max(1, static_cast<int>(std::floor(size.cell)));
    const double height = colZone + n * S;
    Heading(pages, heading, height);
    pages.need(height);
    place.placed = true;
    place.x0 = std::lround(pages.left() + rowZone);
    place.y0 = std::lround(pages.y() + colZone);
    place.cell = S;
    place.extent = QRectF(pages.left(), pages.y(), rowZone + n * S, height);
    QPainter* p = pages.painter();
    if (!p) {
        pages.advance(height);
        return place;
    }

    const int x0 = static_cast<int>(std::lround(pages.left() + rowZone)), y0 = static_cast<int>(std::lround(pages.y() + colZone));
    const auto cellRect = [&](int col, int row) { return QRect(x0 + (col - 1) * S, y0 + (row - 1) * S, S, S); };
    // The right or bottom end of the triangle's rows and columns: block b meets A-1-b blocks.
    const auto reach = [&](int index) { return (A - 1 - (index - 1) / R) * R * S; };

    // Cells, through the views' painter.
    const QFont markFont = CellFont(0, std::max(1, static_cast<int>(S * 0.4)));
    QFont markBold = markFont;
    markBold.setBold(true);
    CellPaint how;
    how.logicGrid = true;
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row)
            if (grid.Inside(col, row))
                PaintCell(*p, cellRect(col, row), withMarks ? grid.Mark(col, row) : puzzle::OpenMark, how, markFont,
                          markBold);

    // Labels: rows to the left, columns upwards above their column.
    for (int row = 1; row <= n; ++row)
        LabelCell(*p, QRectF(pages.left(), y0 + (row - 1) * S, x0 - pages.left(), S), grid.rowLabels[row - 1],
                  size.rowFont, inset);
    for (int col = 1; col <= n; ++col) {
        p->save();
        p->translate(x0 + (col - 1) * S, y0);
        p->rotate(-90);
        LabelCell(*p, QRectF(0, 0, colZone, S), grid.columnLabels[col - 1], size.colFont, inset);
        p->restore();
    }

    // Lines: thin between cells and labels, strong around each attribute's block.
    const double left = pages.left(), top = pages.y();
    p->setPen(QPen(GridLineColor(), pages.pt(0.4)));
    for (int i = 1; i < n; ++i) {
        if (i % R == 0) continue;
        p->drawLine(QPointF(left, y0 + i * S), QPointF(x0 + reach(i + 1), y0 + i * S));
        p->drawLine(QPointF(x0 + i * S, top), QPointF(x0 + i * S, y0 + reach(i + 1)));
    }
    p->setPen(QPen(kInk, pages.pt(1.1), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p->setBrush(Qt::NoBrush);
    const int block = R * S;
    for (int b = 0; b < A - 1; ++b) {
        p->drawRect(QRectF(left, y0 + b * block, x0 - left, block));
        p->drawRect(QRectF(x0 + b * block, top, block, y0 - top));
        for (int r = 0; b + r <= A - 2; ++r) p->drawRect(QRect(x0 + b * block, y0 + r * block, block, block));
    }
    pages.advance(height);
    return place;
}

// The room that a grid leaves on its page beside its triangle, as frames of the given width side
// by side from the right edge, left to right in the order they are read: each from the first
// block row that leaves it free down to the grid's bottom. Frames of fewer than `least` in height
// are left out.
std::vector<QRectF> RoomBeside(const Pages& pages, const sheets::Grid& grid, const GridPlace& place, double width,
                               double gap, double least) {
    std::vector<QRectF> frames;
    if (!place.placed) return frames;
    const int A = grid.attributes;
    const double block = grid.values * place.cell, bottom = place.extent.bottom();
    for (double right = pages.area().right(); right - width >= place.x0 + block + gap; right -= width + gap) {
        const double left = right - width;
        // Block row r ends at x0 + (A - 1 - r) * block.
        double top = place.extent.top();
        if (left < place.extent.right() + gap) {
            const int r = static_cast<int>(std::ceil(A - 1 - (left - gap - place.x0) / block));
            top = place.y0 + r * block + gap;
        }
        if (bottom - top >= least) frames.insert(frames.begin(), QRectF(left, top, width, bottom - top));
    }
    return frames;
}

// Of the frames beside a grid, the fewest side by side that take `height` with one top (the
// columns read from left to right), as near the grid as that leaves them; when none do, those
// that take most.
std::vector<QRectF> ColumnsFor(const std::vector<QRectF>& frames, double height) {
    // The frames' tops rise from left to right: k frames reach highest at the right end, and as
    // high from the leftmost frame with that top.
    const std::size_t n = frames.size();
    std::size_t first = 0, count = 0;
    double most = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        std::size_t start = n - k;
        while (start > 0 && frames[start - 1].top() <= frames[n - k].top()) --start;
        const double room = k * frames[start].height();
        if (room > most) most = room, first = start, count = k;
        if (room >= height) break;
    }
    std::vector<QRectF> columns(frames.begin() + static_cast<std::ptrdiff_t>(first),
                                frames.begin() + static_cast<std::ptrdiff_t>(first + count));
    for (QRectF& f : columns) f.setTop(columns.front().top());
    return columns;
}

// The height of a numbered list in one column of the given width.
double ListHeight(const Pages& pages, const std::vector<NumberedLine>& items, double points, double spacing,
                  double width) {
    const QFont font = TextFont(points);
    const double indent = QFontMetricsF(font, pages.device()).horizontalAdvance(QStringLiteral("00.  "));
    double height = 0;
    for (const NumberedLine& item : items) {
        const auto layout = Wrap(ToDisplay(item.text), font, pages.device(), width - indent);
        for (int i = 0; i < layout->lineCount(); ++i) height += layout->lineAt(i).height();
        height += spacing;
    }
    return height;
}

// The width of a column of conditions: the widest one, within 30 and 70 mm.
double ConditionsWidth(const Pages& pages, const std::vector<NumberedLine>& items) {
    const QFontMetricsF metrics(TextFont(10.5), pages.device());
    double widest = 0;
    for (const NumberedLine& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(ToDisplay(item.number + "  " + item.text)));
    const double mm = pages.pt(72 / 25.4);
    return std::clamp(widest + mm, 30 * mm, 70 * mm);
}

void PaintPages(Pages& pages, const Sheet& sheet) {
    const bool puzzle = sheet.kind == Sheet::Kind::Puzzle;
    const QString title = sheet.title.empty() ? QObject::tr("Uganka") : ToDisplay(sheet.title);
    Paragraph(pages, puzzle ? QObject::tr("UGANKA") : QObject::tr("REŠITEV"), TextFont(9, true), kMuted, pages.pt(2));
    Paragraph(pages, title, TextFont(20, true), kInk, pages.pt(4));
    if (QPainter* p = pages.painter()) {
        p->setPen(QPen(kInk, pages.pt(0.6)));
        p->drawLine(QPointF(pages.left(), pages.y()), QPointF(pages.left() + pages.width(), pages.y()));
    }
    pages.advance(pages.pt(6));

    if (puzzle) {
        // The values first when the grid still goes on this page after them; else the grid with
        // its conditions, and the values after them.
        const QString values = QObject::tr("Lastnosti in njihove vrednosti");
        Pages probe = pages.probe();
        ValueTable(probe, sheet, values);
        LogicGrid(probe, sheet.grid, false, QString());
        const bool valuesFirst = probe.page() == pages.page();
        if (valuesFirst) ValueTable(pages, sheet, values);
        const GridPlace place = LogicGrid(pages, sheet.grid, false, QObject::tr("Mreža"));
        // The conditions beside the grid's triangle first, then below it.
        const double width = ConditionsWidth(pages, sheet.conditions);
        pages.flowThrough(ColumnsFor(RoomBeside(pages, sheet.grid, place, width, pages.pt(14), pages.pt(60)),
                                     ListHeight(pages, sheet.conditions, 10.5, pages.pt(4), width) + pages.pt(40)),
                          place.extent.bottom() + pages.pt(6), width, pages.pt(14));
        Heading(pages, QObject::tr("Pogoji"), pages.pt(40));
        if (sheet.conditions.empty())
            Paragraph(pages, QObject::tr("Ni pogojev: sestavljalec še ni izbral nobenega."), TextFont(10), kMuted, 0);
        NumberedList(pages, sheet.conditions, 10.5, pages.pt(4));
        if (!valuesFirst) {
            pages.endColumns();
            ValueTable(pages, sheet, values);
        }
    } else {
        Heading(pages, QObject::tr("Zapisi rešitve"), pages.pt(40));
        NumberedList(pages, sheet.records, 10.5, pages.pt(3));
        LogicGrid(pages, sheet.grid, true, QObject::tr("Izpolnjena mreža"));
        pages.advance(pages.pt(4));
        Paragraph(pages, QObject::tr("Velike črke (DA, NE): pogoji, ki jih je izbral sestavljalec; male črke: izpeljano."),
                  TextFont(8), kMuted, 0);
        if (!sheet.withProof) return;
        Heading(pages, QObject::tr("Dokaz"), pages.pt(40));
        if (sheet.proof.empty()) Paragraph(pages, QObject::tr("Dokaza še ni."), TextFont(10), kMuted, 0);
        pages.startColumns(2, pages.pt(18));
        NumberedList(pages, sheet.proof, 8.5, pages.pt(1));
    }
}

QString Footer(const Sheet& sheet) { return sheet.title.empty() ? QObject::tr("Uganka") : ToDisplay(sheet.title); }

} // namespace

int CountSheetPages(QPagedPaintDevice& device, const Sheet& sheet) {
    Pages pages(nullptr, device, Footer(sheet), 0);
    PaintPages(pages, sheet);
    return pages.finish();
}

int PaintSheet(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet) {
    Pages pages(&painter, device, Footer(sheet), CountSheetPages(device, sheet));
    PaintPages(pages, sheet);
    return pages.finish();
}

QByteArray SheetPdf(const Sheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(Footer(sheet));
        writer.setCreator(QStringLiteral("logicgrid"));
        QPainter painter(&writer);
        PaintSheet(painter, writer, sheet);
    }
    return buffer.data();
}

} // namespace ui
