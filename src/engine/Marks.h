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
inline Mark MarkOf(std::string_view t) {
    if (t.size() == 1) {
        switch (t[0]) {
        case ' ': return Mark::Open;
        case 'Y': return Mark::Hidden;
        case '\x7f': return Mark::Outside;
        default: return Mark::Other;
        }
    }
    if (t.size() == 2) {
        if (t[0] == 'N' && t[1] == 'E') return Mark::No;
        if (t[0] == 'D' && t[1] == 'A') return Mark::Yes;
        if (t[0] == 'n' && t[1] == 'e') return Mark::DerivedNo;
        if (t[0] == 'd' && t[1] == 'a') return Mark::DerivedYes;
    }
    return Mark::Other;
}

// The text of a mark; "" for Other, whose text only the grid knows.
const std::string& TextOf(Mark mark);

// "NE" or "ne".
constexpr bool IsNo(Mark m) { return m == Mark::No || m == Mark::DerivedNo; }
// "DA" or "da".
constexpr bool IsYes(Mark m) { return m == Mark::Yes || m == Mark::DerivedYes; }
// The composer's undecided cells: " " or "Y".
constexpr bool IsCandidate(Mark m) { return m == Mark::Open || m == Mark::Hidden; }

} // namespace engine
