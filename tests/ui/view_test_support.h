// Small helpers that the view tests share.
#pragma once

#include "ui/GridWindow.h"
#include "ui/LogicGridPanel.h"
#include "ui/StringGridView.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Notes and dismisses every message box, so that a failing command cannot block the test.
class MessageCatcher : public QObject {
public:
    MessageCatcher() { qApp->installEventFilter(this); }
    ~MessageCatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                messages.push_back(box->text().toStdString());
                QMetaObject::invokeMethod(box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
            }
        return false;
    }
    std::vector<std::string> messages;
};

// Clicks the window's push button `name` and lets the events run; fails the test when there is none.
inline void ClickButton(QWidget* window, const char* name) {
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// The number of pages of a PDF document that Qt wrote.
inline int PageCount(const QByteArray& pdf) {
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's') ++pages;
    return pages;
}

// Presses and releases a mouse button over the centre of a cell of the window's logic grid.
inline void ReleaseOn(ui::GridWindow& w, int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    ui::StringGridView* grid = w.panel()->grid();
    const QPoint at = grid->cellRect(col, row).center();
    QTest::mousePress(grid, button, mods, at);
    QTest::mouseRelease(grid, button, mods, at);
}
