// Clues that are true for a hidden solution, drawn at random from the kinds a puzzle may use. The
// generator of relational puzzles picks its clues from these draws.
//
// Every draw is a clue a publisher would print: its values are of the attributes the kind can
// relate (never two values of one attribute where that makes the clue empty or trivial), an
// "either" has exactly one true option, a "pair" names two records, a comparison relates two
// records by an attribute with numbers that neither value belongs to, and its amount is the
// difference the solution has.
#pragma once

#include "engine/ExactSolver.h"
#include "engine/Puzzle.h"

#include <cstdint>
#include <random>
#include <vector>

namespace generator {

// A set of clue kinds, one bit for each engine::ClueKind.
using KindSet = std::uint16_t;
inline constexpr KindSet KindBit(engine::ClueKind kind) { return static_cast<KindSet>(1u << static_cast<unsigned>(kind)); }
inline constexpr KindSet FactKinds = KindBit(engine::ClueKind::Is) | KindBit(engine::ClueKind::Not);
inline constexpr KindSet ComparisonKinds =
    KindBit(engine::ClueKind::Less) | KindBit(engine::ClueKind::Difference) | KindBit(engine::ClueKind::Apart);
inline constexpr KindSet AllKinds = FactKinds | ComparisonKinds | KindBit(engine::ClueKind::Either) |
                                    KindBit(engine::ClueKind::Pair) | KindBit(engine::ClueKind::Different);

// Whether a clue is a plain fact: one cell of the grid (cell, is, not).
bool IsFact(const engine::PuzzleClue& clue);

class ClueSampler {
public:
    // `shape` gives A, R and the numbers; `kinds` the kinds to draw; `facts` (0 to 1) the share of
    // draws that are plain facts, as far as the kinds allow.
    ClueSampler(const engine::Puzzle& shape, const engine::Solution& solution, KindSet kinds, double facts);

    // The kinds that can be drawn at this size with these numbers (a subset of the asked kinds).
    KindSet Drawable() const { return drawable_; }

    // A true clue; of a plain fact kind with the chance `facts`. Drawable() must not be empty.
    engine::PuzzleClue Draw(std::mt19937& rng) const;
    // A true clue of a plain fact kind, or of a relational one, as far as the kinds allow.
    engine::PuzzleClue Draw(bool fact, std::mt19937& rng) const;
    // The same, naming value (attribute, value); its other values are drawn.
    engine::PuzzleClue DrawAbout(engine::Value value, bool fact, std::mt19937& rng) const;
    // A true clue of one drawable kind.
    engine::PuzzleClue DrawKind(engine::ClueKind kind, std::mt19937& rng) const;

private:
    engine::PuzzleClue DrawKindAbout(engine::ClueKind kind, engine::Value about, std::mt19937& rng) const;
    engine::Value At(int record, int attribute) const;
    int Record(engine::Value v) const;
    int OtherAttribute(int besides, std::mt19937& rng) const;
    int OtherRecord(int besides, std::mt19937& rng) const;
    engine::PuzzleClue Comparison(engine::ClueKind kind, std::mt19937& rng, const engine::Value* about) const;

    int A_, R_;
    const engine::Puzzle& shape_;
    engine::Solution solution_;
    std::vector<std::vector<int>> record_; // [attribute][value]: its record
    std::vector<int> numbered_;            // the attributes with numbers
    KindSet drawable_;
    double facts_;
};

} // namespace generator
