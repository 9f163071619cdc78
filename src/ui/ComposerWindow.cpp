/*
 * Lets a person compose a puzzle by hand: pick hints on the grid, add relational clues, and have
 * the solver judge or finish the set. Commands and mouse releases go to the session or the form,
 * and refresh() reads the result back into the answer text, the grid's highlights and the clue
 * list. A clue edited, removed or suggested here is followed by the session's ComposerPicked,
 * after the form has changed. Relational clues come first in the clue list, so a row below
 * form_.Relational.size() is also an index into that vector.
 */
#include "ui/ComposerWindow.h"

#include "forms/Composition.h"
#include "puzzle/ComposerClues.h"
#include "ui/App.h"
#include "ui/ClueEditor.h"
#include "ui/ClueListView.h"
#include "ui/Cp1250.h"
#include "ui/Language.h"
#include "ui/LogPaneView.h"
#include "ui/SuggestRunner.h"
#include "ui/StatusTexts.h"
#include "ui/Widgets.h"

#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace ui {

namespace {

// Where a second solution differs from the hidden one, and the clues that the others imply.
const QColor kDiffering(0xB0, 0x30, 0xE0, 110);
// The same blue as kRedundantText in ClueListView.cpp, so that an outlined hint and its sentence
// in the list match; change the two together.
const QColor kRedundant(0x10, 0x50, 0xF0);

// One entry of the legend: a cell drawn with the highlight, and what it means.
QWidget* LegendKey(QWidget* parent, StringGridView::HighlightKind kind, const QColor& color, Text text) {
    // The key owns its layout and both labels through Qt's parent chain, so the caller has nothing
    // to delete but the parent.
    auto* key = new QWidget(parent);
    auto* layout = new QHBoxLayout(key);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(4);
    // The grey frame takes columns 0 to 15 and rows 0 to 13 of this 16 by 14 pixmap; both kinds of
    // highlight are drawn to fit inside it.
    QPixmap cell(16, 14);
    cell.fill(Qt::white);
    QPainter p(&cell);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 15, 13);
    if (kind == StringGridView::HighlightKind::Tint) {
        p.fillRect(1, 1, 14, 12, color);
    } else {
        // A pen two pixels wide reaches one pixel to either side of its line, so the rectangle
        // starts at 2 to cover pixels 1 and 2 and leave the frame at 0 visible.
        p.setPen(QPen(color, 2));
        p.drawRect(QRectF(2, 2, 12, 10));
    }
    // The painter must let go of the pixmap before the label takes its copy.
    p.end();
    auto* swatch = new QLabel(key);
    swatch->setPixmap(cell);
    layout->addWidget(swatch);
    auto* caption = new QLabel(key);
    // The caption's function is kept and called inside the lambda, so each run gives the words in
    // the language current at that moment.
    SetTexts(caption, [caption, text] { caption->setText(text()); });
    layout->addWidget(caption);
    return key;
}

} // namespace

ComposerWindow::ComposerWindow(App& app, puzzle::ComposerForm& form)
    : GridWindow(app, form.Form, form.LogicGridControl(), form.ColumnLabelsControl(), form.RowLabelsControl(),
                 form.ProofControl(), form.PRINT1, form.SAVE1),
      form_(form), check_(app.session().composerCheck()) {
    setObjectName(QStringLiteral("composer"));
    addEdit(form.AttributeCount(), [] { return tr("lastnosti"); },
            [] { return tr("Število lastnosti, ki jih je vzel »zacni«"); }, 40);
    addEdit(form.RecordCount(), [] { return tr("zapisi"); }, [] { return tr("Število zapisov, ki jih je vzel »zacni«"); },
            40);
    addButton(form.StartCommand(), [] { return tr("zacni"); },
              [] { return tr("Začne sestavljati uganko iz glavnega okna; Y kaže celice rešitve"); }, [this] {
                  app_.session().ComposerStart();
                  // The four counts are copied after the start, so wording the message later does
                  // not pick up counts that have changed since.
                  showWording([A = form_.AttrCount, R = form_.RecCount, typedA = form_.Mainform->AttrCount,
                               typedR = form_.Mainform->RecCount] { return StatusTexts::started(A, R, typedA, typedR); });
              });
    addEdit(form.CluesToListControl(), {}, [] { return tr("Število pogojev, ki jih je še treba izpisati"); }, 60);
    addButton(form.ListCommand(), [] { return tr("prik. NE-DA"); },
              [] { return tr("Pusti v mreži le namige NE in DA ter začne pogoje"); }, [this] {
                  puzzle::ListComposition(form_);
                  showWording([at = StatusTexts::at(form_)] { return StatusTexts::listing(at); });
              });
    // `form` is a reference parameter, so the lambda refers to the form itself and stays valid
    // after the constructor returns, as long as the form lives.
    addButton(form.NewLineCommand(), [] { return tr("nova vrstica"); },
              [] { return tr("Začne novo oštevilčeno vrstico pogojev"); }, [&form] { form.NewLine(); });
    addButton({"Check", checkCommand_}, [] { return tr("preveri"); },
              [] { return tr("Preveri, ali namigi na mreži določajo eno samo rešitev"); },
              [this] { app_.session().ComposerCheck(); });
    addButton({"Suggest", suggest_}, [] { return tr("predlagaj"); },
              [] { return tr("Dokonča sestavljanje: predlaga namige in jih izbere, dokler ni odločena vsa mreža"); },
              [this] { suggest(); });
    addSuggestChoices();
    SetTexts(this, [this] {
        setWindowTitle(tr("sestavljanje"));
        panel_->grid()->setToolTip(tr("Klik na odprto celico jo izbere za namig; po »prik. NE-DA« klik na namig "
                                      "ga doda pogoju"));
        memo_->setToolTip(tr("Dokaz: izbrani namigi in vsi njihovi sklepi, nato pogoji"));
    });

    // The exact solver's answer stays in view under its button, in full, with a legend while the
    // grid shows its highlights; the status line below is left to what the last command did (in
    // one bar beside it, each of the two texts cut the other short).
    const int answerWidth = std::max(controls_->sizeHint().width() - 12, 130);
    checkStatus_ = new QLabel(controls_);
    checkStatus_->setObjectName(QStringLiteral("checkStatus"));
    checkStatus_->setWordWrap(true);
    // A fixed width makes a long answer wrap onto more lines instead of widening the panel. It is
    // measured after the buttons above were added: a size hint of 200 gives 188, while one of 120
    // gives the lower bound of 130.
    checkStatus_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(checkStatus_);
    legend_ = new QWidget(controls_);
    legend_->setObjectName(QStringLiteral("checkLegend"));
    auto* legendLayout = new QVBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    differingKey_ = LegendKey(legend_, StringGridView::HighlightKind::Tint, kDiffering,
                              [] { return tr("drugačno v drugi rešitvi"); });
    redundantKey_ = LegendKey(legend_, StringGridView::HighlightKind::Outline, kRedundant,
                              [] { return tr("odvečen namig (druge ga že določajo)"); });
    // The search also finds the swatch labels, on which word wrap has no effect because they show
    // a pixmap.
    for (QLabel* text : legend_->findChildren<QLabel*>()) text->setWordWrap(true);
    legendLayout->addWidget(differingKey_);
    legendLayout->addWidget(redundantKey_);
    legend_->setFixedWidth(answerWidth);
    controls_->layout()->addWidget(legend_);
    addZoom();
    // Must be hidden here: when there are no highlights and none were shown before, showCheck
    // returns before it reaches the legend.
    legend_->hide();

    // The clue list beside the proof, its caption and buttons in one row above it.
    auto* clues = new QWidget(this);
    auto* cluesLayout = new QVBoxLayout(clues);
    cluesLayout->setContentsMargins(0, 0, 0, 0);
    cluesLayout->setSpacing(2);
    auto* clueHead = new QHBoxLayout;
    auto* caption = new QLabel(clues);
    clueHead->addWidget(caption);
    clueHead->addStretch(1);
    auto* add = new ActionButton(clues);
    add->setObjectName(QStringLiteral("AddClue"));
    auto* remove = new ActionButton(clues);
    remove->setObjectName(QStringLiteral("RemoveClue"));
    // One function words the caption and both buttons, so they change language together.
    SetTexts(clues, [caption, add, remove] {
        caption->setText(tr("pogoji"));
        add->setText(tr("nov pogoj"));
        add->setToolTip(tr("Doda odnosni pogoj (je, ni, ali, par, različni, manj, razlika, narazen)"));
        remove->setText(tr("odstrani"));
        remove->setToolTip(tr("Odstrani izbrani odnosni pogoj in vse, kar je sledilo le iz njega"));
    });
    clueHead->addWidget(add);
    clueHead->addWidget(remove);
    cluesLayout->addLayout(clueHead);
    clueList_ = new ClueListView(clues);
    cluesLayout->addWidget(clueList_, 1);
    clues->setMinimumWidth(160);
    addBesideLog(clues);
    // -1 asks for a new clue; a double click in the list passes the clue's row instead.
    connect(add, &QPushButton::clicked, this, [this] { editClue(-1); });
    connect(remove, &QPushButton::clicked, this, [this] { removeClue(); });
    connect(clueList_, &ClueListView::changeRequested, this, [this](int index) { editClue(index); });

    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        // The release is carried out first and the place is worded afterwards, so the message
        // describes the form as the release left it.
        const puzzle::ReleaseFeedback feedback = app_.session().ComposerRelease(button, shift, col, row);
        showWording([feedback, place = StatusTexts::place(form_, col, row)] {
            return StatusTexts::composerRelease(feedback, place);
        });
    });
    pointFromOwnPane();
    // Comes last because it fills the answer label and the clue list, which have to exist by then.
    refresh();
}

std::vector<puzzle::NamedCell> ComposerWindow::cellsOfLine(const std::string& line) const {
    return puzzle::CellsOfLine(line, form_.LogicGrid(), form_.ColumnLabels(), form_.RowLabels(), form_.AttrCount,
                               form_.RecCount);
}

QString ComposerWindow::cellName(int col, int row) const {
    return NameByLabels(form_.ColumnLabels(), form_.RowLabels(), col, row, form_.RecCount);
}

// The base class goes first; the highlights and the clue list are then brought up to date on top
// of it. Both steps skip work when nothing they show has changed, so frequent calls cost little.
void ComposerWindow::refresh() {
    GridWindow::refresh();
    showCheck();
    showClues();
}

void ComposerWindow::changeEvent(QEvent* event) {
    GridWindow::changeEvent(event);
    // A language change can arrive while the window is still being built, before there is a list
    // to word again.
    if (event->type() != QEvent::LanguageChange || !clueList_) return;
    showCheck();
    showClues();
}

// Rebuilds the numbered sentences only when something they depend on has changed. Wording a whole
// composition on each refresh would be wasted work, so the inputs are gathered in a ClueListSource
// and compared with those of the last build.
void ComposerWindow::showClues() {
    const wording::Language language =
        CurrentLanguage() == Language::English ? wording::Language::English : wording::Language::Slovenian;
    // Anything new that affects the sentences or their marks must be added to this value, or the
    // list will go on showing old text. The initialiser goes by position and has to follow the
    // order of the fields in ClueListSource.
    ClueListSource source{app_.session().works(), form_.LogicGrid().Revision(), form_.ColumnLabels().Revision(),
                          form_.RowLabels().Revision(), form_.AttrCount, form_.RecCount, 0, form_.ListingMode,
                          check_.highlighted, language == wording::Language::English, form_.Relational, {}, {}, {}, {}};
    // The proof's stamp counts only in listing mode; outside it, a change in the proof's lines
    // does not rebuild the list.
    if (form_.ListingMode) source.proof = form_.Proof().LinesStamp();
    if (form_.Mainform) {
        source.names = form_.Mainform->AttrNames;
        source.numbers = form_.Mainform->AttrNumbers;
    }
    // The results of a check are compared only while its highlights stand, because the marks below
    // are not made from them otherwise.
    if (check_.highlighted) {
        source.redundantClues = check_.last.redundantClues;
        source.redundant = check_.last.redundant;
    }
    if (clueListSource_ == source) return;
    clueListSource_ = std::move(source);
    std::vector<QString> sentences;
    for (const std::string& s : puzzle::CompositionSentences(form_, language)) sentences.push_back(ToDisplay(s));
    // The clues that the last "preveri" found the others to imply, while its highlights stand.
    std::vector<int> redundant;
    // The check names redundant relational clues by number but redundant hints by cell, while the
    // list wants numbers for both. Each redundant cell is therefore looked up in the whole
    // composition: a hint found at index 4 is marked as clue 5. The order of the numbers does not
    // matter, since setClues only searches for them.
    if (check_.highlighted) {
        redundant = check_.last.redundantClues;
        const std::vector<engine::PuzzleClue> whole = puzzle::WholeComposition(form_);
        for (std::size_t i = 0; i < whole.size(); ++i)
            for (auto [col, row] : check_.last.redundant)
                if (whole[i].kind == engine::ClueKind::Cell && whole[i].cell.col == col && whole[i].cell.row == row)
                    redundant.push_back(static_cast<int>(i) + 1);
    }
    clueList_->setClues(sentences, redundant);
}

// Opens the editor for the relational clue at `index`, or for a new one when it is negative. With
// three relational clues, rows 0 to 2 can be edited; row 3 is a hint picked on the grid and gets a
// message instead.
void ComposerWindow::editClue(int index) {
    const bool change = index >= 0;
    if (change && index >= static_cast<int>(form_.Relational.size())) {
        showWording([] { return tr("Spremeniti je mogoče odnosne pogoje; namige izbira klik na mreži."); });
        return;
    }
    app_.run(this, [this, index, change] {
        const engine::Puzzle puzzle = puzzle::ComposerPuzzle(form_);
        const wording::Language language =
            CurrentLanguage() == Language::English ? wording::Language::English : wording::Language::Slovenian;
        // Lives outside the lambda below so that one set of sentences, made for this puzzle and
        // language, serves each wording the editor asks for. The lambda holds references to these
        // locals, so it must not outlast this block.
        std::optional<wording::Sentences> sentences; // made when the editor first words a clue
        const auto sentence = [&](const engine::PuzzleClue& c) {
            if (!sentences) sentences.emplace(puzzle, language);
            return sentences->Clue(c);
        };
        const auto refusal = [this](const engine::PuzzleClue& c) { return ToDisplay(puzzle::RelationalClueRefusal(form_, c)); };
        // Points into the form's own vector, so it is used only to open the editor, before the
        // form is changed below.
        const engine::PuzzleClue* old = change ? &form_.Relational[static_cast<std::size_t>(index)] : nullptr;
        const std::optional<engine::PuzzleClue> clue = EditClue(this, app_.dialogs(), puzzle, old, sentence, refusal);
        // Cancelling leaves the composition as it was, and the session is not told of a pick.
        if (!clue) return;
        if (change) form_.ChangeRelationalClue(static_cast<std::size_t>(index), *clue);
        else form_.AddRelationalClue(*clue);
        // Runs after the form holds the new clue, so that the session works from the changed
        // composition.
        app_.session().ComposerPicked();
    });
}

// Only relational clues can be removed here. The two refusals differ: with nothing chosen the
// person is asked to choose, while for a hint the message points to undo.
void ComposerWindow::removeClue() {
    const int index = clueList_->chosen();
    if (index < 0 || index >= static_cast<int>(form_.Relational.size())) {
        showWording([none = index < 0] {
            return none ? tr("Najprej izberite pogoj v seznamu.")
                        : tr("Odstraniti je mogoče odnosne pogoje; izbiro namiga vzame nazaj razveljavitev.");
        });
        return;
    }
    // The index was read and checked beforehand and is copied in, so a later change of selection
    // cannot redirect the removal.
    app_.run(this, [this, index] {
        form_.RemoveRelationalClue(static_cast<std::size_t>(index));
        app_.session().ComposerPicked();
    });
}

// Shows one of two answers. While the highlights of the last "preveri" stand, its full result is
// shown; otherwise the text comes from the live count of solutions.
void ComposerWindow::showCheck() {
    const puzzle::ComposerCheckState& c = check_;
    QString text;
    if (c.highlighted) {
        const puzzle::CheckResult& r = c.last;
        // Redundant hints and redundant relational clues are counted together: two cells and one
        // clue are reported as 3.
        const std::size_t redundant = r.redundant.size() + r.redundantClues.size();
        if (r.solutions == 1 && redundant == 0)
            text = tr("preveri: ena sama rešitev, noben namig ni odvečen");
        else if (r.solutions == 1)
            text = tr("preveri: ena sama rešitev; odvečnih namigov (druge jih že določajo): %1")
                       .arg(redundant);
        else if (r.solutions == 2)
            text = tr("preveri: dve ali več rešitev; označene celice so drugačne v drugi rešitvi");
        else
            text = tr("preveri: namigi nimajo rešitve");
    } else if (c.liveCount == 1) {
        text = tr("namigi na mreži že določajo eno samo rešitev");
    } else if (c.liveCount == 2) {
        // A count of 2 stands for two or more. A live count other than 0, 1 or 2 leaves the text
        // empty.
        text = tr("namigi na mreži dopuščajo še več rešitev");
    } else if (c.liveCount == 0) {
        text = tr("namigi na mreži nimajo rešitve");
    }
    if (checkStatus_->text() != text) checkStatus_->setText(text);

    // The highlights of the last "preveri", until the next pick.
    if (!c.highlighted && !shownHighlights_) return;
    // Stays empty when the highlights have just ended, and handing over the empty list is what
    // clears the old marks from the grid.
    std::vector<StringGridView::Highlight> marks;
    if (c.highlighted) {
        for (auto [col, row] : c.last.differing)
            marks.push_back({col, row, StringGridView::HighlightKind::Tint, kDiffering});
        for (auto [col, row] : c.last.redundant)
            marks.push_back({col, row, StringGridView::HighlightKind::Outline, kRedundant});
    }
    // Remembers whether marks are on the grid, so that the next call knows if there is something
    // to clear. A redundant relational clue has no cell to outline: alone it raises the count in
    // the text but leaves the legend hidden.
    shownHighlights_ = !marks.empty();
    setHighlightLayer(Layer::Check, std::move(marks));
    // These read the last result even after its highlights have ended; that does no harm, because
    // the legend around both keys is then hidden.
    differingKey_->setVisible(!c.last.differing.empty());
    redundantKey_->setVisible(!c.last.redundant.empty());
    legend_->setVisible(shownHighlights_);
}

// The choices of "predlagaj" in a menu under its button: the kinds of relational clues (none, at
// first: plain facts picked on the grid, as always), the difficulty level and the share of plain
// facts. Each choice is a menu command, so that a script reaches it by its name.
void ComposerWindow::addSuggestChoices() {
    auto* button = new QToolButton(controls_);
    button->setObjectName(QStringLiteral("SuggestChoices"));
    SetTexts(button, [button] {
        button->setText(tr("možnosti predloga"));
        button->setToolTip(tr("Vrste pogojev, težavnost in delež dejstev, ki jih predlaga »predlagaj«; brez izbrane "
                              "vrste izbere namige v mreži"));
    });
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("SuggestChoicesMenu"));
    struct Choice {
        const char* name;
        int value;
        const char *text, *tip; // translated when shown
    };
    // Makes a checkable action without text; SetTexts supplies the words. The Choice is captured
    // by value because the arrays it comes from end with this method, while the string literals it
    // points to remain.
    const auto add = [](QMenu* to, const Choice& c) {
        QAction* a = to->addAction(QString());
        a->setObjectName(QString::fromLatin1(c.name));
        SetTexts(to, [a, c] {
            a->setText(tr(c.text));
            a->setToolTip(tr(c.tip));
        });
        a->setCheckable(true);
        return a;
    };
    using engine::ClueKind;
    // These actions belong to no group, so several kinds can be checked at once, and none is
    // checked at first.
    const Choice kinds[] = {
        {"SuggestIs", int(ClueKind::Is), QT_TR_NOOP("je"), QT_TR_NOOP("Pogoji »x je y«: vrednosti sta v istem zapisu")},
        {"SuggestNot", int(ClueKind::Not), QT_TR_NOOP("ni"), QT_TR_NOOP("Pogoji »x ni y«: vrednosti nista v istem zapisu")},
        {"SuggestEither", int(ClueKind::Either), QT_TR_NOOP("ali"), QT_TR_NOOP("Pogoji »x je y ali z«: natanko ena od možnosti")},
        {"SuggestPair", int(ClueKind::Pair), QT_TR_NOOP("par"), QT_TR_NOOP("Pogoji »od x in y je eden z, drugi w«")},
        {"SuggestDifferent", int(ClueKind::Different), QT_TR_NOOP("različni"), QT_TR_NOOP("Pogoji »x, y in z so vsi v različnih zapisih«")},
        {"SuggestLess", int(ClueKind::Less), QT_TR_NOOP("manj"), QT_TR_NOOP("Pogoji »x ima manjše število kot y« (potrebujejo števila)")},
        {"SuggestDifference", int(ClueKind::Difference), QT_TR_NOOP("razlika"),
         QT_TR_NOOP("Pogoji »x ima število za n večje kot y« (potrebujejo števila)")},
        {"SuggestApart", int(ClueKind::Apart), QT_TR_NOOP("narazen"), QT_TR_NOOP("Pogoji »števili x in y sta n narazen« (potrebujejo števila)")},
    };
    QAction* section = menu->addSection(QString());
    SetTexts(menu, [section] {
        section->setText(tr("vrste pogojev"));
        section->setToolTip(tr("Vrste pogojev, ki jih sme predlagati; brez izbrane izbere namige v mreži"));
    });
    for (const Choice& c : kinds) suggestKinds_.emplace_back(add(menu, c), ClueKind(c.value));
    // Builds a submenu in which one choice at a time is checked, starting with the one whose value
    // equals `checked`. That value must be among the choices, or the submenu opens with none
    // checked.
    const auto exclusive = [&](const char* title, const char* tip, std::initializer_list<Choice> choices, int checked,
                               std::vector<std::pair<QAction*, int>>& out) {
        QMenu* sub = menu->addMenu(QString());
        SetTexts(sub, [sub, title, tip] {
            sub->setTitle(tr(title));
            sub->menuAction()->setToolTip(tr(tip));
        });
        // A QActionGroup is exclusive by default, so checking one action unchecks the one before
        // it.
        auto* group = new QActionGroup(sub);
        for (const Choice& c : choices) {
            QAction* a = add(sub, c);
            a->setChecked(c.value == checked);
            group->addAction(a);
            out.emplace_back(a, c.value);
        }
    };
    // Starts at level 0, which sets no difficulty.
    exclusive(QT_TR_NOOP("težavnost"), QT_TR_NOOP("Težavnost cele uganke, kot jo oceni reševanje po pravilih"),
              {{"SuggestLevel0", 0, QT_TR_NOOP("poljubna"), QT_TR_NOOP("Katerakoli težavnost, čim manj pogojev")},
               {"SuggestLevel1", 1, QT_TR_NOOP("1 – preprosta"), QT_TR_NOOP("Le pravila mreže in pogoji, ki dajo celice same")},
               {"SuggestLevel2", 2, QT_TR_NOOP("2 – lahka"), QT_TR_NOOP("Pogoji ob vrsticah svojih vrednosti, največ trikrat ob oznakah mreže")},
               {"SuggestLevel3", 3, QT_TR_NOOP("3 – srednja"), QT_TR_NOOP("Pogoji ob mreži večkrat ali ob tretji lastnosti")},
               {"SuggestLevel4", 4, QT_TR_NOOP("4 – težka"), QT_TR_NOOP("Dva pogoja skupaj, enkrat ali dvakrat")},
               {"SuggestLevel5", 5, QT_TR_NOOP("5 – najtežja"), QT_TR_NOOP("Dva pogoja skupaj trikrat ali večkrat")}},
              0, suggestLevels_);
    const char* const factsTip = QT_TR_NOOP("Delež dejstev (je, ni) med predlaganimi pogoji");
    exclusive(QT_TR_NOOP("delež dejstev"), factsTip,
              {{"SuggestFacts0", 0, QT_TR_NOOP("brez"), factsTip},
               {"SuggestFacts25", 25, QT_TR_NOOP("četrtina"), factsTip},
               {"SuggestFacts50", 50, QT_TR_NOOP("polovica"), factsTip},
               {"SuggestFacts75", 75, QT_TR_NOOP("tri četrtine"), factsTip},
               {"SuggestFacts100", 100, QT_TR_NOOP("le dejstva"), factsTip}},
              25, suggestFacts_);
    button->setMenu(menu);
    controls_->layout()->addWidget(button);
}

// Turns the menu's state into options for the generator. With no kind checked there are none,
// whatever the level and the share of facts say, and suggest() then picks hints on the grid.
std::optional<generator::RelationalOptions> ComposerWindow::suggestChoices() const {
    generator::RelationalOptions options;
    options.kinds = 0;
    // Each checked kind adds its bit: with "je" and "manj" checked, the mask holds the bits of Is
    // and Less.
    for (const auto& [action, kind] : suggestKinds_)
        if (action->isChecked()) options.kinds |= generator::KindBit(kind);
    if (!options.kinds) return std::nullopt;
    for (const auto& [action, level] : suggestLevels_)
        if (action->isChecked()) options.level = level;
    // Dividing by 100.0 keeps the fraction, so 25 becomes 0.25; dividing by the integer 100 would
    // give 0 for each share below 100.
    for (const auto& [action, percent] : suggestFacts_)
        if (action->isChecked()) options.facts = percent / 100.0;
    return options;
}

// Finishes the composition with the suggester the choices call for. The solutions are counted only
// outside listing mode and while cells are open, since the conditions are tested from left to
// right and the count comes last.
void ComposerWindow::suggest() {
    // Clues that already leave one solution need no more: the open cells are the author's to pick.
    if (!form_.ListingMode && form_.OpenCount > 0 && puzzle::CountComposerSolutions(form_) == 1)
        return showStatus(StatusTexts::suggest({SuggestOutcome::Kind::AlreadyUnique}, form_));
    const std::optional<generator::RelationalOptions> choices = suggestChoices();
    const SuggestOutcome outcome = choices ? RunRelationalSuggest(this, form_, *choices) : RunSuggest(this, form_);
    // Runs whatever the outcome was. The place for the message is taken after it, so it describes
    // the form as the session left it.
    app_.session().ComposerPicked();
    showWording([outcome, at = StatusTexts::at(form_)] { return StatusTexts::suggest(outcome, at); });
}

} // namespace ui
