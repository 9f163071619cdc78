// The boundary between the program's code page 1250 bytes and the Unicode text that Qt shows.
#include "ui/Cp1250.h"
#include "files/Cp1250Utf8.h"
#include "forms/Text.h"

#include <QStringDecoder>

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(Cp1250, EveryByteRoundTripsThroughTheDisplay) {
    const std::string bytes = AllBytes();
    const QString shown = ui::ToDisplay(bytes);
    ASSERT_EQ(shown.size(), 256);
    EXPECT_EQ(ui::FromDisplay(shown), bytes);
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(ui::FromDisplay(ui::ToDisplay(one)), one) << b;
        EXPECT_EQ(ui::DisplayChar(static_cast<unsigned char>(b)), shown[b]) << b;
    }
}

TEST(Cp1250, EveryByteShowsAsItsOwnVisibleCharacter) {
    std::set<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const QChar c = ui::DisplayChar(static_cast<unsigned char>(b));
        EXPECT_TRUE(seen.insert(c.unicode()).second) << "shared by two bytes: U+" << std::hex << int(c.unicode());
        EXPECT_FALSE(c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                     c.category() == QChar::Other_NotAssigned || c.category() == QChar::Other_PrivateUse ||
                     c.isSurrogate())
            << "U+" << std::hex << int(c.unicode());
        EXPECT_FALSE(c.unicode() >= 0x80 && c.unicode() <= 0x9F);
        EXPECT_NE(c.unicode(), 0xA0); // the no-break space would look like a blank
        EXPECT_NE(c.unicode(), 0xAD); // the soft hyphen is drawn as nothing
        EXPECT_NE(c.unicode(), 0xFFFD);
        if (b != 0x20) {
            EXPECT_FALSE(c.isSpace());
        }
    }
}

TEST(Cp1250, DefinedCharactersShowAsThemselves) {
    const struct {
        unsigned char byte;
        char16_t shown;
    } cases[] = {
        {'A', u'A'}, {' ', u' '}, {'~', u'~'}, {0x8A, u'Š'}, {0x8E, u'Ž'}, {0x9A, u'š'}, {0x9E, u'ž'},
        {0xC8, u'Č'}, {0xE8, u'č'}, {0x80, u'€'}, {0xB5, u'µ'}, {0xA9, u'©'}, {0xFF, u'˙'}, {0xF0, u'đ'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(int(ui::DisplayChar(c.byte).unicode()), int(c.shown)) << int(c.byte);
        EXPECT_EQ(ui::FromDisplay(QString(QChar(c.shown))), std::string(1, static_cast<char>(c.byte)));
        EXPECT_EQ(ui::EncodeCp1250(QString(QChar(c.shown))), std::string(1, static_cast<char>(c.byte)));
    }
}

TEST(Cp1250, CharactersTheCodePageLacksBecomeQuestionMarks) {
    const char16_t emoji[] = {0xD83D, 0xDE00, 0}; // U+1F600, one character of two code units
    const struct {
        QString text;
        const char* bytes;
    } cases[] = {
        {QStringLiteral("\u0663"), "?"},              // an Arabic-Indic digit three
        {QString::fromUtf16(emoji), "?"},             // one ? for the whole pair
        {QStringLiteral("a\u0663b"), "a?b"},
        {QStringLiteral("\u00e0\u00c5"), "??"},       // a with grave, A with ring: not in 1250
        {QStringLiteral("\u4e2d"), "?"},
        {QString(QChar(0xD800)), "?"},                // a lone surrogate
        {QStringLiteral("\ufffd"), "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ui::FromDisplay(c.text), c.bytes);
        EXPECT_EQ(ui::EncodeCp1250(c.text), c.bytes);
    }
}

TEST(Cp1250, PlainEncodingGivesUndefinedAndControlCodesTheirOwnNumbers) {
    for (int code : {0x00, 0x01, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x81, 0x83, 0x88, 0x90, 0x98, 0xA0, 0xAD}) {
        SCOPED_TRACE(code);
        const QString text(QChar(static_cast<char16_t>(code)));
        EXPECT_EQ(ui::EncodeCp1250(text), std::string(1, static_cast<char>(code)));
        // Typed as such they give the same byte as their stand-in.
        EXPECT_EQ(ui::FromDisplay(text), std::string(1, static_cast<char>(code)));
    }
    // A stand-in is no character of the code page: plain encoding does not know it.
    EXPECT_EQ(ui::EncodeCp1250(QString(ui::DisplayChar(0x81))), "?");
    EXPECT_EQ(ui::EncodeCp1250(QStringLiteral("Ko\u010dna \u0161ola")), "Ko\xe8na \x9aola");
}

TEST(Cp1250, FileNamesInUtf8AgreeWithTheCodePage) {
    QStringDecoder decoder("windows-1250");
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArray expected = QString(decoder.decode(QByteArrayView(&byte, 1))).toUtf8();
        EXPECT_EQ(files::Cp1250ToUtf8(std::string(1, byte)), expected.toStdString()) << "byte " << b;
    }
}

} // namespace
