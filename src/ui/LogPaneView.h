// A view of a log pane: an editable text box without word wrap whose lines are the pane's
// physical lines. What the program writes is shown line by line from the first changed line on;
// what a person types goes back into the pane as part of its text.
#pragma once

#include "forms/LogPane.h"

#include <QMetaMethod>
#include <QPlainTextEdit>

#include <cstdint>
#include <vector>

namespace ui {

class LogPaneView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogPaneView(puzzle::LogPane& model, QWidget* parent = nullptr);
    ~LogPaneView() override;

    puzzle::LogPane& model() { return model_; }

    // Shows the lines the program changed since the last look.
    void refresh();

signals:
    // A left click (not a drag that selects text) on line `line` of the pane.
    void lineClicked(int line);
    // A person changed the text.
    void typed();

protected:
    // Typing can make the pane split a line (the bytes CR and LF typed next to each other); the
    // pane is then shown again at once, before the next key.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    // The text box's control asks for a repaint: passed on to the text box, unless refresh holds it.
    void repaintRequested(const QRectF& rect);

private:
    void takeTyping(int position, int removed, int added);
    void showSplitLines();
    QTextDocument* newDocument();
    // What the viewport shows before a change: the top line and where it stands, the sideways
    // scroll, the widest line in sight.
    struct Sight {
        const QTextDocument* document = nullptr;
        int topBlock = 0, value = 0;
        qreal top = 0, x = 0, widest = 0;
    };
    Sight sight() const;
    // After a change from line `from` whose repaints were held: moves what was in sight as far
    // as the text moved, only the part that holds text.
    void moveShown(const Sight& before, int from);
    // The widest of the lines from `from` on that stand in sight, in pixels.
    qreal widestShown(int from) const;
    // Where text of that width ends in the viewport, with room for the cursor.
    int textRight(qreal widest) const;
    // Keeps `document`, which holds the pane's lines of `stamp`, for an undo that brings them back.
    void keep(QTextDocument* document, std::uint64_t stamp);

    puzzle::LogPane& model_;
    bool showing_ = false;
    // The text box's own answer to its control's repaint requests, which refresh holds back;
    // invalid where they could not be taken over (they then go to it straight).
    QMetaMethod textBoxRepaint_;
    bool holdingRepaints_ = false;
    // A new start empties a pane of thousands of lines, and undoing it brings them back: the
    // documents of the last few such panes are kept, each with the pane's stamp for its lines.
    struct Kept {
        std::uint64_t stamp;
        QTextDocument* document;
    };
    QObject documents_; // owns every document, so that the text box deletes none when another is set
    std::vector<Kept> kept_; // the newest last
    std::uint64_t shownStamp_ = 0; // the stamp of the lines the shown document holds
};

} // namespace ui
