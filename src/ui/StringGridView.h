// A view of one string grid: paints the cells of its model, hands mouse releases on to whoever
// handles them and, when the grid is editable, lets the user type into a cell.
//
// It repaints only the cells whose text changed since it last looked, so that a click on a large
// logic grid costs little more than the cells it decided.
#pragma once

#include "forms/StringGrid.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QPainter;

namespace ui {

class StringGridView : public QWidget {
    Q_OBJECT
public:
    enum class Style { Plain, LogicGrid };

    StringGridView(puzzle::StringGrid& model, Style style, QWidget* parent = nullptr);

    puzzle::StringGrid& model() { return model_; }

    // Cell size in pixels without the one-pixel grid line; 0 takes the model's default size.
    void setCellSize(int width, int height);
    // Smallest cell size the view shows, whatever the model says.
    void setMinimumCellSize(int width, int height);
    // Column 0 width when it differs from the others (0: like the others).
    void setFirstColumnWidth(int width);
    // Font pixel size for cell texts (the model's FontSize, in points, wins when set).
    void setTextPixelSize(int pixels);
    // Texts too long for their cells end in "…" (they show in full in a tooltip either way).
    void setElideLongTexts(bool elide) { elide_ = elide; update(); }
    // A grid that is not typed into is played from the keyboard: a cell cursor shown while the
    // grid has focus, the arrow keys (and Home, End) move it over the cells past the fixed ones,
    // Space and Enter release the left button on it, the menu key the right one, with the
    // modifiers held, as the mouse does.
    void setKeyboardPlay(bool on) { keyboardPlay_ = on; }
    QPoint current() const { return {current_col_, current_row_}; }
    // No cell text is drawn smaller than this, whatever the model's FontSize says (0: no floor).
    void setMinimumTextPixelSize(int pixels);

    // Paints cell (col, row) as the view paints it, into target (of the cell's size) on p.
    void paintCellAt(QPainter& p, int col, int row, const QRect& target);

    // What the tooltip of a cell says when its text is not cut short; an empty text shows none.
    void setCellToolTip(std::function<QString(int col, int row)> text) { cellToolTip_ = std::move(text); }
    // The cell under the pointer, (-1, -1) when it is on none; hovered() tells each change.
    QPoint pointerCell() const { return pointer_; }

    // Cell under a point of the widget; (-1, -1) for no cell.
    QPoint cellAt(QPoint pos) const;
    QRect cellRect(int col, int row) const;

    // Hidden whatever the model says, while another view shows its texts.
    void setWithheld(bool withheld) {
        withheld_ = withheld;
        refresh();
    }

    // Shows the model again: counts, sizes and every changed text.
    void refresh();

    // Marks laid over single cells, apart from their texts: a tint over the background, an
    // outline along the cell's edge, or a number (a badge) in its top corner, in a colour of the
    // caller's. A cell holds one of each.
    enum class HighlightKind { Tint, Outline, Badge };
    struct Highlight {
        int col = 0;
        int row = 0;
        HighlightKind kind = HighlightKind::Tint;
        QColor color;
        int number = 0; // what a badge shows
        bool operator==(const Highlight&) const = default;
    };
    // Replaces every highlight; an empty list clears them. Only cells whose marks changed are
    // painted again.
    void setHighlights(const std::vector<Highlight>& highlights);
    const std::vector<Highlight>& highlights() const { return highlights_; }

signals:
    // A mouse button was released; col and row are the cell under the mouse, -1 -1 for none.
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row);
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The user typed text into a cell and confirmed it (the model already holds it).
    void edited(int col, int row);
    // A key moved the cell cursor to (col, row).
    void currentMoved(int col, int row);
    // The pointer moved onto cell (col, row), or off every cell (-1, -1).
    void hovered(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    QSize sizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int colWidth(int col) const;
    int rowHeight() const;
    int colLeft(int col) const;
    // The nearest column and row to a coordinate of the widget.
    int colAtX(int x) const;
    int rowAtY(int y) const;
    bool editable() const { return model_.Editing && model_.Enabled; }
    void openEditor(const QString& startText, bool selectAll);
    void commitEditor();
    void closeEditor();
    void setCurrent(int col, int row);
    enum class Move { Left, Right, Up, Down, Next, Previous };
    void moveCurrent(Move move);
    // The keys of a grid played from the keyboard; false for a key it leaves alone.
    bool playKey(QKeyEvent* event);
    bool showsCursor() const { return hasFocus() && (editable() || keyboardPlay_); }
    QFont cellFont() const;
    // With `rightLine`, also the grid line to the right of the cell.
    void paintCell(QPainter& p, int col, int row, const QRect& target, const QFont& normal, bool rightLine = false);
    // Whether every rectangle of the region is a run of whole cells side by side in one row:
    // then the cells and the lines between them paint all of it.
    bool coversCellRuns(const QRegion& region) const;
    QString fullTextIfCut(int col, int row) const;

    puzzle::StringGrid& model_;
    Style style_;
    int cellWidth_ = 0, cellHeight_ = 0;
    int minWidth_ = 1, minHeight_ = 1;
    int firstColWidth_ = 0;
    int textPixels_ = 13;
    int current_col_ = 0, current_row_ = 0;
    QLineEdit* editor_ = nullptr;
    int editCol_ = -1, editRow_ = -1;
    bool editorTyped_ = false; // opened by typing over the cell, not to change its text
    bool keyboardPlay_ = false;
    bool withheld_ = false;
    std::function<QString(int, int)> cellToolTip_;
    QPoint pointer_{-1, -1};
    void setPointer(QPoint cell);

    // What is painted now.
    int shownCols_ = 0, shownRows_ = 0;
    QSize shownCell_;
    std::vector<std::string> shownTexts_;
    bool shownEnabled_ = true;
    std::uint64_t shownRevision_ = 0;
    std::uint64_t shownCellsStamp_ = 0; // the model's cells that shownTexts_ holds
    int minTextPixels_ = 0;
    bool elide_ = false;

    // Cells of a logic grid look alike by mark: each look is painted once and then copied.
    // A look: a mark of up to two bytes, how the cell is painted and its highlights.
    struct LookKey {
        char text[2] = {};
        quint8 length = 0;
        quint8 flags = 0; // the CellPaint switches, and which of the colours are set
        bool rightLine = false;
        quint64 tint = 0, outline = 0, badge = 0;
        int number = 0;
        bool operator==(const LookKey&) const = default;
        friend size_t qHash(const LookKey& k, size_t seed = 0) noexcept {
            return qHashMulti(seed, k.text[0], k.text[1], k.length, k.flags, k.rightLine, k.tint, k.outline, k.badge, k.number);
        }
    };
    QHash<LookKey, QPixmap> looks_;
    QSize looksCell_;
    QFont looksFont_;

    struct CellMarks {
        QColor tint, outline, badge;
        int number = 0;
        bool operator==(const CellMarks&) const = default;
    };
    std::vector<Highlight> highlights_;
    std::vector<CellMarks> marksAt_; // [col * rows + row]; empty: none
    QSize marksCount_;               // the columns and rows they were set for
    std::vector<int> slotOf_;        // [row * cols + col]: setHighlights' scratch, -1 outside it
};

} // namespace ui
