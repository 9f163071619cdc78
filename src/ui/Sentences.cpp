/*
 * Maps the interface language to the sentences' language; anything but English gives Slovenian.
 */
#include "ui/Sentences.h"

#include "ui/Language.h"

namespace ui {

wording::Language SentenceLanguage() {
    return CurrentLanguage() == Language::English ? wording::Language::English : wording::Language::Slovenian;
}

} // namespace ui
