/*
 * Converts text between code page 1250 and UTF-8 in both directions, with one table of 128 code
 * points as the only source of the mapping. Encoding looks each high byte up there and writes one
 * to three bytes. Decoding reads one code point at a time and finds its byte in a reverse map,
 * built on first use by running all 256 bytes through the encoder, so the directions cannot drift
 * apart when the table changes.
 */
#include "files/Cp1250Utf8.h"

#include <map>

namespace files {

std::string Cp1250ToUtf8(std::string_view bytes) {
    // The characters of the codes 128 to 255; the five undefined codes stand for themselves.
    static const char16_t upper[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Where char is signed, bytes from 128 up would be negative and index outside the table
        // without this cast.
        const auto b = static_cast<unsigned char>(c);
        const unsigned u = b < 128 ? b : upper[b - 128];
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Byte 0x80 is U+20AC and becomes E2 82 AC. Three bytes are enough, as table entries
            // have 16 bits.
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}


namespace {

// The code point at the start of s, or -1 when s does not start with well-formed UTF-8.
long DecodeUtf8(std::string_view s, std::size_t& length) {
    // s must not be empty, since its first byte is read unchecked; length is set only on success.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return length = 1, b0;
    const int n = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (n == 0 || s.size() < static_cast<std::size_t>(n)) return -1;
    long u = b0 & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return -1;
        u = (u << 6) | (byte(i) & 0x3F);
    }
    static const long smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 80 for U+0000, and surrogates.
    if (u < smallest[n] || u > 0x10FFFF || (u >= 0xD800 && u < 0xE000)) return -1;
    length = static_cast<std::size_t>(n);
    return u;
}

} // namespace

bool Utf8ToCp1250(std::string_view utf8, std::string& bytes) {
    static const std::map<long, char> codes = [] {
        std::map<long, char> m;
        for (int b = 0; b < 256; ++b) {
            const std::string u = Cp1250ToUtf8(std::string(1, static_cast<char>(b)));
            std::size_t n = 0;
            m.emplace(DecodeUtf8(u, n), static_cast<char>(b));
        }
        return m;
    }();
    bytes.clear();
    while (!utf8.empty()) {
        std::size_t n = 0;
        const auto it = codes.find(DecodeUtf8(utf8, n));
        // A failed decode gives -1, which is no key of the map. On failure, bytes keeps what was
        // converted so far.
        if (it == codes.end() || n == 0) return false;
        bytes += it->second;
        utf8.remove_prefix(n);
    }
    return true;
}

} // namespace files
