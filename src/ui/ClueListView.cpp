#include "ui/ClueListView.h"

#include "ui/Language.h"
#include "ui/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

namespace {

const QColor kRedundantText(0x10, 0x50, 0xF0);

// Paints each item as its number in a column of its own and its sentence wrapped beside it, from
// layouts kept per sentence and width. Qt's own delegate lays out every wrapped sentence again for
// each paint and each layout of the list, and the list lays out all its items after each added
// clue. A pick in the middle of the composition numbers every later clue anew: with the number
// apart, their sentences keep their layouts.
class SentenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The list asks for every item's size at every layout: each row keeps the last it gave.
        const QString shown = index.data(Qt::DisplayRole).toString();
        const int width = TextWidth(option), column = numberColumn(option.font, index);
        const auto row = static_cast<std::size_t>(index.row());
        if (row < sizes_.size() && sizes_[row].width == width && sizes_[row].column == column && sizes_[row].text == shown)
            return sizes_[row].size;
        const Parts parts = Split(shown);
        const QStaticText text = laidOut(parts.sentence, option.font, width - column);
        const QStaticText number = laidOut(parts.number, option.font, -1);
        const double height = std::max(text.size().height(), number.size().height());
        const QSize size(width + 2 * kMargin, static_cast<int>(std::ceil(height)) + 2 * kPadding);
        if (sizes_.size() <= row) sizes_.resize(row + 1);
        sizes_[row] = {shown, width, column, size};
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const Parts parts = Split(item.text);
        item.text.clear(); // the style draws the background, the selection and the focus
        const QWidget* widget = item.widget;
        (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const int column = numberColumn(item.font, index);
        const int left = item.rect.left() + kMargin, top = item.rect.top() + kPadding;
        const QStaticText number = laidOut(parts.number, item.font, -1);
        // The numbers end at the column's edge, as in a numbered list.
        painter->drawStaticText(QPointF(left + column - kGap - number.size().width(), top), number);
        painter->drawStaticText(left + column, top, laidOut(parts.sentence, item.font, TextWidth(option) - column));
        painter->restore();
    }

private:
    static constexpr int kMargin = 3, kPadding = 1, kGap = 4;

    // "12. SENTENCE" as "12." and "SENTENCE"; a text without a number is all sentence.
    struct Parts {
        QString number, sentence;
    };
    static Parts Split(const QString& text) {
        qsizetype digits = 0;
        while (digits < text.size() && text[digits].isDigit()) ++digits;
        if (digits == 0 || !text.mid(digits).startsWith(QLatin1String(". "))) return {QString(), text};
        return {text.left(digits + 1), text.mid(digits + 2)};
    }

    // The sentences wrap at the width the list shows them in.
    static int TextWidth(const QStyleOptionViewItem& option) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const int width = view ? view->viewport()->width() : option.rect.width();
        return std::max(80, width - 2 * kMargin);
    }

    // Room for the widest number the list holds: its digits at the widest digit's width.
    int numberColumn(const QFont& font, const QModelIndex& index) const {
        forFont(font);
        if (digitWidth_ < 0) {
            const QFontMetrics metrics(font);
            digitWidth_ = 0;
            for (char d = '0'; d <= '9'; ++d) digitWidth_ = std::max(digitWidth_, metrics.horizontalAdvance(QLatin1Char(d)));
            pointWidth_ = metrics.horizontalAdvance(QLatin1Char('.'));
        }
        const int rows = index.model() ? index.model()->rowCount(index.parent()) : 1;
        const int digits = static_cast<int>(QString::number(std::max(1, rows)).size());
        return digits * digitWidth_ + pointWidth_ + kGap;
    }

    // A layout of `text` wrapped at `width`; at -1, one line. A copy (it shares the kept one):
    // the next call may grow or clear the hash that keeps it.
    QStaticText laidOut(const QString& text, const QFont& font, int width) const {
        forFont(font);
        if (laidOut_.size() > 4096) laidOut_.clear();
        const QString key = QString::number(width) + QLatin1Char(' ') + text;
        auto found = laidOut_.find(key);
        if (found == laidOut_.end()) {
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            laid.setTextWidth(width);
            laid.prepare(QTransform(), font);
            found = laidOut_.insert(key, laid);
        }
        return *found;
    }

    // What was measured holds for one font.
    void forFont(const QFont& font) const {
        if (font == font_) return;
        laidOut_.clear();
        sizes_.clear();
        digitWidth_ = -1;
        font_ = font;
    }

    mutable QFont font_;
    mutable QHash<QString, QStaticText> laidOut_;
    struct RowSize {
        QString text;
        int width = 0, column = 0;
        QSize size;
    };
    mutable std::vector<RowSize> sizes_; // by row
    mutable int digitWidth_ = -1, pointWidth_ = 0;
};

} // namespace

ClueListView::ClueListView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Clues"));
    setWordWrap(true);
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new SentenceDelegate(this));
    SetTexts(this, [this] { setToolTip(tr("Vsi pogoji sestavljanja; dvojni klik spremeni izbrani odnosni pogoj")); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { emit changeRequested(row(item)); });
}

void ClueListView::setClues(const std::vector<QString>& sentences, const std::vector<int>& redundant) {
    if (sentences == sentences_ && redundant == redundant_) return;
    const int chosenBefore = chosen();
    const std::vector<QString> shownSentences = std::exchange(sentences_, sentences);
    const std::vector<int> shownRedundant = std::exchange(redundant_, redundant);
    // The mark's words come in the language of the moment.
    const QString mark = tr("(odveč)"), tip = tr("Odveč: drugi pogoji ga že določajo");
    const bool sameWords = std::exchange(shownMark_, mark) == mark;
    const auto marked = [](const std::vector<int>& numbers, int number) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };
    // Items are changed where their text changed: a pick adds one clue at the end, and a list
    // made anew would lay out and repaint every sentence.
    const int wanted = static_cast<int>(sentences.size());
    const auto changed = [this](int row) { firstChanged_ = firstChanged_ < 0 ? row : std::min(firstChanged_, row); };
    if (count() != wanted) changed(std::min(count(), wanted));
    while (count() > wanted) delete takeItem(count() - 1);
    for (int i = 0; i < wanted; ++i) {
        const int number = i + 1;
        const bool isRedundant = marked(redundant, number);
        // An item that shows the same sentence under the same number and mark stays as it is.
        const auto at = static_cast<std::size_t>(i);
        if (sameWords && i < count() && at < shownSentences.size() && shownSentences[at] == sentences[at] &&
            marked(shownRedundant, number) == isRedundant)
            continue;
        QString text = QStringLiteral("%1. %2").arg(number).arg(sentences[at]);
        if (isRedundant) text += QStringLiteral(" ") + mark;
        QListWidgetItem* it = i < count() ? item(i) : new QListWidgetItem(this);
        if (it->text() != text) {
            it->setText(text);
            changed(i);
        }
        const QVariant foreground = isRedundant ? QVariant(QBrush(kRedundantText)) : QVariant();
        if (it->data(Qt::ForegroundRole) != foreground) {
            it->setData(Qt::ForegroundRole, foreground);
            changed(i);
        }
        const QString itemTip = isRedundant ? tip : QString();
        if (it->toolTip() != itemTip) it->setToolTip(itemTip);
    }
    if (chosenBefore >= count()) setCurrentRow(-1); // its clue is gone: nothing is chosen
    else if (chosenBefore >= 0 && currentRow() != chosenBefore) setCurrentRow(chosenBefore);
}

void ClueListView::doItemsLayout() {
    // Qt lays out every item and repaints the whole list; after setClues only the items from the
    // first changed one down can have moved or changed, and those alone are repainted. A layout
    // that scrolls the list, or one for any other reason (a resize, a new font), repaints it whole.
    const int first = std::exchange(firstChanged_, -1);
    QWidget* port = viewport();
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // A number of more (or fewer) digits widens (or narrows) the numbers' column of every clue.
    const int digits = static_cast<int>(QString::number(count()).size());
    const bool columnMoved = std::exchange(digitsLaidOut_, digits) != digits;
    if (first < 0 || columnMoved || !port->updatesEnabled()) {
        QListWidget::doItemsLayout();
        bottomLaidOut_ = lastBottom();
        return;
    }
    port->setAttribute(Qt::WA_UpdatesDisabled, true); // setUpdatesEnabled(true) would repaint it all
    QListWidget::doItemsLayout();
    port->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (scrolled != QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())) {
        port->update();
        bottomLaidOut_ = lastBottom();
        return;
    }
    // From the first changed clue (or the end of the last one, when clues went) down to where
    // the last clue ends now or ended before.
    const int from = first < count() ? std::max(0, visualItemRect(item(first)).top()) : lastBottom();
    const int before = bottomLaidOut_;
    bottomLaidOut_ = lastBottom();
    const int to = std::min(port->height(), std::max(before, bottomLaidOut_));
    if (to > from) port->update(QRect(0, from, port->width(), to - from));
}

int ClueListView::lastBottom() const {
    return count() > 0 ? visualItemRect(item(count() - 1)).bottom() + 1 : 0;
}

} // namespace ui
