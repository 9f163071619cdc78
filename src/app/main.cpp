// The program: three windows that live for the whole run; closing the main window ends it.
//
//     logicgrid [FILE]     FILE: a work file to open at start
#include "ui/Document.h"
#include "ui/Language.h"
#include "ui/App.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::App::title());
    QApplication::setOrganizationName(ui::App::title());
    QApplication::setApplicationVersion(QStringLiteral(LOGICGRID_VERSION));
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOGICGRID_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LOGICGRID_APP_ID)));
    ui::SetLanguage(ui::StartLanguage());
    ui::App app;
    app.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) app.document().openFile(arguments.at(1));
    application.exec();
    return 0;
}
