// The main window: the records, the labels, the hidden order and the report.
#pragma once

#include "ui/WindowViews.h"
#include "forms/Forms.h"

#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace ui {

class App;

// The main window: a menu bar with the file menu, the tables, the log pane and a status line.
class MainWindow : public QMainWindow, public WindowViews {
    Q_OBJECT
public:
    MainWindow(App& app, puzzle::MainForm& form);
    void refresh();
    QMenu* fileMenu() const { return fileMenu_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The captions, tooltips and titles in the language of the moment.
    void retranslate();
    void placeGrids();
    // "Lastnosti...": the attribute dialog, whose names and numbers become part of the work.
    void editAttributes();

    App& app_;
    puzzle::MainForm& form_;
    QMenu* fileMenu_ = nullptr;
    QAction* quit_ = nullptr;
    QPushButton* attributes_ = nullptr;
    QWidget* top_ = nullptr;
    QScrollArea* topArea_ = nullptr;
    QSplitter* splitter_ = nullptr;
    int shownNeed_ = 0;
    StringGridView* valueTable_ = nullptr;
    StringGridView* labelGrid_ = nullptr;
    StringGridView* permGrid_ = nullptr;
};

} // namespace ui
