#include "ui/ComposerWindow.h"

#include "ui/App.h"
#include "ui/LogPaneView.h"
#include "ui/StatusTexts.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ui {

namespace {

// Where a second solution differs from the hidden one, and the clues that the others imply.
const QColor kDiffering(0xB0, 0x30, 0xE0, 110);
const QColor kRedundant(0x10, 0x50, 0xF0);

// One entry of the legend: a cell drawn with the highlight, and what it means.
QWidget* LegendKey(QWidget* parent, StringGridView::HighlightKind kind, const QColor& color, const QString& text) {
    auto* key = new QWidget(parent);
    auto* layout = new QHBoxLayout(key);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(4);
    QPixmap cell(16, 14);
    cell.fill(Qt::white);
    QPainter p(&cell);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 15, 13);
    if (kind == StringGridView::HighlightKind::Tint) {
        p.fillRect(1, 1, 14, 12, color);
    } else {
        p.setPen(QPen(color, 2));
        p.drawRect(QRectF(2, 2, 12, 10));
    }
    p.end();
    auto* swatch = new QLabel(key);
    swatch->setPixmap(cell);
    layout->addWidget(swatch);
    layout->addWidget(new QLabel(text, key));
    return key;
}

} // namespace

ComposerWindow::ComposerWindow(App& app, puzzle::ComposerForm& form)
    : GridWindow(app, form.Form, form.LogicGridControl(), form.ColumnLabelsControl(), form.RowLabelsControl(),
                 form.ProofControl(), form.PRINT1, form.SAVE1),
      form_(form), check_(app.session().composerCheck()) {
    setObjectName(QStringLiteral("composer"));
    setWindowTitle(tr("sestavljanje"));
    addEdit(form.AttributeCount(), tr("lastnosti"), 40)->setToolTip(tr("Število lastnosti, ki jih je vzel »zacni«"));
    addEdit(form.RecordCount(), tr("zapisi"), 40)->setToolTip(tr("Število zapisov, ki jih je vzel »zacni«"));
    addButton(form.StartCommand(), tr("zacni"), [this] {
        app_.session().ComposerStart();
        showWording([A = form_.AttrCount, R = form_.RecCount, typedA = form_.Mainform->AttrCount,
                     typedR = form_.Mainform->RecCount] { return StatusTexts::started(A, R, typedA, typedR); });
    })->setToolTip(tr("Začne sestavljati uganko iz glavnega okna; Y kaže celice rešitve"));
    addEdit(form.CluesToListControl(), {}, 60)->setToolTip(tr("Število pogojev, ki jih je še treba izpisati"));
    addButton(form.ListCommand(), tr("prik. NE-DA"), [this] {
        form_.List();
        showStatus(StatusTexts::listing(form_));
    })->setToolTip(tr("Pusti v mreži le namige NE in DA ter začne pogoje"));
    addButton(form.NewLineCommand(), tr("nova vrstica"), [&form] { form.NewLine(); })
        ->setToolTip(tr("Začne novo oštevilčeno vrstico pogojev"));
    addButton({"Check", checkCommand_}, tr("preveri"), [this] { app_.session().ComposerCheck(); })
        ->setToolTip(tr("Preveri, ali namigi na mreži določajo eno samo rešitev"));
    addButton({"Suggest", suggest_}, tr("predlagaj"), [this] {
        const SuggestOutcome outcome = RunSuggest(this, form_);
        app_.session().ComposerPicked();
        showStatus(StatusTexts::suggest(outcome, form_));
    })->setToolTip(tr("Dokonča sestavljanje: predlaga namige in jih izbere, dokler ni odločena vsa mreža"));
    panel_->grid()->setToolTip(tr("Klik na odprto celico jo izbere za namig; po »prik. NE-DA« klik na namig "
                                  "ga doda pogoju"));
    memo_->setToolTip(tr("Dokaz: izbrani namigi in vsi njihovi sklepi, nato pogoji"));

    // The exact solver's answer stays in view under its button, in full, with a legend while the
    // grid shows its highlights; the status line below is left to what the last command did (in
    // one bar beside it, each of the two texts cut the other short).
    const int answerWidth = std::max(controls_->sizeHint().width() - 12, 130);
    status_ = new QLabel(controls_);
    status_->setObjectName(QStringLiteral("checkStatus"));
    status_->setWordWrap(true);
    status_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(status_);
    legend_ = new QWidget(controls_);
    legend_->setObjectName(QStringLiteral("checkLegend"));
    auto* legendLayout = new QVBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    differingKey_ = LegendKey(legend_, StringGridView::HighlightKind::Tint, kDiffering, tr("drugačno v drugi rešitvi"));
    redundantKey_ = LegendKey(legend_, StringGridView::HighlightKind::Outline, kRedundant,
                              tr("odvečen namig (druge ga že določajo)"));
    for (QLabel* text : legend_->findChildren<QLabel*>()) text->setWordWrap(true);
    legendLayout->addWidget(differingKey_);
    legendLayout->addWidget(redundantKey_);
    legend_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(legend_);
    addZoom();
    legend_->hide();

    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        const puzzle::ReleaseFeedback feedback = app_.session().ComposerRelease(button, shift, col, row);
        showWording([feedback, place = StatusTexts::place(form_, col, row)] {
            return StatusTexts::composerRelease(feedback, place);
        });
    });
    pointFromOwnPane();
    refresh();
}

std::vector<puzzle::NamedCell> ComposerWindow::cellsOfLine(const std::string& line) const {
    return puzzle::CellsOfLine(line, form_.LogicGrid(), form_.ColumnLabels(), form_.RowLabels(), form_.AttrCount,
                               form_.RecCount);
}

QString ComposerWindow::cellName(int col, int row) const {
    return NameByLabels(form_.ColumnLabels(), form_.RowLabels(), col, row, form_.RecCount);
}

void ComposerWindow::refresh() {
    GridWindow::refresh();
    showCheck();
}

void ComposerWindow::showCheck() {
    const puzzle::ComposerCheckState& c = check_;
    QString text;
    if (c.highlighted) {
        const puzzle::CheckResult& r = c.last;
        if (r.solutions == 1 && r.redundant.empty())
            text = tr("preveri: ena sama rešitev, noben namig ni odvečen");
        else if (r.solutions == 1)
            text = tr("preveri: ena sama rešitev; odvečnih namigov (druge jih že določajo): %1")
                       .arg(r.redundant.size());
        else if (r.solutions == 2)
            text = tr("preveri: dve ali več rešitev; označene celice so drugačne v drugi rešitvi");
        else
            text = tr("preveri: namigi nimajo rešitve");
    } else if (c.liveCount == 1) {
        text = tr("namigi na mreži že določajo eno samo rešitev");
    } else if (c.liveCount == 2) {
        text = tr("namigi na mreži dopuščajo še več rešitev");
    } else if (c.liveCount == 0) {
        text = tr("namigi na mreži nimajo rešitve");
    }
    if (status_->text() != text) status_->setText(text);

    // The highlights of the last "preveri", until the next pick.
    if (!c.highlighted && !shownHighlights_) return;
    std::vector<StringGridView::Highlight> marks;
    if (c.highlighted) {
        for (auto [col, row] : c.last.differing)
            marks.push_back({col, row, StringGridView::HighlightKind::Tint, kDiffering});
        for (auto [col, row] : c.last.redundant)
            marks.push_back({col, row, StringGridView::HighlightKind::Outline, kRedundant});
    }
    shownHighlights_ = !marks.empty();
    setHighlightLayer(Layer::Check, std::move(marks));
    differingKey_->setVisible(!c.last.differing.empty());
    redundantKey_->setVisible(!c.last.redundant.empty());
    legend_->setVisible(shownHighlights_);
}

} // namespace ui
