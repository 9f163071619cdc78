// A window's status line: plain text, wrapped onto more lines where it is long.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// Draws as a word-wrapped plain-text QLabel does, but a new text repaints only where the old or
// the new one stands, and asks for a new layout only when it needs another height: a status line
// changes on nearly every click, and a label's whole repaint and relayout cost more than the rest
// of a click's painting.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    // With room for `lines` lines of text even when it says less.
    StatusLine(QWidget* parent, int lines);

    void setText(const QString& text);
    QString text() const { return text_; }
    bool wordWrap() const { return true; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight;
    // Where `text` is drawn in the current size.
    QRect textRect(const QString& text) const;
    // The line's height for a text of `textHeight` pixels: at least the lines it keeps room for.
    int heightForText(int textHeight) const;

    QString text_;
    QRect textRect_; // where text_ stands, for the repaint of the next text
    int lines_;
    int heightShown_ = -1; // the height the layout was last asked for, at its width
};

} // namespace ui
