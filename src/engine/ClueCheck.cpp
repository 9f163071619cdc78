/*
 * Tests a clue in steps and returns at the first fault, so later steps may rely on earlier ones.
 * Cell clues take a path of their own. The others have their number of values checked against
 * ValuesOfKind, then the values themselves, then the number attribute and the amount where the
 * kind uses them.
 */
#include "engine/ClueCheck.h"

#include <cstddef>

namespace engine {

ValueRange ValuesOfKind(ClueKind kind, int records) {
    switch (kind) {
    case ClueKind::Cell: return {0, 0};
    case ClueKind::Either: return {3, 5};
    case ClueKind::Pair: return {4, 4};
    case ClueKind::Different: return {2, records};
    case ClueKind::Is: case ClueKind::Not: case ClueKind::Less: case ClueKind::Difference: case ClueKind::Apart:
        break;
    }
    // The kinds that break out of the switch relate exactly two values.
    return {2, 2};
}

ClueFault CheckClue(const Puzzle& puzzle, const PuzzleClue& clue) {
    using Kind = ClueFault::Kind;
    if (clue.kind == ClueKind::Cell) {
        const bool marked = clue.cell.mark == Mark::No || clue.cell.mark == Mark::Yes;
        const bool inside = IsTriangleCell(puzzle.attributes, puzzle.records, clue.cell.col, clue.cell.row);
        return marked && inside ? ClueFault{} : ClueFault{Kind::CellOutside};
    }
    const ValueRange range = ValuesOfKind(clue.kind, puzzle.records);
    const int count = static_cast<int>(clue.values.size());
    // Must come before the reads of values[0] and values[1] below, which test no size themselves.
    if (count < range.fewest || count > range.most) return {Kind::ValueCount};
    for (int i = 0; i < count; ++i) {
        const Value v = clue.values[static_cast<std::size_t>(i)];
        if (v.attribute < 0 || v.attribute >= puzzle.attributes || v.value < 0 || v.value >= puzzle.records)
            return {Kind::ValueOutOfRange, i};
    }
    if ((clue.kind == ClueKind::Is || clue.kind == ClueKind::Not) &&
        clue.values[0].attribute == clue.values[1].attribute)
        return {Kind::SameAttribute, 1};
    // Reports the later of two equal values: for x, y, x the fault is at index 2. An is or not
    // clue that names one value twice has already returned SameAttribute.
    for (int i = 1; i < count; ++i)
        for (int j = 0; j < i; ++j)
            if (clue.values[static_cast<std::size_t>(i)] == clue.values[static_cast<std::size_t>(j)])
                return {Kind::RepeatedValue, i};
    if (clue.kind == ClueKind::Less || clue.kind == ClueKind::Difference || clue.kind == ClueKind::Apart) {
        // The sign is tested before the cast, which would turn -1 into a huge index.
        const bool numbered = clue.by >= 0 && static_cast<std::size_t>(clue.by) < puzzle.numbers.size() &&
                              !puzzle.numbers[static_cast<std::size_t>(clue.by)].empty();
        if (!numbered) return {Kind::ByWithoutNumbers};
    }
    if ((clue.kind == ClueKind::Difference || clue.kind == ClueKind::Apart) && clue.amount == 0)
        return {Kind::ZeroAmount};
    // A difference is signed, so -2 passes there; only apart refuses it.
    if (clue.kind == ClueKind::Apart && clue.amount < 0) return {Kind::NegativeAmount};
    return {};
}

} // namespace engine
