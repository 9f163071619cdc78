// The three windows' forms under the names the rest of the program knows them by. Only src/forms
// spells the forms' own names (TForm2, StringGrid3, Button1Click); everything else reads them
// through these names and the named views each form gives (LogicGrid, ColumnLabels, Proof, ...).
#pragma once

namespace puzzle {

class TMainform;
class TForm2;
class TForm3;

using MainForm = TMainform;  // "Program lentova": the value table, the hidden solution, the report
using ComposerForm = TForm2; // "sestavljanje"
using SolverForm = TForm3;   // "resevanje"

} // namespace puzzle
