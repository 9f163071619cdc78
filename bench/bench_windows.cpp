// The window harness: the program's real windows (ui::App, as main() creates them), worked with
// mouse events that enter Qt where the platform's events enter (QWindowSystemInterface), on
// whatever platform QT_QPA_PLATFORM and DISPLAY choose.
//
//     bench_windows session [SEED]        composer picks and solver releases, each from the mouse
//                                         release to the repainted grid; undo and redo from the
//                                         edit menus; then peak memory
//     bench_windows startup PROGRAM N     N starts of PROGRAM (bench_startup): process start to
//                                         all three windows shown
//     bench_windows suggest N             "predlagaj" for seeds 1 to N, and its undo and redo
//
// Prints rows of the results table on standard output.
#define QTEST_QPA_MOUSE_HANDLING
#include "Session.h"
#include "../tests/engine/random_clues.h"
#include "../tests/puzzle/scripted_draws.h"
#include "Stats.h"

#include "puzzle/ComposerCheck.h"
#include "puzzle/Feedback.h"
#include "forms/Layout.h"
#include "ui/StringGridView.h"
#include "ui/App.h"
#include "ui/ClueEditor.h"
#include "forms/Composition.h"
#include "puzzle/ComposerClues.h"
#include "wording/Wording.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

using bench::Cell;
using bench::Clock;
using bench::Median;
using bench::Ms;
using bench::Row;
using bench::Seconds;
using bench::Verdict;
using bench::Worst;

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "bench_windows: " << why << std::endl;
    std::exit(1);
}

QString Platform() { return QGuiApplication::platformName(); }

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

QPushButton* Button(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button) Fail(std::string("no button ") + name);
    return button;
}

void ClickButton(QWidget* window, const char* name) { QTest::mouseClick(Button(window, name), Qt::LeftButton); }

// Makes the grid window big enough that its scroll area shows the whole logic grid panel.
void ShowWholeGrid(ui::GridWindow& w) {
    w.move(0, 0);
    w.raise(); // over the other windows, which would hide part of it on a display without a window manager
    if (Platform() != QLatin1String("offscreen")) {
        QGuiApplication::sync();
        QTest::qWait(200); // the server's expose events, and the repaint they ask for
    }
    for (int round = 0; round < 6; ++round) {
        QApplication::processEvents();
        const QSize need = w.panel()->size();
        const QSize have = w.scrollArea()->viewport()->size();
        if (have.width() >= need.width() && have.height() >= need.height()) return;
        const int dw = std::max(0, need.width() - have.width());
        const int dh = std::max(0, need.height() - have.height());
        w.resize(w.width() + dw + 4, w.height() + dh * 4 / 3 + 4); // the log pane takes a quarter
    }
    Fail("the grid does not fit the window");
}

// Waits until the window system shows the window.
void WaitExposed(QWidget& w) {
    if (!QTest::qWaitForWindowExposed(&w, 10000)) Fail("a window was not shown");
}

// One release on a cell of the window's logic grid, from the release to the repainted grid:
// the press goes first (untimed); the release, the handler, the views' refresh and the paint of
// every changed widget are timed, and on a display also the round trip that has the server draw it.
double TimedRelease(ui::GridWindow& w, Cell cell, Qt::MouseButton button, Qt::KeyboardModifiers mods,
                    PaintCounter& paints) {
    ui::StringGridView* grid = w.panel()->grid();
    QWindow* window = w.windowHandle();
    const QPoint at = grid->mapTo(&w, grid->cellRect(cell.col, cell.row).center());
    if (grid->cellAt(grid->mapFrom(&w, at)) != QPoint(cell.col, cell.row)) Fail("cell position");
    QTest::mousePress(window, button, mods, at);
    QApplication::processEvents();
    const int before = paints.count;
    const auto t0 = Clock::now();
    QTest::mouseRelease(window, button, mods, at); // delivers the release and runs the event loop once
    for (int spin = 0; paints.count == before && spin < 1000; ++spin) QApplication::processEvents();
    if (Platform() != QLatin1String("offscreen")) QGuiApplication::sync();
    const auto t1 = Clock::now();
    if (paints.count == before) Fail("the grid was not repainted");
    return Seconds(t0, t1);
}

// Undo or redo chosen from the window's edit menu, to the repainted grid.
double TimedCommand(ui::GridWindow& w, const char* name, PaintCounter& paints) {
    QAction* action = nullptr;
    for (QMenu* menu : w.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) action = a;
    if (!action || !action->isEnabled()) Fail("no command to choose");
    QApplication::processEvents();
    const int before = paints.count;
    const auto t0 = Clock::now();
    action->trigger();
    for (int spin = 0; paints.count == before && spin < 1000; ++spin) QApplication::processEvents();
    if (Platform() != QLatin1String("offscreen")) QGuiApplication::sync();
    const auto t1 = Clock::now();
    if (paints.count == before) Fail("the grid was not repainted");
    return Seconds(t0, t1);
}

// True when what the window shows of `part` equals a fresh paint of it, so that painting only the
// changed cells (or lines) left nothing stale.
bool ShownIsFresh(QWidget& window, QWidget* part) {
    QApplication::processEvents();
    const QPoint at = part->mapTo(&window, QPoint(0, 0));
    const QImage shown = window.screen()->grabWindow(window.winId(), at.x(), at.y(), part->width(), part->height()).toImage();
    // The window's own rendering of the same rectangle: the part with what is drawn over it (the
    // labels over the grid's header row and column), every widget painted whole.
    const QImage fresh = window.grab(QRect(at, part->size())).toImage();
    if (shown.isNull() || shown.size() != fresh.size()) return true; // the platform cannot tell
    return shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32);
}

bool ShownGridIsFresh(ui::GridWindow& w) { return ShownIsFresh(w, w.panel()->grid()); }

// The same for the window's log pane.
bool ShownPaneIsFresh(ui::GridWindow& w) {
    auto* pane = w.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    return !pane || ShownIsFresh(w, pane->viewport());
}

// The bare Qt reference of a run: a plain widget that fills the rectangle it is asked to paint
// and writes a cell's text in it, one cell of it repainted at a time, timed as a release is
// timed (to the paint, and on a display the server round trip). The window rows are also given
// as multiples of it, which hold better than times when the machine is busy.
class PlainCells : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::white);
        p.drawText(event->rect(), Qt::AlignCenter, QStringLiteral("ne"));
    }
};

// Repaints of `size` rectangles of a plain widget of `widget` size, cell by cell along its rows;
// the median time.
double PlainRepaints(QSize widget, QSize rect, int times) {
    PlainCells w;
    w.resize(widget);
    w.move(0, 0);
    w.show();
    WaitExposed(w);
    PaintCounter paints(&w);
    const int columns = std::max(1, widget.width() / rect.width()), rows = std::max(1, widget.height() / rect.height());
    std::vector<double> seconds;
    for (int i = 0; i < times; ++i) {
        QApplication::processEvents();
        const int before = paints.count;
        const auto t0 = Clock::now();
        w.update(QRect(QPoint(i % columns * rect.width(), i / columns % rows * rect.height()), rect));
        for (int spin = 0; paints.count == before && spin < 1000; ++spin) QApplication::processEvents();
        if (Platform() != QLatin1String("offscreen")) QGuiApplication::sync();
        seconds.push_back(Seconds(t0, Clock::now()));
        if (paints.count == before) Fail("the reference was not repainted");
    }
    return Median(seconds);
}

double Reference() { return PlainRepaints(QSize(400, 300), QSize(40, 30), 1000); }

// The least a step costs that changes all of a widget: a plain widget of its size repainted whole.
double WholeReference(const QWidget& widget) { return PlainRepaints(widget.size(), widget.size(), 100); }

// "0.951 ms = 27x": a time and its multiple of the reference.
std::string Times(double seconds, double reference) {
    char text[48];
    std::snprintf(text, sizeof text, "%s = %.0fx", Ms(seconds).c_str(), reference > 0 ? seconds / reference : 0.0);
    return text;
}

long PeakKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

std::string MiB(long kib) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", kib / 1024.0);
    return text;
}

int Session(std::uint32_t seed) {
    const double reference = Reference();
    ui::App app;
    app.show();
    WaitExposed(app.mainWindow());
    WaitExposed(app.composer());
    WaitExposed(app.solver());
    puzzle::Program& program = app.program();
    const std::string platform = Platform().toStdString();

    // Main window: 7 attributes, 9 records, the hidden solution from the seed's draws.
    program.Mainform.Edit1.Text = "7";
    program.Mainform.Edit2.Text = "9";
    app.refreshAll();
    ClickButton(&app.mainWindow(), "dimenzije");
    bench::QueueShuffle(program.Mainform, seed);
    ClickButton(&app.mainWindow(), "Button3");

    // Composer: "zacni", then picks chosen by the seed until OpenCount is 0.
    ui::ComposerWindow& composer = app.composer();
    ClickButton(&composer, "Button1");
    ShowWholeGrid(composer);
    PaintCounter composerPaints(composer.panel()->grid());
    bench::PickChooser chooser(seed);
    std::vector<double> picks;
    Cell cell{};
    while (program.Form2.OpenCount > 0 && chooser.Next(program.Form2, cell)) {
        picks.push_back(TimedRelease(composer, cell, Qt::LeftButton, {}, composerPaints));
        if (program.Form2.ClickCol != cell.col || program.Form2.ClickRow != cell.row) Fail("the release missed its cell");
    }
    const int G = program.Form2.GridSize;
    bench::Marks solution(static_cast<std::size_t>(G) * G);
    for (int c = 0; c < G; ++c)
        for (int r = 0; r < G; ++r) solution[static_cast<std::size_t>(c) * G + r] = program.Form2.StringGrid3.Cell(c, r);
    ClickButton(&composer, "Button2"); // "prik. NE-DA"

    // Solver: "zacni", "prenos", then every open cell given its right mark by mouse.
    ui::SolverWindow& solver = app.solver();
    ClickButton(&solver, "Button1");
    ClickButton(&solver, "Button2");
    ShowWholeGrid(solver);
    PaintCounter solverPaints(solver.panel()->grid());
    std::vector<double> releases;
    for (const Cell& c : bench::TriangleCells(7, 9)) {
        if (!puzzle::IsOpen(program.Form3.StringGrid3.Cell(c.col, c.row))) continue;
        const bool yes = bench::IsYes(solution[static_cast<std::size_t>(c.col) * G + c.row]);
        releases.push_back(TimedRelease(solver, c, Qt::LeftButton, yes ? Qt::AltModifier : Qt::ControlModifier, solverPaints));
    }
    // Again from the clues, now through the mark tools as a person on a desktop works: the first
    // 20 marks assumed, so that every later mark shows its assumption level.
    ClickButton(&solver, "Button1");
    ClickButton(&solver, "Button2");
    std::vector<double> toolReleases;
    int assumed = 0;
    for (const Cell& c : bench::TriangleCells(7, 9)) {
        if (!puzzle::IsOpen(program.Form3.StringGrid3.Cell(c.col, c.row))) continue;
        const bool yes = bench::IsYes(solution[static_cast<std::size_t>(c.col) * G + c.row]);
        const bool assume = assumed < 20;
        assumed += assume;
        ClickButton(&solver, assume ? (yes ? "ToolAssumeYes" : "ToolAssumeNo") : (yes ? "ToolGivenYes" : "ToolGivenNo"));
        toolReleases.push_back(TimedRelease(solver, c, Qt::LeftButton, {}, solverPaints));
    }
    if (program.Form3.AssumeLevel != 20) Fail("the assumptions did not all hold");
    if (puzzle::OpenInsideCells(program.Form3.StringGrid3, 7, 9) != 0) Fail("the tools left cells open");
    // Undo and redo from the edit menus: the solver's last 200 releases, then the composer's
    // "prik. NE-DA" (which rewrites every derived mark of the grid) and its last 100 picks; each
    // window has its own steps, so the solver's transfer need not be undone first.
    std::vector<double> undos, redos;
    for (int i = 0; i < 200; ++i) undos.push_back(TimedCommand(solver, "Undo", solverPaints));
    for (int i = 0; i < 200; ++i) redos.push_back(TimedCommand(solver, "Redo", solverPaints));
    // "prik. NE-DA" undone and redone ten times over, then undone once more for the picks before it.
    std::vector<double> listing;
    for (int i = 0; i < 10; ++i) {
        listing.push_back(TimedCommand(composer, "Undo", composerPaints));
        listing.push_back(TimedCommand(composer, "Redo", composerPaints));
    }
    listing.push_back(TimedCommand(composer, "Undo", composerPaints));
    for (int i = 0; i < 100; ++i) undos.push_back(TimedCommand(composer, "Undo", composerPaints));
    for (int i = 0; i < 100; ++i) redos.push_back(TimedCommand(composer, "Redo", composerPaints));
    listing.push_back(TimedCommand(composer, "Redo", composerPaints));
    // The solver's "zacni" and "prenos" on the solved grid, undone and redone five times: undoing
    // "zacni" brings back every mark with its level and the whole pane of the solving session.
    const int solvedLines = static_cast<int>(program.Form3.Memo1.Lines().size());
    ClickButton(&solver, "Button1");
    ClickButton(&solver, "Button2");
    std::vector<double> restarts;
    for (int i = 0; i < 5; ++i) {
        restarts.push_back(TimedCommand(solver, "Undo", solverPaints)); // "prenos"
        restarts.push_back(TimedCommand(solver, "Undo", solverPaints)); // "zacni"
        restarts.push_back(TimedCommand(solver, "Redo", solverPaints));
        restarts.push_back(TimedCommand(solver, "Redo", solverPaints));
    }
    restarts.push_back(TimedCommand(solver, "Undo", solverPaints));
    restarts.push_back(TimedCommand(solver, "Undo", solverPaints));
    if (puzzle::OpenInsideCells(program.Form3.StringGrid3, 7, 9) != 0 ||
        static_cast<int>(program.Form3.Memo1.Lines().size()) != solvedLines)
        Fail("undoing \"zacni\" did not bring the solved grid back");
    ClickButton(&app.mainWindow(), "Button4"); // main "prenos": the proof into the main report
    QApplication::processEvents();
    const long peak = PeakKiB();
    const double wholeGrid = WholeReference(*solver.panel()->grid()), wholeSolver = WholeReference(solver);
    // Painting only the changed cells and lines must have left each grid and pane as a whole
    // repaint draws them (after the peak was read: the pictures take memory of their own).
    ShowWholeGrid(composer);
    if (!ShownGridIsFresh(composer)) Fail("the composer's grid shows stale cells");
    if (!ShownPaneIsFresh(composer)) Fail("the composer's log pane shows stale lines");
    ShowWholeGrid(solver);
    if (!ShownGridIsFresh(solver)) Fail("the solver's grid shows stale cells");
    if (!ShownPaneIsFresh(solver)) Fail("the solver's log pane shows stale lines");

    const std::string on = " (" + platform + ")";
    const auto times = [&](const std::vector<double>& v) {
        return std::pair{Times(Median(v), reference), Times(Worst(v), reference)};
    };
    // A release to the repainted grid: at the median at most 10 times the reference.
    const auto release = [&](const std::string& what, const std::vector<double>& v) {
        const auto [median, worst] = times(v);
        std::cout << Row(what + on, median, worst, "median <= 10x reference", Verdict(Median(v) <= 10 * reference));
    };
    const auto step = [&](const std::string& what, const std::vector<double>& v) {
        const auto [median, worst] = times(v);
        std::cout << Row(what + on, median, worst, "worst <= 5 ms", Verdict(Worst(v) <= 5e-3));
    };
    std::cout << Row("bare Qt reference: one cell of a plain widget repainted, 1000 times" + on, Ms(reference), "", "", "");
    release("composer: mouse release to repainted 55 x 55 grid, session of seed " + std::to_string(seed) + ", " +
                std::to_string(picks.size()) + " picks",
            picks);
    release("solver: mouse release to repainted grid, " + std::to_string(releases.size()) + " releases solving the puzzle",
            releases);
    release("solver: release to repainted grid through the mark tools, " + std::to_string(toolReleases.size()) +
                " releases, the first 20 assumed, levels shown, frozen headers",
            toolReleases);
    step("undo from the edit menu to the repainted grid, 200 solver releases and 100 composer picks", undos);
    step("redo from the edit menu to the repainted grid, the same steps", redos);
    step("undo and redo of \"prik. NE-DA\" (every derived mark of the 55 x 55 grid and a pane line), " +
             std::to_string(listing.size()) + " times",
         listing);
    step("undo and redo of the solver's \"zacni\" and \"prenos\" after solving (the grid with its levels, a pane of " +
             std::to_string(solvedLines) + " lines), " + std::to_string(restarts.size()) + " times",
         restarts);
    const auto whole = [&](const std::string& what, const QWidget& widget, double seconds) {
        std::cout << Row("bare Qt reference: a plain widget of the size of " + what + " (" + std::to_string(widget.width()) +
                             " x " + std::to_string(widget.height()) + ") repainted whole, 100 times" + on,
                         Times(seconds, reference), "", "", "");
    };
    whole("the solver's 55 x 55 grid", *solver.panel()->grid(), wholeGrid);
    whole("the solver window", solver, wholeSolver);
    std::cout << Row("peak memory (VmHWM) after composing and solving 7 x 9, with the undo steps" + on, MiB(peak), "", "<= 80 MB",
                     Verdict(peak >= 0 && peak / 1024.0 <= 80));
    return 0;
}

double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// One start of the program: from just before the process is created to the moment it reports
// all three windows shown (CLOCK_MONOTONIC, in seconds, on its standard output, then its peak
// memory in KiB).
struct Start {
    double seconds = 0;
    long peakKiB = -1;
};

Start OneStart(const char* program) {
    int out[2];
    if (pipe(out) != 0) Fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const double start = Now();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) Fail(std::string("cannot start ") + program);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (text.empty()) Fail("the program reported no start");
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    return {shown - start, std::strtol(end, nullptr, 10)};
}

int Startup(const char* program, int n) {
    std::vector<double> times, peaks;
    for (int i = 0; i < n; ++i) {
        const Start s = OneStart(program);
        times.push_back(s.seconds);
        peaks.push_back(static_cast<double>(s.peakKiB));
    }
    std::cout << Row("start-up: process start to all three windows shown, " + std::to_string(n) + " starts (" +
                         Platform().toStdString() + ")",
                     Ms(Median(times)), Ms(Worst(times)), "median <= 500 ms", Verdict(Median(times) <= 0.5));
    std::cout << Row("peak memory (VmHWM) at start-up, three windows shown (" + Platform().toStdString() + ")",
                     MiB(static_cast<long>(Median(peaks))), MiB(static_cast<long>(Worst(peaks))), "", "");
    return 0;
}

// "predlagaj" on a fresh composer at 7 x 9 for seeds 1 to n: from the click to the repainted grid.
// 7 x 9 with the hidden solution of the seed's draws (and the attributes' numbers), the composer
// started and its whole grid in view.
void StartComposer(ui::App& app, int seed, std::vector<std::vector<std::int64_t>> numbers = {}) {
    puzzle::Program& program = app.program();
    program.Mainform.Edit1.Text = "7";
    program.Mainform.Edit2.Text = "9";
    app.refreshAll();
    ClickButton(&app.mainWindow(), "dimenzije");
    bench::QueueShuffle(program.Mainform, static_cast<std::uint32_t>(seed));
    ClickButton(&app.mainWindow(), "Button3");
    program.Mainform.AttrNumbers = std::move(numbers);
    ClickButton(&app.composer(), "Button1");
    ShowWholeGrid(app.composer());
}

int Suggest(int n) {
    const double reference = Reference();
    ui::App app;
    app.show();
    WaitExposed(app.composer());
    puzzle::Program& program = app.program();
    ui::ComposerWindow& composer = app.composer();
    std::vector<double> times, undos, redos;
    std::size_t fewest = SIZE_MAX, most = 0;
    for (int seed = 1; seed <= n; ++seed) {
        StartComposer(app, seed);
        PaintCounter paints(composer.panel()->grid());
        test_support::Draws(program.Mainform).Queue(seed);
        const auto t0 = Clock::now();
        ClickButton(&composer, "Suggest");
        for (int spin = 0; paints.count == 0 && spin < 1000; ++spin) QApplication::processEvents();
        if (Platform() != QLatin1String("offscreen")) QGuiApplication::sync();
        times.push_back(Seconds(t0, Clock::now()));
        if (program.Form2.OpenCount != 0 || paints.count == 0) Fail("\"predlagaj\" did not finish the grid");
        // Its picks are one step: undo gives back the empty grid, redo the finished one.
        const std::size_t clues = puzzle::ComposerClues(program.Form2).size();
        fewest = std::min(fewest, clues);
        most = std::max(most, clues);
        undos.push_back(TimedCommand(composer, "Undo", paints));
        if (puzzle::ComposerClues(program.Form2).size() != 0) Fail("undoing \"predlagaj\" left clues");
        redos.push_back(TimedCommand(composer, "Redo", paints));
        if (program.Form2.OpenCount != 0) Fail("redoing \"predlagaj\" did not finish the grid");
    }
    std::cout << Row("composer: click on \"predlagaj\" to the repainted grid, seeds 1 to " + std::to_string(n) + " (" +
                         Platform().toStdString() + ")",
                     Times(Median(times), reference), Times(Worst(times), reference), "median <= 100 ms, worst <= 1 s",
                     Verdict(Median(times) <= 0.1 && Worst(times) <= 1.0));
    const std::string each = " (one step of " + std::to_string(fewest) + " to " + std::to_string(most) +
                             " picks), seeds 1 to " + std::to_string(n) + " (" + Platform().toStdString() + ")";
    std::cout << Row("composer: undo of \"predlagaj\" from the edit menu to the repainted grid" + each,
                     Times(Median(undos), reference), Times(Worst(undos), reference), "worst <= 5 ms",
                     Verdict(Worst(undos) <= 5e-3));
    std::cout << Row("composer: redo of \"predlagaj\" from the edit menu to the repainted grid" + each,
                     Times(Median(redos), reference), Times(Worst(redos), reference), "worst <= 5 ms",
                     Verdict(Worst(redos) <= 5e-3));
    return 0;
}

// Relational clues at 7 x 9: "nov pogoj" answered by the dialog script to the repainted grid (a
// random true clue of a random kind, five on each grid), and the clue editor opening until shown.
int Clues(int n) {
    const double reference = Reference();
    ui::DialogScript script;
    ui::App app(&script);
    app.show();
    WaitExposed(app.composer());
    puzzle::Program& program = app.program();
    ui::ComposerWindow& composer = app.composer();
    std::vector<double> adds, opens;
    std::mt19937 random(1);
    for (int seed = 1; seed <= n; ++seed) {
        StartComposer(app, seed, testing_clues::RandomFrame(7, 9, random).numbers);
        PaintCounter paints(composer.panel()->grid());
        const engine::Solution hidden = puzzle::ComposerHiddenSolution(program.Form2);
        const engine::Puzzle frame = puzzle::RelationalPuzzle(program.Form2);
        for (int k = 0; k < 5; ++k) {
            script.clues.push_back(testing_clues::RandomTrueClue(frame, hidden, random));
            // The press only shows the button down; adding the clue starts with the release.
            QPushButton* add = Button(&composer, "AddClue");
            QTest::mousePress(add, Qt::LeftButton);
            QApplication::processEvents();
            const int before = paints.count;
            const auto t0 = Clock::now();
            QTest::mouseRelease(add, Qt::LeftButton);
            for (int spin = 0; paints.count == before && spin < 1000; ++spin) QApplication::processEvents();
            if (Platform() != QLatin1String("offscreen")) QGuiApplication::sync();
            const auto t1 = Clock::now();
            if (static_cast<int>(program.Form2.Relational.size()) != k + 1) Fail("the clue was not added");
            if (paints.count != before) adds.push_back(Seconds(t0, t1)); // a clue that decides nothing repaints nothing
        }
        const engine::Puzzle puzzle = puzzle::ComposerPuzzle(program.Form2);
        const auto t0 = Clock::now();
        const wording::Sentences sentences(puzzle, wording::Language::Slovenian);
        ui::ClueEditor editor(puzzle, nullptr, [&](const engine::PuzzleClue& c) { return sentences.Clue(c); },
                              [](const engine::PuzzleClue&) { return QString(); }, &composer);
        editor.show();
        WaitExposed(editor);
        opens.push_back(Seconds(t0, Clock::now()));
    }
    const std::string on = ", seeds 1 to " + std::to_string(n) + " (" + Platform().toStdString() + ")";
    std::cout << Row("composer: \"nov pogoj\" released at 7 x 9 (the editor answered by the script), a relational clue added, to the repainted grid" + on,
                     Times(Median(adds), reference), Times(Worst(adds), reference), "median <= 5 ms",
                     Verdict(Median(adds) <= 5e-3));
    std::cout << Row("composer: the clue editor opens at 7 x 9" + on, Times(Median(opens), reference),
                     Times(Worst(opens), reference), "median <= 100 ms", Verdict(Median(opens) <= 0.1));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bench_windows session [SEED] | startup PROGRAM N | suggest N | clues N\n";
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::App::title());
    const std::string mode = argv[1];
    if (mode == "session") return Session(argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 1u);
    if (mode == "startup" && argc == 4) return Startup(argv[2], std::atoi(argv[3]));
    if (mode == "suggest" && argc == 3) return Suggest(std::atoi(argv[2]));
    if (mode == "clues" && argc == 3) return Clues(std::atoi(argv[2]));
    std::cerr << "usage: bench_windows session [SEED] | startup PROGRAM N | suggest N | clues N\n";
    return 2;
}
