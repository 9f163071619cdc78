/*
 * Turns an attribute or value index into display text: the puzzle's own text where it has one,
 * otherwise a translated caption that counts the index from one.
 */
#include "ui/PuzzleCaptions.h"

#include "ui/Cp1250.h"

#include <QObject>

#include <cstddef>

namespace ui {

namespace {
// Null stands for a negative index, an index beyond the end and an empty text alike, so callers
// need a single test before they fall back to the numbered caption.
const std::string* TextAt(const std::vector<std::string>& texts, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= texts.size() || texts[static_cast<std::size_t>(at)].empty())
        return nullptr;
    return &texts[static_cast<std::size_t>(at)];
}
} // namespace

QString AttributeCaption(const engine::Puzzle& puzzle, int attribute) {
    if (const std::string* name = TextAt(puzzle.names, attribute)) return ToDisplay(*name);
    return QObject::tr("%1. lastnost").arg(attribute + 1);
}

QString ValueCaption(const engine::Puzzle& puzzle, int attribute, int value) {
    if (attribute >= 0 && static_cast<std::size_t>(attribute) < puzzle.labels.size())
        if (const std::string* label = TextAt(puzzle.labels[static_cast<std::size_t>(attribute)], value))
            return ToDisplay(*label);
    return QObject::tr("%1. vrednost").arg(value + 1);
}

QString Quoted(const QString& text) { return QObject::tr("»%1«").arg(text); }

} // namespace ui
