/*
 * Sets up the form's four grids at 5 by 5 cells, with the first two disabled.
 */
#include "Unit3.h"

#include "Layout.h"
#include "MainUnit.h"
#include "Text.h"
#include "Unit2.h"

namespace puzzle {

TForm3::TForm3() : StringGrid1(5, 5), StringGrid2(5, 5, 85), StringGrid3(5, 5), StringGrid4(5, 5) {
    StringGrid1.Enabled = false;
    StringGrid2.Enabled = false;
    // The third grid's body starts at column 1 and row 1, where TransitiveTarget begins counting
    // its blocks.
    StringGrid3.FixedCols = 1;
    StringGrid3.FixedRows = 1;
    StringGrid3.Left = 88;
    StringGrid4.FixedCols = 1;
    StringGrid4.FixedRows = 1;
}

void TForm3::Button1Click() {}
void TForm3::Button2Click() {}
void TForm3::Button3Click() {}
void TForm3::Button4Click() {}
void TForm3::StringGrid3MouseUp(MouseButton, ShiftState, int, int) {}
void TForm3::OpenStepLine() {}
void TForm3::AppendToStepLine(const std::string&) {}
void TForm3::WriteStepLine(const std::string&) {}

} // namespace puzzle
