// Texts of the program: 8-bit code page 1250 bytes, at most 255 characters where the program
// builds them, and the two run-time conversions between integers and decimal text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace puzzle {

// Longest text the program builds: cell texts and log lines are cut to this.
inline constexpr std::size_t MaxTextLength = 255;

// A failure inside a handler. The handler stops where it is thrown; the window shows the message
// (code page 1250 bytes) in an error box and the program goes on. Message() is every byte of it;
// what() ends at the first byte 0, which a typed text may hold.
class HandlerError : public std::runtime_error {
public:
    explicit HandlerError(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// The first MaxTextLength characters of s.
std::string Cut(std::string_view s);

// Decimal text of n.
std::string IntToStr(long long n);

// A decimal integer: leading blanks, then an optional sign, then digits, nothing else, within the
// range of a 32-bit signed integer. Anything else fails with "'TEXT' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// The low 16 bits of n taken as a signed value, as a 16-bit counter keeps it.
inline std::int16_t Low16(long long n) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(n & 0xFFFF)); }

// One-character text of code n.
inline std::string Chr(int n) { return std::string(1, static_cast<char>(static_cast<unsigned char>(n))); }

} // namespace puzzle
