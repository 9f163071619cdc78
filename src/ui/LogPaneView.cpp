#include "ui/LogPaneView.h"

#include "ui/Cp1250.h"
#include "ui/Widgets.h"

#include <QByteArrayView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QPlainTextDocumentLayout>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A change from a line below kKeepBelow that removes at least kKeepFrom lines (a new start) keeps
// the pane's document for an undo.
constexpr int kKeepBelow = 100;
constexpr int kKeepFrom = 300;

} // namespace

LogPaneView::LogPaneView(puzzle::LogPane& model, QWidget* parent) : QPlainTextEdit(parent), model_(model) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new QuietScrollBar(Qt::Horizontal, this));
    setWordWrapMode(QTextOption::NoWrap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(12);
    setFont(font);
    QObject* textControl = nullptr;
    for (QObject* child : children())
        if (QByteArrayView(child->metaObject()->className()) == "QPlainTextEditControl") textControl = child;
    // The control's repaint requests come through here, so that refresh can hold them back without
    // a disconnect and connect by name on every change.
    const int repaint = metaObject()->indexOfSlot("_q_repaintContents(QRectF)");
    if (textControl && repaint >= 0 &&
        disconnect(textControl, SIGNAL(updateRequest(QRectF)), this, SLOT(_q_repaintContents(QRectF)))) {
        textBoxRepaint_ = metaObject()->method(repaint);
        connect(textControl, SIGNAL(updateRequest(QRectF)), this, SLOT(repaintRequested(QRectF)));
    }
    setDocument(newDocument());
    refresh();
}

LogPaneView::~LogPaneView() {
    setDocument(nullptr); // the text box lets go of the document before documents_ deletes it
}

QTextDocument* LogPaneView::newDocument() {
    auto* doc = new QTextDocument(&documents_);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(font());
    doc->setUndoRedoEnabled(false);
    connect(doc, &QTextDocument::contentsChange, this, &LogPaneView::takeTyping);
    return doc;
}

void LogPaneView::keep(QTextDocument* document, std::uint64_t stamp) {
    kept_.push_back({stamp, document});
    if (kept_.size() > 4) {
        delete kept_.front().document;
        kept_.erase(kept_.begin());
    }
}

void LogPaneView::refresh() {
    const int first = model_.FirstDirtyLine();
    if (first < 0) return;
    // The text's new size sets the bar's range, then the bar is moved to the end: it is looked at
    // once, when both are done.
    const QuietScrollBar::Hold holdVertical(verticalScrollBar()), holdHorizontal(horizontalScrollBar());
    const auto& lines = model_.Lines();
    const std::uint64_t stamp = model_.LinesStamp();
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [stamp](const Kept& k) { return k.stamp == stamp; });
    if (kept != kept_.end()) {
        // Undo gave back lines that a kept document holds: it is shown again as it was.
        QTextDocument* doc = kept->document;
        kept_.erase(kept);
        keep(document(), shownStamp_);
        // A text box in sight works out how far a scroll moves its text by laying out every line
        // between the old top and the new one, here the whole pane: with its updates held it
        // only takes the new top, and everything in sight is repainted anyway.
        QWidget* port = viewport();
        const bool hold = port->updatesEnabled() && port->isVisible();
        if (hold) port->setAttribute(Qt::WA_UpdatesDisabled, true);
        setDocument(doc);
        shownStamp_ = stamp;
        model_.TakeDirty();
        if (first > 0) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        if (hold) {
            port->setAttribute(Qt::WA_UpdatesDisabled, false);
            port->update();
        }
        return;
    }
    int from = std::min(first, document()->blockCount() - 1);
    const bool toEnd = from > 0;
    if (from < kKeepBelow && document()->blockCount() - from >= kKeepFrom) {
        // Most of a long pane goes: its document is kept, the pane is written into a new one.
        keep(document(), shownStamp_);
        setDocument(newDocument());
        from = 0;
    }
    showing_ = true;
    QTextCursor cursor(document());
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
    const bool quiet = textBoxRepaint_.isValid();
    holdingRepaints_ = quiet;
    const int blocksBefore = document()->blockCount();
    const qreal widthBefore = quiet ? widestShown(from) : 0;
    // Qt scrolls the whole viewport when the text moves (the pane grown and scrolled to its end,
    // or shrunk and scrolled back), most of it empty right of the text: with its repaints held,
    // only the part that holds text is moved afterwards.
    QWidget* port = viewport();
    const bool hold = quiet && port->updatesEnabled() && port->isVisible();
    const Sight before = hold ? sight() : Sight{};
    if (hold) port->setAttribute(Qt::WA_UpdatesDisabled, true); // setUpdatesEnabled(true) repaints it all
    cursor.insertText(text);
    if (toEnd) verticalScrollBar()->setValue(verticalScrollBar()->maximum()); // the newest line in sight
    if (hold) port->setAttribute(Qt::WA_UpdatesDisabled, false);
    holdingRepaints_ = false;
    showing_ = false;
    model_.TakeDirty();
    shownStamp_ = stamp;
    if (!quiet) return;
    if (hold) moveShown(before, from);
    // From the first changed line to the last one, as wide as the widest line written or
    // replaced that is or was in sight; down to the bottom where lines went.
    const QRectF changed = blockBoundingGeometry(document()->findBlockByNumber(from)).translated(contentOffset());
    const int top = std::max(0, static_cast<int>(changed.top()));
    int bottom = port->height();
    if (document()->blockCount() >= blocksBefore) {
        const QRectF last = blockBoundingGeometry(document()->lastBlock()).translated(contentOffset());
        bottom = std::min(bottom, static_cast<int>(last.bottom()) + 2);
    }
    const int right = textRight(std::max(widthBefore, widestShown(from)));
    if (bottom > top && right > 0) port->update(QRect(0, top, right, bottom - top));
}

LogPaneView::Sight LogPaneView::sight() const {
    Sight s;
    s.document = document();
    s.topBlock = firstVisibleBlock().blockNumber();
    s.top = blockBoundingGeometry(firstVisibleBlock()).translated(contentOffset()).top();
    s.x = contentOffset().x();
    s.value = verticalScrollBar()->value();
    s.widest = widestShown(0);
    return s;
}

void LogPaneView::moveShown(const Sight& before, int from) {
    // The line that was on top, if the change left it (it lies before the first changed line),
    // tells how far the text moved; what was in sight moves with it.
    QWidget* port = viewport();
    const bool sameDocument = before.document == document();
    const bool sideways = contentOffset().x() != before.x;
    if (sameDocument && !sideways && verticalScrollBar()->value() == before.value) return; // nothing moved
    if (!sameDocument || sideways) {
        port->update();
        return;
    }
    // Where everything in sight is new, it is repainted as far right as text stood or stands.
    const auto renew = [&] { port->update(QRect(0, 0, textRight(std::max(before.widest, widestShown(0))), port->height())); };
    if (before.topBlock >= from) return renew();
    const QTextBlock top = document()->findBlockByNumber(before.topBlock);
    if (std::abs(firstVisibleBlock().blockNumber() - before.topBlock) > port->height() / std::max(1, fontMetrics().lineSpacing()) + 1)
        return renew(); // farther than a screenful
    const qreal moved = blockBoundingGeometry(top).translated(contentOffset()).top() - before.top;
    const int dy = qRound(moved);
    if (dy != moved || std::abs(dy) >= port->height()) return renew();
    if (dy != 0) port->scroll(0, dy, QRect(0, 0, textRight(before.widest), port->height())); // the text that was in sight
}

qreal LogPaneView::widestShown(int from) const {
    // Right of the widest line in sight the pane is empty. The lines are laid out here as their
    // paint would lay them out anyway.
    QTextBlock block = firstVisibleBlock();
    if (from > block.blockNumber() + viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1) return 0; // below sight
    if (block.blockNumber() < from) block = document()->findBlockByNumber(from);
    qreal y = blockBoundingGeometry(block).translated(contentOffset()).top(), widest = 0;
    for (; block.isValid() && y < viewport()->height(); block = block.next()) {
        y += blockBoundingRect(block).height();
        widest = std::max(widest, block.layout()->maximumWidth());
    }
    return widest;
}

int LogPaneView::textRight(qreal widest) const {
    return std::min(viewport()->width(), static_cast<int>(contentOffset().x() + document()->documentMargin() + widest) +
                                             2 * fontMetrics().averageCharWidth());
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

void LogPaneView::repaintRequested(const QRectF& rect) {
    if (!holdingRepaints_) textBoxRepaint_.invoke(this, Qt::DirectConnection, Q_ARG(QRectF, rect));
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
    shownStamp_ = model_.LinesStamp();
    emit typed();
}

} // namespace ui
