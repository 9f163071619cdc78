// A system error (errno) in words of the window's language, for the messages that say why a file
// could not be read or written; the system's own texts would be English inside a Slovenian message.
#pragma once

#include <QString>

namespace ui {

QString SystemErrorText(int errnum);

} // namespace ui
