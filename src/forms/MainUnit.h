// The main window ("Program lentova"): the puzzle table, the hidden solution and its report,
// the transfer of the composer's proof and the saving of the main report.
#pragma once

#include "forms/Controls.h"
#include "forms/LogPane.h"
#include "forms/Random.h"
#include "forms/StringGrid.h"

#include "forms/Forms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

class TForm2;
class TForm3;

class TMainform {
public:
    TMainform();

    // Windows this one reads and writes; set once when the program creates its windows.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;

    // Controls.
    FormState Form;
    EditBox Edit1{"3"};                          // A
    EditBox Edit2{"4"};                          // R
    EditBox Edit3{"c:\\ormelt\\vendrapo\\n1.txt"}; // save path
    EditBox Edit4;                               // ComplementCount
    Command dimenzije, prin, Button3{false}, Button4, Button1, Button2, Button5;
    StringGrid StringGrid1; // value table: Cells[attribute, record]
    StringGrid StringGrid2; // value-label grid: Cells[attribute, presented value]
    StringGrid StringGrid3; // permutation grid: Cells[attribute-1, position]
    LogPane Memo1{"Memo1\r\n"};

    // State shared with the other windows.
    std::int16_t AttrCount = 0;
    std::int16_t RecCount = 0;
    std::int16_t ComplementCount = 0;
    std::int16_t PermTable[10][10] = {};
    RandomSource Random;
    // The attributes' names and numbers ("Lastnosti..."), as engine::Puzzle holds them: names
    // [attribute] in code page 1250, numbers [attribute][value] ([] for an attribute without);
    // each empty when none. Not part of the first design: no handler above reads or writes them.
    std::vector<std::string> AttrNames;
    std::vector<std::vector<std::int64_t>> AttrNumbers;

    // Handlers. A failure throws HandlerError; what was changed before it stays changed.
    void dimenzijeClick(); // "dimenzije": counts, tables, enables the other windows
    void Button5Click();   // "XY": generic labels
    void Button2Click();   // "resevanje": the value-label grid becomes editable
    void Button3Click();   // "permutiraj": hidden solution and its report
    void Button4Click();   // "prenos": the composer's proof under "IZPELJAVA"
    void Button1Click();   // "shrani": saves the main report to Edit3's path

    // One more complement derivation, shown in Edit4 (the composer's rule, the solver's move).
    void RaiseComplementCount();

    // Named views for the rest of the program.
    Named<EditBox> AttributeCount() { return {"Edit1", Edit1}; }
    Named<EditBox> RecordCount() { return {"Edit2", Edit2}; }
    Named<EditBox> ReportPath() { return {"Edit3", Edit3}; }
    Named<EditBox> ComplementCounter() { return {"Edit4", Edit4}; }
    // The counts as a person types them, before "dimenzije".
    void TypeCounts(const std::string& attributes, const std::string& records) {
        Edit1.Text = attributes;
        Edit2.Text = records;
    }
    const std::string& TypedAttributeCount() const { return Edit1.Text; }
    const std::string& TypedRecordCount() const { return Edit2.Text; }
    Named<Command> Dimensions() { return {"dimenzije", dimenzije}; }
    Named<Command> Print() { return {"prin", prin}; }
    Named<Command> PermuteCommand() { return {"Button3", Button3}; }
    Named<Command> TransferCommand() { return {"Button4", Button4}; }
    Named<Command> SaveCommand() { return {"Button1", Button1}; }
    Named<Command> OpenLabelsCommand() { return {"Button2", Button2}; }
    Named<Command> GenericLabelsCommand() { return {"Button5", Button5}; }
    void Permute() { Button3Click(); }
    void TransferProof() { Button4Click(); }
    void SaveReport() { Button1Click(); }
    void OpenLabels() { Button2Click(); }
    void GenericLabels() { Button5Click(); }
    Named<StringGrid> ValueTableControl() { return {"StringGrid1", StringGrid1}; }
    Named<StringGrid> LabelTableControl() { return {"StringGrid2", StringGrid2}; }
    Named<StringGrid> PermutationGridControl() { return {"StringGrid3", StringGrid3}; }
    Named<LogPane> ReportControl() { return {"Memo1", Memo1}; }
    StringGrid& ValueTable() { return StringGrid1; }
    const StringGrid& ValueTable() const { return StringGrid1; }
    StringGrid& LabelTable() { return StringGrid2; }
    const StringGrid& LabelTable() const { return StringGrid2; }
    StringGrid& PermutationGrid() { return StringGrid3; }
    const StringGrid& PermutationGrid() const { return StringGrid3; }
    LogPane& Report() { return Memo1; } // "permutiraj"'s report, "prenos"'s proof
    const LogPane& Report() const { return Memo1; }
    // The record that value v of attribute a belongs to in the hidden solution: attribute 0 is
    // presented in record order, attribute a >= 1 as the permutation table says.
    int HiddenRecord(int a, int v) const { return a == 0 ? v : PermTable[a - 1][v]; }
};

} // namespace puzzle
