#include <QApplication>

#include "TestSupport.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"

namespace {

class HubTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        createAllWindows();
        qvtest::showAndActivate(VCalc);
    }
};

TEST_F(HubTest, EveryButtonShowsAndHidesItsWindow) {
    ASSERT_EQ(TVCalc::entries().size(), 26u);
    for (const TVCalc::Entry& e : TVCalc::entries()) {
        ui::TButton* b = VCalc->button(QString::fromLatin1(e.button));
        ui::Window* target = e.target();
        ASSERT_TRUE(b && target) << e.button;
        EXPECT_FALSE(target->Visible()) << e.button;
        qvtest::click(b);
        EXPECT_TRUE(target->Visible()) << e.button;
        qvtest::click(b);
        EXPECT_FALSE(target->Visible()) << e.button;
    }
}

TEST_F(HubTest, CoveredWindowIsHiddenNotRaised) {
    ui::TButton* b = VCalc->button(QStringLiteral("bMass"));
    qvtest::click(b);
    ui::Window* mass = TVCalc::entries()[11].target();
    ASSERT_TRUE(mass->Visible());
    qvtest::showAndActivate(VCalc);
    qvtest::click(b);
    EXPECT_FALSE(mass->Visible());
}

TEST_F(HubTest, OnlyTheRescaleButtonShowsItsHint) {
    for (const TVCalc::Entry& e : TVCalc::entries()) {
        ui::TButton* b = VCalc->button(QString::fromLatin1(e.button));
        if (QLatin1String(e.button) == QLatin1String("bFIFC"))
            EXPECT_EQ(b->toolTip(), QStringLiteral("Rescale Fuel Injector vs MAP"));
        else
            EXPECT_TRUE(b->toolTip().isEmpty()) << e.button;
    }
    EXPECT_EQ(VCalc->button(QStringLiteral("bHPG"))->Hint(),
              QStringLiteral("Horsepower Gain From Additional Blower Pressure"));
    EXPECT_EQ(VCalc->button(QStringLiteral("bHPG"))->Caption(), QStringLiteral("Boost  Gain"));
}

TEST_F(HubTest, CloseBoxHidesAndLauncherShowsAgain) {
    VCalc->Close();
    EXPECT_FALSE(VCalc->Visible());
    EXPECT_TRUE(Main->Visible());
    qvtest::showAndActivate(Main);
    qvtest::click(Main->bVC);
    EXPECT_TRUE(VCalc->Visible());
}

TEST_F(HubTest, LayoutMatchesTheGrid) {
    EXPECT_EQ(VCalc->ClientWidth(), 619);
    EXPECT_EQ(VCalc->ClientHeight(), 382);
    ui::TButton* ps = VCalc->button(QStringLiteral("bPS"));
    ui::TButton* ip = VCalc->button(QStringLiteral("bIPConverter"));
    EXPECT_EQ(ps->geometry(), QRect(5, 5, 148, 48));
    EXPECT_EQ(ip->geometry().topLeft(), QPoint(467, 275));
}

}  // namespace
