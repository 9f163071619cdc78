// The puzzle sheet and the solution sheet laid out on A4 pages, for a PDF file, the print
// preview and the printer alike. Everything is drawn as vectors and text: the logic grid's cells
// through the grid views' cell painter, every text in DejaVu Sans, so a PDF carries the font and
// its text can be searched and copied.
//
// A page has 20 mm margins and a footer with the title and the page number. The puzzle sheet
// holds the title, the attributes with their values, the empty grid (column labels written
// upwards above their columns, row labels to the left) and the numbered conditions, beside the
// grid's triangle and under it (the values after them when the grid would not go on the first
// page after the values); the solution sheet the title, the records, the filled grid and, when
// chosen, the proof in two columns. A list that does not fit goes on on the next page (or column)
// line by line, and the grid, which fills the width, moves to a page of its own when the rest of
// the page would make it smaller by more than a tenth.
#pragma once

#include "sheets/Sheet.h"

#include <QByteArray>

class QPagedPaintDevice;
class QPainter;

namespace ui {

// Paints the sheet on device, whose pages the caller has set to A4 with no margins, starting on
// its current page; painter is active on device. Returns the number of pages painted.
int PaintSheet(QPainter& painter, QPagedPaintDevice& device, const sheets::Sheet& sheet);

// The number of pages PaintSheet gives on device, painting nothing.
int CountSheetPages(QPagedPaintDevice& device, const sheets::Sheet& sheet);

// The sheet as a whole PDF document.
QByteArray SheetPdf(const sheets::Sheet& sheet);

} // namespace ui
