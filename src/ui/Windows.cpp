#include "Windows.h"

#include "Cp1250.h"
#include "Document.h"
#include "LogPaneView.h"
#include "SheetCommands.h"
#include "StringGridView.h"
#include "SuggestRunner.h"
#include "Text.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace ui {

namespace {

QFont FormFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The mouse button and modifiers of a Qt event as the handlers see them.
bool ToHandlerButton(Qt::MouseButton button, puzzle::MouseButton& out) {
    switch (button) {
    case Qt::LeftButton: out = puzzle::MouseButton::Left; return true;
    case Qt::RightButton: out = puzzle::MouseButton::Right; return true;
    case Qt::MiddleButton: out = puzzle::MouseButton::Middle; return true;
    default: return false;
    }
}

puzzle::ShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
    puzzle::ShiftState shift;
    shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
    shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    shift.Alt = modifiers.testFlag(Qt::AltModifier);
    return shift;
}

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// Common to every window ----------------------------------------------------------------------

void WindowViews::refresh() {
    for (EditView* edit : edits_) edit->refresh();
    for (StringGridView* grid : grids_) grid->refresh();
    for (auto& [widget, command] : commands_) widget->setEnabled(command->Enabled);
    for (auto& [action, command] : actions_) action->setEnabled(command->Enabled);
    if (memo_) memo_->refresh();
}

void WindowViews::addStatusLine(QMainWindow* window) {
    status_ = new QLabel(window);
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextFormat(Qt::PlainText);
    window->statusBar()->addWidget(status_, 1);
}

void WindowViews::showStatus(const QString& text) {
    if (status_) status_->setText(text);
}

QString WindowViews::status() const { return status_ ? status_->text() : QString(); }

// The main window ------------------------------------------------------------------------------

MainWindow::MainWindow(App& app, puzzle::TMainform& form) : app_(app), form_(form) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Program lentova"));
    setFont(FormFont());

    fileMenu_ = menuBar()->addMenu(tr("&Datoteka"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    QAction* quit = fileMenu_->addAction(tr("&Izhod"));
    quit->setObjectName(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    auto* central = new QWidget(this);
    top_ = new QWidget(central);
    const auto button = [&](const char* name, const char* caption, QRect place, puzzle::Command& command,
                            std::function<void()> handler) {
        auto* b = new QPushButton(QString::fromLatin1(caption), top_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        commands_.emplace_back(b, &command);
        connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
    };
    const auto edit = [&](const char* name, puzzle::EditBox& box, QRect place) {
        auto* e = new EditView(box, top_);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(place);
        edits_.push_back(e);
    };
    MakeLabel("Label1", "lastnosti", top_)->setGeometry(56, 8, 60, 16);
    MakeLabel("Label2", "zapisi", top_)->setGeometry(56, 32, 50, 16);
    edit("Edit1", form.Edit1, {24, 0, 28, 24});
    edit("Edit2", form.Edit2, {24, 24, 28, 24});
    edit("Edit3", form.Edit3, {312, 8, 185, 24});
    edit("Edit4", form.Edit4, {24, 56, 41, 24});
    button("dimenzije", "dimenzije", {120, 8, 89, 33}, form.dimenzije, [&form] { form.dimenzijeClick(); });
    button("prin", "izpis", {216, 8, 89, 33}, form.prin, [this] { app_.print(centralWidget()); });
    button("Button3", "permutiraj", {72, 48, 89, 33}, form.Button3, [&form] { form.Button3Click(); });
    button("Button4", "prenos", {168, 48, 89, 33}, form.Button4, [&form] { form.Button4Click(); });
    button("Button1", "shrani", {264, 48, 89, 33}, form.Button1, [&form] { form.Button1Click(); });
    button("Button2", "resevanje", {360, 48, 89, 33}, form.Button2, [&form] { form.Button2Click(); });
    button("Button5", "XY", {456, 48, 33, 33}, form.Button5, [&form] { form.Button5Click(); });

    valueTable_ = new StringGridView(form.StringGrid1, StringGridView::Style::Plain, top_);
    valueTable_->setObjectName(QStringLiteral("StringGrid1"));
    valueTable_->setMinimumCellSize(80, 18);
    labelGrid_ = new StringGridView(form.StringGrid2, StringGridView::Style::Plain, top_);
    labelGrid_->setObjectName(QStringLiteral("StringGrid2"));
    labelGrid_->setMinimumCellSize(80, 18);
    grids_ = {valueTable_, labelGrid_};

    // The permutation grid is docked to the right edge, the log pane to the bottom.
    auto* dock = new QWidget(central);
    dock->setFixedWidth(80);
    permGrid_ = new StringGridView(form.StringGrid3, StringGridView::Style::Plain, dock);
    permGrid_->setObjectName(QStringLiteral("StringGrid3"));
    permGrid_->setCellSize(11, 11);
    permGrid_->setTextPixelSize(10);
    grids_.push_back(permGrid_);

    memo_ = new LogPaneView(form.Memo1, central);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setFixedHeight(300);

    auto* upper = new QHBoxLayout;
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(top_, 1);
    upper->addWidget(dock);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(upper, 1);
    layout->addWidget(memo_);
    setCentralWidget(central);
    addStatusLine(this);
    refresh();
    resize(640, 610);
}

void MainWindow::placeGrids() {
    valueTable_->move(8, 100);
    labelGrid_->move(8, valueTable_->geometry().bottom() + 18);
    const int right = std::max({valueTable_->geometry().right(), labelGrid_->geometry().right(), 500}) + 8;
    top_->setMinimumSize(right, labelGrid_->geometry().bottom() + 8);
}

void MainWindow::refresh() {
    WindowViews::refresh();
    placeGrids();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!app_.document().mayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

// The logic grid panel -------------------------------------------------------------------------

LogicGridPanel::LogicGridPanel(puzzle::StringGrid& grid, puzzle::StringGrid& labels1, puzzle::StringGrid& labels2,
                               QWidget* parent)
    : QWidget(parent), gridModel_(grid) {
    labels1_ = new StringGridView(labels1, StringGridView::Style::Plain, this);
    labels1_->setObjectName(QStringLiteral("StringGrid1"));
    labels2_ = new StringGridView(labels2, StringGridView::Style::Plain, this);
    labels2_->setObjectName(QStringLiteral("StringGrid2"));
    grid_ = new StringGridView(grid, StringGridView::Style::LogicGrid, this);
    grid_->setObjectName(QStringLiteral("StringGrid3"));
    refresh();
}

void LogicGridPanel::setZoom(int zoom) {
    zoomSetting_ = zoom;
    refresh();
}

int LogicGridPanel::zoom() const {
    if (zoomSetting_ > 0) return zoomSetting_;
    const int w = std::max(1, gridModel_.DefaultColWidth), h = std::max(1, gridModel_.DefaultRowHeight);
    return std::clamp(std::max((14 + h - 1) / h, (20 + w - 1) / w), 1, 8);
}

void LogicGridPanel::refresh() {
    const int z = zoom();
    const int w = std::max(1, gridModel_.DefaultColWidth * z), h = std::max(1, gridModel_.DefaultRowHeight * z);
    const int colPitch = w + 1, rowPitch = h + 1;
    const int R = labels1_->model().RowCount();
    const int values = std::max(1, R);
    const int textPixels = std::clamp(h - 2, 7, 13);

    grid_->setTextPixelSize(textPixels);
    grid_->setCellSize(w, h);
    labels1_->setTextPixelSize(13);
    labels1_->setCellSize(values * colPitch - 1, h);
    labels2_->setTextPixelSize(13);
    labels2_->setCellSize(85, h);

    const int gridLeft = 89;
    const int gridTop = labels1_->height() + 2;
    labels1_->move(gridLeft + colPitch, 0);
    grid_->move(gridLeft, gridTop);
    labels2_->move(0, gridTop + rowPitch);
    grid_->refresh();
    labels1_->refresh();
    labels2_->refresh();
    if (overlay_) {
        overlay_->move(grid_->pos());
        overlay_->refresh();
        overlay_->raise();
    }
    const int right = std::max({grid_->geometry().right(), labels1_->geometry().right()}) + 1;
    const int bottom = std::max({grid_->geometry().bottom(), labels2_->geometry().bottom()}) + 1;
    setFixedSize(right, bottom);
}

// The composer's and the solver's window -------------------------------------------------------

GridWindow::GridWindow(App& app, puzzle::FormState& state, puzzle::StringGrid& grid, puzzle::StringGrid& labels1,
                       puzzle::StringGrid& labels2, puzzle::LogPane& memo, puzzle::Command& print,
                       puzzle::Command& save)
    : app_(app), state_(state) {
    setFont(FormFont());
    QAction* printAction = menuBar()->addAction(QStringLiteral("PRINT"));
    printAction->setObjectName(QStringLiteral("PRINT1"));
    QAction* saveAction = menuBar()->addAction(QStringLiteral("SAVE"));
    saveAction->setObjectName(QStringLiteral("SAVE1")); // carries no command
    actions_ = {{printAction, &print}, {saveAction, &save}};
    connect(printAction, &QAction::triggered, this, [this] { app_.run(this, [this] { app_.print(centralWidget()); }); });

    auto* central = new QWidget;
    auto* splitter = new QSplitter(Qt::Vertical, central);
    auto* upper = new QWidget(splitter);
    scroll_ = new QScrollArea(upper);
    scroll_->setObjectName(QStringLiteral("gridArea"));
    panel_ = new LogicGridPanel(grid, labels1, labels2, scroll_);
    scroll_->setWidget(panel_);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Window);
    controls_ = new QWidget(upper);
    auto* controlsLayout = new QVBoxLayout(controls_);
    controlsLayout->setContentsMargins(6, 6, 6, 6);
    controlsLayout->setSpacing(4);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(scroll_, 1);
    upperLayout->addWidget(controls_);

    memo_ = new LogPaneView(memo, splitter);
    memo_->setObjectName(QStringLiteral("Memo1"));
    splitter->addWidget(upper);
    splitter->addWidget(memo_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(splitter);
    setCentralWidget(central);
    addStatusLine(this);

    zoom_ = new QSpinBox;
    zoom_->setObjectName(QStringLiteral("zoom"));
    zoom_->setRange(0, 8);
    zoom_->setSpecialValueText(QStringLiteral("auto"));
    zoom_->setPrefix(QStringLiteral("x"));
    zoom_->setToolTip(QStringLiteral("povecava mreze"));
    connect(zoom_, &QSpinBox::valueChanged, this, [this](int value) { panel_->setZoom(value); });
    resize(780, 720); // fits a portrait A4 page when printed at its size in inches
}

QPushButton* GridWindow::addButton(const char* name, const char* caption, puzzle::Command& command,
                                   std::function<void()> handler) {
    auto* b = new QPushButton(QString::fromLatin1(caption), controls_);
    b->setObjectName(QString::fromLatin1(name));
    controls_->layout()->addWidget(b);
    commands_.emplace_back(b, &command);
    connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
    return b;
}

EditView* GridWindow::addEdit(const char* name, puzzle::EditBox& box, const char* label, int width) {
    auto* row = new QWidget(controls_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* e = new EditView(box, row);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    layout->addWidget(e);
    if (label) layout->addWidget(new QLabel(QString::fromLatin1(label), row));
    layout->addStretch(1);
    controls_->layout()->addWidget(row);
    edits_.push_back(e);
    return e;
}

void GridWindow::addZoom() {
    controls_->layout()->addWidget(new QLabel(QStringLiteral("povecava"), controls_));
    controls_->layout()->addWidget(zoom_);
    static_cast<QVBoxLayout*>(controls_->layout())->addStretch(1);
}

void GridWindow::handReleasesTo(std::function<void(puzzle::MouseButton, puzzle::ShiftState, int, int)> handler) {
    connect(panel_->grid(), &StringGridView::released, this,
            [this, handler](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row) {
                puzzle::MouseButton b;
                if (!ToHandlerButton(button, b)) return; // other buttons release nothing
                app_.run(this, [&] { handler(b, ToShiftState(modifiers), col, row); });
            });
}

void GridWindow::refresh() {
    setEnabled(state_.Enabled);
    WindowViews::refresh();
    panel_->refresh();
}

void GridWindow::closeEvent(QCloseEvent* event) {
    state_.Visible = false;
    event->accept(); // only hides the window
}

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

ComposerWindow::ComposerWindow(App& app, puzzle::TForm2& form)
    : GridWindow(app, form.Form, form.StringGrid3, form.StringGrid1, form.StringGrid2, form.Memo1, form.PRINT1,
                 form.SAVE1),
      form_(form) {
    setObjectName(QStringLiteral("composer"));
    setWindowTitle(QStringLiteral("sestavljanje"));
    addEdit("Edit1", form.Edit1, "lastnosti", 40);
    addEdit("Edit2", form.Edit2, "zapisi", 40);
    addButton("Button1", "zacni", form.Button1, [this] {
        form_.Button1Click();
        check_.AfterPick(form_); // a new grid: what was checked on the old one goes
    });
    addEdit("Edit3", form.Edit3, nullptr, 60)->setToolTip(QStringLiteral("pogoji za izpis"));
    addButton("Button2", "prik. NE-DA", form.Button2, [&form] { form.Button2Click(); });
    addButton("Button3", "nova vrstica", form.Button3, [&form] { form.Button3Click(); });
    QPushButton* check = addButton("Check", "preveri", checkCommand_, [this] { check_.Check(form_); });
    check->setText(tr("preveri"));
    check->setToolTip(tr("preveri, ali namigi na mreži določajo eno samo rešitev"));
    addButton("Suggest", "predlagaj", suggest_, [this] {
        RunSuggest(this, form_);
        check_.AfterPick(form_);
    })->setText(tr("predlagaj"));
    addZoom();

    // The exact solver's answers: a status line, and a legend while the grid shows highlights.
    status_ = new QLabel(statusBar());
    status_->setObjectName(QStringLiteral("checkStatus"));
    statusBar()->addWidget(status_, 1);
    legend_ = new QWidget(statusBar());
    legend_->setObjectName(QStringLiteral("checkLegend"));
    auto* legendLayout = new QHBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    differingKey_ = LegendKey(legend_, StringGridView::HighlightKind::Tint, kDiffering, tr("drugačno v drugi rešitvi"));
    redundantKey_ = LegendKey(legend_, StringGridView::HighlightKind::Outline, kRedundant,
                              tr("odvečen namig (druge ga že določajo)"));
    legendLayout->addWidget(differingKey_);
    legendLayout->addWidget(redundantKey_);
    statusBar()->addPermanentWidget(legend_);
    legend_->hide();

    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        form_.StringGrid3MouseUp(button, shift, col, row);
        check_.AfterPick(form_);
    });
    refresh();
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
    panel_->grid()->setHighlights(marks);
    shownHighlights_ = !marks.empty();
    differingKey_->setVisible(!c.last.differing.empty());
    redundantKey_->setVisible(!c.last.redundant.empty());
    legend_->setVisible(shownHighlights_);
}

SolverWindow::SolverWindow(App& app, puzzle::TForm3& form)
    : GridWindow(app, form.Form, form.StringGrid3, form.StringGrid1, form.StringGrid2, form.Memo1, form.PRINT1,
                 form.SAVE1),
      form_(form) {
    setObjectName(QStringLiteral("solver"));
    setWindowTitle(QStringLiteral("resevanje"));
    addEdit("Edit1", form.Edit1, "lastnosti", 40);
    addEdit("Edit2", form.Edit2, "zapisi", 40);
    addButton("Button1", "zacni", form.Button1, [&form] { form.Button1Click(); });
    addButton("Button2", "prenos", form.Button2, [&form] { form.Button2Click(); });
    addEdit("Edit3", form.Edit3, nullptr, 80)->setToolTip(QStringLiteral("protislovje"));
    addEdit("Edit7", form.Edit7, nullptr, 60)->setToolTip(QStringLiteral("nivo predpostavke"));
    addButton("Button4", "obnovi", form.Button4, [&form] { form.Button4Click(); });
    addEdit("Edit5", form.Edit5, nullptr, 80)->setToolTip(QStringLiteral("prehodni vpis"));
    addEdit("Edit4", form.Edit4, nullptr, 60)->setToolTip(QStringLiteral("stolpec prve celice"));
    addEdit("Edit6", form.Edit6, nullptr, 200)->setToolTip(QStringLiteral("datoteka za shrani"));
    addButton("Button3", "shrani", form.Button3, [&form] { form.Button3Click(); });
    addZoom();

    auto* overlay = new StringGridView(form.StringGrid4, StringGridView::Style::Plain, panel_);
    overlay->setObjectName(QStringLiteral("StringGrid4"));
    panel_->setOverlay(overlay);

    StringGridView* grid = panel_->grid();
    // A left press starts a drag that nothing accepts: the no-drop cursor shows until the release.
    connect(grid, &StringGridView::pressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
        form_.StringGrid3MouseDown();
        if (button == Qt::LeftButton) QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    });
    connect(grid, &StringGridView::released, this, [](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        if (button == Qt::LeftButton && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        form_.StringGrid3MouseUp(button, shift, col, row);
    });
    refresh();
}

// The application ------------------------------------------------------------------------------

App::App() {
    // A save past the file size limit (ulimit -f) fails with its message instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setQuitOnLastWindowClosed(false);
    main_ = new MainWindow(*this, program_.Mainform);
    new SheetCommands(*this, main_, main_->fileMenu(), main_->findChild<QAction*>(QStringLiteral("Quit")));
    composer_ = new ComposerWindow(*this, program_.Form2);
    composer_->show();
    solver_ = new SolverWindow(*this, program_.Form3);
    solver_->show();
    document_ = new Document(*this);
    document_->addFileCommands(main_->fileMenu());
    document_->addEditMenu(composer_, puzzle::UndoHistory::Composer);
    document_->addEditMenu(solver_, puzzle::UndoHistory::Solver);
    for (QWidget* w : std::initializer_list<QWidget*>{main_, composer_, solver_}) document_->watchTyping(w);
    QObject::connect(main_, &MainWindow::closed, [this] {
        ended_ = true;
        QCoreApplication::exit(0);
    });
}

App::~App() {
    delete document_;
    delete solver_;
    delete composer_;
    delete main_;
}

void App::show() {
    main_->move(216, 124);
    main_->show();
    main_->raise();
}

void App::refreshAll() {
    main_->refresh();
    composer_->refresh();
    solver_->refresh();
}

void App::showWindows() {
    for (GridWindow* w : std::initializer_list<GridWindow*>{composer_, solver_}) {
        const bool visible = w == composer_ ? program_.Form2.Form.Visible : program_.Form3.Form.Visible;
        if (w->isVisible() != visible) w->setVisible(visible);
    }
}

void App::run(QWidget* window, const std::function<void()>& handler) {
    QString failure;
    document_->beforeAction();
    try {
        handler();
    } catch (const puzzle::HandlerError& e) {
        failure = ToDisplay(e.Message());
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    document_->afterAction(window == composer_ ? puzzle::UndoHistory::Composer
                           : window == solver_ ? puzzle::UndoHistory::Solver
                                               : puzzle::UndoHistory::None);
    refreshAll();
    if (!failure.isEmpty()) showMessage(window, failure);
}

void App::showMessage(QWidget* window, const QString& failure) {
    QMessageBox box(QMessageBox::Critical, title(), failure, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText); // a typed path or label is shown as it stands
    box.exec();
}

void App::print(QWidget* clientArea) {
    const QPixmap picture = clientArea->grab();
    QPrinter printer(QPrinter::HighResolution);
    if (!printFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
        printer.setFullPage(true);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) throw puzzle::HandlerError("There is no default printer currently selected");
        printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw puzzle::HandlerError("Printing failed: the printer refused the job");
    const QSizeF size = picture.deviceIndependentSize();
    const QRectF target(0, 0, size.width() * printer.resolution() / 96.0, size.height() * printer.resolution() / 96.0);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    if (!painter.end()) throw puzzle::HandlerError("Printing failed: the printer refused the job");
}

} // namespace ui
