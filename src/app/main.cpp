// The program: three windows that live for the whole run; closing the main window ends it.
#include "Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::App::title());
    ui::App app;
    app.show();
    application.exec();
    return 0;
}
