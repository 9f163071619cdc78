#include "Unit2.h"

#include "Layout.h"
#include "MainUnit.h"
#include "Text.h"
#include "Unit3.h"

namespace puzzle {

TForm2::TForm2() : StringGrid1(5, 5), StringGrid2(5, 5, 85), StringGrid3(5, 5) {
    StringGrid1.Enabled = false;
    StringGrid2.Enabled = false;
    StringGrid3.FixedCols = 1;
    StringGrid3.FixedRows = 1;
    StringGrid3.Left = 88;
}

void TForm2::Button1Click() {}
void TForm2::Button2Click() {}
void TForm2::Button3Click() {}
void TForm2::StringGrid3MouseUp(MouseButton, ShiftState, int, int) {}
void TForm2::WriteProofLine(std::int16_t, std::int16_t, const std::string&, const std::string&) {}
void TForm2::DeriveNoAfterYes() {}
void TForm2::DeriveYes() {}
void TForm2::DeriveComplement() {}
void TForm2::DerivationLoop() {}

} // namespace puzzle
