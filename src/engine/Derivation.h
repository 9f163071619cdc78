// The composer's derivations on a board: its passes, its loop and a whole pick, in the order the
// composer makes its writes. Each decision is applied to the board at once (later cells of the
// same pass see it) and then handed to a sink, which the composer uses to write the cell's text,
// raise its counters and write the proof line; a simulation collects the decisions instead.
#pragma once

#include "engine/Board.h"
#include "engine/Rules.h"

#include <cstdint>
#include <vector>

namespace engine {

// The composer's two counters as its derivations keep them: OpenCount (16 bits, lowered by one
// for each candidate decided) and GridChanged (the loop's change flag).
struct ComposerCounts {
    std::int16_t open = 0;
    bool changed = false;
};

// Takes each decision after the board holds it. May throw: the derivation stops there, and the
// board and the counts keep what was done up to that decision.
class DecisionSink {
public:
    virtual void Take(const Decision& decision) = 0;

protected:
    ~DecisionSink() = default;
};

// Collects the decisions in order.
class DecisionLog final : public DecisionSink {
public:
    explicit DecisionLog(std::vector<Decision>& out) : out_(out) {}
    void Take(const Decision& decision) override { out_.push_back(decision); }

private:
    std::vector<Decision>& out_;
};

// After the clue "DA" at `yes`: the NoAfterYes decisions, applied in order.
void DeriveNoAfterYes(Board& board, Cell yes, ComposerCounts& counts, DecisionSink& sink);
// One yes pass: nothing unless counts.open > 0 and counts.changed; clears counts.changed, then
// block by block (row block, then column block) the sole candidates of the block's rows, then of
// its columns; each "ne" beside a new yes sets counts.changed.
void DeriveYes(Board& board, ComposerCounts& counts, DecisionSink& sink);
// One complement pass: clears counts.changed, then every open cell of the triangle by row block,
// column block, row, column; each decision sets counts.changed.
void DeriveComplement(Board& board, ComposerCounts& counts, DecisionSink& sink);
// While counts.changed: a yes pass, then a complement pass; another round follows when either
// decided a cell (the yes pass counting only when it ran).
void DerivationLoop(Board& board, ComposerCounts& counts, DecisionSink& sink);

// The composer's release on `cell` (any cell, or -1 -1 for none): while cells are open, first a
// complement pass when A > 2; then an open cell becomes the clue "NE" and a "Y" the clue "DA",
// each followed by its derivations. A cell outside the body picks nothing.
void Pick(Board& board, Cell cell, ComposerCounts& counts, DecisionSink& sink);

// The same release without any text: the board ends as the composer's grid does, and `decided`
// receives every decision (the pick's included) in the composer's order.
void SimulatePick(Board& board, Cell cell, ComposerCounts& counts, std::vector<Decision>& decided);

} // namespace engine
