// Run at a display scale (QT_SCALE_FACTOR) at which the test screen is smaller than most
// windows.
#include <QDebug>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "TestSupport.h"

namespace {

// A rectangle as Qt's debug output writes it, for the failure messages.
std::string text(const QRect& r) {
    QString s;
    QDebug(&s) << r;
    return s.toStdString();
}

// The controls of a window in its focus chain, from the window round to it again.
QList<QWidget*> focusChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (ui::TControl::of(w) && w->focusPolicy() & Qt::TabFocus) chain << w;
    }
    return chain;
}

// Each control with its place in its parent.
QList<std::pair<QWidget*, QPoint>> controlPlaces(QWidget* window) {
    QList<std::pair<QWidget*, QPoint>> places;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (const ui::TControl* c = ui::TControl::of(w)) places.append({w, {c->Left(), c->Top()}});
    }
    return places;
}

// The lowest control of a window's client area and the one farthest right, in the view: a
// control beyond the client area stays out of sight by design.
struct FarControls {
    QWidget* lowest = nullptr;
    QRect lowestAt;
    QWidget* rightmost = nullptr;
    QRect rightmostAt;
};

FarControls farControls(ui::Window* window, const QWidget* clientArea, const QWidget* view) {
    FarControls far;
    const QRect client(0, 0, window->ClientWidth(), window->ClientHeight());
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!ui::TControl::of(c) || !c->isVisible()) continue;
        if (!client.contains(QRect(c->mapTo(clientArea, QPoint(0, 0)), c->size()))) continue;
        const QRect at(c->mapTo(view, QPoint(0, 0)), c->size());
        if (!far.lowest || at.bottom() > far.lowestAt.bottom()) far.lowest = c, far.lowestAt = at;
        if (!far.rightmost || at.right() > far.rightmostAt.right())
            far.rightmost = c, far.rightmostAt = at;
    }
    return far;
}

class SmallScreenTest : public qvtest::WindowTest {};

TEST_F(SmallScreenTest, EveryWindowOpensInsideTheAreaWithItsLastControlWithinReach) {
    createAllWindows();
    int scrolled = 0;
    for (ui::Window* w : ui::application().windows()) {
        const std::string name = w->definitionName().toStdString();
        const QSize client(w->ClientWidth(), w->ClientHeight());
        const auto places = controlPlaces(w);
        const QList<QWidget*> chain = focusChain(w);
        w->Show();
        qvtest::processEvents();
        const QRect area = w->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << name << " at " << text(w->frameGeometry()) << " on " << text(area);
        EXPECT_EQ(focusChain(w), chain) << name;
        // Only a window resized to fit lays its controls out anew.
        if (QSize(w->ClientWidth(), w->ClientHeight()) == client) {
            EXPECT_EQ(controlPlaces(w), places) << name;
        }

        // What the window shows of its client area, scrolled to the end.
        auto* scroller = w->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        const QWidget* clientArea = w;
        const QWidget* view = w;
        if (scroller) {
            ++scrolled;
            EXPECT_EQ(QSize(w->ClientWidth(), w->ClientHeight()), client) << name;
            clientArea = scroller->widget();
            view = scroller->viewport();
            scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        }
        const FarControls far = farControls(w, clientArea, view);
        if (!far.lowest) continue;
        const QRect seen = view->rect();
        const std::string lowest = name + ": " + far.lowest->objectName().toStdString();
        EXPECT_LE(far.lowestAt.bottom(), seen.bottom()) << lowest;
        EXPECT_TRUE(far.lowestAt.top() >= seen.top() || far.lowestAt.height() > seen.height())
            << lowest;
        const std::string rightmost = name + ": " + far.rightmost->objectName().toStdString();
        EXPECT_LE(far.rightmostAt.right(), seen.right()) << rightmost;
        EXPECT_TRUE(far.rightmostAt.left() >= seen.left() || far.rightmostAt.width() > seen.width())
            << rightmost;
        w->Hide();
    }
    // The scale makes the screen smaller than most windows.
    EXPECT_GT(scrolled, 0);
}

}  // namespace
