// How one cell of a string grid is painted: its background, its text in its colour and weight,
// the logic grid's marks and the visible stand-ins of the code page 1250 codes that a font draws
// as nothing. The views, the PDF sheets and the printer all paint cells through here, so a grid
// looks the same wherever it is shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <string>

class QPainter;

namespace ui {

// The colour of the lines between cells (the views leave it showing in the gaps).
QColor GridLineColor();
// The tint of the row and the column under the pointer, and of their headers.
QColor PointerTint();

// What decides a cell's look besides its text.
struct CellPaint {
    bool logicGrid = false; // marks ("NE", "da", "Y", the outside mark ...) get their own looks
    bool fixed = false;     // a header cell
    bool enabled = true;
    bool focusFrame = false; // the current cell of an editable grid
    bool showText = true;    // false while an editor covers the cell
    bool elide = false;      // a text too long for the cell ends in "…" instead of being cut
    QColor tint;             // when valid, laid over the background (not over the outside mark)
    QColor outline;          // when valid, a frame inside the cell, drawn last
    int badge = 0;           // when > 0, a small number in the top corner, in badgeColor
    QColor badgeColor;
};

// The cell font: DejaVu Sans at the given point size, or at the pixel size when points is 0.
QFont CellFont(int points, int pixels);

// Paints the cell that fills rect (the grid lines lie outside it) with its code page 1250 text.
// bold is normal made bold, for the marks that stand out.
void PaintCell(QPainter& p, const QRect& rect, const std::string& text, const CellPaint& how, const QFont& normal,
               const QFont& bold);

} // namespace ui
