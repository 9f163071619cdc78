#include "ui/ClueListView.h"

#include "ui/Language.h"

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

namespace ui {

namespace {

const QColor kRedundantText(0x10, 0x50, 0xF0);

// Paints each sentence from a layout kept per sentence and width. Qt's own delegate lays out every
// wrapped sentence again for each paint and each layout of the list, and the list lays out all its
// items after each added clue: with a long composition that cost more than the pick itself.
class SentenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int width = TextWidth(option);
        const QStaticText& text = laidOut(index.data(Qt::DisplayRole).toString(), option.font, width);
        return {width + 2 * kMargin, static_cast<int>(std::ceil(text.size().height())) + 2 * kPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString sentence = item.text;
        item.text.clear(); // the style draws the background, the selection and the focus
        const QWidget* widget = item.widget;
        (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(item.rect.left() + kMargin, item.rect.top() + kPadding, laidOut(sentence, item.font, TextWidth(option)));
        painter->restore();
    }

private:
    static constexpr int kMargin = 3, kPadding = 1;

    // The sentences wrap at the width the list shows them in.
    static int TextWidth(const QStyleOptionViewItem& option) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        const int width = view ? view->viewport()->width() : option.rect.width();
        return std::max(40, width - 2 * kMargin);
    }

    const QStaticText& laidOut(const QString& sentence, const QFont& font, int width) const {
        if (font != font_ || laidOut_.size() > 4096) {
            laidOut_.clear();
            font_ = font;
        }
        const QString key = QString::number(width) + QLatin1Char(' ') + sentence;
        auto found = laidOut_.find(key);
        if (found == laidOut_.end()) {
            QStaticText text(sentence);
            text.setTextFormat(Qt::PlainText);
            text.setTextWidth(width);
            text.prepare(QTransform(), font);
            found = laidOut_.insert(key, text);
        }
        return *found;
    }

    mutable QFont font_;
    mutable QHash<QString, QStaticText> laidOut_;
};

} // namespace

ClueListView::ClueListView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Clues"));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new SentenceDelegate(this));
    SetTexts(this, [this] { setToolTip(tr("Vsi pogoji sestavljanja; dvojni klik spremeni izbrani odnosni pogoj")); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { emit changeRequested(row(item)); });
}

void ClueListView::setClues(const std::vector<QString>& sentences, const std::vector<int>& redundant) {
    if (sentences == sentences_ && redundant == redundant_) return;
    const int chosenBefore = chosen();
    sentences_ = sentences;
    redundant_ = redundant;
    // Items are changed where their text changed: a pick adds one clue at the end, and a list
    // made anew would lay out and repaint every sentence.
    const int wanted = static_cast<int>(sentences.size());
    const auto changed = [this](int row) { firstChanged_ = firstChanged_ < 0 ? row : std::min(firstChanged_, row); };
    if (count() != wanted) changed(std::min(count(), wanted));
    while (count() > wanted) delete takeItem(count() - 1);
    for (int i = 0; i < wanted; ++i) {
        const int number = i + 1;
        const bool isRedundant = std::find(redundant.begin(), redundant.end(), number) != redundant.end();
        QString text = QStringLiteral("%1. %2").arg(number).arg(sentences[static_cast<std::size_t>(i)]);
        if (isRedundant) text += QStringLiteral(" ") + tr("(odveč)");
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
        const QString tip = isRedundant ? tr("Odveč: drugi pogoji ga že določajo") : QString();
        if (it->toolTip() != tip) it->setToolTip(tip);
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
    if (first < 0 || !port->updatesEnabled()) {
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
