#include "Marks.h"

namespace engine {

Mark MarkOf(std::string_view t) {
    if (t.size() == 1) {
        switch (t[0]) {
        case ' ': return Mark::Open;
        case 'Y': return Mark::Hidden;
        case '\x7f': return Mark::Outside;
        default: return Mark::Other;
        }
    }
    if (t.size() == 2) {
        if (t == "NE") return Mark::No;
        if (t == "DA") return Mark::Yes;
        if (t == "ne") return Mark::DerivedNo;
        if (t == "da") return Mark::DerivedYes;
    }
    return Mark::Other;
}

const std::string& TextOf(Mark mark) {
    static const std::string texts[] = {" ", "NE", "DA", "ne", "da", "Y", "\x7f", ""};
    return texts[static_cast<int>(mark)];
}

} // namespace engine
