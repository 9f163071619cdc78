// Saving a log pane: file I/O, kept apart from the pane itself.
#pragma once

#include "forms/LogPane.h"

#include <string>

namespace puzzle {

// Writes the whole text of pane byte for byte to path (code page 1250, a backslash or '/' between folders),
// replacing a file of that name through files::WriteFileSafely. Fails with "Cannot create
// file PATH" or "Cannot write file PATH" (PATH as typed); a file that was there before is
// then left as it was.
void SaveToFile(const LogPane& pane, const std::string& typedPath);

} // namespace puzzle
