// Small views of plain controls: a single-line edit bound to an EditBox, an item delegate that
// keeps the sizes it measured and the pictures it painted, a push button that is painted up with
// what its click changed, and a scroll bar that is repainted only when it looks different.
#pragma once

#include "forms/Controls.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ui {

class EditView : public QLineEdit {
    Q_OBJECT
public:
    EditView(puzzle::EditBox& model, QWidget* parent);
    // Shows the model's text and colour.
    void refresh();
    const puzzle::EditBox& model() const { return model_; }

private:
    puzzle::EditBox& model_;
    // What the box shows: the model's text and colour at the last refresh, or as typed.
    bool shown_ = false;
    std::string shownText_;
    std::uint32_t shownColor_ = 0;
};

// The style's item delegate, keeping each item's size and picture for all they were made from
// (the text, the width it wraps at, the font, the check box, the item's state): a list of
// word-wrapped sentences is laid out again whenever it is shown or its width changes (its scroll
// bar comes or goes), and the style measures, lays out and draws every sentence anew for each
// paint (the solver's list, shown again by an undo of "zacni").
class KeepingItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Key {
        QString text;
        QSize rect;
        int features, alignment, elide;
        // For pictures only (0 for sizes): the state, the tick, the palette, the pixel ratio, and
        // where the item stands (the style places its gradients by the item's rectangle).
        int state = 0, check = 0;
        qint64 palette = 0;
        qreal ratio = 0;
        QPoint at{};
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.text, k.rect.width(), k.rect.height(), k.features, k.alignment, k.elide, k.state,
                              k.check, k.palette, k.at.x(), k.at.y());
        }
    };
    // Whether what is kept can stand for the item: not for an icon (which the key does not tell
    // apart) or a size the item gives itself.
    static bool Keepable(const QStyleOptionViewItem& o, const QModelIndex& index);
    // What is kept holds for the font and style it was made in.
    void forFontAndStyle(const QStyleOptionViewItem& o) const;
    mutable QFont font_;
    mutable const QStyle* style_ = nullptr;
    mutable QHash<Key, QSize> sizes_;
    mutable QHash<Key, QImage> pictures_; // those of the items in sight, mostly
};

// A push button that is painted up again together with what its click changed. Qt's button
// repaints itself at once when it is released, before its action runs; under X that is a flush
// of the window of its own before the one that shows the action. A checkable or repeating
// button is Qt's own.
class ActionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A scroll bar repainted only when what it shows changes: its handle, the ends it stands at, its
// size and state. Qt's repaints it for every change of value or range; a log pane of a thousand
// lines grows by a line on every click, which moves the handle by less than a pixel.
class QuietScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

    // While one lives, the changes are looked at once, when the last one ends: a range and then a
    // value set one after the other move the handle away and back. For any other bar it does nothing.
    class Hold {
    public:
        explicit Hold(QScrollBar* bar);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        QuietScrollBar* bar_;
    };

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect rect, handle;
        bool atStart = false, atEnd = false;
        int state = 0, active = 0;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    Look painted_; // as it was last painted
    int held_ = 0;
    bool changedWhileHeld_ = false;
};

} // namespace ui
