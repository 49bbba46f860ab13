#include <QApplication>
#include <QEnterEvent>

#include "TestSupport.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"

namespace {

class AboutTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        createAllWindows();
        AboutF->BringToFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(AboutF, 2000));
    }
    static void enter(QWidget* w) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(AboutTest, MemoCarriesVersionAndNotices) {
    const QStringList lines = AboutF->Abt->Lines();
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Quilvane (Version 1.5.3.61)\n"));
    EXPECT_EQ(lines[2], CopyrightCaption);
    EXPECT_EQ(lines[5], QString(57, u'-'));
    EXPECT_EQ(lines[11], QString(33, u'-'));
    EXPECT_TRUE(AboutF->Caption().isEmpty());
    EXPECT_EQ(AboutF->ClientWidth(), 317);
    EXPECT_EQ(AboutF->ClientHeight(), 484);
}

TEST_F(AboutTest, HidesWhenTheTimerTicks) {
    EXPECT_EQ(AboutF->AboutTimer->Interval(), 25000);
    EXPECT_TRUE(AboutF->AboutTimer->running());
    AboutF->AboutTimer->setInterval(20);
    EXPECT_TRUE(QTest::qWaitFor([] { return !AboutF->Visible(); }, 2000));
    EXPECT_FALSE(AboutF->AboutTimer->Enabled());
}

TEST_F(AboutTest, MouseOverMemoSetsCaptionAndStopsTheCountdown) {
    enter(AboutF->Abt);
    EXPECT_EQ(AboutF->Caption(), QStringLiteral("Quilvane"));
    EXPECT_FALSE(AboutF->AboutTimer->running());
    EXPECT_TRUE(AboutF->Visible());
    // A later click on the launcher deactivates it, which hides it.
    qvtest::showAndActivate(Main);
    EXPECT_FALSE(AboutF->Visible());
}

TEST_F(AboutTest, MouseOverPageOnlyStopsTheCountdown) {
    enter(AboutF->AboutT);
    EXPECT_FALSE(AboutF->AboutTimer->running());
    EXPECT_TRUE(AboutF->Caption().isEmpty());
    EXPECT_TRUE(AboutF->Visible());
}

TEST_F(AboutTest, ClickHidesIt) {
    qvtest::click(AboutF->Abt->viewport());
    EXPECT_FALSE(AboutF->Visible());
    EXPECT_FALSE(AboutF->AboutTimer->running());
}

TEST_F(AboutTest, ActivatingTheLauncherHidesIt) {
    qvtest::showAndActivate(Main);
    EXPECT_FALSE(AboutF->Visible());
}

TEST(AboutVersion, EmptyVersionLeavesEmptyParentheses) {
    ui::DialogRecorder quiet;
    const QString saved = AppVersion;
    AppVersion.clear();
    ui::application().createForm(AboutF);
    EXPECT_EQ(AboutF->Abt->line(1), QStringLiteral("Quilvane (Version )\n"));
    delete AboutF;
    AppVersion = saved;
}

}  // namespace
