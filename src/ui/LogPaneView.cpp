#include "ui/LogPaneView.h"

#include "ui/Cp1250.h"

#include <QByteArrayView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui {

LogPaneView::LogPaneView(puzzle::LogPane& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(12);
    setFont(font);
    document()->setUndoRedoEnabled(false);
    for (QObject* child : children())
        if (QByteArrayView(child->metaObject()->className()) == "QPlainTextEditControl") textControl_ = child;
    connect(document(), &QTextDocument::contentsChange, this, &LogPaneView::takeTyping);
    refresh();
}

void LogPaneView::refresh() {
    const int first = model_.FirstDirtyLine();
    if (first < 0) return;
    const auto& lines = model_.Lines();
    showing_ = true;
    QTextCursor cursor(document());
    const int blocks = document()->blockCount();
    const int from = std::min(first, blocks - 1);
    cursor.setPosition(document()->findBlockByNumber(from).position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // Undoing a restart puts back a pane of thousands of lines: the text is made in one piece.
    qsizetype length = 0;
    for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
        length += static_cast<qsizetype>(lines[i].size()) + 1;
    QString text;
    text.reserve(length);
    for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i) {
        if (i > static_cast<std::size_t>(from)) text += QChar('\n');
        text += ToDisplay(lines[i]);
    }
    // Qt repaints the whole pane for every change of its text, which costs more than the rest of
    // a click; what the program writes repaints only the lines from the first one it changed (and
    // those that a scroll brings into sight).
    const bool quiet = textControl_ && disconnect(textControl_, SIGNAL(updateRequest(QRectF)), this, SLOT(_q_repaintContents(QRectF)));
    cursor.insertText(text);
    if (quiet) connect(textControl_, SIGNAL(updateRequest(QRectF)), this, SLOT(_q_repaintContents(QRectF)));
    showing_ = false;
    model_.TakeDirty();
    if (from > 0) {
        // Keep the newest line in sight, as the pane grows at its end.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
    if (quiet) {
        const QRectF changed = blockBoundingGeometry(document()->findBlockByNumber(from)).translated(contentOffset());
        const int top = std::max(0, static_cast<int>(changed.top()));
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
    }
}

bool LogPaneView::event(QEvent* event) {
    // The pane keeps no undo of its own: Ctrl+Z and Ctrl+Shift+Z reach the window's edit menu
    // also after a click into the pane.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void LogPaneView::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    showSplitLines();
}

void LogPaneView::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()) return;
    const QTextCursor at = cursorForPosition(event->position().toPoint());
    const int line = at.blockNumber();
    if (line >= 0 && line < static_cast<int>(model_.Lines().size())) emit lineClicked(line);
}

void LogPaneView::inputMethodEvent(QInputMethodEvent* event) {
    QPlainTextEdit::inputMethodEvent(event);
    showSplitLines();
}

void LogPaneView::insertFromMimeData(const QMimeData* source) {
    QPlainTextEdit::insertFromMimeData(source);
    showSplitLines();
}

void LogPaneView::showSplitLines() {
    if (model_.FirstDirtyLine() < 0) return;
    // Where the cursor stands in the pane's text: each shown character is one byte, each line
    // break between blocks two.
    const QTextCursor before = textCursor();
    std::size_t offset = static_cast<std::size_t>(before.position() + before.blockNumber());
    refresh();
    int position = 0;
    for (const std::string& line : model_.Lines()) {
        if (offset <= line.size() + 1) { // within the line, or between its CR and LF
            position += static_cast<int>(std::min(offset, line.size()));
            break;
        }
        offset -= line.size() + 2;
        position += static_cast<int>(line.size()) + 1;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void LogPaneView::takeTyping(int position, int removed, int added) {
    if (showing_) return;
    const auto& lines = model_.Lines();
    const QTextBlock block = document()->findBlock(position);
    const int first = std::max(0, block.blockNumber());
    // Walk the old lines from the change on to find the last one it touched; a removed line break
    // counts one character.
    const int size = static_cast<int>(lines.size());
    const int offset = position - block.position();
    int last = first;
    int remaining = removed;
    int room = (first < size ? static_cast<int>(lines[first].size()) : 0) - offset;
    while (remaining > room && last + 1 < size) {
        remaining -= room + 1;
        ++last;
        room = static_cast<int>(lines[last].size());
    }
    const int lastNew = document()->findBlock(position + added).blockNumber();
    std::vector<std::string> replaced;
    QTextBlock b = document()->findBlockByNumber(first);
    for (int n = first; n <= std::max(first, lastNew) && b.isValid(); ++n, b = b.next())
        replaced.push_back(FromDisplay(b.text()));
    model_.ReplaceLines(first, last, replaced);
    // The pane must now hold exactly the shown lines; mend any disagreement from the text box.
    if (static_cast<int>(model_.Lines().size()) != document()->blockCount()) {
        std::vector<std::string> all;
        for (QTextBlock t = document()->begin(); t.isValid(); t = t.next()) all.push_back(FromDisplay(t.text()));
        model_.ReplaceLines(0, static_cast<int>(model_.Lines().size()) - 1, all);
    }
    emit typed();
}

} // namespace ui
