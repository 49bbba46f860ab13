#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

#include "TestSupport.h"
#include "ui/StdCtrls.h"
#include "ui/WindowFit.h"

namespace {

// A size as "width x height", for the failure messages.
std::string text(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// The scroll area a window shows its client area in when it does not fit, if any.
QScrollArea* scrollerOf(QWidget* window) {
    return window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// The frame the platform puts around a window, known once the platform window exists.
QMargins platformFrame(QWidget* window) {
    window->winId();
    return window->windowHandle()->frameMargins();
}

// Whether the whole of a control is in view in its window.
bool inView(QWidget* window, QWidget* control) {
    QScrollArea* scroller = scrollerOf(window);
    QWidget* view = scroller ? scroller->viewport() : window;
    return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
}

// A window with a field at the top left, a button below it, and a field in the bottom right
// corner of its client area, whatever size that is given.
class FitWindow : public qvtest::JsonWindow {
public:
    explicit FitWindow(const char* borderStyle)
        : qvtest::JsonWindow(QStringLiteral("TFitWindow"), QStringLiteral("Fit")) {
        load(QStringLiteral(R"({"class": "TFitWindow", "name": "Fit", "ClientWidth": 300,
          "ClientHeight": 200, "BorderStyle": "%1", "Position": "poScreenCenter",
          "OnKeyDown": "FormKeyDown", "controls": [
          {"class": "TEdit", "name": "eFirst", "Left": 5, "Top": 5, "Width": 80, "Height": 21,
           "TabOrder": 0},
          {"class": "TButton", "name": "bMiddle", "Left": 5, "Top": 40, "Width": 80,
           "Height": 25, "TabOrder": 1},
          {"class": "TEdit", "name": "eCorner", "Left": 200, "Top": 160, "Width": 80,
           "Height": 21, "TabOrder": 2}]})")
                 .arg(QLatin1String(borderStyle))
                 .toUtf8());
    }
    // Gives the client area its size and puts the corner field into its corner.
    void setClient(const QSize& size) {
        setClientWidth(size.width());
        setClientHeight(size.height());
        eCorner->setBounds(size.width() - eCorner->Width(), size.height() - eCorner->Height(),
                           eCorner->Width(), eCorner->Height());
    }

    ui::TEdit* eFirst = nullptr;
    ui::TButton* bMiddle = nullptr;
    ui::TEdit* eCorner = nullptr;
    QList<quint16> keysDown;
    void FormKeyDown(QObject*, quint16& key, ui::ShiftState) { keysDown << key; }

    // The frame the platform reports once the window is on the screen, as a window manager
    // does (none before), in place of the offscreen platform's; unset, the platform's.
    std::optional<QMargins> frameOnScreen;

protected:
    QMargins reportedFrame() const override {
        if (!frameOnScreen) return ui::Window::reportedFrame();
        return isVisible() ? *frameOnScreen : QMargins();
    }

    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eFirst);
        QV_CONTROL(b, bMiddle);
        QV_CONTROL(b, eCorner);
        QV_HANDLER(b, FormKeyDown);
    }
};

// A client area of the room the screen's available area leaves, the frame the platform reports
// taken off, plus (or minus) these many pixels across and down.
struct FitRow {
    const char* name;
    const char* borderStyle;
    int across;
    int down;
};
QVTEST_PRINTS_NAME(FitRow);

class WindowFitTest : public qvtest::WindowTest, public ::testing::WithParamInterface<FitRow> {};

TEST_P(WindowFitTest, OpensInsideTheAvailableAreaWithItsClientAreaWithinReach) {
    const FitRow& row = GetParam();
    FitWindow w(row.borderStyle);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room = area.size().shrunkBy(platformFrame(&w));
    const QSize client = room + QSize(row.across, row.down);
    w.setClient(client);
    const QPoint corner(w.eCorner->Left(), w.eCorner->Top());
    qvtest::showAndActivate(&w);

    EXPECT_TRUE(area.contains(w.frameGeometry()));
    const bool fits = row.across <= 0 && row.down <= 0;
    const bool sizeable = QByteArray(row.borderStyle) == "bsSizeable";
    QScrollArea* scroller = scrollerOf(&w);
    if (fits || sizeable) {
        // As it was, or resized to fit: the client area is the window's.
        EXPECT_FALSE(scroller);
        EXPECT_EQ(w.size(), client.boundedTo(room));
        EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), client.boundedTo(room));
        return;
    }
    ASSERT_TRUE(scroller);
    // The client area keeps its size and its controls their places.
    EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), client);
    EXPECT_EQ(QSize(w.Width(), w.Height()), client + QSize(w.frameWidth(), w.frameHeight()));
    EXPECT_EQ(QPoint(w.eCorner->Left(), w.eCorner->Top()), corner);
    EXPECT_EQ(QPoint(w.eFirst->Left(), w.eFirst->Top()), QPoint(5, 5));
    // The direction that does not fit takes the whole room.
    if (row.across > 0) {
        EXPECT_EQ(w.width(), room.width());
    }
    if (row.down > 0) {
        EXPECT_EQ(w.height(), room.height());
    }
    EXPECT_FALSE(inView(&w, w.eCorner));
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    EXPECT_TRUE(inView(&w, w.eCorner));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowFitTest,
    ::testing::Values(FitRow{"just fits", "bsSingle", 0, 0},
                      FitRow{"a pixel too tall", "bsSingle", -200, 1},
                      FitRow{"a pixel too wide", "bsSingle", 1, -200},
                      FitRow{"too tall, no room beside for the scroll bar", "bsSingle", -4, 50},
                      FitRow{"too wide and too tall", "bsSingle", 300, 300},
                      FitRow{"resizable and too tall", "bsSizeable", -200, 100},
                      FitRow{"resizable and too wide and too tall", "bsSizeable", 300, 300}),
    qvtest::RowName{});

// Frames 29, 33, 12 and 58 pixels high: the one the windows were laid out with (a 23-pixel title
// bar and 3-pixel borders), Qt's own on Wayland, a window manager's thin one, and a large one.
const QMargins laidOutFrame(3, 26, 3, 3);
const QMargins waylandFrame(3, 30, 3, 3);
const QMargins thinFrame(1, 10, 1, 1);
const QMargins largeFrame(4, 54, 4, 4);

// The fitting's decision: the screen's available area, whether the platform reports the
// desktop's panels, the frame it reports, the client size; the window's size inside its frame.
struct DecisionRow {
    const char* name;
    QSize available;
    bool panelsReported;
    QMargins frame;
    QSize client;
    bool sizeable;
    ui::FitAnswer::Kind kind;
    QSize size;
};
QVTEST_PRINTS_NAME(DecisionRow);

class FitDecisionTest : public ::testing::TestWithParam<DecisionRow> {};

TEST_P(FitDecisionTest, TheFrameLiesInsideTheScreenLessThePanelRoomAndOnlyWhatDoesNotFitScrolls) {
    const DecisionRow& row = GetParam();
    constexpr int bar = 14;
    ui::FitQuestion q;
    q.available = QRect(QPoint(0, 0), row.available);
    q.panelsReported = row.panelsReported;
    q.frame = row.frame;
    q.client = row.client;
    q.sizeable = row.sizeable;
    q.scrollBarExtent = bar;
    const ui::FitAnswer a = ui::fitWindow(q);

    const QSize panel = row.panelsReported ? QSize(0, 0) : QSize(ui::panelRoom, ui::panelRoom);
    const QSize area = row.available - panel;
    EXPECT_EQ(text(a.area.size()), text(area));
    const QSize frame = a.size.grownBy(row.frame);
    EXPECT_LE(frame.width(), area.width());
    EXPECT_LE(frame.height(), area.height());
    const QSize whole = row.client.grownBy(row.frame);
    const bool fits = whole.width() <= area.width() && whole.height() <= area.height();
    EXPECT_EQ(a.kind == ui::FitAnswer::asLaidOut, fits);
    EXPECT_EQ(a.kind, row.kind);
    EXPECT_EQ(text(a.size), text(row.size));
}

using Fit = ui::FitAnswer;
INSTANTIATE_TEST_SUITE_P(
    Screens, FitDecisionTest,
    ::testing::Values(
        // X11 at 200 % on 1920x1040: the window manager's frame lets Air Volumetric fit; the
        // frame the windows were laid out with would not.
        DecisionRow{"thin frame, fits",
                    {960, 520},
                    true,
                    thinFrame,
                    {431, 492},
                    false,
                    Fit::asLaidOut,
                    {431, 492}},
        DecisionRow{"laid-out frame, a pixel too tall",
                    {960, 520},
                    true,
                    laidOutFrame,
                    {431, 492},
                    false,
                    Fit::scrolled,
                    {445, 491}},
        DecisionRow{"thin frame, too tall",
                    {960, 520},
                    true,
                    thinFrame,
                    {567, 720},
                    false,
                    Fit::scrolled,
                    {581, 509}},
        // Wayland at 200 % on 1920x1080: no panel reported, Qt's 33-pixel title bar.
        DecisionRow{"Wayland, too tall",
                    {960, 540},
                    false,
                    waylandFrame,
                    {567, 720},
                    false,
                    Fit::scrolled,
                    {581, 459}},
        DecisionRow{"Wayland, fits the screen but not beside a panel",
                    {960, 540},
                    false,
                    waylandFrame,
                    {317, 484},
                    false,
                    Fit::scrolled,
                    {331, 459}},
        DecisionRow{"Wayland, fits beside a panel",
                    {960, 540},
                    false,
                    waylandFrame,
                    {228, 459},
                    false,
                    Fit::asLaidOut,
                    {228, 459}},
        DecisionRow{"Wayland, a pixel too tall beside a panel",
                    {960, 540},
                    false,
                    waylandFrame,
                    {228, 460},
                    false,
                    Fit::scrolled,
                    {242, 459}},
        DecisionRow{"Wayland, resizable and too tall",
                    {960, 540},
                    false,
                    waylandFrame,
                    {700, 550},
                    true,
                    Fit::resized,
                    {700, 459}},
        DecisionRow{"Wayland, too wide and too tall",
                    {960, 540},
                    false,
                    waylandFrame,
                    {1000, 600},
                    false,
                    Fit::scrolled,
                    {906, 459}},
        DecisionRow{"Wayland at 100 %, the tallest window",
                    {1920, 1080},
                    false,
                    waylandFrame,
                    {567, 720},
                    false,
                    Fit::asLaidOut,
                    {567, 720}},
        // A platform that reports its panels: the whole available area is the window's.
        DecisionRow{"panels reported, Qt's title bar, just fits",
                    {960, 492},
                    true,
                    waylandFrame,
                    {228, 459},
                    false,
                    Fit::asLaidOut,
                    {228, 459}},
        DecisionRow{"panels reported, thin frame, just fits",
                    {960, 540},
                    true,
                    thinFrame,
                    {958, 529},
                    false,
                    Fit::asLaidOut,
                    {958, 529}},
        // A 58-pixel frame on a laptop screen.
        DecisionRow{"large frame, too tall",
                    {1366, 728},
                    true,
                    largeFrame,
                    {700, 671},
                    false,
                    Fit::scrolled,
                    {714, 670}},
        DecisionRow{"large frame, resizable and too tall",
                    {1366, 728},
                    true,
                    largeFrame,
                    {700, 671},
                    true,
                    Fit::resized,
                    {700, 670}},
        DecisionRow{"large frame, fits",
                    {1366, 728},
                    true,
                    largeFrame,
                    {700, 670},
                    false,
                    Fit::asLaidOut,
                    {700, 670}},
        // The scroll bar down takes the width that was just enough.
        DecisionRow{"too tall, no room beside for the scroll bar",
                    {960, 520},
                    true,
                    thinFrame,
                    {950, 600},
                    false,
                    Fit::scrolled,
                    {958, 509}}),
    qvtest::RowName{});

// The frame the platform reports once the window is on the screen, where it differs from the
// one the window was fitted with before: the window is fitted again with the frame it has.
struct ReportedFrameRow {
    const char* name;
    const char* borderStyle;
    QMargins frame;
    int down;  // the client area's height against the room that frame leaves
};
QVTEST_PRINTS_NAME(ReportedFrameRow);

class ReportedFrameTest : public qvtest::WindowTest,
                          public ::testing::WithParamInterface<ReportedFrameRow> {};

TEST_P(ReportedFrameTest, TheWindowIsFittedWithTheFrameThePlatformReportsOnceShown) {
    const ReportedFrameRow& row = GetParam();
    FitWindow w(row.borderStyle);
    w.frameOnScreen = row.frame;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room = area.size().shrunkBy(row.frame);
    const QSize client(300, room.height() + row.down);
    w.setClient(client);
    const QList<QWidget*> controls{w.eFirst, w.bMiddle, w.eCorner};
    qvtest::showAndActivate(&w);

    // Inside the area with the frame it has.
    EXPECT_LE(w.height() + row.frame.top() + row.frame.bottom(), area.height());
    const bool sizeable = QByteArray(row.borderStyle) == "bsSizeable";
    QScrollArea* scroller = scrollerOf(&w);
    EXPECT_EQ(bool(scroller), row.down > 0 && !sizeable);
    if (row.down <= 0) {
        // As laid out: its own size, its controls its own.
        EXPECT_EQ(w.size(), client);
        EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), client);
        for (QWidget* c : controls)
            EXPECT_EQ(c->parentWidget(), &w) << c->objectName().toStdString();
    } else if (sizeable) {
        EXPECT_EQ(w.size(), QSize(300, room.height()));
    } else {
        ASSERT_TRUE(scroller);
        EXPECT_EQ(w.height(), room.height());
        EXPECT_EQ(QSize(w.ClientWidth(), w.ClientHeight()), client);
    }
    // Every control is on the screen, where its definition puts it, in the focus chain.
    for (QWidget* c : controls) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(QPoint(w.eFirst->Left(), w.eFirst->Top()), QPoint(5, 5));
    EXPECT_EQ(QPoint(w.eCorner->Left(), w.eCorner->Top()),
              QPoint(300 - w.eCorner->Width(), client.height() - w.eCorner->Height()));
    qvtest::focus(w.eFirst);
    qvtest::pressKey(w.eFirst, Qt::Key_Tab);
    EXPECT_TRUE(w.bMiddle->hasFocus());
    qvtest::pressKey(w.bMiddle, Qt::Key_Tab);
    EXPECT_TRUE(w.eCorner->hasFocus());
    // This window does not lay itself out anew when it is resized.
    if (!sizeable) {
        EXPECT_TRUE(inView(&w, w.eCorner));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ReportedFrameTest,
    ::testing::Values(
        // Qt's own title bar (Wayland) is taller than the laid-out one.
        ReportedFrameRow{"taller title bar, too tall", "bsSingle", waylandFrame, 1},
        ReportedFrameRow{"taller title bar, just fits", "bsSingle", waylandFrame, 0},
        // A window manager's thin frame leaves more room than the laid-out one.
        ReportedFrameRow{"thin frame, fits", "bsSingle", thinFrame, 0},
        ReportedFrameRow{"thin frame, too tall", "bsSingle", thinFrame, 1},
        ReportedFrameRow{"thin frame, resizable, fits", "bsSizeable", thinFrame, 0},
        ReportedFrameRow{"taller title bar, resizable, too tall", "bsSizeable", waylandFrame, 40}),
    qvtest::RowName{});

class ScrolledWindowTest : public qvtest::WindowTest {};

TEST_F(ScrolledWindowTest, TheFocusedFieldIsScrolledIntoViewAndKeysItLeavesGoToTheWindow) {
    FitWindow w("bsSingle");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    w.setClient(area.size() + QSize(200, 200));
    qvtest::showAndActivate(&w);
    ASSERT_TRUE(scrollerOf(&w));
    qvtest::focus(w.eFirst);
    EXPECT_TRUE(inView(&w, w.eFirst));
    qvtest::pressKey(w.eFirst, Qt::Key_Tab);
    EXPECT_TRUE(w.bMiddle->hasFocus());
    qvtest::pressKey(w.bMiddle, Qt::Key_Tab);
    ASSERT_TRUE(w.eCorner->hasFocus());
    EXPECT_TRUE(inView(&w, w.eCorner));
    // Back to the top by the program.
    w.eFirst->SetFocus();
    EXPECT_TRUE(inView(&w, w.eFirst));

    // Arrow keys the field leaves reach the window's handler; they do not scroll.
    QScrollBar* down = scrollerOf(&w)->verticalScrollBar();
    const int scrolled = down->value();
    qvtest::pressKey(w.eFirst, Qt::Key_Down);
    EXPECT_EQ(w.keysDown, QList<quint16>{ui::vk::Down});
    EXPECT_EQ(down->value(), scrolled);
}

class WindowsAtFullSizeTest : public qvtest::WindowTest {};

// Every window fits the test screen at 100 %: each opens at its own size, its controls where
// its definition puts them.
TEST_F(WindowsAtFullSizeTest, NoWindowChangesSizeOrMovesItsControls) {
    createAllWindows();
    for (ui::Window* w : ui::application().windows()) {
        const QSize client(w->ClientWidth(), w->ClientHeight());
        const QSize size = w->size();
        const QObjectList children = w->children();
        w->Show();
        qvtest::processEvents();
        const std::string name = w->definitionName().toStdString();
        EXPECT_EQ(w->size(), size) << name;
        EXPECT_EQ(QSize(w->ClientWidth(), w->ClientHeight()), client) << name;
        EXPECT_EQ(w->size(), client) << name;
        EXPECT_EQ(w->children(), children) << name;
        EXPECT_FALSE(scrollerOf(w)) << name;
    }
}

}  // namespace
