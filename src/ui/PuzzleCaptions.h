// How the dialogs name an attribute and a value of the puzzle: by its name or label, converted at
// this boundary, or by its place when it has none.
#pragma once

#include "engine/Puzzle.h"

#include <QString>

namespace ui {

// The attribute's name ("cena"), or "2. lastnost" when it has none.
QString AttributeCaption(const engine::Puzzle& puzzle, int attribute);

// The value's label ("$25"), or "3. vrednost" when it has none.
QString ValueCaption(const engine::Puzzle& puzzle, int attribute, int value);

// A label or a name quoted in a message: »$25« (“$25” in English).
QString Quoted(const QString& text);

} // namespace ui
