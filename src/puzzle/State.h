// The state of the three windows as a list of named members: what a work file keeps and what undo
// restores. Each Visit function calls v(name, &Class::member) for every member, in a fixed order.
//
// Left out: the window links (set once), the main window's random generator ("permutiraj" seeds it
// from the clock before every draw, so its state never shows) and the solver's CheckCopy (the
// contradiction check fills it before every read).
#pragma once

#include "puzzle/ComposerCheck.h"
#include "forms/Program.h"

#include <string>

namespace puzzle {

template <class V> void VisitMainState(V&& v) {
    v("Form", &TMainform::Form);
    v("Edit1", &TMainform::Edit1);
    v("Edit2", &TMainform::Edit2);
    v("Edit3", &TMainform::Edit3);
    v("Edit4", &TMainform::Edit4);
    v("dimenzije", &TMainform::dimenzije);
    v("prin", &TMainform::prin);
    v("Button3", &TMainform::Button3);
    v("Button4", &TMainform::Button4);
    v("Button1", &TMainform::Button1);
    v("Button2", &TMainform::Button2);
    v("Button5", &TMainform::Button5);
    v("StringGrid1", &TMainform::StringGrid1);
    v("StringGrid2", &TMainform::StringGrid2);
    v("StringGrid3", &TMainform::StringGrid3);
    v("Memo1", &TMainform::Memo1);
    v("AttrCount", &TMainform::AttrCount);
    v("RecCount", &TMainform::RecCount);
    v("ComplementCount", &TMainform::ComplementCount);
    v("PermTable", &TMainform::PermTable);
    v("AttrNames", &TMainform::AttrNames);
    v("AttrNumbers", &TMainform::AttrNumbers);
}

template <class V> void VisitComposerState(V&& v) {
    v("Form", &TForm2::Form);
    v("Edit1", &TForm2::Edit1);
    v("Edit2", &TForm2::Edit2);
    v("Edit3", &TForm2::Edit3);
    v("Button1", &TForm2::Button1);
    v("Button2", &TForm2::Button2);
    v("Button3", &TForm2::Button3);
    v("PRINT1", &TForm2::PRINT1);
    v("SAVE1", &TForm2::SAVE1);
    v("StringGrid1", &TForm2::StringGrid1);
    v("StringGrid2", &TForm2::StringGrid2);
    v("StringGrid3", &TForm2::StringGrid3);
    v("Memo1", &TForm2::Memo1);
    v("AttrCount", &TForm2::AttrCount);
    v("RecCount", &TForm2::RecCount);
    v("GridSize", &TForm2::GridSize);
    v("CellHeight", &TForm2::CellHeight);
    v("CellWidth", &TForm2::CellWidth);
    v("OpenCount", &TForm2::OpenCount);
    v("StepCount", &TForm2::StepCount);
    v("ListNo", &TForm2::ListNo);
    v("GridChanged", &TForm2::GridChanged);
    v("ListingMode", &TForm2::ListingMode);
    v("ClickCol", &TForm2::ClickCol);
    v("ClickRow", &TForm2::ClickRow);
    v("Relational", &TForm2::Relational);
}

template <class V> void VisitSolverState(V&& v) {
    v("Form", &TForm3::Form);
    v("Edit1", &TForm3::Edit1);
    v("Edit2", &TForm3::Edit2);
    v("Edit3", &TForm3::Edit3);
    v("Edit4", &TForm3::Edit4);
    v("Edit5", &TForm3::Edit5);
    v("Edit6", &TForm3::Edit6);
    v("Edit7", &TForm3::Edit7);
    v("Button1", &TForm3::Button1);
    v("Button2", &TForm3::Button2);
    v("Button3", &TForm3::Button3);
    v("Button4", &TForm3::Button4);
    v("PRINT1", &TForm3::PRINT1);
    v("SAVE1", &TForm3::SAVE1);
    v("StringGrid1", &TForm3::StringGrid1);
    v("StringGrid2", &TForm3::StringGrid2);
    v("StringGrid3", &TForm3::StringGrid3);
    v("StringGrid4", &TForm3::StringGrid4);
    v("Memo1", &TForm3::Memo1);
    v("AttrCount", &TForm3::AttrCount);
    v("RecCount", &TForm3::RecCount);
    v("GridSize", &TForm3::GridSize);
    v("CellHeight", &TForm3::CellHeight);
    v("CellWidth", &TForm3::CellWidth);
    v("StepCount", &TForm3::StepCount);
    v("AssumeLevel", &TForm3::AssumeLevel);
    v("AssumeTop", &TForm3::AssumeTop);
    v("LevelStars", &TForm3::LevelStars);
    v("MarkCopy", &TForm3::MarkCopy);
    v("MarkLevel", &TForm3::MarkLevel);
    v("AssumeCols", &TForm3::AssumeCols);
    v("AssumeRows", &TForm3::AssumeRows);
    v("EntryPending", &TForm3::EntryPending);
    v("FirstCol", &TForm3::FirstCol);
    v("FirstRow", &TForm3::FirstRow);
    v("ClickCol", &TForm3::ClickCol);
    v("ClickRow", &TForm3::ClickRow);
    v("Clues", &TForm3::Clues);
    v("CluesTransferred", &TForm3::CluesTransferred);
    v("Composition", &TForm3::Composition);
    v("AttrNames", &TForm3::AttrNames);
    v("AttrNumbers", &TForm3::AttrNumbers);
    v("TickedClues", &TForm3::TickedClues);
}

// The names above of the grids that a work file's messages cite.
namespace keys {
inline const std::string ValueTable = "StringGrid1", LabelTable = "StringGrid2", PermutationGrid = "StringGrid3";
inline const std::string ColumnLabels = "StringGrid1", RowLabels = "StringGrid2", LogicGrid = "StringGrid3";
} // namespace keys

// A copy of the windows' state, taken before an action so that its changes can be found; with
// the composer window's last "preveri", which its dump shows.
struct StateCopy {
    TMainform Mainform;
    TForm2 Form2;
    TForm3 Form3;
    ComposerCheckState Check;
};

bool SameCheck(const ComposerCheckState& a, const ComposerCheckState& b);
void TakeCopy(const Program& from, StateCopy& to);

// Every visited member of `from` into `to`; the log panes are shown again from their start.
void AssignState(Program& to, const Program& from);

} // namespace puzzle
