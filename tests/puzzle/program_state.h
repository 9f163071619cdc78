// Every member of the three windows as text, so that a test can see that two programs, or one
// program before and after, are in the same state, and where they differ.
#pragma once

#include "dump/Dump.h"
#include "forms/Program.h"

#include <sstream>
#include <string>

namespace test_support {

// Everything of the three windows, member by member, written out independently of the work file.
namespace parts {

// Geometry, font and flags share the first line, then each stored cell that is not empty gets its
// own line as column, row and escaped text. Empty cells are skipped, so a cell stored as "" and
// one never stored give the same text, and two grids that differ only in how much they store
// compare equal.
inline std::string Grid(const puzzle::StringGrid& g) {
    std::ostringstream s;
    s << g.ColCount() << "x" << g.RowCount() << " fixed " << g.FixedCols << "," << g.FixedRows << " cell "
      << g.DefaultColWidth << "x" << g.DefaultRowHeight << " at " << g.Left << "," << g.Top << " size " << g.Width << "x"
      << g.Height << " font " << g.FontSize << " flags " << g.Enabled << g.Editing << g.Visible << "\n";
    // Cells beyond the stored ones read "".
    for (int c = 0; c < g.StoredCols(); ++c)
        for (int r = 0; r < g.StoredRows(); ++r)
            if (!g.Cell(c, r).empty()) s << c << "," << r << "=" << dump::Escape(g.Cell(c, r)) << "\n";
    return s.str();
}
// The leading "|" keeps an empty line visible: a pane holding one empty line gives "|", a pane
// without lines gives nothing.
inline std::string Pane(const puzzle::LogPane& pane) {
    std::string s;
    for (const auto& line : pane.Lines()) s += "|" + dump::Escape(line) + "\n";
    return s;
}
inline std::string Edit(const puzzle::EditBox& e) { return dump::Escape(e.Text) + " #" + std::to_string(e.Color) + "\n"; }
inline std::string Flag(const puzzle::Command& c) { return c.Enabled ? "on " : "off "; }
inline std::string Window(const puzzle::FormState& f) { return std::to_string(f.Enabled) + std::to_string(f.Visible) + "\n"; }

} // namespace parts

// Writes the main window, the composer and the solver in a fixed order, so equal states give equal
// texts and Difference can compare them line by line. A member not written here can differ without
// any test noticing, so a new one has to be added by hand.
inline std::string Everything(const puzzle::Program& p) {
    using namespace parts;
    std::ostringstream s;
    const auto& m = p.Mainform;
    s << "main " << Window(m.Form) << Edit(m.Edit1) << Edit(m.Edit2) << Edit(m.Edit3) << Edit(m.Edit4)
      << Flag(m.dimenzije) << Flag(m.prin) << Flag(m.Button3) << Flag(m.Button4) << Flag(m.Button1) << Flag(m.Button2)
      << Flag(m.Button5) << "\n"
      << Grid(m.StringGrid1) << Grid(m.StringGrid2) << Grid(m.StringGrid3) << Pane(m.Memo1) << m.AttrCount << " "
      << m.RecCount << " " << m.ComplementCount << "\n";
    // The whole table is written, not just the part the counts use, so leftover values beyond them
    // count as a difference too.
    for (const auto& row : m.PermTable)
        for (auto v : row) s << v << " ";
    const auto& c = p.Form2;
    s << "\ncomposer " << Window(c.Form) << Edit(c.Edit1) << Edit(c.Edit2) << Edit(c.Edit3) << Flag(c.Button1)
      << Flag(c.Button2) << Flag(c.Button3) << Flag(c.PRINT1) << Flag(c.SAVE1) << "\n"
      << Grid(c.StringGrid1) << Grid(c.StringGrid2) << Grid(c.StringGrid3) << Pane(c.Memo1) << c.AttrCount << " "
      << c.RecCount << " " << c.GridSize << " " << c.CellHeight << " " << c.CellWidth << " " << c.OpenCount << " "
      << c.StepCount << " " << c.ListNo << " " << c.GridChanged << c.ListingMode << " " << c.ClickCol << " " << c.ClickRow;
    // Each clue starts a line of its own, in list order, so an added, missing or moved clue shows
    // up.
    for (const engine::PuzzleClue& k : c.Relational) {
        s << "\nclue " << static_cast<int>(k.kind) << " by " << k.by << " amount " << k.amount << " values";
        for (const engine::Value& x : k.values) s << " " << x.attribute << "/" << x.value;
    }
    const auto& v = p.Form3;
    s << "\nsolver " << Window(v.Form) << Edit(v.Edit1) << Edit(v.Edit2) << Edit(v.Edit3) << Edit(v.Edit4) << Edit(v.Edit5)
      << Edit(v.Edit6) << Edit(v.Edit7) << Flag(v.Button1) << Flag(v.Button2) << Flag(v.Button3) << Flag(v.Button4)
      << Flag(v.PRINT1) << Flag(v.SAVE1) << "\n"
      << Grid(v.StringGrid1) << Grid(v.StringGrid2) << Grid(v.StringGrid3) << Grid(v.StringGrid4) << Pane(v.Memo1)
      << v.AttrCount << " " << v.RecCount << " " << v.GridSize << " " << v.CellHeight << " " << v.CellWidth << " "
      << v.StepCount << " " << v.AssumeLevel << " " << v.AssumeTop << " " << dump::Escape(v.LevelStars) << " "
      << v.EntryPending << " " << v.FirstCol << " " << v.FirstRow << " " << v.ClickCol << " " << v.ClickRow << "\n";
    // Of the 4096 entries only those with a mark or a level other than 0 are written, each with
    // its indexes so that its place stays clear.
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            if (!v.MarkCopy[i][j].empty() || v.MarkLevel[i][j] != 0)
                s << i << "," << j << "=" << dump::Escape(v.MarkCopy[i][j]) << "/" << int(v.MarkLevel[i][j]) << " ";
    // The bound is inclusive: MaxAssumptions + 1 slots are written, those above AssumeTop among
    // them.
    for (int i = 0; i <= puzzle::TForm3::MaxAssumptions; ++i) s << int(v.AssumeCols[i]) << "," << int(v.AssumeRows[i]) << " ";
    s << "\nclues " << v.CluesTransferred << ":";
    for (const engine::Clue& clue : v.Clues) s << " " << clue.col << "," << clue.row << (clue.mark == engine::Mark::Yes ? "DA" : "NE");
    return s.str();
}

// "" when the two texts are equal, else their first line that differs.
inline std::string Difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::istringstream x(a), y(b);
    std::string l, m;
    for (int n = 1;; ++n) {
        const bool more = static_cast<bool>(std::getline(x, l)), more2 = static_cast<bool>(std::getline(y, m));
        // Reached when the texts differ only in a final line break, as "a" and "a\n" do: getline
        // gives the same lines for both.
        if (!more && !more2) return "texts differ";
        if (l != m || more != more2) return "line " + std::to_string(n) + ": \"" + l.substr(0, 300) + "\" against \"" + m.substr(0, 300) + "\"";
    }
}

} // namespace test_support
