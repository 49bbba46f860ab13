/*
 * Checks that each window opens with its whole frame inside the screen's available area, wherever
 * the launcher stands. Each row moves the launcher to a fraction of the free room across and down.
 * The test then shows every other window in turn and checks each frame against the area.
 */
#include <QGuiApplication>
#include <QScreen>

#include "TestSupport.h"

namespace {

// Formats a rectangle as "x,y wxh" for the failure messages.
std::string geometryText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Where the launcher goes before the other windows are first shown: a fraction of the free
// room across and down, from 0 (left, top) to 1 (right, bottom).
struct LauncherPlace {
    const char* name;
    double across;
    double down;
};
QVTEST_PRINTS_NAME(LauncherPlace);

class WindowPlacementTest : public qvtest::WindowTest,
                            public ::testing::WithParamInterface<LauncherPlace> {};

TEST_P(WindowPlacementTest, EveryWindowOpensWithItsFrameOnTheScreen) {
    const LauncherPlace& place = GetParam();
    createAllWindows();
    ui::Window* launcher = ui::application().mainWindow();
    ASSERT_TRUE(launcher);
    launcher->Show();
    qvtest::processEvents();
    const QRect area = launcher->screen()->availableGeometry();
    const QRect frame = launcher->frameGeometry();
    // The free room is the area less the frame. For an area 1000 wide at x 0 and a frame 400 wide,
    // an across value of 0.5 gives a left of 300, and 1 gives 600, which puts the frame's right
    // edge on the area's right edge.
    launcher->setLeft(area.left() +
                      static_cast<int>(place.across * (area.width() - frame.width())));
    launcher->setTop(area.top() + static_cast<int>(place.down * (area.height() - frame.height())));
    qvtest::processEvents();
    // The launcher itself must lie inside the area first; otherwise a window placed relative to it
    // would not be tested from the intended spot.
    ASSERT_TRUE(area.contains(launcher->frameGeometry()));
    for (ui::Window* w : ui::application().windows()) {
        if (w == launcher) continue;
        // Windows are not hidden again, so each one opens while all the earlier ones are still
        // shown.
        w->Show();
        qvtest::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->definitionName().toStdString() << " at " << geometryText(w->frameGeometry())
            << " on " << geometryText(area);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, WindowPlacementTest,
                         ::testing::Values(LauncherPlace{"left", 0, 0.5},
                                           LauncherPlace{"right", 1, 0.5},
                                           LauncherPlace{"top", 0.5, 0},
                                           LauncherPlace{"bottom", 0.5, 1},
                                           LauncherPlace{"top left corner", 0, 0},
                                           LauncherPlace{"bottom right corner", 1, 1}),
                         qvtest::RowName{});

}  // namespace
