/*
 * Maps marks to their cell texts by table lookup.
 */
#include "engine/Marks.h"

namespace engine {

const std::string& TextOf(Mark mark) {
    // Entries must follow the order of Mark's enumerators.
    static const std::string texts[] = {" ", "NE", "DA", "ne", "da", "Y", "\x7f", ""};
    return texts[static_cast<int>(mark)];
}

} // namespace engine
