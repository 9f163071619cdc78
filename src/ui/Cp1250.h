// The one place where the program's code page 1250 texts meet Qt's Unicode.
//
// Every byte becomes exactly one visible character and back: the defined characters of code page
// 1250 as themselves, and the codes that a font draws as nothing (controls, 127, the undefined
// codes, the soft hyphen and the no-break space) as visible stand-ins from the old PC character
// set and a few symbols, none of which code page 1250 has.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ui {

// The character shown for byte b.
QChar DisplayChar(unsigned char b);

// Each byte as its shown character.
QString ToDisplay(std::string_view bytes);

// The bytes of shown or typed text: a stand-in gives its byte, a character of code page 1250 its
// code, and any other character "?".
std::string FromDisplay(QStringView text);

// Plain code page 1250: each character's byte (U+0000..U+001F, U+007F and the undefined codes
// U+0081 ... U+0098 as the bytes of the same numbers), "?" for a character the code page lacks.
std::string EncodeCp1250(QStringView text);

} // namespace ui
