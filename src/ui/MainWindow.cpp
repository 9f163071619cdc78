#include "ui/MainWindow.h"

#include "forms/Text.h"
#include "puzzle/Attributes.h"
#include "ui/App.h"
#include "ui/AttributeDialog.h"
#include "ui/Cp1250.h"
#include "ui/Document.h"
#include "ui/LogPaneView.h"
#include "ui/StatusTexts.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>

namespace ui {

namespace {

QLabel* MakeLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

MainWindow::MainWindow(App& app, puzzle::MainForm& form) : app_(app), form_(form) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(tr("Program lentova")); // the document's title from the start on (Document)
    setFont(FormFont());

    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    quit_ = fileMenu_->addAction(QString());
    quit_->setObjectName(QStringLiteral("Quit"));
    quit_->setShortcut(QKeySequence::Quit);
    fileMenu_->setToolTipsVisible(true);
    connect(quit_, &QAction::triggered, this, &QWidget::close);

    auto* central = new QWidget(this);
    top_ = new QWidget(central);
    const auto button = [&](puzzle::Named<puzzle::Command> command, QRect place, std::function<void()> handler) {
        auto* b = new ActionButton(top_);
        b->setObjectName(QString::fromLatin1(command.name));
        b->setGeometry(place);
        commands_.emplace_back(b, &command.control);
        connect(b, &QPushButton::clicked, this, [this, handler] { app_.run(this, handler); });
        return b;
    };
    const auto edit = [&](puzzle::Named<puzzle::EditBox> box, QRect place) {
        auto* e = new EditView(box.control, top_);
        e->setObjectName(QString::fromLatin1(box.name));
        e->setGeometry(place);
        edits_.push_back(e);
    };
    MakeLabel("Label1", top_)->setGeometry(56, 8, 60, 16);
    MakeLabel("Label2", top_)->setGeometry(56, 32, 50, 16);
    edit(form.AttributeCount(), {24, 0, 28, 24});
    edit(form.RecordCount(), {24, 24, 28, 24});
    edit(form.ReportPath(), {312, 8, 185, 24});
    edit(form.ComplementCounter(), {24, 56, 41, 24});
    button(form.Dimensions(), {120, 8, 89, 33}, [this] {
        showWording([used = app_.session().Dimensions()] { return StatusTexts::counts(used); });
    });
    button(form.Print(), {216, 8, 89, 33}, [this] { app_.print(centralWidget()); });
    button(form.PermuteCommand(), {72, 48, 89, 33}, [&form] { form.Permute(); });
    button(form.TransferCommand(), {168, 48, 89, 33}, [&form] { form.TransferProof(); });
    button(form.SaveCommand(), {264, 48, 89, 33}, [this, &form] {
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
            if (path.isEmpty()) return;
            if (ToDisplay(FromDisplay(path)) != path)
                throw puzzle::HandlerError(FromDisplay(tr("Pot %1 ima znake, ki jih polje za pot ne sprejme.").arg(path)));
            form.ReportPath().control.Text = FromDisplay(path);
            form.SaveReport();
        }
    });
    button(form.OpenLabelsCommand(), {360, 48, 89, 33}, [&form] { form.OpenLabels(); });
    button(form.GenericLabelsCommand(), {456, 48, 33, 33}, [&form] { form.GenericLabels(); });
    attributes_ = new ActionButton(top_);
    attributes_->setObjectName(QStringLiteral("Attributes"));
    attributes_->setGeometry(496, 48, 89, 33);
    // Names and numbers belong to the clues composed with them: a step of the composer's undo.
    connect(attributes_, &QPushButton::clicked, this,
            [this] { app_.run(this, puzzle::UndoHistory::Composer, [this] { editAttributes(); }); });

    valueTable_ = new StringGridView(form.ValueTable(), StringGridView::Style::Plain, top_);
    valueTable_->setObjectName(QString::fromLatin1(form.ValueTableControl().name));
    valueTable_->setMinimumCellSize(80, 18);
    valueTable_->setElideLongTexts(true);
    labelGrid_ = new StringGridView(form.LabelTable(), StringGridView::Style::Plain, top_);
    labelGrid_->setObjectName(QString::fromLatin1(form.LabelTableControl().name));
    labelGrid_->setMinimumCellSize(80, 18);
    labelGrid_->setElideLongTexts(true);
    grids_ = {valueTable_, labelGrid_};

    // The permutation grid is docked to the right edge, the log pane to the bottom.
    auto* dock = new QWidget(central);
    dock->setFixedWidth(80);
    permGrid_ = new StringGridView(form.PermutationGrid(), StringGridView::Style::Plain, dock);
    permGrid_->setObjectName(QString::fromLatin1(form.PermutationGridControl().name));
    permGrid_->setCellSize(11, 11);
    permGrid_->setTextPixelSize(10);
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
    topArea_->setWidgetResizable(true);
    topArea_->setWidget(top_);
    memo_ = new LogPaneView(form.Report(), splitter);
    memo_->setObjectName(QString::fromLatin1(form.ReportControl().name));
    memo_->setMinimumHeight(80);

    auto* upper = new QHBoxLayout(upperPart);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->addWidget(topArea_, 1);
    upper->addWidget(dock);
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
    // Tab goes as the work does: the counts and "dimenzije", the buttons and paths row by row,
    // the tables, the log pane (the permutation grid only shows).
    const auto named = [this](const char* name) { return top_->findChild<QWidget*>(QString::fromLatin1(name)); };
    QWidget* order[] = {edits_[0], edits_[1], named(form.Dimensions().name), named(form.Print().name), edits_[2],
                        edits_[3], named(form.PermuteCommand().name), named(form.TransferCommand().name),
                        named(form.SaveCommand().name), named(form.OpenLabelsCommand().name),
                        named(form.GenericLabelsCommand().name), attributes_, valueTable_, labelGrid_, memo_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    permGrid_->setFocusPolicy(Qt::NoFocus);
    retranslate();
    refresh();

    // The first size shows the tables whole at their designed cell size up to the largest counts
    // (7 attributes, 9 records), beside the permutation grid, over a log pane of a dozen lines,
    // as far as the screen has room.
    const int table = 1 + 7 * 81, tables = 100 + 2 * (1 + 9 * 19) + 18 + 8;
    // (A short screen scrolls them: the width has room for the scroll bar.)
    const QSize fit(8 + table + 8 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + upper->spacing() + dock->width(),
                    menuBar()->sizeHint().height() + tables + 2 + splitter->handleWidth() + 200 +
                        statusBar()->sizeHint().height());
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    resize(std::min(fit.width(), room.width() - 24), std::min(fit.height(), room.height() - 48));
}

void MainWindow::retranslate() {
    fileMenu_->setTitle(tr("&Datoteka"));
    quit_->setText(tr("&Izhod"));
    quit_->setToolTip(tr("Konča program"));
    const auto set = [this](const char* name, const QString& text, const QString& tip) {
        QWidget* w = top_->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (auto* caption = qobject_cast<QLabel*>(w)) caption->setText(text);
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(text);
        w->setToolTip(tip);
    };
    set("Label1", tr("lastnosti"), QString());
    set("Label2", tr("zapisi"), QString());
    edits_[0]->setToolTip(tr("Število lastnosti (2 do 7)"));
    edits_[1]->setToolTip(tr("Število zapisov, vrednosti vsake lastnosti (1 do 9)"));
    edits_[2]->setToolTip(tr("Datoteka, v katero »shrani« zapiše poročilo"));
    edits_[3]->setToolTip(tr("Število izpeljav s pravilom komplementa"));
    set(form_.Dimensions().name, tr("dimenzije"), tr("Prevzame števili lastnosti in zapisov ter pripravi tabele"));
    set(form_.Print().name, tr("izpis"), tr("Natisne to okno"));
    set(form_.PermuteCommand().name, tr("permutiraj"),
        tr("Izžreba skriti vrstni red vrednosti in zapiše poročilo o rešitvi"));
    set(form_.TransferCommand().name, tr("prenos"), tr("Doda dokaz in pogoje iz okna sestavljanja v dnevnik"));
    set(form_.SaveCommand().name, tr("shrani"), tr("Shrani dnevnik v datoteko iz polja zgoraj desno"));
    set(form_.OpenLabelsCommand().name, tr("resevanje"),
        tr("Odpre tabelo oznak za vpis oznak uganke, ki jo boste reševali"));
    set(form_.GenericLabelsCommand().name, tr("XY"), tr("Napolni tabelo oznak s splošnimi oznakami"));
    attributes_->setText(tr("Lastnosti..."));
    attributes_->setToolTip(
        tr("Poimenuje lastnosti in urejenim lastnostim da števila vrednosti (razveljavi se v oknu sestavljanja)"));
    valueTable_->setToolTip(tr("Tabela vrednosti: vsaka vrstica je en zapis skrite rešitve"));
    labelGrid_->setToolTip(tr("Oznake vrednosti, pod katerimi jih kažeta sestavljanje in reševanje"));
    permGrid_->setToolTip(tr("Skriti vrstni red vrednosti vsake lastnosti"));
    memo_->setToolTip(tr("Dnevnik: poročilo o rešitvi in preneseni dokaz"));
}

void MainWindow::placeGrids() {
    // The two tables share the width the window gives them (before "dimenzije" the label grid
    // has more columns than the value table); a column is never narrower than 80.
    const int cols = std::max({1, valueTable_->model().ColCount(), labelGrid_->model().ColCount()});
    const int room = topArea_ ? topArea_->viewport()->width() - 16 - cols : 0;
    const int width = std::max(80, room / cols);
    valueTable_->setMinimumCellSize(width, 18);
    labelGrid_->setMinimumCellSize(width, 18);
    valueTable_->move(8, 100);
    labelGrid_->move(8, valueTable_->geometry().bottom() + 18);
    const int right =
        std::max({valueTable_->geometry().right(), labelGrid_->geometry().right(), attributes_->geometry().right()}) + 8;
    const int need = labelGrid_->geometry().bottom() + 8;
    top_->setMinimumSize(right, need);
    // Taller tables take height from the log pane, as far as it can give it.
    if (need != shownNeed_ && splitter_ && isVisible()) {
        shownNeed_ = need;
        const QList<int> sizes = splitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int upper = std::clamp(need + 2, 120, std::max(120, total - 120));
        splitter_->setSizes({upper, total - upper});
    }
}

void MainWindow::refresh() {
    WindowViews::refresh();
    attributes_->setEnabled(form_.AttrCount >= engine::MinAttributes); // once "dimenzije" set the counts
    placeGrids();
}

void MainWindow::editAttributes() {
    AttributeChoice choice{form_.AttrNames, form_.AttrNumbers};
    if (!EditAttributes(this, app_.dialogs(), puzzle::LabelledPuzzle(form_), choice)) return;
    form_.AttrNames = std::move(choice.names);
    form_.AttrNumbers = std::move(choice.numbers);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    shownNeed_ = 0; // the splitter has its real height only now
    placeGrids();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeGrids();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    rewordStatus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!app_.document().mayDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace ui
