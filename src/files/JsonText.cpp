#include "files/JsonText.h"

#include <algorithm>

namespace files {

using nlohmann::json;

namespace {

using Kind = JsonTextError::Kind;

// The library's DOM builder, except that a fault is recorded with its position instead of thrown.
struct Builder {
    explicit Builder(json& result) : dom(result, false) {}
    nlohmann::detail::json_sax_dom_parser<json> dom;
    bool failed = false;
    std::size_t position = 0;
    std::string reason;
    bool overflow = false;

    bool null() { return dom.null(); }
    bool boolean(bool b) { return dom.boolean(b); }
    bool number_integer(json::number_integer_t n) { return dom.number_integer(n); }
    bool number_unsigned(json::number_unsigned_t n) { return dom.number_unsigned(n); }
    bool number_float(json::number_float_t n, const json::string_t& s) { return dom.number_float(n, s); }
    bool string(json::string_t& s) { return dom.string(s); }
    bool binary(json::binary_t& b) { return dom.binary(b); }
    bool start_object(std::size_t n) { return dom.start_object(n); }
    bool key(json::string_t& k) { return dom.key(k); }
    bool end_object() { return dom.end_object(); }
    bool start_array(std::size_t n) { return dom.start_array(n); }
    bool end_array() { return dom.end_array(); }
    bool parse_error(std::size_t at, const std::string& /*token*/, const nlohmann::detail::exception& e) {
        failed = true;
        position = at;
        // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." gives
        // what follows the first ": "; "[json.exception.out_of_range.406] number overflow parsing
        // '1e400'" what follows the bracket.
        const std::string m = e.what();
        const std::size_t colon = m.find(": "), bracket = m.find("] ");
        overflow = e.id == 406;
        reason = !overflow && colon != std::string::npos ? m.substr(colon + 2)
                 : bracket != std::string::npos          ? m.substr(bracket + 2)
                                                         : m;
        return false;
    }
};

} // namespace

void CheckJsonBytes(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') {
            if (text.find_first_not_of('\0', i) == std::string_view::npos)
                throw JsonTextError(Kind::CutShort, i, "ends in NUL bytes: the file was cut short");
            throw JsonTextError(Kind::Nul, i, "holds a NUL byte");
        }
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                throw JsonTextError(Kind::TooDeep, i, "lists and objects nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        } else if (c == ']' || c == '}') {
            depth = std::max(0, depth - 1);
        }
    }
}

json ParseJsonText(std::string_view text) {
    // The library takes a NUL byte for the end of the text: a fault before the first one is
    // reported as it is, and then the NUL itself.
    json result;
    Builder builder(result);
    json::sax_parse(text.begin(), text.end(), &builder);
    const std::size_t nul = text.find('\0');
    if (builder.failed) {
        // The parser's position counts the byte it stopped at, so the fault is the byte before.
        const std::size_t at = builder.position == 0 ? 0 : builder.position - 1;
        if (at < nul) {
            const bool atEnd = !builder.overflow && builder.position >= text.size();
            throw JsonTextError(atEnd ? Kind::CutShort : Kind::Invalid, at, builder.reason);
        }
    }
    CheckJsonBytes(text);
    return result;
}

bool NumberAbove(const json& j, long long n) {
    if (j.is_number_unsigned()) return n < 0 || j.get<unsigned long long>() > static_cast<unsigned long long>(n);
    if (j.is_number_integer()) return j.get<long long>() > n;
    return j.is_number_float() && j.get<double>() > static_cast<double>(n);
}

int LineOfOffset(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace files
