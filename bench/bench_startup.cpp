// The program's start exactly as its main() does it, with one addition: as soon as all three
// windows are shown (exposed by the window system and painted) it writes the time
// (CLOCK_MONOTONIC, in seconds) and its peak memory so far (KiB) on standard output and ends. bench_windows startup runs it.
#include "ui/App.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

// The process's peak resident memory so far (VmHWM), in KiB; -1 when unknown.
long PeakKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Watches the windows' expose events; once all three windows are exposed it lets the pending
// paints run and reports.
class ShownProbe : public QObject {
public:
    ui::App* app = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched))
            QMetaObject::invokeMethod(this, [this] { check(); }, Qt::QueuedConnection);
        return false;
    }

public:
    static bool shown(QWidget& w) { return w.windowHandle() && w.windowHandle()->isExposed(); }

    void check() {
        if (!app || !shown(app->mainWindow()) || !shown(app->composer()) || !shown(app->solver())) return;
        QCoreApplication::processEvents(); // the paints that the exposure asked for
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) QGuiApplication::sync();
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("%ld.%09ld %ld\n", static_cast<long>(ts.tv_sec), ts.tv_nsec, PeakKiB());
        std::fflush(stdout);
        _exit(0);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ShownProbe probe;
    application.installEventFilter(&probe);
    QApplication::setApplicationName(ui::App::title());
    ui::App app;
    probe.app = &app;
    app.show();
    QMetaObject::invokeMethod(&probe, [&probe] { probe.check(); }, Qt::QueuedConnection);
    application.exec();
    return 0;
}
