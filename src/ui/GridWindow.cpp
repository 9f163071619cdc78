#include "ui/GridWindow.h"

#include "forms/Layout.h"
#include "ui/App.h"
#include "ui/Cp1250.h"
#include "ui/Document.h"
#include "ui/GridPainter.h"
#include "ui/LogPaneView.h"
#include "ui/StatusLine.h"
#include "ui/StatusTexts.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>

namespace ui {

namespace {

// The mouse button and modifiers of a Qt event as the handlers see them.
bool ToHandlerButton(Qt::MouseButton button, puzzle::MouseButton& out) {
    switch (button) {
    case Qt::LeftButton: out = puzzle::MouseButton::Left; return true;
    case Qt::RightButton: out = puzzle::MouseButton::Right; return true;
    case Qt::MiddleButton: out = puzzle::MouseButton::Middle; return true;
    default: return false;
    }
}

// Where the choice of the headers' codes is remembered.
QSettings ViewSettings() { return QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")); }
const char* const kHeaderCodesKey = "grid/headerCodes";

puzzle::ShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
    puzzle::ShiftState shift;
    shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
    shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    shift.Alt = modifiers.testFlag(Qt::AltModifier);
    return shift;
}

// A column of controls that scrolls when the window is too low for it, as wide as they are.
class ControlsArea : public QScrollArea {
public:
    explicit ControlsArea(QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("controlsArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
    QSize minimumSizeHint() const override { return {sizeHint().width(), 60}; }
};

} // namespace

GridWindow::GridWindow(App& app, puzzle::FormState& state, puzzle::Named<puzzle::StringGrid> grid,
                       puzzle::Named<puzzle::StringGrid> labels1, puzzle::Named<puzzle::StringGrid> labels2,
                       puzzle::Named<puzzle::LogPane> memo, puzzle::Command& print, puzzle::Command& save)
    : app_(app), state_(state) {
    setFont(FormFont());
    QAction* printAction = menuBar()->addAction(QString());
    printAction->setObjectName(QStringLiteral("PRINT1"));
    QAction* saveAction = menuBar()->addAction(QString());
    saveAction->setObjectName(QStringLiteral("SAVE1")); // carries no command
    actions_ = {{printAction, &print}, {saveAction, &save}};
    // It saves nothing, as designed; the status line says where saving is.
    connect(saveAction, &QAction::triggered, this, [this] {
        showWording([] {
            return tr("SAVE ne shrani ničesar: delo shrani »Shrani« v meniju »Datoteka« glavnega okna (Ctrl+S), "
                      "dokaz reševanja gumb »shrani« okna reševanja");
        });
    });
    connect(printAction, &QAction::triggered, this, [this] { app_.run(this, [this] { app_.print(centralWidget()); }); });
    QMenu* view = menuBar()->addMenu(QString());
    headerCodes_ = view->addAction(QString());
    headerCodes_->setObjectName(QStringLiteral("HeaderCodes"));
    headerCodes_->setCheckable(true);
    SetTexts(menuBar(), [this, printAction, saveAction, view] {
        printAction->setText(tr("PRINT"));
        printAction->setToolTip(tr("Natisne to okno"));
        saveAction->setText(tr("SAVE"));
        saveAction->setToolTip(tr("Ne naredi ničesar; shranjuje gumb »shrani«"));
        view->setTitle(tr("&Pogled"));
        headerCodes_->setText(tr("&Kode v glavah mreže"));
        headerCodes_->setToolTip(tr("Glave mreže kažejo kode vrednosti z oznakami nad in ob mreži namesto oznak"));
    });
    connect(headerCodes_, &QAction::toggled, this, [](bool codes) {
        ViewSettings().setValue(QLatin1String(kHeaderCodesKey), codes);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<GridWindow*>(w)) window->setHeaderCodes(codes);
    });

    auto* central = new QWidget;
    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false); // neither the grid nor the log pane can vanish
    auto* upper = new QWidget(splitter);
    gridColumn_ = new QWidget(upper);
    auto* gridColumnLayout = new QVBoxLayout(gridColumn_);
    gridColumnLayout->setContentsMargins(0, 0, 0, 0);
    gridColumnLayout->setSpacing(0);
    scroll_ = new QScrollArea(gridColumn_);
    scroll_->setObjectName(QStringLiteral("gridArea"));
    panel_ = new LogicGridPanel(grid, labels1, labels2, scroll_);
    scroll_->setWidget(panel_);
    setHeaderCodes(ViewSettings().value(QLatin1String(kHeaderCodesKey), false).toBool());
    // The row and the column under the pointer are tinted, headers included.
    connect(panel_->grid(), &StringGridView::hovered, this, [this](int col, int row) {
        std::vector<StringGridView::Highlight> cells;
        const puzzle::StringGrid& g = panel_->grid()->model();
        if (col >= 0 && row >= 0) {
            for (int c = 0; c < g.ColCount(); ++c) cells.push_back({c, row, StringGridView::HighlightKind::Tint, PointerTint()});
            for (int r = 0; r < g.RowCount(); ++r)
                if (r != row) cells.push_back({col, r, StringGridView::HighlightKind::Tint, PointerTint()});
        }
        setHighlightLayer(Layer::Pointer, std::move(cells));
    });
    // The grid is played from the keyboard too; its cursor stays in sight.
    panel_->grid()->setKeyboardPlay(true);
    connect(panel_->grid(), &StringGridView::currentMoved, this, [this](int col, int row) { scrollToCells({{col, row}}); });
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Window);
    // The zoom fits the grid to the scroll area, and the headers follow the scrolled body.
    panel_->setMinimumTextPixelSize(QFontInfo(font()).pixelSize());
    scroll_->installEventFilter(this);
    const auto scrolled = [this] {
        panel_->setScrollOffset({scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()});
    };
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    // In a small window the controls scroll rather than squeeze onto each other.
    auto* controlsArea = new ControlsArea(upper);
    controls_ = new QWidget;
    auto* controlsLayout = new QVBoxLayout(controls_);
    controlsLayout->setContentsMargins(6, 6, 6, 6);
    controlsLayout->setSpacing(4);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    gridColumnLayout->addWidget(scroll_, 1);
    upperLayout->addWidget(gridColumn_, 1);
    controlsArea->setWidget(controls_);
    upperLayout->addWidget(controlsArea);

    // The status line heads the log pane's part of the splitter: a text that wraps onto more
    // lines takes them from the log pane, and the grid above stays where it is under the pointer.
    auto* lower = new QWidget(splitter);
    memo_ = new LogPaneView(memo.control, lower);
    memo_->setObjectName(QString::fromLatin1(memo.name));
    memo_->setMinimumHeight(60);
    auto* lowerLayout = statusColumn_ = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(2);
    lowerLayout->addWidget(makeStatusLine(lower, 2)); // a hint with its gesture: two lines in the first width
    status_->setContentsMargins(4, 2, 4, 0);
    lowerLayout->addWidget(memo_, 1);
    // The splitter would keep the lower part at least as high as its layout wants, which grows
    // with the status line's text (its least height is that of the text wrapped into a narrow
    // column) and with what comes above it (the solver's banner): the grid's cells would then
    // shrink under the pointer. The least height is fixed instead, at the status line's room and
    // the log pane's least; what comes later takes its room from the log pane.
    lower->setMinimumHeight(status_->heightForWidth(status_->sizeHint().width()) + lowerLayout->spacing() +
                            memo_->minimumHeight());
    upper->setMinimumHeight(120);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setSizes({700, 300}); // shares, kept as the window is resized: three tenths for the pane
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(splitter);
    setCentralWidget(central);

    zoom_ = new QSpinBox;
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->setRange(0, 8);
    zoom_->setPrefix(QStringLiteral("x"));
    SetTexts(zoom_, [this] {
        zoom_->setSpecialValueText(tr("auto"));
        zoom_->setToolTip(tr("Povečava mreže; »auto« prilagodi mrežo velikosti okna"));
    });
    connect(zoom_, &QSpinBox::valueChanged, this, [this](int value) { panel_->setZoom(value); });
    resize(780, 720); // fits a portrait A4 page when printed at its size in inches
}

QPushButton* GridWindow::addButton(puzzle::Named<puzzle::Command> command, Text caption, Text tip,
                                   std::function<void()> handler) {
    auto* b = new ActionButton(controls_);
    SetTexts(b, [b, caption, tip] {
        b->setText(caption());
        b->setToolTip(tip());
    });
    b->setObjectName(QString::fromLatin1(command.name));
    controls_->layout()->addWidget(b);
    commands_.emplace_back(b, &command.control);
    connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
    return b;
}

EditView* GridWindow::addEdit(puzzle::Named<puzzle::EditBox> edit, Text label, Text tip, int width) {
    auto* row = new QWidget(controls_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* e = new EditView(edit.control, row);
    e->setObjectName(QString::fromLatin1(edit.name));
    e->setFixedWidth(width);
    layout->addWidget(e);
    if (tip) SetTexts(e, [e, tip] { e->setToolTip(tip()); });
    if (label) {
        auto* caption = new QLabel(row);
        SetTexts(caption, [caption, label] { caption->setText(label()); });
        layout->addWidget(caption);
    }
    layout->addStretch(1);
    controls_->layout()->addWidget(row);
    edits_.push_back(e);
    return e;
}

void GridWindow::addZoom() {
    auto* label = new QLabel(controls_);
    SetTexts(label, [label] { label->setText(tr("povecava")); });
    controls_->layout()->addWidget(label);
    controls_->layout()->addWidget(zoom_);
    static_cast<QVBoxLayout*>(controls_->layout())->addStretch(1);
}

void GridWindow::addAtTopOfControls(QWidget* widget) {
    widget->setParent(controls_);
    static_cast<QVBoxLayout*>(controls_->layout())->insertWidget(0, widget);
}

void GridWindow::addBesideLog(QWidget* widget) {
    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("logSplitter"));
    split->setChildrenCollapsible(false);
    delete statusColumn_->replaceWidget(memo_, split);
    split->addWidget(memo_);
    split->addWidget(widget);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
}

void GridWindow::addAboveStatus(QWidget* widget) {
    widget->setParent(statusColumn_->parentWidget());
    statusColumn_->insertWidget(0, widget);
}

void GridWindow::handReleasesTo(std::function<void(puzzle::MouseButton, puzzle::ShiftState, int, int)> handler) {
    connect(panel_->grid(), &StringGridView::released, this,
            [this, handler](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row) {
                puzzle::MouseButton b;
                if (!ToHandlerButton(button, b)) return; // other buttons release nothing
                app_.run(this, [&] { handler(b, ToShiftState(modifiers), col, row); });
            });
}

bool GridWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize)
        panel_->setRoom(scroll_->maximumViewportSize(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_));
    return QMainWindow::eventFilter(watched, event);
}

void GridWindow::refresh() {
    setEnabled(state_.Enabled);
    // Until the main window's "dimenzije" the window is disabled; its status line says why.
    if (!state_.Enabled && !waitingNoteShown_) {
        showWording(&StatusTexts::waitingForDimensions);
        waitingNoteShown_ = true;
    } else if (state_.Enabled && waitingNoteShown_) {
        if (status() == StatusTexts::waitingForDimensions()) showStatus(QString());
        waitingNoteShown_ = false;
    }
    // The status line tells what the last command did: once the grid or the log pane changed
    // without a new text (undo, redo, Open, New, the solver's "prenos" of a changed grid), it
    // tells of a state that is gone.
    const std::pair<std::uint64_t, std::size_t> shown{panel_->grid()->model().Revision(), memo_->model().Lines().size()};
    if (shown != statusFits_ && statusShows() == statusShowsSeen_ && state_.Enabled) showStatus(QString());
    statusFits_ = shown;
    statusShowsSeen_ = statusShows();
    WindowViews::refresh();
    showMarksOfState();
    panel_->refresh();
    // The cells a log line named stay marked until the grid changes.
    if (!highlightLayer(Layer::Line).empty() && panel_->grid()->model().Revision() != lineRevision_)
        setHighlightLayer(Layer::Line, {});
}

void GridWindow::setHeaderCodes(bool codes) {
    const QSignalBlocker quiet(headerCodes_);
    headerCodes_->setChecked(codes);
    panel_->setHeaderCodes(codes);
}

void GridWindow::setHighlightLayer(Layer layer, std::vector<StringGridView::Highlight> cells) {
    auto& slot = layers_[static_cast<std::size_t>(layer)];
    if (slot.empty() && cells.empty()) return;
    slot = std::move(cells);
    std::vector<StringGridView::Highlight> all;
    for (const auto& l : layers_) all.insert(all.end(), l.begin(), l.end());
    panel_->grid()->setHighlights(all);
}

void GridWindow::scrollToCells(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty()) return;
    StringGridView* grid = panel_->grid();
    QRect area;
    for (auto [col, row] : cells) area |= grid->cellRect(col, row);
    area.translate(grid->mapTo(panel_, QPoint(0, 0)));
    const QPoint centre = area.center();
    scroll_->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 8, area.height() / 2 + 8);
}

namespace {

// Cells a log line names, and the cells it rests on.
const QColor kNamed(0xF0, 0xC0, 0x00, 130);
const QColor kNamedReason(0xC0, 0x60, 0x00);

} // namespace

QStringList GridWindow::pointAtCells(const std::vector<puzzle::NamedCell>& cells) {
    std::vector<StringGridView::Highlight> marks;
    std::vector<std::pair<int, int>> places;
    QStringList names;
    for (const puzzle::NamedCell& c : cells) {
        marks.push_back({c.col, c.row, c.reason ? StringGridView::HighlightKind::Outline : StringGridView::HighlightKind::Tint,
                         c.reason ? kNamedReason : kNamed});
        places.emplace_back(c.col, c.row);
        names << cellName(c.col, c.row);
    }
    lineRevision_ = panel_->grid()->model().Revision();
    setHighlightLayer(Layer::Line, marks);
    scrollToCells(places);
    return names;
}

int GridWindow::pointAtLine(const std::string& line, int lineNumber) {
    const std::vector<puzzle::NamedCell> cells = cellsOfLine(line);
    const QStringList names = pointAtCells(cells);
    showWording([lineNumber, names = names.join(QStringLiteral(", ")), none = cells.empty()] {
        return none ? tr("vrstica %1 ne imenuje nobene celice mreže").arg(lineNumber)
                    : tr("vrstica %1 imenuje celice: %2").arg(lineNumber).arg(names);
    });
    return static_cast<int>(cells.size());
}

void GridWindow::pointFromOwnPane() {
    connect(memo_, &LogPaneView::lineClicked, this, [this](int line) {
        const auto& lines = memo_->model().Lines();
        if (line >= 0 && line < static_cast<int>(lines.size())) pointAtLine(lines[static_cast<std::size_t>(line)], line);
    });
}

QString NameByLabels(const puzzle::StringGrid& labels1, const puzzle::StringGrid& labels2, int col, int row, int R) {
    if (R <= 0) return QString();
    return QStringLiteral("(") + ToDisplay(puzzle::RowLabel(labels2, row)) + QStringLiteral(",") +
           ToDisplay(puzzle::ColumnLabel(labels1, col, R)) + QStringLiteral(")");
}

void GridWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rewordStatus();
}

void GridWindow::closeEvent(QCloseEvent* event) {
    app_.closed(this == &app_.composer() ? App::Which::Composer : App::Which::Solver);
    event->accept(); // only hides the window
}

} // namespace ui
