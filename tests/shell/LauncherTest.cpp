/*
 * Checks the launcher window: its caption, controls and layout; the picture buttons that open the
 * three vehicle windows and the hub; the Multi Windows option; the background double click that
 * switches between two heights; and closing the launcher ending the event loop. The fixture
 * creates every window but activates none, so each test starts from the startup state, with
 * launcher and about window shown. Tests that press buttons first call showAndActivate(Main).
 * ReadFileVersion is also driven directly, and the test saves and restores the global AppVersion
 * it changes.
 */
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "TestSupport.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "vehicle/AirVolumetric.h"
#include "vehicle/CenterOfGravity.h"
#include "vehicle/TireSize.h"

namespace {

// Fixture that only creates windows. What is shown and active is left as startup leaves it.
class LauncherTest : public qvtest::WindowTest {
protected:
    void SetUp() override { createAllWindows(); }

    // Visible windows, in the order application().windows() lists them.
    // StartupShowsOnlyLauncherAndAbout compares this as an ordered list.
    static QList<ui::Window*> visibleWindows() {
        QList<ui::Window*> out;
        for (ui::Window* w : ui::application().windows()) {
            if (w->Visible()) out << w;
        }
        return out;
    }
    // A point on the launcher's own background, right of the picture buttons.
    static QPoint background() { return QPoint(Main->ClientWidth() - 5, 50); }
};

TEST_F(LauncherTest, StartupShowsOnlyLauncherAndAbout) {
    AboutF->BringToFront();
    // Waits up to 2000 ms for the about window to become active before the checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutF, 2000));
    EXPECT_EQ(visibleWindows(), (QList<ui::Window*>{Main, AboutF}));
    EXPECT_EQ(QApplication::activeWindow(), AboutF);
    EXPECT_EQ(ui::application().mainWindow(), Main);
    // Thirty-four windows exist after createAllWindows, though only two are visible.
    EXPECT_EQ(ui::application().windows().size(), 34);
}

TEST_F(LauncherTest, CaptionCarriesVersionAndCopyright) {
    EXPECT_EQ(AppVersion, QStringLiteral("1.5.3.61"));
    EXPECT_EQ(Main->Caption(), QStringLiteral("Quilvane v 1.5.3.61 ") + CopyrightCaption);
    // The launcher starts at the short height, which hides the options row (see
    // BackgroundDoubleClickGrowsAndShrinks). Both options start checked.
    EXPECT_EQ(Main->Height(), TMain::ShortHeight);
    EXPECT_TRUE(Main->MW->Checked());
    EXPECT_TRUE(Main->DBL->Checked());
    // ExeFolder must end with a slash, so a file name can be appended directly.
    EXPECT_TRUE(ExeFolder.endsWith(u'/'));
}

TEST_F(LauncherTest, WindowAndControlsAsDefined) {
    EXPECT_EQ(Main->ClientWidth(), 396);
    EXPECT_EQ(Main->BorderIcons(),
              (QStringList{QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize")}));
    EXPECT_EQ(Main->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_FALSE(Main->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes fix the window size.
    EXPECT_EQ(Main->minimumSize(), Main->maximumSize());  // not resizable by the user
    EXPECT_EQ(Main->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_TRUE(Main->ShowHint());
    EXPECT_EQ(Main->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(Main->Font()->Size(), 8);
    EXPECT_FALSE(Main->windowIcon().isNull());

    struct Row {
        const char* name;
        QWidget* widget;
        QRect geometry;
        QString caption;
        QString tip;
    };
    // Picture buttons have empty expected captions and a tooltip. Checkboxes have captions, and
    // only DBL has a tooltip. The captions of rows 4 and 5 are checked by index after the loop, so
    // the row order matters.
    const Row rows[] = {
        {"TireSizeB", Main->TireSizeB, {5, 3, 76, 92}, {}, QStringLiteral("Tire Calculations")},
        {"Carb",
         Main->Carb,
         {81, 3, 98, 92},
         {},
         QStringLiteral("Air Capacity & Volumetric Effeciency")},
        {"GForce",
         Main->GForce,
         {179, 3, 94, 92},
         {},
         QStringLiteral("Center Of Gravity, g Force & Weight Transfer")},
        {"bVC", Main->bVC, {273, 3, 112, 92}, {}, QStringLiteral("Various Calculation")},
        {"MW", Main->MW, {9, 111, 113, 21}, QStringLiteral("Multi Windows"), {}},
        {"DBL",
         Main->DBL,
         {138, 111, 244, 21},
         QStringLiteral("Fields Double Click to convert to mm"),
         QStringLiteral("When enabled double clicking some fields  will convert  its value .")},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.widget->geometry(), row.geometry) << row.name;
        EXPECT_EQ(row.widget->toolTip(), row.tip) << row.name;
    }
    // The four picture buttons show only an image on a flat face.
    for (ui::TSpeedButton* b : {Main->TireSizeB, Main->Carb, Main->GForce, Main->bVC}) {
        EXPECT_TRUE(b->Caption().isEmpty()) << b->objectName().toStdString();
        EXPECT_TRUE(b->Flat()) << b->objectName().toStdString();
        EXPECT_FALSE(b->Glyph().isEmpty()) << b->objectName().toStdString();
    }
    EXPECT_EQ(Main->MW->Caption(), rows[4].caption);
    EXPECT_EQ(Main->DBL->Caption(), rows[5].caption);
}

// ReadFileVersion must leave AppVersion unchanged when no version block can be read: a binary
// without one, a path that does not exist, and an empty path. The test binary itself does carry
// one. The saved value is written back at the end so later tests see the startup version.
TEST_F(LauncherTest, ReadFileVersionLeavesTheVersionWhenNoBlockReads) {
    const QString saved = AppVersion;
    QTemporaryDir dir;
    struct Row {
        const char* name;
        QString path;
    } rows[] = {
        {"no block", QStringLiteral("/bin/sh")},
        {"missing file", dir.filePath(QStringLiteral("nothing"))},
        {"empty path", QString()},
    };
    for (const Row& row : rows) {
        // Resetting before each row keeps a change made by one row from being hidden by the next.
        AppVersion = QStringLiteral("kept");
        ReadFileVersion(row.path);
        EXPECT_EQ(AppVersion, QStringLiteral("kept")) << row.name;
    }
    AppVersion.clear();
    // Clearing first proves the value comes from reading the file, not from what was already set.
    ReadFileVersion(QCoreApplication::applicationFilePath());
    EXPECT_EQ(AppVersion, QStringLiteral("1.5.3.61"));
    AppVersion = saved;
}

// With Multi Windows checked, all three vehicle windows stay open together, and the last one
// pressed, COG, becomes active.
TEST_F(LauncherTest, MultiWindowsKeepsAllThreeVehicleWindows) {
    qvtest::showAndActivate(Main);
    qvtest::click(Main->TireSizeB);
    qvtest::click(Main->Carb);
    qvtest::click(Main->GForce);
    EXPECT_TRUE(TireSize->Visible());
    EXPECT_TRUE(AirVol->Visible());
    EXPECT_TRUE(COG->Visible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(COG, 2000));
}

// Pressing a picture button whose window is already shown brings it to the front and activates it.
// The window that was in front stays visible.
TEST_F(LauncherTest, PictureButtonRaisesAWindowAlreadyShown) {
    qvtest::showAndActivate(Main);
    qvtest::click(Main->TireSizeB);
    qvtest::click(Main->Carb);
    ASSERT_TRUE(QTest::qWaitForWindowActive(AirVol, 2000));
    qvtest::showAndActivate(Main);
    qvtest::click(Main->TireSizeB);
    EXPECT_TRUE(QTest::qWaitForWindowActive(TireSize, 2000));
    EXPECT_TRUE(AirVol->Visible());
}

// With Multi Windows unchecked, each press leaves only its own vehicle window visible. The last
// row presses TireSizeB again to check that it hides COG as well.
TEST_F(LauncherTest, WithoutMultiWindowsEachPressLeavesOnlyItsWindow) {
    Main->MW->setChecked(false);
    struct Row {
        ui::TSpeedButton* button;
        ui::Window* window;
    };
    for (const Row& row : {Row{Main->TireSizeB, TireSize}, Row{Main->Carb, AirVol},
                           Row{Main->GForce, COG}, Row{Main->TireSizeB, TireSize}}) {
        qvtest::showAndActivate(Main);
        qvtest::click(row.button);
        for (ui::Window* w : {static_cast<ui::Window*>(TireSize), static_cast<ui::Window*>(AirVol),
                              static_cast<ui::Window*>(COG)}) {
            // Of the three vehicle windows, only the row's own window may be visible after the
            // press.
            EXPECT_EQ(w->Visible(), w == row.window) << w->objectName().toStdString();
        }
    }
}

// Unlike the vehicle buttons, bVC only toggles the hub's visibility. It neither raises it nor
// takes activation, so TireSize stays the active window through both presses.
TEST_F(LauncherTest, HubButtonTogglesWithoutBringingToFront) {
    qvtest::showAndActivate(Main);
    qvtest::click(Main->bVC);
    EXPECT_TRUE(VCalc->Visible());
    // Covered by another window, the hub is hidden by the press, not raised.
    qvtest::showAndActivate(TireSize);
    qvtest::click(Main->bVC);
    EXPECT_FALSE(VCalc->Visible());
    qvtest::click(Main->bVC);
    EXPECT_TRUE(VCalc->Visible());
    EXPECT_EQ(QApplication::activeWindow(), TireSize);
}

// A double click on the launcher's own background switches between TallHeight and ShortHeight. The
// Hint and tooltip text change with each switch.
TEST_F(LauncherTest, BackgroundDoubleClickGrowsAndShrinks) {
    qvtest::showAndActivate(Main);
    EXPECT_TRUE(Main->toolTip().isEmpty());
    // Double-clicks at background(), to the right of the picture buttons, so no control receives
    // it.
    QTest::mouseDClick(Main, Qt::LeftButton, {}, background());
    EXPECT_EQ(Main->Height(), TMain::TallHeight);
    EXPECT_EQ(Main->Hint(), QStringLiteral("165"));
    EXPECT_EQ(Main->toolTip(), QStringLiteral("165"));
    // The options row is now inside the client area.
    EXPECT_LE(Main->MW->geometry().bottom(), Main->ClientHeight());
    EXPECT_LE(Main->DBL->geometry().bottom(), Main->ClientHeight());
    QTest::mouseDClick(Main, Qt::LeftButton, {}, background());
    EXPECT_EQ(Main->Height(), TMain::ShortHeight);
    EXPECT_EQ(Main->Hint(), QStringLiteral("130"));
    // Back at the short height, the options row starts below the client area again and cannot be
    // seen.
    EXPECT_GT(Main->MW->geometry().top(), Main->ClientHeight());
}

// Double clicks on a picture button or on a checkbox are not background clicks and leave the
// height as it is, both short and tall.
TEST_F(LauncherTest, DoubleClickOnButtonOrCheckBoxLeavesHeight) {
    qvtest::showAndActivate(Main);
    qvtest::doubleClick(Main->GForce);
    EXPECT_EQ(Main->Height(), TMain::ShortHeight);
    QTest::mouseDClick(Main, Qt::LeftButton, {}, background());
    qvtest::doubleClick(Main->DBL);
    EXPECT_EQ(Main->Height(), TMain::TallHeight);
}

// Closing the launcher must end exec() with 0. The 3000 ms timer exits with 1 only if the loop is
// still running, so a hang fails the test instead of blocking it.
TEST_F(LauncherTest, ClosingTheLauncherEndsTheLoop) {
    QTimer::singleShot(0, [] { Main->Close(); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
