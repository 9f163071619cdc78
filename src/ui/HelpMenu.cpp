/*
 * Builds the language and help menus of a window, the guide window behind them and the About box.
 * Choosing the guide entry goes through ShowGuide, which reuses the window's one GuideWindow or
 * creates it, and GuidePage turns guide and language into a resource address. A switch of the
 * language reaches the menus through SetTexts and an existing guide window through its
 * changeEvent, so both change in place.
 */
#include "ui/HelpMenu.h"

#include "ui/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ui {

namespace {

// The context of the help menu's texts.
struct Help {
    // The context must begin with "ui::", since OwnContext in Language.cpp turns other contexts
    // but QObject away from the program's catalogue.
    Q_DECLARE_TR_FUNCTIONS(ui::Help)
};

// A window beside `owner` that shows one guide, in the language of the moment.
class GuideWindow : public QWidget {
public:
    GuideWindow(QMainWindow* owner, const QString& guide) : QWidget(owner, Qt::Window), owner_(owner), guide_(guide) {
        // ShowGuide finds the window again by this name, so the two must stay the same.
        setObjectName(QStringLiteral("guide"));
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("guideText"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(560, 620);
        // Comes last because load() reads browser_ and the members set before it.
        load();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) load();
        QWidget::changeEvent(event);
    }

private:
    void load() {
        setWindowTitle(Help::tr("Pomoč: %1").arg(owner_->windowTitle()));
        // A link to another guide opens that guide in the new language too.
        const QString shown = browser_->source().isEmpty() ? guide_ : browser_->source().fileName().section(u'.', 0, 0);
        // With "solver" shown and English chosen, this loads qrc:/help/en/solver.html.
        browser_->setSource(GuidePage(shown, CurrentLanguage()));
    }

    QMainWindow* owner_;
    QString guide_;
    QTextBrowser* browser_;
};

} // namespace

QUrl GuidePage(const QString& guide, Language language) {
    return QUrl(QStringLiteral("qrc:/help/%1/%2.html").arg(LanguageCode(language), guide));
}

QWidget* ShowGuide(QMainWindow* window, const QString& guide) {
    auto* shown = window->findChild<GuideWindow*>(QStringLiteral("guide"), Qt::FindDirectChildrenOnly);
    // Closing the guide only hides it, so a later call finds it with its last page; `guide` counts
    // only on creation.
    if (!shown) shown = new GuideWindow(window, guide);
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

QString AboutText() {
    // One arg() call fills all five places in a single pass, so a "%" in the name or version is
    // not taken for a place.
    return QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p><p>%5</p>")
        .arg(QCoreApplication::applicationName().toHtmlEscaped(),
             QCoreApplication::applicationVersion().toHtmlEscaped(),
             Help::tr("Logične mreže, uganke vrste »kdo ima zebro«: sestavljanje s številčenim dokazom "
                      "vsakega sklepa, reševanje z miško in tisk."),
             Help::tr("Licenca: GNU General Public License, različica 3 ali novejša (GPL-3.0-or-later)."),
             Help::tr("Program je prosto programje in je brez kakršnegakoli jamstva."));
}

void ShowAbout(QWidget* parent) {
    QMessageBox::about(parent, Help::tr("O programu %1").arg(QCoreApplication::applicationName()),
                       AboutText());
}

void AddProgramMenus(QMainWindow* window, const QString& guide) {
    AddLanguageMenu(window->menuBar());
    QMenu* help = window->menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("helpMenu"));
    help->setToolTipsVisible(true);
    QAction* contents = help->addAction(QString());
    contents->setObjectName(QStringLiteral("Guide"));
    contents->setShortcut(QKeySequence::HelpContents);
    QObject::connect(contents, &QAction::triggered, window, [window, guide] { ShowGuide(window, guide); });
    QAction* about = help->addAction(QString());
    about->setObjectName(QStringLiteral("About"));
    QObject::connect(about, &QAction::triggered, window, [window] { ShowAbout(window); });
    // Runs at once, which gives the empty menu and actions their first texts, and again on each
    // switch.
    SetTexts(help, [help, contents, about] {
        help->setTitle(Help::tr("&Pomoč"));
        contents->setText(Help::tr("&Navodila za to okno"));
        contents->setToolTip(Help::tr("Kaj naredi vsak gumb, polje in klik v tem oknu"));
        about->setText(Help::tr("&O programu"));
        about->setToolTip(Help::tr("Različica programa in licenca"));
    });
}

} // namespace ui
