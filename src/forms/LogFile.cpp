// The "shrani" handlers' save of a log pane to the path typed in an edit.
#include "forms/LogFile.h"

#include "files/Cp1250Utf8.h"
#include "files/SafeWrite.h"
#include "forms/Text.h"

#include <algorithm>

namespace puzzle {

void SaveToFile(const LogPane& pane, const std::string& typedPath) {
    const auto cannotCreate = [&] { return HandlerError("Cannot create file " + typedPath); };

    // Paths are typed with either folder separator; a control character makes no file name.
    // The file system names files in UTF-8.
    std::string path = files::Cp1250ToUtf8(typedPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        throw cannotCreate();
    switch (files::WriteFileSafely(path, pane.Text())) {
    case files::WriteError::None: return;
    case files::WriteError::CannotCreate: throw cannotCreate();
    case files::WriteError::CannotWrite: throw HandlerError("Cannot write file " + typedPath);
    }
}

} // namespace puzzle
