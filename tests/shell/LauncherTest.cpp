#include <QApplication>
#include <QTimer>

#include "TestSupport.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "vehicle/AirVolumetric.h"
#include "vehicle/CenterOfGravity.h"
#include "vehicle/TireSize.h"

namespace {

class LauncherTest : public qvtest::WindowTest {
protected:
    void SetUp() override { createAllWindows(); }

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutF, 2000));
    EXPECT_EQ(visibleWindows(), (QList<ui::Window*>{Main, AboutF}));
    EXPECT_EQ(QApplication::activeWindow(), AboutF);
    EXPECT_EQ(ui::application().mainWindow(), Main);
    EXPECT_EQ(ui::application().windows().size(), 34);
}

TEST_F(LauncherTest, CaptionCarriesVersionAndCopyright) {
    EXPECT_EQ(AppVersion, QStringLiteral("1.5.3.61"));
    EXPECT_EQ(Main->Caption(), QStringLiteral("Quilvane v 1.5.3.61 ") + CopyrightCaption);
    EXPECT_EQ(Main->Height(), TMain::ShortHeight);
    EXPECT_TRUE(Main->MW->Checked());
    EXPECT_TRUE(Main->DBL->Checked());
    EXPECT_TRUE(ExeFolder.endsWith(u'/'));
}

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
            EXPECT_EQ(w->Visible(), w == row.window) << w->objectName().toStdString();
        }
    }
}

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

TEST_F(LauncherTest, BackgroundDoubleClickGrowsAndShrinks) {
    qvtest::showAndActivate(Main);
    EXPECT_TRUE(Main->toolTip().isEmpty());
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
    EXPECT_GT(Main->MW->geometry().top(), Main->ClientHeight());
}

TEST_F(LauncherTest, DoubleClickOnButtonOrCheckBoxLeavesHeight) {
    qvtest::showAndActivate(Main);
    qvtest::doubleClick(Main->GForce);
    EXPECT_EQ(Main->Height(), TMain::ShortHeight);
    QTest::mouseDClick(Main, Qt::LeftButton, {}, background());
    qvtest::doubleClick(Main->DBL);
    EXPECT_EQ(Main->Height(), TMain::TallHeight);
}

TEST_F(LauncherTest, ClosingTheLauncherEndsTheLoop) {
    QTimer::singleShot(0, [] { Main->Close(); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
