#include "ui/ClueListView.h"

#include "ui/Language.h"
#include <algorithm>

namespace ui {

namespace {

const QColor kRedundantText(0x10, 0x50, 0xF0);

} // namespace

ClueListView::ClueListView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("Clues"));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    while (count() > wanted) delete takeItem(count() - 1);
    for (int i = 0; i < wanted; ++i) {
        const int number = i + 1;
        const bool isRedundant = std::find(redundant.begin(), redundant.end(), number) != redundant.end();
        QString text = QStringLiteral("%1. %2").arg(number).arg(sentences[static_cast<std::size_t>(i)]);
        if (isRedundant) text += QStringLiteral(" ") + tr("(odveč)");
        QListWidgetItem* it = i < count() ? item(i) : new QListWidgetItem(this);
        if (it->text() != text) it->setText(text);
        const QVariant foreground = isRedundant ? QVariant(QBrush(kRedundantText)) : QVariant();
        if (it->data(Qt::ForegroundRole) != foreground) it->setData(Qt::ForegroundRole, foreground);
        const QString tip = isRedundant ? tr("Odveč: drugi pogoji ga že določajo") : QString();
        if (it->toolTip() != tip) it->setToolTip(tip);
    }
    if (chosenBefore >= count()) setCurrentRow(-1); // its clue is gone: nothing is chosen
    else if (chosenBefore >= 0 && currentRow() != chosenBefore) setCurrentRow(chosenBefore);
}

} // namespace ui
