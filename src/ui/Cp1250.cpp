#include "ui/Cp1250.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace ui {

namespace {

struct Table {
    std::array<QChar, 256> shown;
    QHash<char16_t, unsigned char> bytes; // stand-ins and shown characters
    QHash<char16_t, unsigned char> plain; // code page 1250 as decoded

    Table() {
        // Controls as the old PC character set shows them, with other symbols where that set's
        // glyph is a character of code page 1250 (7, 20, 21).
        static const char16_t controls[32] = {
            0x2205, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x25E6, 0x25D8, 0x25CB, 0x25D9,
            0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x204B, 0x203B,
            0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
        QStringDecoder decoder("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
            shown[b] = decoded.size() == 1 ? decoded[0] : QChar(0xFFFD);
            plain.insert(shown[b].unicode(), static_cast<unsigned char>(b));
        }
        for (int b = 0; b < 32; ++b) shown[b] = QChar(controls[b]);
        shown[0x7F] = QChar(0x2302);                       // house, the old PC glyph of 127
        const unsigned char undefined[] = {0x81, 0x83, 0x88, 0x90, 0x98};
        for (int i = 0; i < 5; ++i) shown[undefined[i]] = QChar(char16_t(0x2460 + i)); // circled 1 to 5
        shown[0xA0] = QChar(0x237D); // no-break space: shouldered open box
        shown[0xAD] = QChar(0x2027); // soft hyphen: hyphenation point
        for (int b = 0; b < 256; ++b) bytes.insert(shown[b].unicode(), static_cast<unsigned char>(b));
    }
};

const Table& table() {
    static const Table t;
    return t;
}

} // namespace

QChar DisplayChar(unsigned char b) { return table().shown[b]; }

QString ToDisplay(std::string_view bytes) {
    const Table& t = table();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // char may be signed; without the cast, bytes from 0x80 up could turn into negative indexes.
    for (char c : bytes) *out++ = t.shown[static_cast<unsigned char>(c)];
    return text;
}

namespace {

std::string Encode(QStringView text, bool standIns) {
    const Table& t = table();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Skipping the second half makes a pair give one question mark, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the basic plane
            bytes += '?';
            continue;
        }
        // A miss here still goes on to plain: a typed U+00A0 is not in bytes, where 0xA0 stands
        // under U+237D, yet plain gives 0xA0 for it.
        if (standIns) {
            const auto found = t.bytes.constFind(c.unicode());
            if (found != t.bytes.constEnd()) {
                bytes += static_cast<char>(found.value());
                continue;
            }
        }
        const auto found = t.plain.constFind(c.unicode());
        bytes += found == t.plain.constEnd() ? '?' : static_cast<char>(found.value());
    }
    return bytes;
}

} // namespace

std::string FromDisplay(QStringView text) { return Encode(text, true); }

std::string EncodeCp1250(QStringView text) { return Encode(text, false); }

} // namespace ui
