// The JSON text of a file, parsed for the readers (puzzle files, work files). Every fault comes out
// as one JsonTextError with the byte where it is: text that is not JSON, a number beyond the range
// of a double (which the JSON library reports with an exception of its own), a NUL byte (which the
// library would take for the end of the text) and nesting deeper than MaxJsonDepth (which would
// make the readers' walks recurse without a bound). No exception of the library leaves here.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace files {

// Far deeper than either file needs (a work file nests 5 levels, a puzzle file 4).
inline constexpr int MaxJsonDepth = 64;

struct JsonTextError : std::runtime_error {
    enum class Kind {
        Invalid,  // not JSON; what() is the parser's reason
        CutShort, // the text ends before it is complete (or ends in NUL bytes only: cut short)
        Nul,      // a NUL byte in the text
        TooDeep,  // lists and objects nested deeper than MaxJsonDepth
    };
    JsonTextError(Kind k, std::size_t at, const std::string& what) : std::runtime_error(what), kind(k), offset(at) {}
    Kind kind;
    std::size_t offset; // the byte at fault
};

// The NUL and depth checks alone; throws JsonTextError.
void CheckJsonBytes(std::string_view text);

// The parse and the checks; throws JsonTextError for the first fault in the text.
nlohmann::json ParseJsonText(std::string_view text);

// Whether j is a number (whole, however large, or not whole) above n. The library's own comparison
// takes a whole number above the range of long long for a negative one.
bool NumberAbove(const nlohmann::json& j, long long n);

// The 1-based line of a byte offset (an offset past the end counts as the last line).
int LineOfOffset(std::string_view text, std::size_t offset);

} // namespace files
