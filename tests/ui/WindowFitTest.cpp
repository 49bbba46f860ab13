#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "TestSupport.h"
#include "ui/StdCtrls.h"

namespace {

// The scroll area a window shows its client area in when it does not fit, if any.
QScrollArea* scrollerOf(QWidget* window) {
    return window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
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

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eFirst);
        QV_CONTROL(b, bMiddle);
        QV_CONTROL(b, eCorner);
        QV_HANDLER(b, FormKeyDown);
    }
};

// A client area of the room the screen's available area leaves, frame and title bar taken
// off, plus (or minus) these many pixels across and down.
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
    const QSize room = area.size() - QSize(w.frameWidth(), w.frameHeight());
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
