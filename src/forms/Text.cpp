/*
 * Cuts texts to the program's limit and converts between integers and decimal text, throwing
 * HandlerError for text that is no 32-bit integer.
 */
#include "forms/Text.h"

namespace puzzle {

std::string Cut(std::string_view s) { return std::string(s.substr(0, MaxTextLength)); }

std::string IntToStr(long long n) { return std::to_string(n); }

std::int32_t StrToInt(const std::string& text) {
    const auto fail = [&] { return HandlerError("'" + text + "' is not a valid integer value"); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw fail();
        value = value * 10 + (c - '0');
        // Checked at each digit so that value cannot overflow; 2147483648 passes here because it
        // is valid after a minus sign.
        if (value > 2147483648LL) throw fail();
    }
    if (negative) value = -value;
    // Without the minus sign 2147483648 is refused.
    if (value > 2147483647LL) throw fail();
    return static_cast<std::int32_t>(value);
}

} // namespace puzzle
