/*
 * Turns a pick into a chain of decisions, each applied to the board before the next pass or line
 * is read. Pick writes the chosen cell, then DerivationLoop alternates yes and complement passes
 * until a round leaves counts.changed clear. The passes share the board and the counts:
 * counts.open gates the yes pass, and counts.changed tells the loop whether another round is due.
 */
#include "engine/Derivation.h"

#include <bit>

namespace engine {

namespace {

void Lower(std::int16_t& open) { open = static_cast<std::int16_t>(open - 1); }

// The board takes the decision, OpenCount drops when it decided a candidate, then the sink.
void Apply(Board& board, const Decision& d, ComposerCounts& counts, DecisionSink& sink) {
    // Read before Set overwrites the mark; a cell that was no candidate must not lower the count.
    const bool candidate = IsCandidate(board.At(d.cell));
    board.Set(d.cell, d.mark);
    if (candidate) Lower(counts.open);
    sink.Take(d);
}

void ApplySoleCandidate(Board& board, const Decisions& decisions, ComposerCounts& counts, DecisionSink& sink) {
    for (const Decision& d : decisions) {
        Apply(board, d, counts, sink);
        if (d.rule == Rule::NoBesideSoleCandidate) counts.changed = true;
    }
}

} // namespace

void DeriveNoAfterYes(Board& board, Cell yes, ComposerCounts& counts, DecisionSink& sink) {
    for (const Decision& d : NoAfterYes(board, yes)) Apply(board, d, counts, sink);
}

void DeriveYes(Board& board, ComposerCounts& counts, DecisionSink& sink) {
    // Returning here leaves counts.changed as it was, possibly still true, which DerivationLoop
    // has to allow for.
    if (counts.open <= 0 || !counts.changed) return;
    counts.changed = false;
    const int A = board.A(), R = board.R();
    for (int r = 0; r <= A - 2; ++r)
        for (int c = 0; c <= A - 2 - r; ++c) {
            for (int k = 1; k <= R; ++k) ApplySoleCandidate(board, SoleCandidateInRow(board, c, r * R + k), counts, sink);
            for (int k = 1; k <= R; ++k) ApplySoleCandidate(board, SoleCandidateInColumn(board, c * R + k, r), counts, sink);
        }
}

void DeriveComplement(Board& board, ComposerCounts& counts, DecisionSink& sink) {
    counts.changed = false;
    const int A = board.A(), R = board.R();
    for (int r = 0; r <= A - 2; ++r)
        for (int c = 0; c <= A - 2 - r; ++c)
            for (int k = 1; k <= R; ++k) {
                const int row = r * R + k;
                // A decision changes only its own cell, so the line's open cells stay as read here.
                for (unsigned open = board.RowLine(Kind::Open, row, c); open; open &= open - 1) {
                    // Bit 0 is the block's first column: with R = 5 and c = 1, bit 2 gives column
                    // 8.
                    const Cell cell{c * R + std::countr_zero(open) + 1, row};
                    if (const auto d = Complement(board, cell)) {
                        Apply(board, *d, counts, sink);
                        counts.changed = true;
                    }
                }
            }
}

void DerivationLoop(Board& board, ComposerCounts& counts, DecisionSink& sink) {
    // The yes pass acts (and clears the flag) only while cells are open; the complement pass
    // always clears it first, so the yes pass's decisions are remembered across it.
    while (counts.changed) {
        const bool yesPassRuns = counts.open > 0;
        DeriveYes(board, counts, sink);
        // With no cells open the yes pass returns with the flag still true; without yesPassRuns
        // that would count as a decision and the loop would keep going round.
        const bool yesPassDecided = yesPassRuns && counts.changed;
        DeriveComplement(board, counts, sink);
        if (yesPassDecided) counts.changed = true;
    }
}

void Pick(Board& board, Cell cell, ComposerCounts& counts, DecisionSink& sink) {
    if (counts.open > 0 && board.A() > 2) DeriveComplement(board, counts, sink);
    // The count is tested again because the pass above may have decided the last open cells. The
    // body test also keeps -1 -1 away from board.At.
    if (counts.open <= 0 || !board.InBody(cell)) return;
    if (board.At(cell) == Mark::Open) {
        board.Set(cell, Mark::No);
        Lower(counts.open);
        counts.changed = true;
        sink.Take({cell, Mark::No, Rule::Pick, {}});
        DerivationLoop(board, counts, sink);
    }
    if (board.At(cell) == Mark::Hidden) {
        board.Set(cell, Mark::Yes);
        Lower(counts.open);
        sink.Take({cell, Mark::Yes, Rule::Pick, {}});
        DeriveNoAfterYes(board, cell, counts, sink);
        // Set here because DeriveNoAfterYes leaves the flag alone, and the loop does not start
        // without it.
        counts.changed = true;
        DerivationLoop(board, counts, sink);
    }
}

void SimulatePick(Board& board, Cell cell, ComposerCounts& counts, std::vector<Decision>& decided) {
    // The log appends to `decided`, so entries already there stay in front.
    DecisionLog log(decided);
    Pick(board, cell, counts, log);
}

} // namespace engine
