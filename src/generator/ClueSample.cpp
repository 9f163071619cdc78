/*
 * Draws random clues that hold in a given solution, true by the way they are built rather than by
 * a later test. Draw and DrawAbout choose a kind from drawable_; DrawKindAbout then builds the
 * clue around one value, taking partners from that value's record and contrasts from other
 * records, while Comparison builds the kinds that need numbers. The constructor sets all members
 * and the draws only read them, so the caller's rng is all that changes. The solution is copied,
 * but shape is kept by reference and must outlive the sampler.
 */
#include "generator/ClueSample.h"

#include <algorithm>
#include <cstdlib>

namespace generator {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;

namespace {

// Gives 0 to n - 1; n must be positive, as 0 would divide by zero.
int Below(int n, std::mt19937& rng) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }

constexpr ClueKind RelationalKinds[] = {ClueKind::Either, ClueKind::Pair,       ClueKind::Different,
                                        ClueKind::Less,   ClueKind::Difference, ClueKind::Apart};

} // namespace

bool IsFact(const PuzzleClue& clue) {
    return clue.kind == ClueKind::Cell || clue.kind == ClueKind::Is || clue.kind == ClueKind::Not;
}

ClueSampler::ClueSampler(const engine::Puzzle& shape, const engine::Solution& solution, KindSet kinds, double facts)
    : A_(shape.attributes), R_(shape.records), shape_(shape), solution_(solution), drawable_(0), facts_(facts) {
    record_.assign(static_cast<std::size_t>(A_), std::vector<int>(static_cast<std::size_t>(R_)));
    // The inverse of the solution: value to record, so that Record needs no search.
    for (int r = 0; r < R_; ++r)
        for (int a = 0; a < A_; ++a) record_[a][solution_[r][a]] = r;
    // The list of numbers may be shorter than A or hold empty rows; both mean an attribute without
    // numbers.
    for (int a = 0; a < A_ && a < static_cast<int>(shape.numbers.size()); ++a)
        if (!shape.numbers[a].empty()) numbered_.push_back(a);
    // Every kind but "is" relates two records at least.
    KindSet possible = KindBit(ClueKind::Is);
    if (R_ >= 2) {
        possible |= KindBit(ClueKind::Not) | KindBit(ClueKind::Either) | KindBit(ClueKind::Pair) | KindBit(ClueKind::Different);
        if (!numbered_.empty()) possible |= ComparisonKinds;
    }
    // May end up empty, and Draw then has no kind to choose from. ClueKind::Cell is not among the
    // possible kinds, so asking for it has no effect.
    drawable_ = kinds & possible;
}

Value ClueSampler::At(int record, int attribute) const { return {attribute, solution_[record][attribute]}; }

int ClueSampler::Record(Value v) const { return record_[v.attribute][v.value]; }

// Draws one of A - 1 places and moves those from `besides` up by one, which skips it without a
// retry: with A = 4 and besides = 1, the draws 0, 1, 2 become 0, 2, 3. Needs A >= 2.
int ClueSampler::OtherAttribute(int besides, std::mt19937& rng) const {
    const int a = Below(A_ - 1, rng);
    return a >= besides ? a + 1 : a;
}

// Skips a record the same way, so it needs R >= 2; the constructor admits the kinds that call it
// only then.
int ClueSampler::OtherRecord(int besides, std::mt19937& rng) const {
    const int r = Below(R_ - 1, rng);
    return r >= besides ? r + 1 : r;
}

PuzzleClue ClueSampler::Draw(std::mt19937& rng) const {
    return Draw(std::uniform_real_distribution<double>(0, 1)(rng) < facts_, rng);
}

PuzzleClue ClueSampler::Draw(bool fact, std::mt19937& rng) const {
    std::vector<ClueKind> facts, relational;
    for (ClueKind k : {ClueKind::Is, ClueKind::Not})
        if (drawable_ & KindBit(k)) facts.push_back(k);
    for (ClueKind k : RelationalKinds)
        if (drawable_ & KindBit(k)) relational.push_back(k);
    // The wish for a fact gives way when no fact kind is drawable, and the wish for a relational
    // clue when no relational kind is.
    const std::vector<ClueKind>& from = relational.empty() || (fact && !facts.empty()) ? facts : relational;
    return DrawKind(from[static_cast<std::size_t>(Below(static_cast<int>(from.size()), rng))], rng);
}

PuzzleClue ClueSampler::DrawAbout(Value about, bool wantFact, std::mt19937& rng) const {
    std::vector<ClueKind> kinds, facts;
    for (ClueKind k : {ClueKind::Is, ClueKind::Not, ClueKind::Either, ClueKind::Pair, ClueKind::Different, ClueKind::Less,
                       ClueKind::Difference, ClueKind::Apart}) {
        if (!(drawable_ & KindBit(k))) continue;
        // A comparison needs an attribute with numbers other than the value's own.
        const bool comparison = (KindBit(k) & ComparisonKinds) != 0;
        // Otherwise Comparison would be left with no attribute to compare by. With two or more
        // numbered attributes, one besides the value's own remains.
        if (comparison && numbered_.size() == 1 && numbered_[0] == about.attribute) continue;
        ((KindBit(k) & FactKinds) ? facts : kinds).push_back(k);
    }
    if (kinds.empty() || (wantFact && !facts.empty())) kinds = facts;
    if (kinds.empty()) return DrawKindAbout(ClueKind::Is, about, rng); // about a value that nothing else relates: R == 1
    return DrawKindAbout(kinds[static_cast<std::size_t>(Below(static_cast<int>(kinds.size()), rng))], about, rng);
}

PuzzleClue ClueSampler::DrawKindAbout(ClueKind kind, Value about, std::mt19937& rng) const {
    const int r0 = Record(about);
    const int x0 = about.attribute;
    PuzzleClue c;
    c.kind = kind;
    switch (kind) {
    case ClueKind::Is: c.values = {about, At(r0, OtherAttribute(x0, rng))}; break;
    // The second value is of another attribute because two values of one attribute never share a
    // record, so denying that would say nothing.
    case ClueKind::Not: c.values = {about, At(OtherRecord(r0, rng), OtherAttribute(x0, rng))}; break;
    case ClueKind::Either: {
        // The true option in a's record, one or two false ones elsewhere; no option of a's attribute.
        const int count = R_ >= 3 && Below(4, rng) == 0 ? 3 : 2;
        c.values = {about, At(r0, OtherAttribute(x0, rng))};
        while (static_cast<int>(c.values.size()) < 1 + count) {
            const Value v = At(OtherRecord(r0, rng), OtherAttribute(x0, rng));
            if (std::find(c.values.begin(), c.values.end(), v) == c.values.end()) c.values.push_back(v);
        }
        // The subject stays in front; only the options are mixed, or the true one would always
        // come first.
        std::shuffle(c.values.begin() + 1, c.values.end(), rng);
        break;
    }
    case ClueKind::Pair: {
        // f0 in record r0, f1 in r1; s0 and s1 of attributes that neither f has.
        const int r1 = OtherRecord(r0, rng);
        // A second attribute is used only from A = 3 on, so that `others` keeps at least one
        // entry.
        const int x1 = A_ >= 3 && Below(2, rng) == 0 ? OtherAttribute(x0, rng) : x0;
        std::vector<int> others;
        for (int a = 0; a < A_; ++a)
            if (a != x0 && a != x1) others.push_back(a);
        const auto other = [&] { return others[static_cast<std::size_t>(Below(static_cast<int>(others.size()), rng))]; };
        Value first[2] = {about, At(r1, x1)};
        // Each second value starts opposite its partner in `first`; the swaps below then hide
        // which belongs to which.
        Value second[2] = {At(r0, other()), At(r1, other())};
        if (Below(2, rng) == 0) std::swap(second[0], second[1]);
        if (Below(2, rng) == 0) std::swap(first[0], first[1]);
        c.values = {first[0], first[1], second[0], second[1]};
        break;
    }
    case ClueKind::Different: {
        // 3 to 5 values (fewer when R is smaller) of distinct records, of two attributes at least.
        const int low = std::min(3, R_), high = std::min(5, R_);
        const int count = low + Below(high - low + 1, rng);
        std::vector<int> records;
        for (int r = 0; r < R_; ++r)
            if (r != r0) records.push_back(r);
        std::shuffle(records.begin(), records.end(), rng);
        c.values = {about};
        bool mixed = false;
        for (int i = 0; i + 1 < count; ++i) {
            int a = Below(A_, rng);
            // The last value is forced to another attribute if all before it share the subject's,
            // since values of one attribute differ anyway.
            if (i + 2 == count && !mixed && a == x0) a = OtherAttribute(x0, rng);
            mixed = mixed || a != x0;
            c.values.push_back(At(records[static_cast<std::size_t>(i)], a));
        }
        std::shuffle(c.values.begin(), c.values.end(), rng);
        break;
    }
    default: return Comparison(kind, rng, &about);
    }
    return c;
}

PuzzleClue ClueSampler::DrawKind(ClueKind kind, std::mt19937& rng) const {
    // Comparison picks its own first value after the attribute it compares by; a value fixed
    // beforehand might belong to the only attribute with numbers.
    if (KindBit(kind) & ComparisonKinds) return Comparison(kind, rng, nullptr);
    return DrawKindAbout(kind, At(Below(R_, rng), Below(A_, rng)), rng);
}

PuzzleClue ClueSampler::Comparison(ClueKind kind, std::mt19937& rng, const Value* about) const {
    std::vector<int> by;
    for (int k : numbered_)
        if (!about || k != about->attribute) by.push_back(k);
    PuzzleClue c;
    c.kind = kind;
    c.by = by[static_cast<std::size_t>(Below(static_cast<int>(by.size()), rng))];
    const auto other = [&] { return OtherAttribute(c.by, rng); };
    const Value a = about ? *about : At(Below(R_, rng), other());
    const Value b = At(OtherRecord(Record(a), rng), other());
    const std::vector<std::int64_t>& n = shape_.numbers[c.by];
    // The number of a value is that of the compared attribute's value in the same record.
    const std::int64_t na = n[solution_[Record(a)][c.by]], nb = n[solution_[Record(b)][c.by]];
    // "a less than b" and "a is N more than b" with N > 0, as they are said; apart in either order.
    const bool aFirst = kind == ClueKind::Less ? na < nb : kind == ClueKind::Difference ? na > nb : Below(2, rng) == 0;
    // With na = 10 and nb = 25, Less gives {a, b}, Difference gives {b, a} with amount 15, and
    // Apart gives either order with amount 15.
    c.values = aFirst ? std::vector<Value>{a, b} : std::vector<Value>{b, a};
    if (kind != ClueKind::Less) c.amount = std::llabs(na - nb);
    return c;
}

} // namespace generator
