// The marks a cell of a logic grid holds, as a one-byte code, and the texts the windows show
// for them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class Mark : std::uint8_t {
    Open,       // " ": undecided
    No,         // "NE": a given (or assumed) no
    Yes,        // "DA": a given (or assumed) yes
    DerivedNo,  // "ne"
    DerivedYes, // "da"
    Hidden,     // "Y": the composer's undecided cell of the hidden solution
    Outside,    // the one-character text of code 127: outside the triangle
    Other,      // any other text (a header, "" of a cell never written, a stale text)
};

// The mark of a cell's text; marks are compared exactly and case-sensitively.
Mark MarkOf(std::string_view text);

// The text of a mark; "" for Other, whose text only the grid knows.
const std::string& TextOf(Mark mark);

// "NE" or "ne".
constexpr bool IsNo(Mark m) { return m == Mark::No || m == Mark::DerivedNo; }
// "DA" or "da".
constexpr bool IsYes(Mark m) { return m == Mark::Yes || m == Mark::DerivedYes; }
// The composer's undecided cells: " " or "Y".
constexpr bool IsCandidate(Mark m) { return m == Mark::Open || m == Mark::Hidden; }

} // namespace engine
