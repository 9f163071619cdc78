/*
 * Builds the main, composer and solver windows and runs the commands given in them along one path.
 * A button or a release on a grid calls App::run, which brackets the handler with the document's
 * beforeAction and afterAction, refreshes the three windows and shows a failure last. Handlers
 * change the forms, and the views pick the changes up in refresh. Marks on a grid lie in separate
 * layers, joined anew when one is replaced, so that checks, hints and levels do not erase one
 * another. App makes the windows before the document, which run depends on, and deletes them in
 * the reverse order.
 */
#include "ui/Windows.h"

#include "ui/AttributeDialog.h"
#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "ui/Document.h"
#include "puzzle/Attributes.h"
#include "puzzle/Feedback.h"
#include "ui/HelpMenu.h"
#include "ui/Language.h"
#include "forms/Layout.h"
#include "ui/LogPaneView.h"
#include "ui/SheetCommands.h"
#include "ui/SolverTools.h"
#include "ui/StatusTexts.h"
#include "ui/StringGridView.h"
#include "ui/SuggestRunner.h"
#include "forms/Text.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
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
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>

namespace ui {

namespace {

// The size is in pixels, not points, because the main window places its controls at pixel
// positions; a size in points would grow with the screen's dots per inch, and captions would no
// longer fit their buttons.
QFont FormFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The mouse button and modifiers of a Qt event as the handlers see them.
bool ToHandlerButton(Qt::MouseButton button, puzzle::MouseButton& out) {
    // out is written only when the result is true. After false, as for the extra buttons of some
    // mice, the caller must not read it.
    switch (button) {
    case Qt::LeftButton: out = puzzle::MouseButton::Left; return true;
    case Qt::RightButton: out = puzzle::MouseButton::Right; return true;
    case Qt::MiddleButton: out = puzzle::MouseButton::Middle; return true;
    default: return false;
    }
}

// Other modifiers, such as Meta or the keypad's, are dropped here, so the handlers cannot tell a
// click made with them from a plain one.
puzzle::ShiftState ToShiftState(Qt::KeyboardModifiers modifiers) {
    puzzle::ShiftState shift;
    shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
    shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    shift.Alt = modifiers.testFlag(Qt::AltModifier);
    return shift;
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// Common to every window ----------------------------------------------------------------------

void WindowViews::refresh() {
    for (EditView* edit : edits_) edit->refresh();
    for (StringGridView* grid : grids_) grid->refresh();
    // Enabled is read through the stored pointer at each refresh, so a handler just sets the field
    // and never touches the button. The commands have to live as long as the widgets listed with
    // them.
    for (auto& [widget, command] : commands_) widget->setEnabled(command->Enabled);
    for (auto& [action, command] : actions_) action->setEnabled(command->Enabled);
    if (memo_) memo_->refresh();
}

// The label is kept in status_, which showStatus writes and status() reads. Before this has run,
// showStatus drops its text and status() gives an empty one.
QLabel* WindowViews::makeStatusLine(QWidget* parent, int lines) {
    status_ = new QLabel(parent);
    status_->setObjectName(QStringLiteral("status"));
    // Cell names made from the puzzle's labels reach this line. As plain text, a label with "<" in
    // it is shown as it stands and not taken for markup.
    status_->setTextFormat(Qt::PlainText);
    // A long text (a hint with its gesture) wraps onto more lines instead of being cut off; the
    // room for `lines` lines is kept, so that most texts leave the window's layout as it is.
    status_->setWordWrap(true);
    // This is a minimum, not a fixed height: with a line spacing of 15 pixels and lines = 2 the
    // label keeps 30, and a text of three lines still makes it taller.
    status_->setMinimumHeight(lines * QFontMetrics(parent->font()).lineSpacing());
    return status_;
}

void WindowViews::addStatusLine(QMainWindow* window) { window->statusBar()->addWidget(makeStatusLine(window, 1), 1); }

void WindowViews::showStatus(const QString& text) {
    if (status_) status_->setText(text);
}

QString WindowViews::status() const { return status_ ? status_->text() : QString(); }

void WindowViews::addWindowMenu(QMainWindow* window, App& app) {
    QMenu* menu = window->menuBar()->addMenu(QObject::tr("&Okna"));
    menu->setObjectName(QStringLiteral("windowMenu"));
    menu->setToolTipsVisible(true);
    const auto add = [&](const char* name, const QString& caption, const QKeySequence& key, App::Which which) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(QObject::tr("Pokaže to okno pred drugimi, tudi če je bilo zaprto"));
        action->setShortcut(key);
        // The three windows carry the same keys in their own menus. Limited to the window, Alt+1
        // has one meaning wherever it is pressed; with an application-wide context the three would
        // be ambiguous and none of them would be triggered.
        action->setShortcutContext(Qt::WindowShortcut);
        // which is copied, because it ends with this call of add, while app is held by reference
        // and has to outlive the window. The window is the connection's context, so the connection
        // goes with it.
        QObject::connect(action, &QAction::triggered, window, [&app, which] { app.bringBack(which); });
    };
    add("ShowMain", QObject::tr("&Glavno okno"), QKeySequence(Qt::ALT | Qt::Key_1), App::Which::Main);
    add("ShowComposer", QObject::tr("&Sestavljanje"), QKeySequence(Qt::ALT | Qt::Key_2), App::Which::Composer);
    add("ShowSolver", QObject::tr("&Reševanje"), QKeySequence(Qt::ALT | Qt::Key_3), App::Which::Solver);
}

// The main window ------------------------------------------------------------------------------

MainWindow::MainWindow(App& app, puzzle::MainForm& form) : app_(app), form_(form) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(tr("Program lentova"));
    setFont(FormFont());

    fileMenu_ = menuBar()->addMenu(tr("&Datoteka"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    QAction* quit = fileMenu_->addAction(tr("&Izhod"));
    quit->setObjectName(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setToolTip(tr("Konča program"));
    fileMenu_->setToolTipsVisible(true);
    // Leaves by the same way as the window's own close button, so that closeEvent can ask the
    // document before the program ends.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    auto* central = new QWidget(this);
    top_ = new QWidget(central);
    const auto button = [&](puzzle::Named<puzzle::Command> command, const QString& caption, QRect place,
                            std::function<void()> handler) {
        auto* b = new QPushButton(caption, top_);
        b->setObjectName(QString::fromLatin1(command.name));
        b->setGeometry(place);
        commands_.emplace_back(b, &command.control);
        // handler is captured by value: the parameter is gone when this call of button returns,
        // and the click comes much later. Going through run gives the handler its undo step, the
        // refresh of the windows and the message on failure.
        connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
        return b;
    };
    const auto edit = [&](puzzle::Named<puzzle::EditBox> box, QRect place) {
        auto* e = new EditView(box.control, top_);
        e->setObjectName(QString::fromLatin1(box.name));
        e->setGeometry(place);
        edits_.push_back(e);
    };
    MakeLabel("Label1", tr("lastnosti"), top_)->setGeometry(56, 8, 60, 16);
    MakeLabel("Label2", tr("zapisi"), top_)->setGeometry(56, 32, 50, 16);
    // The order of these four calls fixes the indexes of edits_ used for the tool tips below:
    // attributes, records, report path, complement counter. A field put between them would shift
    // the tips onto the wrong fields.
    edit(form.AttributeCount(), {24, 0, 28, 24});
    edit(form.RecordCount(), {24, 24, 28, 24});
    edit(form.ReportPath(), {312, 8, 185, 24});
    edit(form.ComplementCounter(), {24, 56, 41, 24});
    edits_[0]->setToolTip(tr("Število lastnosti (2 do 7)"));
    edits_[1]->setToolTip(tr("Število zapisov, vrednosti vsake lastnosti (1 do 9)"));
    edits_[2]->setToolTip(tr("Datoteka, v katero »shrani« zapiše poročilo"));
    edits_[3]->setToolTip(tr("Število izpeljav s pravilom komplementa"));
    button(form.Dimensions(), tr("dimenzije"), {120, 8, 89, 33}, [this, &form] {
        // What was typed is read before the click is handled, because the status text compares it
        // with the counts the form holds afterwards. Attributes that no longer fit are dropped in
        // between, when the new counts are in force.
        const std::string a = form.TypedAttributeCount(), r = form.TypedRecordCount();
        form.dimenzijeClick();
        puzzle::DropUnfittingAttributes(form);
        showStatus(StatusTexts::counts(puzzle::CompareCounts(a, r, form)));
    })->setToolTip(tr("Prevzame števili lastnosti in zapisov ter pripravi tabele"));
    // centralWidget() is asked for at the click and not here, where the window has no central
    // widget yet; it is set near the end of this constructor.
    button(form.Print(), tr("izpis"), {216, 8, 89, 33}, [this] { app_.print(centralWidget()); })
        ->setToolTip(tr("Natisne to okno"));
    button(form.PermuteCommand(), tr("permutiraj"), {72, 48, 89, 33}, [&form] { form.Permute(); })
        ->setToolTip(tr("Izžreba skriti vrstni red vrednosti in zapiše poročilo o rešitvi"));
    button(form.TransferCommand(), tr("prenos"), {168, 48, 89, 33}, [&form] { form.TransferProof(); })
        ->setToolTip(tr("Doda dokaz in pogoje iz okna sestavljanja v dnevnik"));
    button(form.SaveCommand(), tr("shrani"), {264, 48, 89, 33}, [this, &form] {
        // The path in the field is tried first. Only a HandlerError leads to the dialog; another
        // exception goes straight on to App::run, which shows it.
        try {
            form.SaveReport();
        } catch (const puzzle::HandlerError& e) {
            // A path that cannot be written (at first the designed "c:\ormelt\..."): the message,
            // then a place to choose; the path field keeps it for the next "shrani".
            app_.showMessage(this, ToDisplay(e.Message()));
            const QString typed = ToDisplay(form.ReportPath().control.Text);
            const QString path = app_.dialogs().chooseFileToSave(
                this, tr("Shrani dnevnik"), tr("Besedilo (*.txt);;Vse datoteke (*)"),
                typed.section(QRegularExpression(QStringLiteral("[/\\]")), -1));
            // A cancelled dialog leaves the path field as it was. The failure has already been
            // shown, so the handler ends quietly instead of throwing it again.
            if (path.isEmpty()) return;
            // The path is converted to the program's text and back. If a character has no place
            // there, the two differ, and the report would go to a file of another name; such a
            // path is refused before the field is changed.
            if (ToDisplay(FromDisplay(path)) != path)
                throw puzzle::HandlerError(FromDisplay(tr("Pot %1 ima znake, ki jih polje za pot ne sprejme.").arg(path)));
            form.ReportPath().control.Text = FromDisplay(path);
            // The second try is not caught here: if it fails too, the error reaches App::run and
            // is shown there, and the chosen path stays in the field.
            form.SaveReport();
        }
    })
        ->setToolTip(tr("Shrani dnevnik v datoteko iz polja zgoraj desno"));
    button(form.OpenLabelsCommand(), tr("resevanje"), {360, 48, 89, 33}, [&form] { form.OpenLabels(); })
        ->setToolTip(tr("Odpre tabelo oznak za vpis oznak uganke, ki jo boste reševali"));
    button(form.GenericLabelsCommand(), tr("XY"), {456, 48, 33, 33}, [&form] { form.GenericLabels(); })
        ->setToolTip(tr("Napolni tabelo oznak s splošnimi oznakami"));
    // No puzzle::Command stands behind this button, so it is not in commands_; MainWindow::refresh
    // enables it from the attribute count.
    attributes_ = new QPushButton(tr("Lastnosti..."), top_);
    attributes_->setObjectName(QStringLiteral("Attributes"));
    attributes_->setGeometry(496, 48, 89, 33);
    attributes_->setToolTip(
        tr("Poimenuje lastnosti in urejenim lastnostim da števila vrednosti (razveljavi se v oknu sestavljanja)"));
    // Names and numbers belong to the clues composed with them: a step of the composer's undo.
    connect(attributes_, &QPushButton::clicked, this,
            [this] { app_.run(this, puzzle::UndoHistory::Composer, [this] { editAttributes(); }); });

    valueTable_ = new StringGridView(form.ValueTable(), StringGridView::Style::Plain, top_);
    valueTable_->setObjectName(QString::fromLatin1(form.ValueTableControl().name));
    valueTable_->setMinimumCellSize(80, 18);
    valueTable_->setElideLongTexts(true);
    valueTable_->setToolTip(tr("Tabela vrednosti: vsaka vrstica je en zapis skrite rešitve"));
    labelGrid_ = new StringGridView(form.LabelTable(), StringGridView::Style::Plain, top_);
    labelGrid_->setObjectName(QString::fromLatin1(form.LabelTableControl().name));
    labelGrid_->setMinimumCellSize(80, 18);
    labelGrid_->setElideLongTexts(true);
    labelGrid_->setToolTip(tr("Oznake vrednosti, pod katerimi jih kažeta sestavljanje in reševanje"));
    // This assigns the whole list, so the permutation grid has to be appended after it. A grid
    // left out of the list would not be refreshed with the others.
    grids_ = {valueTable_, labelGrid_};

    // The permutation grid is docked to the right edge, the log pane to the bottom.
    auto* dock = new QWidget(central);
    dock->setFixedWidth(80);
    permGrid_ = new StringGridView(form.PermutationGrid(), StringGridView::Style::Plain, dock);
    permGrid_->setObjectName(QString::fromLatin1(form.PermutationGridControl().name));
    permGrid_->setCellSize(11, 11);
    permGrid_->setTextPixelSize(10);
    permGrid_->setToolTip(tr("Skriti vrstni red vrednosti vsake lastnosti"));
    grids_.push_back(permGrid_);

    // The tables scroll when the window is small and widen when it is large; the log pane takes
    // the height the splitter gives it, never less than a few lines.
    auto* splitter = splitter_ = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    auto* upperPart = new QWidget(splitter);
    topArea_ = new QScrollArea(upperPart);
    topArea_->setObjectName(QStringLiteral("tableArea"));
    topArea_->setFrameShape(QFrame::NoFrame);
    // The area widens top_ to its viewport but does not make it smaller than its minimum size,
    // which placeGrids sets from the tables. Below that size the scroll bars appear.
    topArea_->setWidgetResizable(true);
    topArea_->setWidget(top_);
    memo_ = new LogPaneView(form.Report(), splitter);
    memo_->setObjectName(QString::fromLatin1(form.ReportControl().name));
    memo_->setMinimumHeight(80);
    memo_->setToolTip(tr("Dnevnik: poročilo o rešitvi in preneseni dokaz"));

    auto* upper = new QHBoxLayout(upperPart);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(topArea_, 1);
    upper->addWidget(dock);
    // The order counts: the stretch factors and placeGrids take index 0 for the tables and index 1
    // for the log pane.
    splitter->addWidget(upperPart);
    splitter->addWidget(memo_);
    // The tables keep the height they need (placeGrids); the log pane takes what the window
    // gains or loses, also when the status line wraps.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({286, 300});
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(splitter);
    setCentralWidget(central);
    addStatusLine(this);
    // Comes after the widgets are made, since placeGrids reads the tables, the attributes button
    // and the scroll area. The window is not visible yet, so the splitter is left alone here and
    // gets its share in showEvent.
    refresh();

    // The first size shows the tables whole at their designed cell size up to the largest counts
    // (7 attributes, 9 records), beside the permutation grid, over a log pane of a dozen lines,
    // as far as the screen has room.
    const int table = 1 + 7 * 81, tables = 100 + 2 * (1 + 9 * 19) + 18 + 8;
    // (A short screen scrolls them: the width has room for the scroll bar.)
    const QSize fit(8 + table + 8 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + upper->spacing() + dock->width(),
                    menuBar()->sizeHint().height() + tables + 2 + splitter->handleWidth() + 200 +
                        statusBar()->sizeHint().height());
    // With cells of 80 by 18 and a one-pixel line after each, table is 1 + 7 * 81 = 568 wide, and
    // one table of a heading and eight rows is 1 + 9 * 19 = 172 high, which makes tables 100 + 344
    // + 26 = 470. The fixed rectangle serves when the window has no screen.
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    // Some of the screen is held back for the window's borders and title: on 1600 by 1000 the
    // window becomes at most 1576 by 952.
    resize(std::min(fit.width(), room.width() - 24), std::min(fit.height(), room.height() - 48));
}

void MainWindow::placeGrids() {
    // The two tables share the width the window gives them (before "dimenzije" the label grid
    // has more columns than the value table); a column is never narrower than 80.
    const int cols = std::max({1, valueTable_->model().ColCount(), labelGrid_->model().ColCount()});
    // Takes off the margins of 8 on both sides and a one-pixel line for each column. A viewport of
    // 600 with 7 columns leaves 577, so a column is 577 / 7 = 82 wide; a viewport of 400 gives 53,
    // which is raised to 80, and the area scrolls. cols is at least 1, so the division is never by
    // zero.
    const int room = topArea_ ? topArea_->viewport()->width() - 16 - cols : 0;
    const int width = std::max(80, room / cols);
    valueTable_->setMinimumCellSize(width, 18);
    labelGrid_->setMinimumCellSize(width, 18);
    valueTable_->move(8, 100);
    // The label table hangs from the bottom of the value table, whose height follows its rows, so
    // it is placed after both have their cell sizes and the first has been moved.
    labelGrid_->move(8, valueTable_->geometry().bottom() + 18);
    // The attributes button takes part too: with few columns it reaches further right than the
    // tables, and a minimum width taken from the tables alone would let the area cut it off.
    const int right =
        std::max({valueTable_->geometry().right(), labelGrid_->geometry().right(), attributes_->geometry().right()}) + 8;
    const int need = labelGrid_->geometry().bottom() + 8;
    top_->setMinimumSize(right, need);
    // Taller tables take height from the log pane, as far as it can give it.
    if (need != shownNeed_ && splitter_ && isVisible()) {
        // The splitter is moved only when the needed height changes. On other refreshes and
        // resizes it stays where the user has dragged it.
        shownNeed_ = need;
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        // With need 470 and total 640 the upper part gets 472 and the log pane 168. With total 200
        // the bound total - 120 would be 80, below the lower bound of 120; the inner max raises it
        // to 120, as std::clamp requires a lower bound that is not above the upper one.
        const int upper = std::clamp(need + 2, 120, std::max(120, total - 120));
        splitter_->setSizes({upper, total - upper});
    }
}

void MainWindow::refresh() {
    // The views take over their models before placeGrids measures them; in the other order the
    // tables would be placed by their former size.
    WindowViews::refresh();
    attributes_->setEnabled(form_.AttrCount >= engine::MinAttributes); // once "dimenzije" set the counts
    placeGrids();
}

void MainWindow::editAttributes() {
    // The dialog works on a copy. If it is given up, the form keeps its names and numbers; if it
    // is accepted, both are moved in together.
    AttributeChoice choice{form_.AttrNames, form_.AttrNumbers};
    if (!EditAttributes(this, app_.dialogs(), puzzle::LabelledPuzzle(form_), choice)) return;
    form_.AttrNames = std::move(choice.names);
    form_.AttrNumbers = std::move(choice.numbers);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    shownNeed_ = 0; // the splitter has its real height only now
    // With 0 remembered, the tables' height counts as new, so this call sets the splitter even if
    // the same height was worked out while the window was hidden.
    placeGrids();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeGrids();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, and nothing has been changed by then, so the user
    // can go on working.
    if (!app_.document().mayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    // App listens for this signal and leaves the event loop. Closing the window would not end the
    // program by itself, since App turns off quitting with the last window.
    emit closed();
}

// The composer's and the solver's window -------------------------------------------------------

GridWindow::GridWindow(App& app, puzzle::FormState& state, puzzle::Named<puzzle::StringGrid> grid,
                       puzzle::Named<puzzle::StringGrid> labels1, puzzle::Named<puzzle::StringGrid> labels2,
                       puzzle::Named<puzzle::LogPane> memo, puzzle::Command& print, puzzle::Command& save)
    : app_(app), state_(state) {
    setFont(FormFont());
    QAction* printAction = menuBar()->addAction(tr("PRINT"));
    printAction->setObjectName(QStringLiteral("PRINT1"));
    printAction->setToolTip(tr("Natisne to okno"));
    QAction* saveAction = menuBar()->addAction(tr("SAVE"));
    saveAction->setObjectName(QStringLiteral("SAVE1")); // carries no command
    saveAction->setToolTip(tr("Ne naredi ničesar; shranjuje gumb »shrani«"));
    // SAVE is listed although nothing is connected to it, so that it is greyed with its command
    // just as PRINT is.
    actions_ = {{printAction, &print}, {saveAction, &save}};
    // Printing goes through run because print throws a HandlerError, for example when there is no
    // default printer, and run turns that into a message.
    connect(printAction, &QAction::triggered, this, [this] { app_.run(this, [this] { app_.print(centralWidget()); }); });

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
    // The grid is played from the keyboard too; its cursor stays in sight.
    panel_->grid()->setKeyboardPlay(true);
    // The cursor's cell is passed as a list of one, so that the same scrolling serves the
    // keyboard, the log lines and the hints.
    connect(panel_->grid(), &StringGridView::currentMoved, this, [this](int col, int row) { scrollToCells({{col, row}}); });
    // The panel's size follows from its zoom. If the area were allowed to resize it, the panel
    // would be stretched to the viewport instead of keeping that size.
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Window);
    // The zoom fits the grid to the scroll area, and the headers follow the scrolled body.
    panel_->setMinimumTextPixelSize(QFontInfo(font()).pixelSize());
    // The filter is how the panel hears of a new size of the area: eventFilter passes it on with
    // setRoom.
    scroll_->installEventFilter(this);
    // Either bar sends both values, because the panel takes its offset as one point and not as two
    // separate numbers.
    const auto scrolled = [this] {
        panel_->setScrollOffset({scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()});
    };
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    controls_ = new QWidget(upper);
    auto* controlsLayout = new QVBoxLayout(controls_);
    controlsLayout->setContentsMargins(6, 6, 6, 6);
    controlsLayout->setSpacing(4);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    gridColumnLayout->addWidget(scroll_, 1);
    upperLayout->addWidget(gridColumn_, 1);
    upperLayout->addWidget(controls_);

    // The status line heads the log pane's part of the splitter: a text that wraps onto more
    // lines takes them from the log pane, and the grid above stays where it is under the pointer.
    auto* lower = new QWidget(splitter);
    memo_ = new LogPaneView(memo.control, lower);
    memo_->setObjectName(QString::fromLatin1(memo.name));
    memo_->setMinimumHeight(60);
    // The layout is kept in statusColumn_ so that addAboveStatus can later put a widget over the
    // status line.
    auto* lowerLayout = statusColumn_ = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->setSpacing(2);
    lowerLayout->addWidget(makeStatusLine(lower, 2)); // a hint with its gesture: two lines in the first width
    status_->setContentsMargins(4, 2, 4, 0);
    lowerLayout->addWidget(memo_, 1);
    upper->setMinimumHeight(120);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(splitter);
    setCentralWidget(central);

    // The box has no parent and no place until addZoom puts it into the column of controls, so a
    // window derived from this one has to call addZoom in its constructor.
    zoom_ = new QSpinBox;
    zoom_->setObjectName(QStringLiteral("zoom"));
    // The special text stands for the lowest value of the range: 0 is shown as "auto" without the
    // prefix, and 3 as "x3". The panel therefore gets 0 when it is to fit the grid itself.
    zoom_->setRange(0, 8);
    zoom_->setSpecialValueText(tr("auto"));
    zoom_->setPrefix(QStringLiteral("x"));
    zoom_->setToolTip(tr("Povečava mreže; »auto« prilagodi mrežo velikosti okna"));
    connect(zoom_, &QSpinBox::valueChanged, this, [this](int value) { panel_->setZoom(value); });
    resize(780, 720); // fits a portrait A4 page when printed at its size in inches
}

// The column of controls grows downwards in the order of the calls to addButton and addEdit, so
// the derived constructors arrange it by the order of their lines.
QPushButton* GridWindow::addButton(puzzle::Named<puzzle::Command> command, const QString& caption,
                                   std::function<void()> handler) {
    auto* b = new QPushButton(caption, controls_);
    b->setObjectName(QString::fromLatin1(command.name));
    controls_->layout()->addWidget(b);
    commands_.emplace_back(b, &command.control);
    connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
    return b;
}

EditView* GridWindow::addEdit(puzzle::Named<puzzle::EditBox> edit, const QString& label, int width) {
    auto* row = new QWidget(controls_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* e = new EditView(edit.control, row);
    e->setObjectName(QString::fromLatin1(edit.name));
    e->setFixedWidth(width);
    layout->addWidget(e);
    // An empty label makes no widget. The stretch after it takes the rest of the row, which keeps
    // the field and its label together at the left.
    if (!label.isEmpty()) layout->addWidget(new QLabel(label, row));
    layout->addStretch(1);
    controls_->layout()->addWidget(row);
    edits_.push_back(e);
    return e;
}

void GridWindow::addZoom() {
    controls_->layout()->addWidget(new QLabel(tr("povecava"), controls_));
    controls_->layout()->addWidget(zoom_);
    // The stretch takes the spare height, so that the controls stay together at the top. A widget
    // added after it would sink to the bottom of the window; addAtTopOfControls inserts at the
    // front and may still be called. The cast holds because the constructor gave controls_ a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(controls_->layout())->addStretch(1);
}

void GridWindow::addAtTopOfControls(QWidget* widget) {
    widget->setParent(controls_);
    static_cast<QVBoxLayout*>(controls_->layout())->insertWidget(0, widget);
}

void GridWindow::addAboveStatus(QWidget* widget) {
    widget->setParent(statusColumn_->parentWidget());
    // Inserted at the front, so of two widgets added this way the later one stands above the
    // earlier one.
    statusColumn_->insertWidget(0, widget);
}

void GridWindow::handReleasesTo(std::function<void(puzzle::MouseButton, puzzle::ShiftState, int, int)> handler) {
    connect(panel_->grid(), &StringGridView::released, this,
            [this, handler](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int col, int row) {
                puzzle::MouseButton b;
                if (!ToHandlerButton(button, b)) return; // other buttons release nothing
                // The inner function may refer to b, modifiers, col and row by reference, because
                // run calls it before returning; it must not be kept for later.
                app_.run(this, [&] { handler(b, ToShiftState(modifiers), col, row); });
            });
}

// maximumViewportSize is the room without scroll bars, and the bar's thickness is passed beside
// it, so the panel can work out for itself whether a bar is needed. The current viewport would
// shrink and grow as bars come and go, and a fitted zoom could then swing between two sizes.
bool GridWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_ && event->type() == QEvent::Resize)
        panel_->setRoom(scroll_->maximumViewportSize(), style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_));
    // The event is passed on after it was looked at, so the scroll area still does its own work
    // for the new size.
    return QMainWindow::eventFilter(watched, event);
}

void GridWindow::refresh() {
    setEnabled(state_.Enabled);
    // Until the main window's "dimenzije" the window is disabled; its status line says why.
    if (!state_.Enabled && !waitingNoteShown_) {
        // waitingNoteShown_ lets the note be written once, when the window is found disabled.
        // Writing it at each refresh would cover a text shown since.
        showStatus(StatusTexts::waitingForDimensions());
        waitingNoteShown_ = true;
    } else if (state_.Enabled && waitingNoteShown_) {
        // The note is taken away only if it is still there; the command that enabled the window
        // may already have put its own text into the line.
        if (status() == StatusTexts::waitingForDimensions()) showStatus(QString());
        waitingNoteShown_ = false;
    }
    WindowViews::refresh();
    // SolverWindow uses this step for the levels of its assumptions. Here the highlights are set
    // before the panel is refreshed.
    showMarksOfState();
    panel_->refresh();
    // The cells a log line named stay marked until the grid changes.
    if (!highlightLayer(Layer::Line).empty() && panel_->grid()->model().Revision() != lineRevision_)
        setHighlightLayer(Layer::Line, {});
}

void GridWindow::setHighlightLayer(Layer layer, std::vector<StringGridView::Highlight> cells) {
    auto& slot = layers_[static_cast<std::size_t>(layer)];
    // Most refreshes clear layers that are already empty. Leaving here spares the grid a new list
    // of highlights that would be the same as before.
    if (slot.empty() && cells.empty()) return;
    slot = std::move(cells);
    std::vector<StringGridView::Highlight> all;
    // The grid knows one list and no layers, so replacing one layer means handing over the marks
    // of the others again, joined in the order of their index in layers_.
    for (const auto& l : layers_) all.insert(all.end(), l.begin(), l.end());
    panel_->grid()->setHighlights(all);
}

void GridWindow::scrollToCells(const std::vector<std::pair<int, int>>& cells) {
    // An empty list would leave area a null rectangle, and the view would jump to the grid's
    // corner.
    if (cells.empty()) return;
    StringGridView* grid = panel_->grid();
    QRect area;
    for (auto [col, row] : cells) area |= grid->cellRect(col, row);
    // cellRect speaks in the grid's own coordinates, while the scroll area works in those of the
    // panel it holds, where the grid is shifted by the headers.
    area.translate(grid->mapTo(panel_, QPoint(0, 0)));
    const QPoint centre = area.center();
    // The margins are half the extent of the cells and 8 pixels more, counted from the centre. A
    // single cell 20 pixels wide gives 10 + 8 = 18 to each side, so it comes into view whole with
    // a little space around it.
    scroll_->ensureVisible(centre.x(), centre.y(), area.width() / 2 + 8, area.height() / 2 + 8);
}

namespace {

// Cells a log line names, and the cells it rests on.
const QColor kNamed(0xF0, 0xC0, 0x00, 130);
// This colour is used for an outline and can be opaque. The one above fills the cell, and its
// alpha of 130 lets the mark under it show through.
const QColor kNamedReason(0xC0, 0x60, 0x00);

} // namespace

int GridWindow::pointAtLine(const std::string& line, int lineNumber) {
    const std::vector<puzzle::NamedCell> cells = cellsOfLine(line);
    std::vector<StringGridView::Highlight> marks;
    std::vector<std::pair<int, int>> places;
    QStringList names;
    for (const puzzle::NamedCell& c : cells) {
        marks.push_back({c.col, c.row, c.reason ? StringGridView::HighlightKind::Outline : StringGridView::HighlightKind::Tint,
                         c.reason ? kNamedReason : kNamed});
        places.emplace_back(c.col, c.row);
        names << cellName(c.col, c.row);
    }
    // The revision is kept with the marks: GridWindow::refresh removes them at the first refresh
    // that finds another one, since the line may no longer fit the grid.
    lineRevision_ = panel_->grid()->model().Revision();
    // Set even when the line names no cell, so that the marks of the line clicked before do not
    // stay behind under the new status text.
    setHighlightLayer(Layer::Line, marks);
    scrollToCells(places);
    if (cells.empty())
        showStatus(tr("vrstica %1 ne imenuje nobene celice mreže").arg(lineNumber));
    else
        showStatus(tr("vrstica %1 imenuje celice: %2").arg(lineNumber).arg(names.join(QStringLiteral(", "))));
    // The count lets App choose the text for the main window when one of its log lines was pointed
    // at in the composer.
    return static_cast<int>(cells.size());
}

void GridWindow::pointFromOwnPane() {
    connect(memo_, &LogPaneView::lineClicked, this, [this](int line) {
        // The lines are fetched at the click, not when the connection is made, as the log grows in
        // between. line counts from 0 and is checked against both ends before it is used as an
        // index.
        const auto& lines = memo_->model().Lines();
        if (line >= 0 && line < static_cast<int>(lines.size())) pointAtLine(lines[static_cast<std::size_t>(line)], line);
    });
}

namespace {

// "(P,Q)" with the row's and the column's label, as the step lines name a cell.
QString NameByLabels(const puzzle::StringGrid& labels1, const puzzle::StringGrid& labels2, int col, int row, int R) {
    // R is the number of records. While it is 0 there is no block of columns to find a label in,
    // so the name is empty and ColumnLabel is not called.
    if (R <= 0) return QString();
    return QStringLiteral("(") + ToDisplay(puzzle::RowLabel(labels2, row)) + QStringLiteral(",") +
           ToDisplay(puzzle::ColumnLabel(labels1, col, R)) + QStringLiteral(")");
}

} // namespace

void GridWindow::closeEvent(QCloseEvent* event) {
    // The field has to agree with the window, because App::showWindows shows each of the two grid
    // windows whose field is true. Unlike the main window, this one asks nothing, and its form
    // keeps the work.
    state_.Visible = false;
    app_.document().workChanged(); // the work file keeps which windows are shown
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
    // A one-pixel pen draws one pixel beyond the given width and height, so 15 by 13 frames the
    // whole picture of 16 by 14, and the tint has 14 by 12 inside the frame.
    p.drawRect(0, 0, 15, 13);
    if (kind == StringGridView::HighlightKind::Tint) {
        p.fillRect(1, 1, 14, 12, color);
    } else {
        p.setPen(QPen(color, 2));
        p.drawRect(QRectF(2, 2, 12, 10));
    }
    // The painter has to let go of the pixmap before the label takes it over; painting has to be
    // finished by then.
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
      form_(form) {
    setObjectName(QStringLiteral("composer"));
    setWindowTitle(tr("sestavljanje"));
    addEdit(form.AttributeCount(), tr("lastnosti"), 40)->setToolTip(tr("Število lastnosti, ki jih je vzel »zacni«"));
    addEdit(form.RecordCount(), tr("zapisi"), 40)->setToolTip(tr("Število zapisov, ki jih je vzel »zacni«"));
    addButton(form.StartCommand(), tr("zacni"), [this] {
        // The grid is started first, then the check is told of it, and the status text is made
        // last from the counts the form has taken over and those of the main form.
        form_.Start();
        check_.AfterPick(form_); // a new grid: what was checked on the old one goes
        showStatus(StatusTexts::started(form_.AttrCount, form_.RecCount, form_.Mainform->AttrCount,
                                        form_.Mainform->RecCount));
    })->setToolTip(tr("Začne sestavljati uganko iz glavnega okna; Y kaže celice rešitve"));
    addEdit(form.CluesToListControl(), {}, 60)->setToolTip(tr("Število pogojev, ki jih je še treba izpisati"));
    addButton(form.ListCommand(), tr("prik. NE-DA"), [this] {
        form_.List();
        showStatus(StatusTexts::listing(form_));
    })->setToolTip(tr("Pusti v mreži le namige NE in DA ter začne pogoje"));
    addButton(form.NewLineCommand(), tr("nova vrstica"), [&form] { form.NewLine(); })
        ->setToolTip(tr("Začne novo oštevilčeno vrstico pogojev"));
    // This command and the next belong to the window and not to the form, but they are entered in
    // commands_ like the others and so follow the same enabling.
    addButton({"Check", checkCommand_}, tr("preveri"), [this] { check_.Check(form_); })
        ->setToolTip(tr("Preveri, ali namigi na mreži določajo eno samo rešitev"));
    addButton({"Suggest", suggest_}, tr("predlagaj"), [this] {
        const SuggestOutcome outcome = RunSuggest(this, form_);
        // The suggested clues are picked without a release on the grid, so the check has to be
        // told here, as the release handler does after a click.
        check_.AfterPick(form_);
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
    // With a fixed width a long answer wraps and grows downwards. Without it the text could widen
    // the column of controls and take that width from the grid.
    status_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(status_);
    legend_ = new QWidget(controls_);
    legend_->setObjectName(QStringLiteral("checkLegend"));
    auto* legendLayout = new QVBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    differingKey_ = LegendKey(legend_, StringGridView::HighlightKind::Tint, kDiffering, tr("drugačno v drugi rešitvi"));
    redundantKey_ = LegendKey(legend_, StringGridView::HighlightKind::Outline, kRedundant,
                              tr("odvečen namig (druge ga že določajo)"));
    // The search also finds the labels that hold the little pictures; word wrap has no effect on
    // those.
    for (QLabel* text : legend_->findChildren<QLabel*>()) text->setWordWrap(true);
    legendLayout->addWidget(differingKey_);
    legendLayout->addWidget(redundantKey_);
    legend_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(legend_);
    addZoom();
    legend_->hide();

    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        // The watch is made before the release, so that it can hold the cell as it was, and is
        // asked afterwards what became of it. Made later, it would find nothing changed.
        const puzzle::ReleaseWatch watch(form_, col, row);
        form_.Release(button, shift, col, row);
        check_.AfterPick(form_);
        showStatus(StatusTexts::composerRelease(watch.composerAfter(form_, col, row), form_, col, row));
    });
    pointFromOwnPane();
    // The first refresh comes here and not in the base constructor, because showCheck needs the
    // answer label and the legend made above.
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
    // Two sources feed the text. While highlighted is set, the full result of "preveri" is told;
    // otherwise liveCount is, where 0 is no solution, 1 is one and 2 is two or more. Another value
    // of liveCount leaves the text empty.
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
    // This is also reached once after the highlights have ended: marks is then empty, so the layer
    // is cleared and the legend hidden, and later refreshes leave early.
    std::vector<StringGridView::Highlight> marks;
    if (c.highlighted) {
        for (auto [col, row] : c.last.differing)
            marks.push_back({col, row, StringGridView::HighlightKind::Tint, kDiffering});
        for (auto [col, row] : c.last.redundant)
            marks.push_back({col, row, StringGridView::HighlightKind::Outline, kRedundant});
    }
    shownHighlights_ = !marks.empty();
    setHighlightLayer(Layer::Check, std::move(marks));
    // The two keys go by the last result even when its highlights are gone. That does no harm to
    // the view, because the legend around them is hidden then.
    differingKey_->setVisible(!c.last.differing.empty());
    redundantKey_->setVisible(!c.last.redundant.empty());
    legend_->setVisible(shownHighlights_);
}

SolverWindow::SolverWindow(App& app, puzzle::SolverForm& form)
    : GridWindow(app, form.Form, form.LogicGridControl(), form.ColumnLabelsControl(), form.RowLabelsControl(),
                 form.StepsControl(), form.PRINT1, form.SAVE1),
      form_(form) {
    setObjectName(QStringLiteral("solver"));
    setWindowTitle(tr("resevanje"));
    addEdit(form.AttributeCount(), tr("lastnosti"), 40)->setToolTip(tr("Število lastnosti, ki jih je vzel »zacni«"));
    addEdit(form.RecordCount(), tr("zapisi"), 40)->setToolTip(tr("Število zapisov, ki jih je vzel »zacni«"));
    addButton(form.StartCommand(), tr("zacni"), [this, &form] {
        // The clock and the count of hints start after the grid has been set up, so if Start
        // throws, the running attempt keeps its time.
        form.Start();
        startSolving();
        showStatus(StatusTexts::started(form.AttrCount, form.RecCount, form.Mainform->AttrCount, form.Mainform->RecCount));
    })->setToolTip(tr("Začne reševati uganko iz glavnega okna na prazni mreži"));
    addButton(form.TransferCommand(), tr("prenos"), [this, &form] {
        form.Transfer();
        // A transferred grid counts as a new attempt as well, so its time and hints start again
        // from zero.
        startSolving();
        showStatus(StatusTexts::transfer(puzzle::DescribeTransfer(app_.program())));
    })->setToolTip(tr("Prenese mrežo iz okna sestavljanja: po »prik. NE-DA« so to namigi"));
    addEdit(form.ContradictionIndicator(), {}, 80)
        ->setToolTip(tr("Protislovje: »PROTIS.«, ko ga preverjanje najde, sicer »NEPROT.«"));
    addEdit(form.Level(), tr("nivo"), 40)->setToolTip(tr("Nivo predpostavke: koliko predpostavk je odprtih"));
    addButton(form.RestoreCommand(), tr("obnovi"), [&form] { form.Restore(); })
        ->setToolTip(tr("Pobriše oznake opuščenih predpostavk"));
    addEdit(form.EntryState(), {}, 80)
        ->setToolTip(tr("Prehodni vpis: prva celica, izbrana s Shift in desnim gumbom"));
    addEdit(form.EntryColumn(), tr("stolpec"), 40)->setToolTip(tr("Stolpec prve celice zadnjega prehodnega vpisa"));
    addEdit(form.SolutionPath(), {}, 200)->setToolTip(tr("Datoteka, v katero »shrani« zapiše rešitev"));
    addButton(form.SaveCommand(), tr("shrani"), [&form] { form.SaveSolution(); })
        ->setToolTip(tr("Doda seznam rešitve in shrani dokaz v datoteko iz polja zgoraj"));
    addButton({"Hint", hintCommand_}, tr("namig"), [this] { hint(); })
        ->setToolTip(tr("Naslednja poteza, ki jo pravila odločijo iz oznak na mreži"));
    addButton({"Progress", progressCommand_}, tr("preveri"), [this] { progress(); })
        ->setToolTip(tr("Koliko oznak na mreži je napačnih glede na prenesene namige"));
    panel_->grid()->setToolTip(tr("Ctrl ali Alt z levim gumbom: dano NE ali DA; z desnim: predpostavka. "
                                  "Shift z levim: komplement; levi: da-pogoj; Shift z desnim: prehodni vpis"));
    memo_->setToolTip(tr("Dokaz reševanja, korak za korakom"));
    addZoom();

    auto* overlay = new StringGridView(form.OverlayControl().control, StringGridView::Style::Plain, panel_);
    overlay->setObjectName(QString::fromLatin1(form.OverlayControl().name));
    overlay->setToolTip(tr("Pomožna mreža reševanja"));
    panel_->setOverlay(overlay);

    StringGridView* grid = panel_->grid();
    // A left press starts a drag that nothing accepts: the no-drop cursor shows until the release.
    connect(grid, &StringGridView::pressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
        form_.Press();
        // Qt keeps override cursors on a stack, so a left press, which adds one, needs the left
        // release that takes it off. Other buttons do not change the cursor.
        if (button == Qt::LeftButton) QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    });
    // This is connected before the handler of releases, and slots run in the order of their
    // connection. The normal cursor is therefore back before the handler runs, also if that ends
    // in a message box. The test for an override cursor covers a release that had no press here.
    connect(grid, &StringGridView::released, this, [](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        if (button == Qt::LeftButton && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    // The mark tools: a plain click does what the chosen tool's gesture does.
    tools_ = new SolverTools(this);
    addAtTopOfControls(tools_);
    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        // The tool may turn a plain click into another button with modifiers. From here on gesture
        // is used and not the raw click, so that the status text tells what was done on the grid.
        const puzzle::Gesture gesture = tools_->apply({button, shift});
        const puzzle::ReleaseWatch watch(form_, col, row);
        form_.Release(gesture.button, gesture.shift, col, row);
        // showSolved reads and clears this in the refresh that follows the handler. If Release
        // throws, the line is not reached, and the release is not taken for the one that solved
        // the grid.
        releasedHere_ = true;
        showStatus(StatusTexts::solverRelease(watch.solverAfter(form_, gesture, col, row), form_, gesture, col, row));
    });
    pointFromOwnPane();
    // A solved grid says so until it changes, with the time it took and the hints it needed.
    solvedBanner_ = new QLabel;
    solvedBanner_->setObjectName(QStringLiteral("solvedBanner"));
    solvedBanner_->setWordWrap(true);
    solvedBanner_->setStyleSheet(QStringLiteral("QLabel { background: #d8f5d0; color: #1a5c12; font-weight: bold;"
                                                " border: 1px solid #7fbf6f; padding: 3px; }"));
    solvedBanner_->hide();
    addAboveStatus(solvedBanner_);
    refresh();
}

void SolverWindow::startSolving() {
    solving_.start();
    hintsUsed_ = 0;
}

void SolverWindow::showSolved() {
    // Taken and cleared before the early return below. Otherwise a release that changed nothing
    // would be remembered, and a grid solved later by an undo step would be given a time.
    const bool byRelease = std::exchange(releasedHere_, false);
    const std::uint64_t revision = form_.LogicGrid().Revision();
    // An unchanged revision means an unchanged grid, so the whole grid is not gone through again
    // at each refresh.
    if (revision == solvedCheckedAt_) return;
    solvedCheckedAt_ = revision;
    const bool solved = puzzle::IsSolved(form_);
    if (solved && !solved_) {
        // Solved by a release here, the time is known; by an undo step or a work file, not.
        solvedSeconds_ = byRelease && solving_.isValid() ? solving_.elapsed() / 1000 : -1;
        // The time and the hints are fixed at the step from unsolved to solved. Later refreshes
        // keep them, so the banner does not count on while the user looks at it.
        solvedHints_ = hintsUsed_;
        solvedBanner_->setText(solvedText());
    }
    solved_ = solved;
    solvedBanner_->setVisible(solved);
}

QString SolverWindow::solvedText() const {
    QString text = tr("Rešeno: vse celice so odločene brez protislovja.");
    // -1 stands for an unknown time. The number of hints is left out with it, since it belongs to
    // the same attempt.
    if (solvedSeconds_ < 0) return text;
    const qint64 s = solvedSeconds_;
    const auto twoDigits = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // 3725 seconds give 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2 minutes and 3725 % 60 = 5
    // seconds, shown as "1:02:05"; 125 seconds are shown as "2:05". The leading number is not
    // padded.
    const QString time = s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(twoDigits(s / 60 % 60), twoDigits(s % 60))
                                   : QStringLiteral("%1:%2").arg(s / 60).arg(twoDigits(s % 60));
    return text + QLatin1Char(' ') + tr("Čas: %1, %2.").arg(time, tr("%n namigov", nullptr, solvedHints_));
}

void SolverWindow::changeEvent(QEvent* event) {
    GridWindow::changeEvent(event);
    // The banner's text is made once, when the grid is solved, so a new language has to build it
    // again. The kept seconds and hints give the same figures as before.
    if (event->type() == QEvent::LanguageChange && solved_) solvedBanner_->setText(solvedText());
}

std::vector<puzzle::NamedCell> SolverWindow::cellsOfLine(const std::string& line) const {
    return puzzle::CellsOfLine(line, form_.LogicGrid(), form_.ColumnLabels(), form_.RowLabels(), form_.AttrCount,
                               form_.RecCount);
}

QString SolverWindow::cellName(int col, int row) const {
    return NameByLabels(form_.ColumnLabels(), form_.RowLabels(), col, row, form_.RecCount);
}

namespace {

// The hinted cell, the cells its step rests on, an open cell to assume, and the wrong marks.
const QColor kHinted(0xFF, 0x8C, 0x00, 130);
const QColor kPremise(0x10, 0x60, 0xE0);
const QColor kAssume(0x90, 0x30, 0xC0);
const QColor kWrong(0xE0, 0x20, 0x20, 110);
const QColor kContradiction(0xE0, 0x00, 0x00);

} // namespace

void SolverWindow::hint() {
    help_.Hint(form_);
    // Asking on a solved grid is not counted. Asking on an unsolved one is, whether or not a move
    // was found.
    if (!puzzle::IsSolved(form_)) ++hintsUsed_;
    showStatus(hintText());
    const puzzle::HintResult& h = help_.hint;
    std::vector<std::pair<int, int>> cells;
    if (h.found) {
        cells.emplace_back(h.step.cell.col, h.step.cell.row);
        for (engine::Cell p : h.step.premises) cells.emplace_back(p.col, p.row);
    } else if (h.assumeCol > 0) {
        // A column of 0 means that no cell is proposed for an assumption; the list then stays
        // empty and the view does not move.
        cells.emplace_back(h.assumeCol, h.assumeRow);
    }
    showHelp();
    scrollToCells(cells);
}

void SolverWindow::progress() {
    help_.Progress(form_);
    showStatus(progressText());
    showHelp();
    // A first "preveri" may give only the number of wrong marks, and the text then says that
    // pressing again shows them. The grid is scrolled only when they are shown, so that the view
    // does not give their place away.
    if (help_.progressHighlighted) scrollToCells(help_.progress.wrongCells);
}

QString SolverWindow::hintText() const {
    const puzzle::HintResult& h = help_.hint;
    if (!h.started) return tr("namig: reševanje še ni začeto (zacni)");
    if (puzzle::IsSolved(form_)) return tr("namig: rešeno, vse celice so odločene brez protislovja");
    const auto name = [this](engine::Cell c) { return cellName(c.col, c.row); };
    if (!h.found) {
        // The text is narrowed down step by step: skipped moves replace this sentence, moves
        // resting on a withdrawn assumption end the answer at once with what to press, and a
        // proposed assumption is added to whichever sentence stands.
        QString text = tr("namig: nobeno pravilo ne odloči nobene celice iz oznak na mreži");
        if (h.skipped > 0) text = tr("namig: nobena poteza pravil ne sledi iz pravilnih oznak na mreži");
        if (h.withdrawn > 0)
            return tr("namig: poteze dajo le oznake umaknjene predpostavke; najprej pritisni »obnovi«");
        if (h.assumeCol > 0)
            text += tr("; predpostavka v %1 pusti najmanj možnosti (odprtih celic v njeni vrstici ali stolpcu bloka: %2)")
                        .arg(cellName(h.assumeCol, h.assumeRow))
                        .arg(h.assumeOptions);
        return text;
    }
    const engine::Decision& d = h.step;
    QStringList because;
    for (engine::Cell p : d.premises) because << name(p);
    const QString mark = engine::IsYes(d.mark) ? QStringLiteral("da") : QStringLiteral("ne");
    QString reason;
    switch (d.rule) {
    case engine::Rule::EliminationAfterYes:
        reason = tr("izločitev: v vrstici ali stolpcu bloka je DA v %1").arg(because.join(QString()));
        break;
    case engine::Rule::YesCondition:
        reason = tr("da-pogoj: druge celice vrstice ali stolpca bloka so NE (%1)").arg(because.join(QStringLiteral(", ")));
        break;
    case engine::Rule::Complement:
        reason = tr("komplement: nobena vrednost tretje lastnosti ne gre z obema (%1)")
                     .arg(because.join(QStringLiteral(", ")));
        break;
    // What is not one of the three rules above is told as a transitive entry from the first
    // premise to the second. value gives an empty text if a premise is missing, where an index
    // would go out of range.
    default: reason = tr("prehodni vpis iz %1 in %2").arg(because.value(0), because.value(1)); break;
    }
    QString gesture;
    const auto cellOf = [](const puzzle::Release& r) { return engine::Cell{r.col, r.row}; };
    switch (d.rule) {
    // The click goes to the cell of the first move and not to the hinted cell, because the
    // elimination is done from the cell that holds the YES. moves must have an entry here.
    case engine::Rule::EliminationAfterYes:
        gesture = tr("levi klik na %1").arg(name(cellOf(h.moves[0])));
        break;
    case engine::Rule::YesCondition: gesture = tr("levi klik na %1").arg(name(d.cell)); break;
    case engine::Rule::Complement: gesture = tr("Shift + levi klik na %1").arg(name(d.cell)); break;
    default:
        // One move means that the first cell is already chosen, two that both are still to be
        // clicked. In the last case the first click ends a pending entry, the second falls on the
        // same cell and so is not named again, and moves[2] ends the new entry; that case needs
        // three moves.
        if (h.moves.size() == 1)
            gesture = tr("Shift + desni klik na %1 (prva celica %2 je že izbrana)")
                          .arg(name(cellOf(h.moves[0])), cellName(form_.FirstCol, form_.FirstRow));
        else if (h.moves.size() == 2)
            gesture = tr("Shift + desni klik na %1, nato na %2").arg(name(cellOf(h.moves[0])), name(cellOf(h.moves[1])));
        else
            gesture = tr("Shift + desni klik na %1 (konča čakajoči vpis iz %2), še enkrat na %1, nato na %3")
                          .arg(name(cellOf(h.moves[0])), cellName(form_.FirstCol, form_.FirstRow), name(cellOf(h.moves[2])));
        break;
    }
    // The four values go in with a single call. Chained calls would look for place marks in text
    // already put in, so a label containing "%3" would be replaced in its turn.
    QString text = tr("namig: %1 v %2 – %3; poteza: %4").arg(mark, name(d.cell), reason, gesture);
    if (h.solutions == 0 && form_.CluesTransferred)
        text += tr(" (preneseni namigi nimajo rešitve, zato namig oznak ne preverja)");
    return text;
}

QString SolverWindow::progressText() const {
    const puzzle::ProgressResult& p = help_.progress;
    if (!p.started) return tr("preveri: reševanje še ni začeto (zacni)");
    // Without a wrong mark a grid may still be unfinished, so IsSolved is asked as well before the
    // answer says that it is solved.
    const bool solved = p.wrong == 0 && puzzle::IsSolved(form_);
    QString text = (solved ? tr("preveri: rešeno; %1; %2, %3") : tr("preveri: %1; %2, %3"))
                       .arg(tr("%n napačnih oznak", nullptr, p.wrong), tr("%n odločenih celic", nullptr, p.decided),
                            tr("%n odprtih", nullptr, p.open));
    // At most one of these three remarks is added. With transferred clues that have exactly one
    // solution none is, since the count of wrong marks then needs no reservation.
    if (!p.transferred)
        text += tr("; namigi niso preneseni (prenos), zato so napačne le oznake, ki jih nima nobena rešitev");
    else if (p.solutions == 0)
        text += tr("; preneseni namigi nimajo rešitve");
    else if (p.solutions == 2)
        text += tr("; preneseni namigi dopuščajo več rešitev");
    if (help_.progressHighlighted && p.wrong > 0) text += tr("; napačne oznake so označene na mreži");
    else if (p.wrong > 0) text += tr("; še enkrat preveri pokaže, katere so");
    return text;
}

void SolverWindow::showHelp() {
    // The help is first brought up to the present grid, so that the flags and cells read below are
    // those that hold for it.
    help_.Follow(form_);
    using Kind = StringGridView::HighlightKind;
    std::vector<StringGridView::Highlight> hint, wrong;
    const puzzle::HintResult& h = help_.hint;
    if (help_.hintShown && h.found) {
        hint.push_back({h.step.cell.col, h.step.cell.row, Kind::Tint, kHinted});
        for (engine::Cell p : h.step.premises) hint.push_back({p.col, p.row, Kind::Outline, kPremise});
    } else if (help_.hintShown && h.assumeCol > 0) {
        hint.push_back({h.assumeCol, h.assumeRow, Kind::Outline, kAssume});
    }
    if (help_.progressHighlighted)
        for (auto [col, row] : help_.progress.wrongCells) wrong.push_back({col, row, Kind::Tint, kWrong});
    // A contradiction at level 0 stays marked while the grid holds it (until undo or "zacni").
    for (auto [col, row] : help_.contradiction) {
        // A contradicting cell gets two highlights, a tint and a frame, which sets it apart from a
        // merely wrong mark. Both go into the layer of the wrong marks and are replaced together
        // with them.
        wrong.push_back({col, row, Kind::Tint, kWrong});
        wrong.push_back({col, row, Kind::Outline, kContradiction});
    }
    setHighlightLayer(Layer::Help, std::move(hint));
    setHighlightLayer(Layer::Progress, std::move(wrong));
}

void SolverWindow::refresh() {
    // The base refresh runs first, so the views show the new grid before the help and the banner
    // are worked out from it.
    GridWindow::refresh();
    showHelp();
    showSolved();
}

void SolverWindow::showMarksOfState() {
    // Marks made under an assumption show its level, as a tint of the level's colour and its
    // number; the first cell of a pending transitive entry is framed until the second is chosen.
    static const QColor kLevelInk[] = {QColor(0x20, 0x50, 0xD0), QColor(0xC0, 0x60, 0x00), QColor(0x80, 0x20, 0xC0),
                                       QColor(0x00, 0x80, 0x80), QColor(0xC0, 0x10, 0x70)};
    const auto tintOf = [](const QColor& ink) {
        QColor tint = ink;
        tint.setAlpha(48);
        return tint;
    };
    const puzzle::SolverForm& f = form_;
    const puzzle::StringGrid& g = f.LogicGrid();
    // Levels change only with the marks, the stack or the entry: most refreshes find all as it was.
    const std::array<std::uint64_t, 6> seen = {g.Revision(), static_cast<std::uint64_t>(f.AssumeTop),
                                               static_cast<std::uint64_t>(f.AssumeLevel), f.EntryPending,
                                               static_cast<std::uint64_t>(f.FirstCol), static_cast<std::uint64_t>(f.FirstRow)};
    if (seen == shownMarksOf_) return;
    shownMarksOf_ = seen;
    const int cols = g.ColCount(), rows = g.RowCount();
    // The levels lie in one list, column after column: with 10 rows, the cell in column 2 and row
    // 3 is at 2 * 10 + 3 = 23. Cells left at 0 get no mark.
    std::vector<int> levels(static_cast<std::size_t>(cols) * rows, 0);
    // The limit holds for both indexes into MarkLevel, so a larger grid is not read past it. Row
    // and column 0 are passed over and keep level 0.
    const int limit = std::min({cols, rows, 64});
    for (int c = 1; c < limit; ++c)
        for (int r = 1; r < limit; ++r) {
            // The mark is looked at as well as its level, because MarkLevel may still hold a
            // number for a cell that has been opened again.
            const std::string& mark = g.Cell(c, r);
            if (f.MarkLevel[c][r] > 0 && !puzzle::IsOpen(mark) && mark != puzzle::OutsideMark)
                levels[static_cast<std::size_t>(c) * rows + r] = f.MarkLevel[c][r];
        }
    // An assumption's own cell was recorded before its level opened; it belongs to that level.
    for (int k = 1; k <= std::min<int>(f.AssumeTop, puzzle::SolverForm::MaxAssumptions); ++k) {
        // The assumptions are counted from 1, and the loop goes upwards, so if a cell stands in
        // the list twice the higher level wins. The comparison with cols and rows guards the index
        // into levels.
        const int c = f.AssumeCols[k], r = f.AssumeRows[k];
        if (c < cols && r < rows && !puzzle::IsOpen(g.Cell(c, r))) levels[static_cast<std::size_t>(c) * rows + r] = k;
    }
    std::vector<StringGridView::Highlight> marks;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (const int level = levels[static_cast<std::size_t>(c) * rows + r]; level > 0) {
                // Five colours are used in turn: level 1 takes the first, and level 6 takes it
                // again, since (6 - 1) % 5 is 0. The number in the badge tells the two apart.
                const QColor& ink = kLevelInk[(level - 1) % 5];
                marks.push_back({c, r, StringGridView::HighlightKind::Tint, tintOf(ink)});
                marks.push_back({c, r, StringGridView::HighlightKind::Badge, ink, level});
            }
    if (f.EntryPending)
        marks.push_back({f.FirstCol, f.FirstRow, StringGridView::HighlightKind::Outline, QColor(0x10, 0x40, 0xE0)});
    setHighlightLayer(Layer::Levels, std::move(marks));
}

// The application ------------------------------------------------------------------------------

App::App(DialogScript* dialogScript) : dialogs_(dialogScript) {
    // A save past the file size limit (ulimit -f) fails with its message instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The grid windows are closed and brought back while the program runs, and the main window
    // alone decides about the end, through its closed signal.
    QApplication::setQuitOnLastWindowClosed(false);
    WatchTexts();
    main_ = new MainWindow(*this, program_.Mainform);
    // The action is found by the object name that the MainWindow constructor gave it. If that name
    // were changed there, findChild would return null here.
    new SheetCommands(*this, main_, main_->fileMenu(), main_->findChild<QAction*>(QStringLiteral("Quit")));
    composer_ = new ComposerWindow(*this, program_.Form2);
    solver_ = new SolverWindow(*this, program_.Form3);
    placeWindows();
    // The two grid windows are shown now and the main window later, in App::show, which also
    // raises it above them.
    composer_->show();
    solver_->show();
    // The main report's transferred proof points at the composer's grid, where it was made.
    QObject::connect(main_->logPane(), &LogPaneView::lineClicked, main_, [this](int line) {
        const auto& lines = main_->logPane()->model().Lines();
        if (line < 0 || line >= static_cast<int>(lines.size())) return;
        // The line is pointed at in the composer's grid, and the number of cells it found there
        // decides what the main window says. The composer's own status line is changed too.
        const int named = composer_->pointAtLine(lines[static_cast<std::size_t>(line)], line);
        main_->showStatus(named > 0 ? QObject::tr("celice vrstice %1 so označene na mreži sestavljanja").arg(line)
                                    : QObject::tr("vrstica %1 ne imenuje nobene celice mreže").arg(line));
    });
    // run and the close events use document_ without a test for null, so no command may be run
    // before this line. The window constructors above do no more than refresh.
    document_ = new Document(*this);
    document_->addFileCommands(main_->fileMenu());
    document_->addEditMenu(composer_, puzzle::UndoHistory::Composer);
    document_->addEditMenu(solver_, puzzle::UndoHistory::Solver);
    for (QWidget* w : std::initializer_list<QWidget*>{main_, composer_, solver_}) document_->watchTyping(w);
    AddProgramMenus(main_, QStringLiteral("main"));
    AddProgramMenus(composer_, QStringLiteral("composer"));
    AddProgramMenus(solver_, QStringLiteral("solver"));
    // Menus stand in the order in which they are added, so the menu of windows comes after the
    // program menus made above.
    main_->addWindowMenu(main_, *this);
    composer_->addWindowMenu(composer_, *this);
    solver_->addWindowMenu(solver_, *this);
    QObject::connect(main_, &MainWindow::closed, [this] {
        // The end is recorded apart from the call to exit, because exit has an effect only while
        // the event loop is running.
        ended_ = true;
        QCoreApplication::exit(0);
    });
}

App::~App() {
    // The document goes first, since it was given the windows for its menus and for watching their
    // typing. program_ is a member and outlives this body, so the views still have their forms
    // while they are being deleted.
    delete document_;
    delete solver_;
    delete composer_;
    delete main_;
}

void App::placeWindows() {
    // Before the windows are first shown, so that the window manager takes the places as asked:
    // the main window at the left of the screen, the composer and the solver beside it, the
    // solver a little lower when they overlap, so that both title bars stay in view.
    const QRect screen = main_->screen() ? main_->screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    const int frame = 12; // a window manager's borders, about
    const QPoint mainAt(screen.left() + 8, screen.top() + 8);
    main_->move(mainAt);
    // With the screen starting at 0 and a main window 700 wide, the place beside it begins at 8 +
    // 700 + 12 + 8 = 728.
    const int beside = mainAt.x() + main_->width() + frame + 8;
    // On a small screen they take the room there is beside the main window ("auto" zoom fits
    // the grid to it), down to a width that still shows a grid beside the controls.
    for (GridWindow* w : std::initializer_list<GridWindow*>{composer_, solver_})
        w->resize(std::clamp(screen.right() - beside - frame, 480, w->width()),
                  std::clamp(screen.bottom() - mainAt.y() - 48 - 3 * frame, 400, w->height()));
    composer_->move(beside, mainAt.y());
    // Two windows of 780 need 2 * 780 + 24 + 8 = 1592 pixels beside the main one. If there are
    // fewer, the solver is shifted by up to 48 to the right, but not past the screen's edge as
    // long as it can also stay beside the main window, and by 48 downwards.
    if (screen.right() - beside >= composer_->width() + solver_->width() + 2 * frame + 8)
        solver_->move(beside + composer_->width() + frame + 8, mainAt.y());
    else
        solver_->move(std::max(beside, std::min(beside + 48, screen.right() - solver_->width() - frame)), mainAt.y() + 48);
}

void App::show() {
    main_->show();
    main_->raise();
}

void App::bringBack(Which which) {
    QWidget* w = which == Which::Main ? static_cast<QWidget*>(main_)
                 : which == Which::Composer ? static_cast<QWidget*>(composer_)
                                            : static_cast<QWidget*>(solver_);
    // Set before the window is shown: a window the user has closed has false here, and the next
    // showWindows would hide it again.
    if (which == Which::Composer) program_.Form2.Form.Visible = true;
    if (which == Which::Solver) program_.Form3.Form.Visible = true;
    document_->workChanged();
    // showNormal also brings back a minimized window. raise puts it above the others, and
    // activateWindow asks for the keyboard, which raising alone does not give.
    w->showNormal();
    w->raise();
    w->activateWindow();
}

// The three are refreshed whichever of them acted, because a command in one changes the others:
// "dimenzije" in the main window, for one, enables the two grid windows.
void App::refreshAll() {
    main_->refresh();
    composer_->refresh();
    solver_->refresh();
}

void App::showWindows() {
    for (GridWindow* w : std::initializer_list<GridWindow*>{composer_, solver_}) {
        const bool visible = w == composer_ ? program_.Form2.Form.Visible : program_.Form3.Form.Visible;
        // Works both ways, showing or hiding a window to match its form. Hiding it like this sends
        // no close event, so the form's field is left as it was found.
        if (w->isVisible() != visible) w->setVisible(visible);
    }
}

void App::run(QWidget* window, const std::function<void()>& handler) {
    // A command of the main window goes to no undo stack unless the caller names one with the
    // other overload, as the attributes button does with the composer's.
    run(window,
        window == composer_ ? puzzle::UndoHistory::Composer
        : window == solver_ ? puzzle::UndoHistory::Solver
                            : puzzle::UndoHistory::None,
        handler);
}

void App::run(QWidget* window, puzzle::UndoHistory::Stack stack, const std::function<void()>& handler) {
    QString failure;
    // Comes before the handler, while the forms still hold the state that the action starts from.
    document_->beforeAction();
    try {
        handler();
    } catch (const puzzle::HandlerError& e) {
        failure = ToDisplay(e.Message());
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    // Reached after a failure as well, because the handler may have changed the form before it
    // threw. The document is told of the action and the windows show what the form now holds.
    document_->afterAction(stack);
    refreshAll();
    // The message comes last: its box waits in an event loop of its own, and the windows behind it
    // should already show the state the action left.
    if (!failure.isEmpty()) showMessage(window, failure);
}

void App::showMessage(QWidget* window, const QString& failure) {
    QMessageBox box(QMessageBox::Critical, title(), failure, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText); // a typed path or label is shown as it stands
    // exec returns only when the box has been closed, so a handler that calls this, such as
    // "shrani", can open its next dialog right after it.
    box.exec();
}

void App::print(QWidget* clientArea) {
    const QPixmap picture = clientArea->grab();
    QPrinter printer(QPrinter::HighResolution);
    if (!printFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
        // On the full page the origin is the corner of the paper and not that of the printable
        // area, so the picture starts at the very edge.
        printer.setFullPage(true);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // A null info means that no default printer is set. It is refused here, before a painter
        // is begun on a printer without a name.
        if (info.isNull()) throw puzzle::HandlerError(FromDisplay(SheetCommands::noPrinterText()));
        printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw puzzle::HandlerError(FromDisplay(SheetCommands::printerRefusedText()));
    // On a screen with a pixel ratio of 2 the pixmap is twice as wide as the window. The size
    // without the ratio gives the same paper size on such a screen as on a plain one.
    const QSizeF size = picture.deviceIndependentSize();
    // Counts 96 window pixels to the inch. A window 780 wide is 8.125 inches, which at 1200 dots
    // per inch makes 780 * 1200 / 96 = 9750 dots. The source rectangle below stays in the pixmap's
    // own pixels, so the full sharpness is used.
    const QRectF target(0, 0, size.width() * printer.resolution() / 96.0, size.height() * printer.resolution() / 96.0);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    // The job is finished in end, so a failure can still come up here. Left to the painter's
    // destructor, it would go unnoticed and the user would wait for a page.
    if (!painter.end()) throw puzzle::HandlerError(FromDisplay(SheetCommands::printerRefusedText()));
}

} // namespace ui
