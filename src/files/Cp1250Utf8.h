// Code page 1250 <-> UTF-8, for file names and files that hold the program's texts.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Code page 1250 <-> UTF-8, every byte round-tripping; the five codes the code page leaves
// undefined stand for U+0081, U+0083, U+0088, U+0090 and U+0098. Utf8ToCp1250 returns false for
// text that is not UTF-8 or holds a character the code page does not have.
std::string Cp1250ToUtf8(std::string_view bytes);
bool Utf8ToCp1250(std::string_view utf8, std::string& bytes);

} // namespace files
