// The named views that the composer's and the solver's forms share: the counts they took over
// and the logic grid with its column and row labels.
#pragma once

#include "forms/Controls.h"
#include "forms/StringGrid.h"

namespace puzzle {

template <class Form> class GridFormViews {
public:
    StringGrid& LogicGrid() { return form().StringGrid3; }
    const StringGrid& LogicGrid() const { return form().StringGrid3; }
    StringGrid& ColumnLabels() { return form().StringGrid1; }
    const StringGrid& ColumnLabels() const { return form().StringGrid1; }
    StringGrid& RowLabels() { return form().StringGrid2; }
    const StringGrid& RowLabels() const { return form().StringGrid2; }

    Named<EditBox> AttributeCount() { return {"Edit1", form().Edit1}; }
    Named<EditBox> RecordCount() { return {"Edit2", form().Edit2}; }
    Named<StringGrid> LogicGridControl() { return {"StringGrid3", form().StringGrid3}; }
    Named<StringGrid> ColumnLabelsControl() { return {"StringGrid1", form().StringGrid1}; }
    Named<StringGrid> RowLabelsControl() { return {"StringGrid2", form().StringGrid2}; }

private:
    Form& form() { return static_cast<Form&>(*this); }
    const Form& form() const { return static_cast<const Form&>(*this); }
};

} // namespace puzzle
