// The status line draws as a word-wrapped plain-text label, repaints only where its old and new
// texts stand, and asks for a new layout only when a text needs another height.
#include "ui/StatusLine.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString Words(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) words << QStringLiteral("beseda%1").arg(i);
    return words.join(QLatin1Char(' '));
}

const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = {
        QString(),
        QStringLiteral("kratko"),
        QString::fromUtf8("DA(B,2) z desnim klikom: še enkrat, ker je čas"),
        Words(12), // two lines at the width below
        Words(30), // more lines than the room kept
    };
    return texts;
}

QImage Rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// A window with the status line above a filler, as the grid windows have it above the log pane.
struct Window {
    QWidget top;
    ui::StatusLine* line = nullptr;
    Window() {
        auto* layout = new QVBoxLayout(&top);
        line = new ui::StatusLine(&top, 2);
        line->setContentsMargins(4, 2, 4, 0);
        layout->addWidget(line);
        layout->addWidget(new QWidget(&top), 1);
        top.resize(420, 300);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    // What the window shows of the line (its backing store, kept by the partial repaints) equals
    // the line painted whole.
    bool showsAFreshPaint() {
        QApplication::processEvents();
        const QPoint at = line->mapTo(&top, QPoint(0, 0));
        const QImage shown = top.screen()->grabWindow(top.winId(), at.x(), at.y(), line->width(), line->height()).toImage();
        return shown.convertToFormat(QImage::Format_RGB32) == Rgb(top.grab(QRect(at, line->size())));
    }
};

// Counts the layout requests a widget gets, and the area its paints cover.
class Watch : public QObject {
public:
    explicit Watch(QWidget* w) { w->installEventFilter(this); }
    int layouts = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++layouts;
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST(StatusLine, DrawsAndWrapsAsAWordWrappedPlainLabel) {
    for (const QString& text : Texts()) {
        QWidget top;
        auto* line = new ui::StatusLine(&top, 1);
        auto* label = new QLabel(&top);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        for (QWidget* w : std::initializer_list<QWidget*>{line, label}) {
            w->setContentsMargins(4, 2, 4, 0);
            w->resize(360, 90);
        }
        line->setText(text);
        label->setText(text);
        EXPECT_EQ(Rgb(line->grab()), Rgb(label->grab())) << text.toStdString();
        if (text.isEmpty()) continue;
        for (int width : {120, 360, 900})
            EXPECT_EQ(line->heightForWidth(width), label->heightForWidth(width)) << text.toStdString() << " at " << width;
    }
}

TEST(StatusLine, ANewTextOfTheSameHeightRepaintsOnlyTheTextsAndKeepsTheLayout) {
    Window w;
    w.line->setText(QStringLiteral("kratko"));
    QApplication::processEvents();
    const int height = w.line->height();
    Watch parent(&w.top), line(w.line);
    w.line->setText(QStringLiteral("malo daljše"));
    QApplication::processEvents();
    EXPECT_EQ(parent.layouts, 0);
    EXPECT_EQ(w.line->height(), height);
    const QRect text = w.line->fontMetrics().boundingRect(w.line->contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
                                                          QStringLiteral("malo daljše"));
    EXPECT_FALSE(line.painted.isEmpty());
    EXPECT_LE(line.painted.boundingRect().width(), text.width() + 8) << "not the whole width";
    EXPECT_TRUE(w.showsAFreshPaint());
}

TEST(StatusLine, ATextThatNeedsMoreLinesGetsThemAndAnyChangeLeavesNothingStale) {
    Window w;
    const int room = w.line->height();
    EXPECT_GE(room, 2 * w.line->fontMetrics().lineSpacing()) << "two lines kept";
    for (const QString& text : Texts()) {
        w.line->setText(text);
        QApplication::processEvents();
        EXPECT_EQ(w.line->text(), text);
        EXPECT_EQ(w.line->height(), std::max(room, w.line->heightForWidth(w.line->width()))) << text.toStdString();
        EXPECT_TRUE(w.showsAFreshPaint()) << text.toStdString();
    }
    // And back, from the longest to the empty text.
    for (auto it = Texts().rbegin(); it != Texts().rend(); ++it) {
        w.line->setText(*it);
        QApplication::processEvents();
        EXPECT_EQ(w.line->height(), std::max(room, w.line->heightForWidth(w.line->width()))) << it->toStdString();
        EXPECT_TRUE(w.showsAFreshPaint()) << it->toStdString();
    }
}

} // namespace
