/*
 * Finds what an action changed by comparing the snapshot taken before it with the live windows,
 * and keeps the result as steps that can be run in both directions. The Visit functions pass each
 * member to FormDiffer, whose Differ adds a closure holding the old and new values; SameState
 * walks the same lists with Equal and only answers yes or no. The closures point straight at the
 * live members, so the Program and the check must stay at their addresses as long as a history
 * holds steps on them. Commit has to follow the Begin that took its snapshot.
 */
#include "puzzle/Undo.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

namespace puzzle {

namespace {

// For these control types only the fields compared here count: a difference in some other field
// records no change. When one is recorded, though, the whole object is put back.
bool Same(const FormState& a, const FormState& b) { return a.Enabled == b.Enabled && a.Visible == b.Visible; }
bool Same(const EditBox& a, const EditBox& b) { return a.Text == b.Text && a.Color == b.Color; }
bool Same(const Command& a, const Command& b) { return a.Enabled == b.Enabled; }
template <class T> bool Same(const T& a, const T& b) { return a == b; }

// A grid's settings besides its cells.
struct GridSettings {
    int cols, rows, fixedCols, fixedRows, colWidth, rowHeight, left, top, width, height, fontSize;
    bool enabled, editing, visible;
    // The values are given by position, so their order must match the declarations above. A new
    // setting has to be added here, in Tie and in ApplyTo, or it is not restored.
    static GridSettings Of(const StringGrid& g) {
        return {g.ColCount(), g.RowCount(), g.FixedCols, g.FixedRows, g.DefaultColWidth, g.DefaultRowHeight, g.Left,
                g.Top,        g.Width,      g.Height,    g.FontSize,  g.Enabled,         g.Editing,          g.Visible};
    }
    auto Tie() const {
        return std::tie(cols, rows, fixedCols, fixedRows, colWidth, rowHeight, left, top, width, height, fontSize,
                        enabled, editing, visible);
    }
    bool operator==(const GridSettings& o) const { return Tie() == o.Tie(); }
    void ApplyTo(StringGrid& g) const {
        g.SetColCount(cols);
        g.SetRowCount(rows);
        g.FixedCols = fixedCols;
        g.FixedRows = fixedRows;
        g.DefaultColWidth = colWidth;
        g.DefaultRowHeight = rowHeight;
        g.Left = left;
        g.Top = top;
        g.Width = width;
        g.Height = height;
        g.FontSize = fontSize;
        g.Enabled = enabled;
        g.Editing = editing;
        g.Visible = visible;
    }
};

struct CellChange {
    int col, row;
    std::string before, after;
};

// Records the changes of one member.
struct Differ {
    UndoStep& step;
    bool click = false; // the member is a window's click position

    // Both values are copied into the closure, so one closure serves undo and redo and does not
    // depend on the snapshot, which the next Begin overwrites.
    template <class T> void operator()(const T& before, T& now) const {
        if (Same(before, now)) return;
        step.Add([field = &now, b = before, a = now](bool undo) { *field = undo ? b : a; }, click);
    }

    // Arrays: the changed elements only.
    template <class T, std::size_t N, std::size_t M>
    void operator()(const T (&before)[N][M], T (&now)[N][M]) const {
        // Elements are kept under one flat index: with M = 4, index 6 is element [1][2].
        std::vector<std::tuple<std::size_t, T, T>> changed;
        for (std::size_t i = 0; i < N * M; ++i)
            if (!(before[i / M][i % M] == now[i / M][i % M])) changed.emplace_back(i, before[i / M][i % M], now[i / M][i % M]);
        if (changed.empty()) return;
        step.Add([field = &now, changed = std::move(changed)](bool undo) {
            for (const auto& [i, b, a] : changed) (*field)[i / M][i % M] = undo ? b : a;
        }, false);
    }
    template <class T, std::size_t N> void operator()(const T (&before)[N], T (&now)[N]) const {
        std::vector<std::tuple<std::size_t, T, T>> changed;
        for (std::size_t i = 0; i < N; ++i)
            if (!(before[i] == now[i])) changed.emplace_back(i, before[i], now[i]);
        if (changed.empty()) return;
        step.Add([field = &now, changed = std::move(changed)](bool undo) {
            for (const auto& [i, b, a] : changed) (*field)[i] = undo ? b : a;
        }, false);
    }

    void operator()(const StringGrid& before, StringGrid& now) const {
        const GridSettings b = GridSettings::Of(before), a = GridSettings::Of(now);
        std::vector<CellChange> cells;
        const auto differs = [&](int c, int r) { return before.Cell(c, r) != now.Cell(c, r); };
        std::vector<std::pair<int, int>> written;
        // The live grid is asked what was written since the stamp its snapshot carries; when it
        // cannot tell, the cells are compared one by one.
        if (now.CellsWrittenSince(before.CellsStamp(), written)) {
            // Only the cells the action wrote can differ; in the grid's order, each once.
            std::sort(written.begin(), written.end());
            written.erase(std::unique(written.begin(), written.end()), written.end());
            for (const auto& [c, r] : written)
                if (differs(c, r)) cells.push_back({c, r, before.Cell(c, r), now.Cell(c, r)});
        } else {
            // The larger extent of the two grids is walked, so that a cell stored in only one of
            // them is compared too: 5 and 8 stored columns give 8.
            const int cols = std::max(before.StoredCols(), now.StoredCols());
            const int rows = std::max(before.StoredRows(), now.StoredRows());
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r)
                    if (differs(c, r)) cells.push_back({c, r, before.Cell(c, r), now.Cell(c, r)});
        }
        if (b == a && cells.empty()) return;
        // The settings go first, so that the cells are written into a grid that already has the
        // size of the state being restored.
        step.Add([grid = &now, b, a, cells = std::move(cells)](bool undo) {
            (undo ? b : a).ApplyTo(*grid);
            for (const CellChange& cell : cells) grid->SetCell(cell.col, cell.row, undo ? cell.before : cell.after);
        }, false);
    }

    // Panes: the lines from the first that differs.
    void operator()(const LogPane& before, LogPane& now) const {
        if (before.LinesStamp() == now.LinesStamp()) return;
        const auto& b = before.Lines();
        const auto& a = now.Lines();
        // The lines the action could not have changed need no comparing.
        const auto known = static_cast<std::ptrdiff_t>(std::max(0, now.SameLinesAs(before.LinesStamp())));
        // Finds the number of leading lines to leave alone. With a, b, c before and a, b, d, e
        // after, keep is 2 and the tails are c and d, e. The known count must not exceed either
        // pane's length, as both iterators start there.
        const std::size_t keep =
            static_cast<std::size_t>(std::mismatch(b.begin() + known, b.end(), a.begin() + known, a.end()).first - b.begin());
        if (keep == b.size() && keep == a.size()) return;
        std::vector<std::string> tailBefore(b.begin() + static_cast<std::ptrdiff_t>(keep), b.end());
        std::vector<std::string> tailAfter(a.begin() + static_cast<std::ptrdiff_t>(keep), a.end());
        // A pane that nothing changed since (typing is no step) gets its lines back as they were,
        // stamp and all; otherwise only its tail is put back, as new content.
        step.Add([pane = &now, keep = static_cast<int>(keep), tb = std::move(tailBefore), ta = std::move(tailAfter),
                  sb = before.LinesStamp(), sa = now.LinesStamp()](bool undo) {
            // Undo puts back the stamp from before the action, which is the one the step beneath
            // expects as its own after-stamp if nothing changed the pane between them, so a run of
            // undos keeps taking this branch.
            if (pane->LinesStamp() == (undo ? sa : sb)) pane->RestoreTail(keep, undo ? tb : ta, undo ? sb : sa);
            else pane->ReplaceTail(keep, undo ? tb : ta);
        }, false);
    }
};

template <class Form> struct FormDiffer {
    const Form& before;
    Form& now;
    UndoStep& step;
    template <class M> void operator()(const char* name, M Form::*member) const {
        // The click position is recognised by the names given in the Visit lists; renaming them
        // there would make each click-only release a step of its own.
        const std::string_view n = name;
        Differ{step, n == "ClickCol" || n == "ClickRow"}(before.*member, now.*member);
    }
};

// Whether two values of a member are the same, as Differ would find no change.
struct Equal {
    template <class T> bool operator()(const T& a, const T& b) const { return Same(a, b); }
    template <class T, std::size_t N, std::size_t M> bool operator()(const T (&a)[N][M], const T (&b)[N][M]) const {
        for (std::size_t i = 0; i < N * M; ++i)
            if (!(a[i / M][i % M] == b[i / M][i % M])) return false;
        return true;
    }
    template <class T, std::size_t N> bool operator()(const T (&a)[N], const T (&b)[N]) const {
        for (std::size_t i = 0; i < N; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }
    // The order of the arguments matters: `a` is the snapshot and `b` the live grid, which is
    // asked for its writes since the snapshot.
    bool operator()(const StringGrid& a, const StringGrid& b) const {
        if (!(GridSettings::Of(a) == GridSettings::Of(b))) return false;
        std::vector<std::pair<int, int>> written;
        if (b.CellsWrittenSince(a.CellsStamp(), written)) {
            for (const auto& [c, r] : written)
                if (a.Cell(c, r) != b.Cell(c, r)) return false;
            return true;
        }
        const int cols = std::max(a.StoredCols(), b.StoredCols()), rows = std::max(a.StoredRows(), b.StoredRows());
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                if (a.Cell(c, r) != b.Cell(c, r)) return false;
        return true;
    }
    bool operator()(const LogPane& a, const LogPane& b) const {
        if (a.LinesStamp() == b.LinesStamp()) return true;
        if (a.Lines().size() != b.Lines().size()) return false;
        const auto known = static_cast<std::ptrdiff_t>(std::max(0, b.SameLinesAs(a.LinesStamp())));
        // This form of std::equal reads as many lines from `b` as `a` has left, so the sizes must
        // have been found equal first.
        return std::equal(a.Lines().begin() + known, a.Lines().end(), b.Lines().begin() + known);
    }
};

template <class Form> struct FormEqual {
    const Form& a;
    const Form& b;
    bool& same;
    template <class M> void operator()(const char*, M Form::*member) const {
        // A visit cannot be broken off, so after the first difference the remaining calls only
        // test the flag. It is a reference shared by the three windows' visits.
        if (same) same = Equal{}(a.*member, b.*member);
    }
};

} // namespace

bool SameState(const StateCopy& copy, const Program& now, const ComposerCheckState* check) {
    bool same = !check || SameCheck(copy.Check, *check);
    VisitMainState(FormEqual<MainForm>{copy.Mainform, now.Mainform, same});
    VisitComposerState(FormEqual<ComposerForm>{copy.Form2, now.Form2, same});
    VisitSolverState(FormEqual<SolverForm>{copy.Form3, now.Form3, same});
    return same;
}

void UndoStep::Undo() const {
    // Runs backwards because an absorbed release can leave two changes of one member in a step.
    // With ClickCol going 3 to 5 and then 5 to 7, the reverse order writes 5 and then 3; forwards
    // it would end at 5.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) (*it)(true);
}

void UndoStep::Redo() const {
    for (const auto& change : changes_) change(false);
}

UndoStep FindChanges(const StateCopy& before, Program& now, ComposerCheckState* check) {
    UndoStep step;
    // A changed check is not a click change, so a step that contains it is never merged as
    // click-only.
    if (check && !SameCheck(before.Check, *check))
        step.Add([field = check, b = before.Check, a = *check](bool undo) { *field = undo ? b : a; }, false);
    VisitMainState(FormDiffer<MainForm>{before.Mainform, now.Mainform, step});
    VisitComposerState(FormDiffer<ComposerForm>{before.Form2, now.Form2, step});
    VisitSolverState(FormDiffer<SolverForm>{before.Form3, now.Form3, step});
    return step;
}

void UndoStep::Absorb(UndoStep&& next) {
    for (auto& change : next.changes_) changes_.push_back(std::move(change));
    // A step that holds a real change stays a real one after taking in a click.
    clickOnly_ = clickOnly_ && next.clickOnly_;
}

bool UndoHistory::Commit(Program& p, Stack stack, ComposerCheckState* check) {
    UndoStep step = FindChanges(before_, p, check);
    if (step.Empty()) return false;
    // None is -1 and must not reach the indexing below; the change is reported but not recorded,
    // and both stacks stay as they are.
    if (stack == None) return true;
    // Undo and Redo set last_ to None, so a match means the newest step is this window's and
    // nothing was undone since; its redo stack is then already empty. The stack itself can still
    // be empty when the limit is 0.
    if (step.ClickOnly() && last_ == stack && !undo_[stack].empty()) {
        undo_[stack].back().Absorb(std::move(step));
        return true;
    }
    undo_[stack].push_back(std::move(step));
    if (undo_[stack].size() > maxSteps_) undo_[stack].pop_front();
    // The steps waiting for redo were recorded from a state that this action has left.
    redo_[stack].clear();
    last_ = stack;
    return true;
}

void UndoHistory::Undo(Stack s) {
    if (undo_[s].empty()) return;
    undo_[s].back().Undo();
    // With last_ cleared, a click after an undo becomes its own step instead of joining an older
    // one.
    last_ = None;
    redo_[s].push_back(std::move(undo_[s].back()));
    undo_[s].pop_back();
}

void UndoHistory::Redo(Stack s) {
    if (redo_[s].empty()) return;
    redo_[s].back().Redo();
    last_ = None;
    // The limit needs no test here: a commit clears the redo steps, and undo and redo only move
    // steps between the two stacks, so their sum stays within it.
    undo_[s].push_back(std::move(redo_[s].back()));
    redo_[s].pop_back();
}

// The snapshot is kept, so a Commit after this still compares with the last Begin.
void UndoHistory::Clear() {
    last_ = None;
    for (int s = 0; s < 2; ++s) {
        undo_[s].clear();
        redo_[s].clear();
    }
}

} // namespace puzzle
