/*
 * Paints one grid cell in layers: background, tint, focus frame, text, badge and outline, each
 * over the one before. The cell's kind, its text and the caller's options choose colours, weight
 * and alignment before anything is drawn, except that the outside mark is painted at once and ends
 * there. No state is kept between cells, but the painter's pen, brush and font are not restored,
 * so callers must set their own again.
 */
#include "ui/GridPainter.h"

#include "ui/Cp1250.h"
#include "forms/Layout.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);

// How a logic grid shows its marks: background, text colour, bold.
struct MarkLook {
    QColor background;
    QColor text;
    bool bold;
};

// Case matters: "NE" and "DA" are bold on a coloured ground, "ne" and "da" plain on white. Any
// other text, the empty one included, is black on white.
MarkLook LookOf(const std::string& mark) {
    if (mark == "NE") return {QColor(0xFF, 0xD6, 0xD6), QColor(0x9A, 0x00, 0x00), true};
    if (mark == "ne") return {Qt::white, QColor(0xC0, 0x30, 0x30), false};
    if (mark == "DA") return {QColor(0xC8, 0xF0, 0xC8), QColor(0x00, 0x60, 0x00), true};
    if (mark == "da") return {Qt::white, QColor(0x10, 0x80, 0x10), false};
    if (mark == "Y") return {QColor(0xFF, 0xF4, 0xC0), QColor(0xB0, 0x60, 0x00), true};
    return {Qt::white, Qt::black, false};
}

} // namespace

QColor GridLineColor() { return QColor(0x80, 0x80, 0x80); }

// An alpha of 40 out of 255, about 16 percent, lets the mark's own background show through.
QColor PointerTint() { return QColor(0x30, 0x70, 0xF0, 40); }

// A positive point size wins and pixels is then ignored: (10, 13) gives 10 points, (0, 13) gives
// 13 pixels.
QFont CellFont(int points, int pixels) {
    QFont f(QStringLiteral("DejaVu Sans"));
    if (points > 0)
        f.setPointSize(points);
    else
        f.setPixelSize(pixels);
    return f;
}

void PaintCell(QPainter& p, const QRect& rect, const std::string& text, const CellPaint& how, const QFont& normal,
               const QFont& bold) {
    QColor background = how.enabled ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0);
    QColor ink = how.enabled ? QColor(Qt::black) : QColor(0x50, 0x50, 0x50);
    bool strong = false;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    // Tested before logicGrid, so a header that happens to read "DA" keeps the header look.
    if (how.fixed) {
        background = kAqua;
        align = Qt::AlignCenter;
    } else if (how.logicGrid) {
        align = Qt::AlignCenter;
        if (text == puzzle::OutsideMark) {
            p.fillRect(rect, QColor(0xA8, 0xA8, 0xA8));
            // The pattern brush paints only its lines, so the solid fill underneath is needed too.
            p.fillRect(rect, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
            return;
        }
        const MarkLook look = LookOf(text);
        background = look.background;
        ink = look.text;
        strong = look.bold;
    }
    p.fillRect(rect, background);
    if (how.tint.isValid()) p.fillRect(rect, how.tint);
    if (how.focusFrame && how.logicGrid) {
        // The keyboard's cell cursor: plain to see over any mark or highlight.
        p.setPen(QPen(QColor(0x10, 0x30, 0xB0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    } else if (how.focusFrame) {
        p.setPen(QPen(QColor(0x20, 0x50, 0xC0), 1, Qt::DotLine));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // The badge keeps a corner of its own: the text stays centred where the cell is wide enough,
    // else it moves left of the badge, in a smaller font where it must, so that neither is drawn
    // over the other.
    QFont small = normal;
    QString badge;
    QRect badgeRect;
    if (how.badge > 0) {
        // Half the cell's height within 7 to 11 pixels: a height of 30 gives 11, 18 gives 9 and 10
        // gives 7.
        small.setPixelSize(std::clamp(rect.height() / 2, 7, 11));
        small.setBold(true);
        badge = QString::number(how.badge);
        const QFontMetrics fm(small);
        const int w = fm.horizontalAdvance(badge) + 2;
        // QRect::right() is the last pixel inside, hence the + 1: in a cell from 0 to 39 a badge 9
        // wide covers 31 to 39.
        badgeRect = QRect(rect.right() - w + 1, rect.top(), w, std::min(fm.height(), rect.height()));
    }
    if (!text.empty() && how.showText) {
        QFont font = strong ? bold : normal;
        QRect room = rect.adjusted(2, 0, -1, 0);
        QString shown = ToDisplay(text);
        if (!badge.isEmpty()) {
            const int wide = QFontMetrics(font).horizontalAdvance(shown);
            // Centred text needs the badge's width free on both sides: a cell 40 wide leaves 37,
            // so beside a badge of 9 the text may take 19.
            if (wide <= room.width() - 2 * badgeRect.width()) {
                room.adjust(badgeRect.width(), 0, -badgeRect.width(), 0);
            } else {
                room = QRect(rect.left() + 1, rect.top(), badgeRect.left() - rect.left() - 1, rect.height());
                // Asked of QFontInfo because a font set in points has no pixel size of its own.
                // The loop then shrinks by one pixel until the text fits or 6 is reached.
                const int pixels = QFontInfo(font).pixelSize();
                for (int px = pixels - 1; px >= 6 && QFontMetrics(font).horizontalAdvance(shown) > room.width(); --px)
                    font.setPixelSize(px);
            }
        }
        p.setFont(font);
        p.setPen(ink);
        const QFontMetrics fm(font);
        if (how.elide) shown = fm.elidedText(shown, Qt::ElideRight, room.width());
        p.drawText(room, align, shown);
    }
    if (!badge.isEmpty()) {
        p.setFont(small);
        p.setPen(how.badgeColor);
        p.drawText(badgeRect.adjusted(0, 0, -1, 0), Qt::AlignRight | Qt::AlignTop, badge);
    }
    if (how.outline.isValid()) {
        // Two pixels wide inside the cell, so that neighbours keep their own edges.
        p.setPen(QPen(how.outline, 2));
        p.setBrush(Qt::NoBrush);
        // A 2 pixel pen reaches one pixel to each side of its path, so moving the path in by 1
        // keeps the frame inside the cell.
        p.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    }
}

} // namespace ui
