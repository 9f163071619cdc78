// The log pane: a window's multi-line text, addressed by the program as a list of lines.
//
// The text is held as its physical lines (the text split at every CR LF), so that reading,
// extending and writing back the last line costs nothing however long the pane grows.
#pragma once

#include "forms/ContentStamp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

class LogPane {
public:
    // Most lines a pane takes: an Add that would make Count exceed it fails.
    static constexpr int MaxLines = 32767;

    explicit LogPane(const std::string& text = "");
    // Copies only the lines that its last changes wrote, when the pane copied over is an earlier
    // version of this one (undo's copy before each action, which adds a line or two to a pane
    // of thousands).
    LogPane(const LogPane&) = default;
    LogPane& operator=(const LogPane& o);

    // Line breaks in the text, plus 1 when the last physical line is not empty.
    int Count() const;
    // Physical line i cut to 255 characters; "" for a line that does not exist.
    std::string Get(int i) const;
    // Replaces the characters of physical line i by s (cut to 255); dropped when line i does not exist.
    void Put(int i, const std::string& s);
    // Appends s as the line with index Count (see the class comment in the .cpp for the rules).
    // Fails with "Unable to insert a line" when the pane would exceed MaxLines lines.
    void Add(const std::string& s);
    // The text becomes empty.
    void Clear();

    // The whole text, lines joined by CR LF.
    std::string Text() const;
    void SetText(const std::string& text);
    const std::vector<std::string>& Lines() const { return *lines_; }
    // Two panes with the same stamp hold the same lines (puzzle::NewContentStamp).
    std::uint64_t LinesStamp() const { return lines_.Stamp(); }
    // How many first lines this pane is known to share with its earlier version that had
    // `stamp`, from the changes it remembers; -1 when it cannot tell.
    int SameLinesAs(std::uint64_t stamp) const;

    // What a person types: physical lines first .. last (inclusive) are replaced by newLines.
    // Marks nothing dirty, since the view already shows it, unless a new line holds CR LF and so
    // splits in two.
    void ReplaceLines(int first, int last, const std::vector<std::string>& newLines);

    // The first `keep` physical lines stay, the rest become `tail`, exactly as given (lines that
    // hold no CR LF); the view shows the pane again from line `keep`. Restores a saved or earlier
    // pane, so the result must not be empty.
    void ReplaceTail(int keep, const std::vector<std::string>& tail);
    // The same for undo, which knows the lines it restores to be those the pane held under
    // `stamp`: the pane takes that stamp back, so that a view can show them again as it kept them.
    void RestoreTail(int keep, const std::vector<std::string>& tail, std::uint64_t stamp);

    // Index of the first physical line changed by the program since the view last looked,
    // or -1 when nothing changed. The view calls TakeDirty() once it shows the text again.
    int FirstDirtyLine() const { return dirty_; }
    void TakeDirty() { dirty_ = -1; }

private:
    void MarkDirty(int line);
    void Resplit(int line); // splits physical line `line` again where it holds CR LF
    // The lines to change, all those before `line` to stay as they are.
    std::vector<std::string>& ChangeFrom(int line);

    Stamped<std::vector<std::string>> lines_; // never empty
    RecentChanges<int, 8> changes_; // the first line each change could reach
    int dirty_ = 0;
};

} // namespace puzzle
