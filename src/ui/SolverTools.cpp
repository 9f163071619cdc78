#include "SolverTools.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace ui {

using puzzle::MarkTool;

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

SolverTools::SolverTools(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("tools"));
    struct Entry {
        MarkTool tool;
        QString caption, tip;
        QKeySequence key;
    };
    // In the order a solution is worked: the plain click, the given marks, the assumptions, the rules.
    const Entry entries[] = {
        {MarkTool::Plain, tr("običajno"),
         tr("Klik, kot je: levi klik preveri da-pogoj, Ctrl, Alt in Shift izberejo potezo"), QKeySequence(Qt::CTRL | Qt::Key_0)},
        {MarkTool::GivenNo, tr("dano NE"), tr("Levi klik vpiše dani NE (kot Ctrl + levi klik)"), QKeySequence(Qt::CTRL | Qt::Key_1)},
        {MarkTool::GivenYes, tr("dano DA"), tr("Levi klik vpiše dani DA (kot Alt + levi klik)"), QKeySequence(Qt::CTRL | Qt::Key_2)},
        {MarkTool::AssumeNo, tr("predp. NE"), tr("Klik predpostavi NE (kot Ctrl + desni klik)"), QKeySequence(Qt::CTRL | Qt::Key_3)},
        {MarkTool::AssumeYes, tr("predp. DA"), tr("Klik predpostavi DA (kot Alt + desni klik)"), QKeySequence(Qt::CTRL | Qt::Key_4)},
        {MarkTool::Complement, tr("komplement"), tr("Klik uporabi pravilo komplementa (kot Shift + levi klik)"),
         QKeySequence(Qt::CTRL | Qt::Key_5)},
        {MarkTool::Transitive, tr("prehodni vpis"),
         tr("Klika na dve označeni celici naredita prehodni vpis (kot Shift + desni klik)"), QKeySequence(Qt::CTRL | Qt::Key_6)},
    };
    // Two columns, so that the side panel stays narrow and the grid keeps the room.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("orodje (klik na mrežo):"), this), 0, 0, 1, 2);
    int at = 0;
    for (const Entry& e : entries) {
        auto* b = new QPushButton(e.caption, this);
        b->setObjectName(QString::fromLatin1(objectNameOf(e.tool)));
        b->setCheckable(true);
        b->setChecked(e.tool == MarkTool::Plain);
        b->setFocusPolicy(Qt::NoFocus); // the grid keeps the keyboard
        b->setShortcut(e.key);
        b->setToolTip(e.tip + QStringLiteral(" (") + e.key.toString(QKeySequence::NativeText) + QStringLiteral(")"));
        group_->addButton(b, static_cast<int>(e.tool));
        // The plain tool has a row of its own; the others pair up, no beside yes.
        if (at == 0) layout->addWidget(b, 1, 0, 1, 2);
        else layout->addWidget(b, 1 + (at + 1) / 2, (at + 1) % 2);
        ++at;
    }
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on) return;
        tool_ = static_cast<MarkTool>(id);
        emit chosen(tool_);
    });
}

void SolverTools::choose(MarkTool tool) {
    if (QAbstractButton* b = group_->button(static_cast<int>(tool))) b->setChecked(true);
}

} // namespace ui
