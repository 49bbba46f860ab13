// Windows on a Wayland desktop. The test runs itself again in a child process on Weston (its
// headless back end: one output of 960x540 at scale 2, a 1920x1080 screen at 200 %), where Qt
// draws the title bar itself and reports the whole screen as available.
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include "TestSupport.h"
#include "converters/TemperatureConversion.h"
#include "converters/Time.h"
#include "ui/WindowFit.h"

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame the platform draws around a window.
QMargins frameOf(const ui::Window* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// The lowest bottom edge of the window's controls in what it shows of its client area.
int lowestControl(ui::Window* window, const QWidget* view) {
    int lowest = 0;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!ui::TControl::of(c) || !c->isVisible()) continue;
        lowest = std::max(lowest, c->mapTo(view, QPoint(0, c->height())).y());
    }
    return lowest;
}

class WaylandDesktopTest : public qvtest::WindowTest {
protected:
    // What the child process checks, on the Wayland desktop.
    void checkWindows();
};

void WaylandDesktopTest::checkWindows() {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect whole = screen->geometry();
    // Wayland tells no program where the desktop's panels are.
    ASSERT_EQ(screen->availableGeometry(), whole);
    const QSize room = whole.size() - QSize(ui::panelRoom, ui::panelRoom);

    // Taller than the screen: it scrolls, and its whole frame stays clear of a panel.
    create(TimeF);
    TimeF->Show();
    qvtest::processEvents();
    const QMargins frame = frameOf(TimeF);
    EXPECT_FALSE(frame.isNull());
    const QSize outer = TimeF->size().grownBy(frame);
    EXPECT_LE(outer.width(), room.width());
    EXPECT_LE(outer.height(), room.height());
    auto* scroller = TimeF->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(scroller);
    EXPECT_EQ(TimeF->ClientHeight(), 720);
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    EXPECT_LE(lowestControl(TimeF, scroller->viewport()), scroller->viewport()->height());

    // Small enough: as it was laid out.
    create(TC);
    const QSize client(TC->ClientWidth(), TC->ClientHeight());
    TC->Show();
    qvtest::processEvents();
    EXPECT_EQ(TC->size(), client);
    EXPECT_FALSE(TC->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly));
}

TEST_F(WaylandDesktopTest, ATallWindowScrollsClearOfAPanelAndASmallOneStaysAsLaidOut) {
    if (onWayland()) {
        checkWindows();
        return;
    }
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    ASSERT_FALSE(weston.isEmpty()) << "weston is not installed (scripts/setup.sh installs it)";
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = QStringLiteral("quilvane-test");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    QProcess compositor;
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--width=960"), QStringLiteral("--height=540"),
                              QStringLiteral("--scale=2"), QStringLiteral("--idle-time=0"),
                              QStringLiteral("--no-config"), QStringLiteral("--socket=") + socket});
    ASSERT_TRUE(compositor.waitForStarted(10000)) << compositor.errorString().toStdString();
    const QString socketFile = runtime.filePath(socket);
    QDeadlineTimer ready(30000);
    while (!QFileInfo::exists(socketFile) && !ready.hasExpired() &&
           compositor.state() == QProcess::Running)
        compositor.waitForFinished(20);
    const bool listening = QFileInfo::exists(socketFile);

    QString output;
    int exitCode = -1;
    bool finished = false;
    if (listening) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        // The output's own scale, not the test's.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                 .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
        finished = child.waitForFinished(120000);
        if (!finished) {
            child.kill();
            child.waitForFinished(5000);
        }
        output = QString::fromLocal8Bit(child.readAll());
        exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    }
    compositor.terminate();
    if (!compositor.waitForFinished(10000)) compositor.kill();
    const std::string westonOutput = QString::fromLocal8Bit(compositor.readAll()).toStdString();

    ASSERT_TRUE(listening) << "weston did not start:\n" << westonOutput;
    EXPECT_TRUE(finished) << "the test on Wayland did not end:\n" << output.toStdString();
    EXPECT_EQ(exitCode, 0) << output.toStdString();
    // It ran there and passed (a crash or a skip would not print this).
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

}  // namespace
