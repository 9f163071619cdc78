/*
 * Runs the main window's buttons, from typed counts to a shuffled puzzle and its written report.
 * dimenzijeClick must come first: it stores the counts, sizes the three grids and resets the
 * permutation, all of which the later handlers use. Button3Click shuffles the permutation, derives
 * the presented labels from it and writes the report, to which Button4Click adds the composer's
 * proof by line number. The report's line layout is therefore shared by these two handlers.
 */
#include "forms/MainUnit.h"

#include "forms/ProofWords.h"
#include "forms/LogFile.h"
#include "forms/Text.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

#include <algorithm>
#include <utility>

namespace puzzle {

TMainform::TMainform()
    : StringGrid1(3, 4, 80, 16), StringGrid2(5, 4, 80, 16), StringGrid3(4, 5, 11, 11) {
    StringGrid1.Editing = true;
    StringGrid2.Enabled = false;
}

void TMainform::RaiseComplementCount() {
    ComplementCount = Low16(ComplementCount + 1);
    Edit4.Text = IntToStr(ComplementCount);
}

// "dimenzije" --------------------------------------------------------------------------------

void TMainform::dimenzijeClick() {
    Button3.Enabled = true;
    Form2->Form.Enabled = true;
    Form3->Form.Enabled = true;

    // Both texts are read before either is stored, so a bad one changes nothing.
    const std::int32_t a = StrToInt(Edit1.Text);
    const std::int32_t r = StrToInt(Edit2.Text);
    // Counts out of range are pulled to the nearest limit: 12 attributes become 7, 0 records
    // become 1.
    AttrCount = std::clamp<std::int16_t>(Low16(a), 2, 7);
    RecCount = std::clamp<std::int16_t>(Low16(r), 1, 9);
    ComplementCount = 0;
    const int A = AttrCount, R = RecCount;

    StringGrid1.Height = 17 * R + 2;
    StringGrid1.SetRowCount(R);
    StringGrid1.SetColCount(A);
    StringGrid1.Width = 80 * A;

    StringGrid2.Top = 17 * R + 120;
    StringGrid2.Height = 17 * R + 2;
    StringGrid2.SetRowCount(R);
    StringGrid2.SetColCount(A);
    StringGrid2.Width = 80 * A;

    StringGrid3.SetRowCount(R);
    StringGrid3.SetColCount(A - 1);
    StringGrid3.Width = 12 * (A - 1);

    for (int c = 0; c <= A - 2; ++c)
        for (int j = 0; j <= R - 1; ++j) {
            StringGrid3.SetCell(c, j, IntToStr(j));
            // Starts from the identity, where value j belongs to record j; the grid shows the same
            // numbers as the table.
            PermTable[c][j] = static_cast<std::int16_t>(j);
        }
    // Codes run on from column to column: with R = 4, attribute 1 starts at 65 + 4 = 69, "E".
    for (int c = 0; c <= A - 1; ++c)
        for (int j = 0; j <= R - 1; ++j) StringGrid1.SetCell(c, j, Chr(65 + c * R + j));
}

// "XY" and "resevanje" -----------------------------------------------------------------------

void TMainform::Button5Click() {
    const int A = AttrCount, R = RecCount;
    for (int i = 1; i <= R; ++i) {
        StringGrid2.SetCell(0, i - 1, Chr(64 + i));
        StringGrid2.SetCell(1, i - 1, Chr(96 + i));
    }
    // Uses the same codes as WriteHeaders, so these labels match the generic headers of the logic
    // grid.
    if (A > 2)
        for (int m = 1; m <= A - 2; ++m)
            for (int i = 1; i <= R; ++i) StringGrid2.SetCell(m + 1, i - 1, Chr(31 * m + 17 + i));
}

void TMainform::Button2Click() {
    StringGrid2.Enabled = true;
    StringGrid2.Editing = true;
}

// "permutiraj" -------------------------------------------------------------------------------

void TMainform::Button3Click() {
    const int A = AttrCount, R = RecCount;
    Random.Randomize();
    for (int pass = 0; pass <= 1000; ++pass) {
        // Picks one of the A - 1 permuted attributes; attribute 0 keeps record order. The table
        // and its grid are swapped together to stay equal, and x = y changes nothing. A further
        // press shuffles on from the present order.
        const int a = Random.Random(A - 1);
        const int x = Random.Random(R);
        const int y = Random.Random(R);
        std::swap(PermTable[a][x], PermTable[a][y]);
        const std::string textX = StringGrid3.Cell(a, x);
        StringGrid3.SetCell(a, x, StringGrid3.Cell(a, y));
        StringGrid3.SetCell(a, y, textX);
    }

    for (int j = 0; j <= R - 1; ++j) StringGrid2.SetCell(0, j, StringGrid1.Cell(0, j));
    for (int k = 1; k <= A - 1; ++k)
        for (int j = 0; j <= R - 1; ++j) StringGrid2.SetCell(k, j, StringGrid1.Cell(k, PermTable[k - 1][j]));

    Memo1.Clear();
    Memo1.Put(0, words::Solution + ": ");
    // Ends the heading line and opens an empty one, so that record j lands on line j + 1.
    Memo1.Add("");
    for (int j = 0; j <= R - 1; ++j) {
        Memo1.Add(IntToStr(j + 1) + ". ");
        for (int k = 0; k <= A - 1; ++k) Memo1.Put(j + 1, Memo1.Get(j + 1) + StringGrid1.Cell(k, j) + ", ");
    }
    Memo1.Add(words::Data + ": ");
    for (int k = 0; k <= A - 1; ++k) Memo1.Add(IntToStr(k + 1) + ". lastnost: ");
    // The attribute lines follow the heading, R records and the data heading, hence R + 2 + k.
    for (int k = 0; k <= A - 1; ++k)
        for (int j = 0; j <= R - 1; ++j)
            Memo1.Put(R + 2 + k, Memo1.Get(R + 2 + k) + StringGrid2.Cell(k, j) + ", ");
}

// "prenos" and "shrani" ----------------------------------------------------------------------

void TMainform::Button4Click() {
    Memo1.Add("IZPELJAVA");
    const int N = Form2->StepCount;
    const int B = AttrCount + RecCount + 2;
    for (int i = 0; i <= N; ++i) {
        Memo1.Put(B + i, Memo1.Get(B + i) + Form2->Memo1.Get(i));
        // Put drops text for a line that does not exist, so each pass adds the line the next one
        // writes to.
        Memo1.Add(" ");
    }
}

void TMainform::Button1Click() { SaveToFile(Memo1, Edit3.Text); }

} // namespace puzzle
