// Add in terms of physical lines: when the last physical line is empty (the text is empty or ends
// with a line break), s and a line break are written into it; otherwise a line break and s are
// appended to it. So Add("") after an unterminated last line only ends that line.
#include "forms/LogPane.h"

#include "forms/Text.h"

#include <algorithm>

namespace puzzle {

namespace {

// Steps past both characters of a break, and a lone CR or LF does not count, which matches how
// Resplit cuts.
int CountBreaks(const std::string& s) {
    int n = 0;
    for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

} // namespace

LogPane::LogPane(const std::string& text) { SetText(text); }

LogPane& LogPane::operator=(const LogPane& o) {
    if (this == &o) return *this;
    // Asks the source how much it still shares with the version held here. If a pane of 1000 lines
    // ending in text got one Add since, the answer is 999 and only the lines from index 999 on are
    // copied; -1 leads to a full copy.
    const int same = o.SameLinesAs(lines_.Stamp());
    if (same >= 0)
        lines_.CopyPart(o.lines_, [same](std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
            // A pane copied over again and again as it grows keeps room to grow.
            if (mine.capacity() < theirs.size()) mine.reserve(theirs.size() + theirs.size() / 2 + 16);
            mine.resize(theirs.size());
            std::copy(theirs.begin() + same, theirs.end(), mine.begin() + same);
        });
    else
        lines_ = o.lines_;
    changes_ = o.changes_;
    dirty_ = o.dirty_;
    return *this;
}

int LogPane::SameLinesAs(std::uint64_t stamp) const {
    // Starts from all lines, the answer when nothing changed since stamp; each remembered change
    // can only lower it to the first line it reached.
    int same = static_cast<int>(lines_->size());
    const bool known = changes_.Since(stamp, lines_.Stamp(), [&same](int from) {
        same = std::min(same, from);
        return true;
    });
    return known ? same : -1;
}

std::vector<std::string>& LogPane::ChangeFrom(int line) {
    // The change is filed under the stamp the lines have before Change(), so this must come first
    // for SameLinesAs to trace back to that version.
    changes_.Record(lines_.Stamp(), std::max(0, line));
    return lines_.Change();
}

int LogPane::Count() const {
    // Relies on lines_ never being empty. Text "a" and text "a" plus a line break both count 1,
    // although the second is held as two physical lines; empty text counts 0.
    return static_cast<int>(lines_->size()) - 1 + (lines_->back().empty() ? 0 : 1);
}

std::string LogPane::Get(int i) const {
    if (i < 0 || i >= static_cast<int>(lines_->size())) return "";
    return Cut((*lines_)[i]);
}

void LogPane::Put(int i, const std::string& s) {
    if (i < 0 || i >= static_cast<int>(lines_->size())) return;
    ChangeFrom(i)[i] = Cut(s);
    MarkDirty(i);
    Resplit(i);
}

void LogPane::Add(const std::string& text) {
    const std::string s = Cut(text);
    // The count after the Add is worked out first, so that a refused line leaves the pane
    // untouched. On text ending in "b" without a break, Add("") gives the same Count as before,
    // since it only ends that line.
    const int breaks = CountBreaks(s);
    const int size = static_cast<int>(lines_->size());
    const bool lastEmpty = lines_->back().empty();
    int newCount;
    if (lastEmpty) {
        newCount = size + breaks;
    } else {
        const std::size_t tail = s.rfind("\r\n");
        const bool tailEmpty = tail == std::string::npos ? s.empty() : tail + 2 == s.size();
        newCount = size + breaks + (tailEmpty ? 0 : 1);
    }
    if (newCount > MaxLines) throw HandlerError("Unable to insert a line");
    std::vector<std::string>& lines = ChangeFrom(size - 1);
    if (lastEmpty) {
        lines.back() = s;
        lines.emplace_back();
        MarkDirty(size - 1);
        Resplit(size - 1);
    } else {
        lines.push_back(s);
        // The former last line is marked too, because it gains a line break.
        MarkDirty(size - 1);
        Resplit(size);
    }
}

void LogPane::Clear() {
    ChangeFrom(0).assign(1, std::string());
    MarkDirty(0);
}

std::string LogPane::Text() const {
    std::size_t length = 0;
    for (const auto& line : (*lines_)) length += line.size() + 2;
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < lines_->size(); ++i) {
        if (i > 0) text += "\r\n";
        text += (*lines_)[i];
    }
    return text;
}

void LogPane::SetText(const std::string& text) {
    // Stores the text as one line for a moment; Resplit then cuts it into physical lines.
    ChangeFrom(0).assign(1, text);
    Resplit(0);
    MarkDirty(0);
}

void LogPane::ReplaceLines(int first, int last, const std::vector<std::string>& newLines) {
    const int size = static_cast<int>(lines_->size());
    first = std::clamp(first, 0, size - 1);
    // At least one line is always replaced, since last cannot fall below first; an empty newLines
    // leaves one empty line in its place.
    last = std::clamp(last, first, size - 1);
    std::vector<std::string>& lines = ChangeFrom(first);
    lines.erase(lines.begin() + first, lines.begin() + last + 1);
    if (newLines.empty())
        lines.insert(lines.begin() + first, std::string());
    else
        lines.insert(lines.begin() + first, newLines.begin(), newLines.end());
    if (lines.empty()) lines.emplace_back();
    // Typed bytes CR and LF next to each other make a line break: the line splits there, and the
    // view must show the pane again from it.
    const int end = first + std::max<int>(1, static_cast<int>(newLines.size()));
    // Goes from the end backwards, so that a split does not shift the lines still to be checked.
    for (int i = end - 1; i >= first; --i)
        if ((*lines_)[i].find("\r\n") != std::string::npos) {
            Resplit(i);
            MarkDirty(first);
        }
}

void LogPane::ReplaceTail(int keep, const std::vector<std::string>& tail) {
    keep = std::clamp(keep, 0, static_cast<int>(lines_->size()));
    std::vector<std::string>& lines = ChangeFrom(keep);
    lines.resize(static_cast<std::size_t>(keep));
    lines.insert(lines.end(), tail.begin(), tail.end());
    if (lines.empty()) lines.emplace_back();
    // With an empty tail, keep lies one past the end and MarkDirty pulls it back to the last line.
    MarkDirty(keep);
}

void LogPane::RestoreTail(int keep, const std::vector<std::string>& tail, std::uint64_t stamp) {
    ReplaceTail(keep, tail);
    // Has to follow ReplaceTail, whose change goes through ChangeFrom and would otherwise leave
    // the lines under another stamp.
    lines_.RestoreStamp(stamp);
}

void LogPane::MarkDirty(int line) {
    line = std::max(0, std::min(line, static_cast<int>(lines_->size()) - 1));
    // Keeps the lowest line marked since the view last looked: 5 then 8 stays 5, 5 then 2 becomes
    // 2.
    dirty_ = dirty_ < 0 ? line : std::min(dirty_, line);
}

void LogPane::Resplit(int line) {
    const std::string& s = (*lines_)[line]; // read before the lines change
    const std::size_t p = s.find("\r\n");
    if (p == std::string::npos) return;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t q = p; q != std::string::npos; q = s.find("\r\n", start)) {
        pieces.push_back(s.substr(start, q - start));
        start = q + 2;
    }
    // The rest after the last break is kept even when empty, so n breaks give n + 1 pieces and a
    // closing break leaves an empty last line. The pieces are copies, because s refers to the line
    // erased below.
    pieces.push_back(s.substr(start));
    std::vector<std::string>& lines = ChangeFrom(line);
    lines.erase(lines.begin() + line);
    lines.insert(lines.begin() + line, pieces.begin(), pieces.end());
}

} // namespace puzzle
