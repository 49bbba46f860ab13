#include <QApplication>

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
    EXPECT_TRUE(ExeFolder.endsWith(u'/'));
}

}  // namespace
