// The solver's row of mark tools: checkable buttons, one chosen at a time, each with a key. While a
// tool other than the plain one is chosen, a release on the grid is handled as that tool's gesture.
#pragma once

#include "forms/SolverMoves.h"

#include <QWidget>

class QButtonGroup;

class QLabel;

namespace ui {

class SolverTools : public QWidget {
    Q_OBJECT
public:
    explicit SolverTools(QWidget* parent);

    puzzle::MarkTool tool() const { return tool_; }
    void choose(puzzle::MarkTool tool);
    // The gesture a release with this button and these modifiers is handled as.
    puzzle::Gesture apply(puzzle::Gesture made) const { return puzzle::ApplyTool(tool_, made); }

    // The object name of a tool's button ("ToolGivenNo" ...), as the script driver clicks it.
    static const char* objectNameOf(puzzle::MarkTool tool);

signals:
    void chosen(puzzle::MarkTool tool);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The captions and tips in the language of the moment.
    void retranslate();

    QLabel* caption_;
    QButtonGroup* group_;
    puzzle::MarkTool tool_ = puzzle::MarkTool::Plain;
};

} // namespace ui
