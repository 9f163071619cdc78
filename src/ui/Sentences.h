// The language of the clues' and the steps' sentences (src/wording) that the windows and the
// sheets show: the interface's.
#pragma once

#include "wording/Wording.h"

namespace ui {

wording::Language SentenceLanguage();

} // namespace ui
