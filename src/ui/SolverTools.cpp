/*
 * Lays out one checkable button for each mark tool and remembers the tool chosen. The enum value
 * of a tool is its button's id in the group, so a click, a key and choose() all end in idToggled,
 * where tool_ changes and chosen() goes out. One table gives the order, texts and keys, first for
 * making the buttons and again for each change of language.
 */
#include "ui/SolverTools.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace ui {

using puzzle::MarkTool;

// The names are identifiers and stay untranslated, so a button is found by the same name in any
// language. A value outside the enumeration gives an empty name.
const char* SolverTools::objectNameOf(MarkTool tool) {
    switch (tool) {
    case MarkTool::Plain: return "ToolPlain";
    case MarkTool::GivenNo: return "ToolGivenNo";
    case MarkTool::AssumeNo: return "ToolAssumeNo";
    case MarkTool::Complement: return "ToolComplement";
    case MarkTool::GivenYes: return "ToolGivenYes";
    case MarkTool::AssumeYes: return "ToolAssumeYes";
    case MarkTool::Transitive: return "ToolTransitive";
    }
    return "";
}

namespace {

struct Entry {
    MarkTool tool;
    QString caption, tip; // the tip names the key as %1
    QKeySequence key;
};

// In the order a solution is worked: the plain click, the given marks, the assumptions, the rules.
std::vector<Entry> Entries() {
    // Built anew at each call, because tr() translates at the moment it runs; a table kept from
    // the first call would hold on to the first language.
    return {
        {MarkTool::Plain, SolverTools::tr("običajno"),
         SolverTools::tr("Klik, kot je: levi klik preveri da-pogoj, Ctrl, Alt in Shift izberejo potezo (tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_0)},
        {MarkTool::GivenNo, SolverTools::tr("dano NE"),
         SolverTools::tr("Levi klik vpiše dani NE (kot Ctrl + levi klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_1)},
        {MarkTool::GivenYes, SolverTools::tr("dano DA"),
         SolverTools::tr("Levi klik vpiše dani DA (kot Alt + levi klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_2)},
        {MarkTool::AssumeNo, SolverTools::tr("predp. NE"),
         SolverTools::tr("Klik predpostavi NE (kot Ctrl + desni klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_3)},
        {MarkTool::AssumeYes, SolverTools::tr("predp. DA"),
         SolverTools::tr("Klik predpostavi DA (kot Alt + desni klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_4)},
        {MarkTool::Complement, SolverTools::tr("komplement"),
         SolverTools::tr("Klik uporabi pravilo komplementa (kot Shift + levi klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_5)},
        {MarkTool::Transitive, SolverTools::tr("prehodni vpis"),
         SolverTools::tr("Klika na dve označeni celici naredita prehodni vpis (kot Shift + desni klik; tipka %1)"),
         QKeySequence(Qt::CTRL | Qt::Key_6)},
    };
}

} // namespace

SolverTools::SolverTools(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("tools"));
    // Two columns, so that the side panel stays narrow and the grid keeps the room.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    caption_ = new QLabel(this);
    layout->addWidget(caption_, 0, 0, 1, 2);
    // Counts the buttons placed. Entry 0 fills row 1; then entry 1 goes to row 2, column 0, entry
    // 2 to row 2, column 1, and entry 3 to row 3, column 0.
    int at = 0;
    for (const Entry& e : Entries()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(objectNameOf(e.tool)));
        b->setCheckable(true);
        // Checked before idToggled is connected, so the start emits no chosen(); tool_ already
        // begins as Plain.
        b->setChecked(e.tool == MarkTool::Plain);
        b->setFocusPolicy(Qt::NoFocus); // the grid keeps the keyboard
        group_->addButton(b, static_cast<int>(e.tool));
        // The plain tool has a row of its own; the others pair up, no beside yes.
        if (at == 0) layout->addWidget(b, 1, 0, 1, 2);
        else layout->addWidget(b, 1 + (at + 1) / 2, (at + 1) % 2);
        ++at;
    }
    // Needs all the buttons in the group, as it finds them by id.
    retranslate();
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change of tool toggles two buttons, the old one off and the new one on; the first of
        // these must not set the tool.
        if (!on) return;
        tool_ = static_cast<MarkTool>(id);
        emit chosen(tool_);
    });
}

void SolverTools::retranslate() {
    caption_->setText(tr("orodje (klik na mrežo):"));
    for (const Entry& e : Entries()) {
        QAbstractButton* b = group_->button(static_cast<int>(e.tool));
        b->setText(e.caption);
        b->setShortcut(e.key); // after the text, which sets a shortcut of its own
        b->setToolTip(e.tip.arg(e.key.toString(QKeySequence::NativeText)));
    }
}

void SolverTools::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void SolverTools::choose(MarkTool tool) {
    // Checking the button that is already checked toggles nothing, so chosen() is not emitted
    // again.
    if (QAbstractButton* b = group_->button(static_cast<int>(tool))) b->setChecked(true);
}

} // namespace ui
