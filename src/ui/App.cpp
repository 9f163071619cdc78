#include "ui/App.h"

#include "forms/Text.h"
#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "ui/Document.h"
#include "ui/HelpMenu.h"
#include "ui/Language.h"
#include "ui/LogPaneView.h"
#include "ui/SheetCommands.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <csignal>

namespace ui {

namespace {

session::Session::Window SessionWindow(App::Which which) {
    return which == App::Which::Composer ? session::Session::Window::Composer : session::Session::Window::Solver;
}

} // namespace

App::App(DialogScript* dialogScript) : dialogs_(dialogScript), session_(std::make_unique<session::Session>()) {
    // A save past the file size limit (ulimit -f) fails with its message instead of ending the
    // program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setQuitOnLastWindowClosed(false);
    WatchTexts();
    puzzle::Program& program = session_->program();
    main_ = new MainWindow(*this, program.Mainform);
    new SheetCommands(*this, main_, main_->fileMenu(), main_->findChild<QAction*>(QStringLiteral("Quit")));
    composer_ = new ComposerWindow(*this, program.Form2);
    solver_ = new SolverWindow(*this, program.Form3);
    placeWindows();
    composer_->show();
    solver_->show();
    // The main report's transferred proof points at the composer's grid, where it was made.
    QObject::connect(main_->logPane(), &LogPaneView::lineClicked, main_, [this](int line) {
        const auto& lines = main_->logPane()->model().Lines();
        if (line < 0 || line >= static_cast<int>(lines.size())) return;
        const int named = composer_->pointAtLine(lines[static_cast<std::size_t>(line)], line);
        main_->showWording([named, line] {
            return named > 0 ? QObject::tr("celice vrstice %1 so označene na mreži sestavljanja").arg(line)
                             : QObject::tr("vrstica %1 ne imenuje nobene celice mreže").arg(line);
        });
    });
    document_ = new Document(*this);
    document_->addFileCommands(main_->fileMenu());
    document_->addEditMenu(composer_, puzzle::UndoHistory::Composer);
    document_->addEditMenu(solver_, puzzle::UndoHistory::Solver);
    for (QWidget* w : std::initializer_list<QWidget*>{main_, composer_, solver_}) document_->watchTyping(w);
    AddProgramMenus(main_, QStringLiteral("main"));
    AddProgramMenus(composer_, QStringLiteral("composer"));
    AddProgramMenus(solver_, QStringLiteral("solver"));
    main_->addWindowMenu(main_, *this);
    composer_->addWindowMenu(composer_, *this);
    solver_->addWindowMenu(solver_, *this);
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

GridWindowPlaces PlaceGridWindows(const QRect& screen, int left, int top, QSize designed) {
    const int frame = 12;    // a window manager's borders, about
    const int titleBar = 48; // its title bar with the window's menu bar, about
    // On a small screen they take the room there is beside the main window ("auto" zoom fits
    // the grid to it), down to a width that still shows a grid beside the controls.
    const int width = std::clamp(screen.right() - left - frame, 480, designed.width());
    const int room = screen.bottom() - top - frame; // from the top of a frame to the screen's bottom
    GridWindowPlaces places;
    if (screen.right() - left >= 2 * width + 2 * frame + 8) {
        const int height = std::clamp(room - titleBar - 2 * frame, 400, designed.height());
        places.composer = QRect(left, top, width, height);
        places.solver = QRect(left + width + frame + 8, top, width, height);
        return places;
    }
    // They overlap: the solver comes lower, its frame ending at the screen's bottom, so that the
    // composer's title bar, its menu, its first grid rows and its top controls stay in view, and
    // as far to the right as the screen lets it.
    const int height = std::clamp(room * 5 / 8, 400, designed.height());
    const int down = std::max(2 * titleBar, room - height - titleBar);
    const int right = std::clamp(screen.right() - left - frame - width, 0, down);
    places.composer = QRect(left, top, width, height);
    places.solver = QRect(left + right, top + down, width, height);
    return places;
}

void App::placeWindows() {
    // Before the windows are first shown, so that the window manager takes the places as asked:
    // the main window at the left of the screen, the composer and the solver beside it.
    const QRect screen = main_->screen() ? main_->screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    const QPoint mainAt(screen.left() + 8, screen.top() + 8);
    main_->move(mainAt);
    const GridWindowPlaces places = PlaceGridWindows(screen, mainAt.x() + main_->width() + 20, mainAt.y(), composer_->size());
    composer_->resize(places.composer.size());
    composer_->move(places.composer.topLeft());
    solver_->resize(places.solver.size());
    solver_->move(places.solver.topLeft());
}

void App::show() {
    main_->show();
    main_->raise();
}

void App::bringBack(Which which) {
    QWidget* w = which == Which::Main ? static_cast<QWidget*>(main_)
                 : which == Which::Composer ? static_cast<QWidget*>(composer_)
                                            : static_cast<QWidget*>(solver_);
    if (which == Which::Main) session_->WorkChanged();
    else session_->SetShown(SessionWindow(which), true);
    document_->showModified();
    // A minimized window comes back; a maximized one stays maximized.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

void App::closed(Which which) {
    session_->SetShown(SessionWindow(which), false);
    document_->showModified();
}

void App::refreshAll() {
    main_->refresh();
    composer_->refresh();
    solver_->refresh();
}

void App::showWindows() {
    for (GridWindow* w : std::initializer_list<GridWindow*>{composer_, solver_}) {
        const bool visible = w == composer_ ? program().Form2.Form.Visible : program().Form3.Form.Visible;
        if (w->isVisible() != visible) w->setVisible(visible);
    }
}

void App::run(QWidget* window, const std::function<void()>& handler) {
    run(window,
        window == composer_ ? puzzle::UndoHistory::Composer
        : window == solver_ ? puzzle::UndoHistory::Solver
                            : puzzle::UndoHistory::None,
        handler);
}

void App::run(QWidget* window, puzzle::UndoHistory::Stack stack, const std::function<void()>& handler) {
    const session::RunResult outcome = session_->Run(stack, handler);
    document_->afterAction(outcome);
    refreshAll();
    using Failure = session::RunResult::Failure;
    const QString failure = outcome.failure == Failure::Handler  ? ToDisplay(outcome.message)
                            : outcome.failure == Failure::System ? QString::fromLocal8Bit(outcome.message.c_str())
                                                                 : QString();
    if (!failure.isEmpty()) showMessage(window, failure);
}

void App::showMessage(QWidget* window, const QString& failure) {
    QMessageBox box(QMessageBox::Critical, title(), failure, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText); // a typed path or label is shown as it stands
    WordButtons(box);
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
        if (info.isNull()) throw puzzle::HandlerError(FromDisplay(SheetCommands::noPrinterText()));
        printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw puzzle::HandlerError(FromDisplay(SheetCommands::printerRefusedText()));
    const QSizeF size = picture.deviceIndependentSize();
    const QRectF target(0, 0, size.width() * printer.resolution() / 96.0, size.height() * printer.resolution() / 96.0);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    if (!painter.end()) throw puzzle::HandlerError(FromDisplay(SheetCommands::printerRefusedText()));
}

} // namespace ui
