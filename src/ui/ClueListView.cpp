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
    clear();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(number).arg(sentences[i]), this);
        if (std::find(redundant.begin(), redundant.end(), number) != redundant.end()) {
            item->setForeground(kRedundantText);
            item->setText(item->text() + QStringLiteral(" ") + tr("(odveč)"));
            item->setToolTip(tr("Odveč: drugi pogoji ga že določajo"));
        }
    }
    if (chosenBefore >= 0 && chosenBefore < count()) setCurrentRow(chosenBefore);
}

} // namespace ui
