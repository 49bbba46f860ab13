/*
 * Checks the hub window, whose grid of buttons each shows or hides one tool window. The fixture
 * creates every window, then shows and activates the hub, so every target starts hidden and the
 * hub holds the focus. buttonRows gives the expected buttons in tab order, with caption, hint,
 * grid column and row, and target window. Several tests index this table and TVCalc::entries()
 * together, so both must keep the same order and length. The tests cover toggling, a press leaving
 * other windows alone, reopening after a window's own close, the hub's window properties and the
 * pixel layout.
 */
#include <QApplication>

#include "TestSupport.h"
#include "converters/Dim.h"
#include "converters/Distance.h"
#include "converters/FlowMass.h"
#include "converters/FuelInjectorConverter.h"
#include "converters/Mass.h"
#include "converters/Percentage.h"
#include "converters/Pressure.h"
#include "converters/RingS.h"
#include "converters/Speed.h"
#include "converters/TemperatureConversion.h"
#include "converters/Time.h"
#include "converters/Volume.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "tools/GPS.h"
#include "tools/IPConverter.h"
#include "tools/Maritime.h"
#include "tools/PasswordCalc.h"
#include "tools/PrayerTimes.h"
#include "vehicle/FuelInjectorFlowCalculator.h"
#include "vehicle/HeaderDimensions.h"
#include "vehicle/HorsePowerGain.h"
#include "vehicle/IFR.h"
#include "vehicle/IdealShiftPoints.h"
#include "vehicle/PotentialSpeed.h"
#include "vehicle/QuarterMile.h"
#include "vehicle/VEC.h"
#include "vehicle/offset.h"

namespace {

// Shared fixture: every test starts with all windows created and the hub active and on top.
class HubTest : public qvtest::WindowTest {
protected:
    // createAllWindows must run first, because showAndActivate needs VCalc to exist.
    void SetUp() override {
        createAllWindows();
        qvtest::showAndActivate(VCalc);
    }
};

TEST_F(HubTest, EveryButtonShowsAndHidesItsWindow) {
    // The count matches the 26 rows of buttonRows, which ButtonsStandInTheirPlacesWithTheirTexts
    // compares entry by entry.
    ASSERT_EQ(TVCalc::entries().size(), 26u);
    for (const TVCalc::Entry& e : TVCalc::entries()) {
        ui::TButton* b = VCalc->button(QString::fromLatin1(e.button));
        ui::Window* target = e.target();
        ASSERT_TRUE(b && target) << e.button;
        // Each pair of presses below returns the target to hidden, so the next entry also starts
        // from a hidden target.
        EXPECT_FALSE(target->Visible()) << e.button;
        qvtest::click(b);
        EXPECT_TRUE(target->Visible()) << e.button;
        qvtest::click(b);
        EXPECT_FALSE(target->Visible()) << e.button;
    }
}

// One expected button. column and row are 1-based and index the lefts and tops arrays of the
// placement test. target is read when buttonRows() runs, so the table is only valid after SetUp
// has created the windows.
struct ButtonRow {
    const char* name;
    const char* caption;
    const char* hint;
    int column;
    int row;
    ui::Window* target;
};

// The buttons in tab order, with the window each one opens.
std::vector<ButtonRow> buttonRows() {
    // Texts are compared exactly, so doubled and trailing spaces such as "Boost  Gain" and
    // "Injector Volume " are part of the expectation.
    return {
        {"bPS", "Potential Speed", "", 1, 1, VPS},
        {"bFIC", "Injector Flow", "Fuel Injector Flow", 2, 1, FIFC},
        {"bHPG", "Boost  Gain", "Horsepower Gain From Additional Blower Pressure", 1, 2, HPG},
        {"bFIV", "Injector Volume ", "Fuel Injector Volume ", 2, 2, FIVC},
        {"bSP", "Shift Points", "", 1, 3, SP},
        {"bFIFC", "Rescale Injector ", "Rescale Fuel Injector vs MAP", 2, 3, IFRf},
        {"bET", "Quarter Mile ", "", 1, 4, ET},
        {"bPR", "Pressure", "", 2, 4, PR},
        {"bVEC", "VE Calculations", "VE Calculations", 1, 5, VEF},
        {"bTC", "Temperature", "", 2, 5, TC},
        {"bTime", "Time", "", 1, 6, TimeF},
        {"bMass", "Mass", "", 2, 6, MassF},
        {"bVelocity", "Speed", "", 1, 7, VelocityF},
        {"bDistance", "Distance", "", 2, 7, DistanceF},
        {"bFM", "Flow (Mass)", "", 3, 1, FlowM},
        {"bWO", "Wheel Offset", "Wheel Offset Calculator", 4, 1, OC},
        {"bVol", "Volume", "", 3, 2, Vol},
        {"bDim", "DIM Weight", "Dimensional Weight", 4, 2, DimW},
        {"bHeaderD", "Headers", "Header Dimensions", 3, 3, fHeaderDimensions},
        {"bPercentage", "Percentage", "", 4, 3, fPercentage},
        {"bRingS", "Ring Size", "", 3, 4, fRingS},
        {"bGPSCoord", "GPS", "GPS Coordinates conversion", 4, 4, fGPS},
        {"bPassCalc", "Password", "Password Calculator", 3, 5, fPasswordCalc},
        {"bMaritime", "Maritime Tools", "Maritime Tools", 4, 5, fMaritime},
        {"bPrayerTimes", "Prayer Times", "", 3, 6, fMPT},
        {"bIPConverter", "IP Converter", "", 4, 6, fIPConverter},
    };
}

TEST_F(HubTest, WindowAsDefined) {
    EXPECT_EQ(VCalc->Caption(), QStringLiteral("Various Calculations"));
    EXPECT_EQ(VCalc->BorderIcons(),
              (QStringList{QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize")}));
    EXPECT_EQ(VCalc->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(VCalc->minimumSize(), VCalc->maximumSize());
    EXPECT_EQ(VCalc->Position(), ui::WindowPosition::poMainFormCenter);
    EXPECT_FALSE(VCalc->ShowHint());
    EXPECT_EQ(VCalc->Font()->Name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(VCalc->Font()->Size(), 8);
    EXPECT_TRUE(VCalc->Font()->bold());
    EXPECT_FALSE(VCalc->windowIcon().isNull());
}

TEST_F(HubTest, ButtonsStandInTheirPlacesWithTheirTexts) {
    // Rows step by 54 pixels: a 48-pixel button plus a 6-pixel gap. For example, row 2 is at 5 +
    // 54 = 59. Columns 3 and 4 accept either of two lefts one pixel apart, so bPS (column 1, row
    // 1) must be at exactly (5, 5), while bFM (column 3) may sit at 312 or 313.
    const int tops[] = {5, 59, 113, 167, 221, 275, 329};
    const QList<int> lefts[] = {{5}, {159}, {312, 313}, {466, 467}};
    const std::vector<ButtonRow> rows = buttonRows();
    // Index i is used in both lists below, so any difference in length or order fails here or at
    // the name check.
    ASSERT_EQ(TVCalc::entries().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ButtonRow& row = rows[i];
        ui::TButton* b = VCalc->button(QString::fromLatin1(row.name));
        ASSERT_TRUE(b) << row.name;
        EXPECT_EQ(QLatin1String(TVCalc::entries()[i].button), QLatin1String(row.name));
        // The tab order equals the row's position in buttonRows, so the table order is also the
        // keyboard order.
        EXPECT_EQ(b->TabOrder(), static_cast<int>(i)) << row.name;
        EXPECT_EQ(b->Caption(), QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(b->Hint(), QString::fromLatin1(row.hint)) << row.name;
        EXPECT_TRUE(lefts[row.column - 1].contains(b->x())) << row.name << " left " << b->x();
        EXPECT_EQ(b->y(), tops[row.row - 1]) << row.name;
        EXPECT_EQ(b->size(), QSize(148, 48)) << row.name;
        EXPECT_FALSE(b->Glyph().isEmpty()) << row.name;
    }
}

// For each button, a snapshot of every window's visibility is taken before each press. Only the
// target may flip. Other windows, including the hub itself, must keep their state on both the
// showing and the hiding press.
TEST_F(HubTest, EachPressFlipsOnlyItsOwnWindow) {
    for (const ButtonRow& row : buttonRows()) {
        ASSERT_TRUE(row.target) << row.name;
        ui::TButton* b = VCalc->button(QString::fromLatin1(row.name));
        for (int press = 0; press < 2; ++press) {
            QHash<ui::Window*, bool> before;
            for (ui::Window* w : ui::application().windows()) before[w] = w->Visible();
            qvtest::click(b);
            for (ui::Window* w : ui::application().windows()) {
                // The target's expected state is the opposite of its snapshot. Every other window
                // must equal its snapshot.
                const bool expected = w == row.target ? !before[w] : before[w];
                EXPECT_EQ(w->Visible(), expected)
                    << row.name << " press " << press << ": " << w->objectName().toStdString();
            }
        }
    }
}

// A window the user closes itself is shown again by the next press, so the button must follow the
// window's visibility rather than its own count of presses.
TEST_F(HubTest, WindowClosedByItsOwnBoxComesBackOnTheNextPress) {
    ui::TButton* b = VCalc->button(QStringLiteral("bPS"));
    qvtest::click(b);
    ASSERT_TRUE(VPS->Visible());
    VPS->Close();
    ASSERT_FALSE(VPS->Visible());
    // The hub is made active again because the shown window took activation. The click helper
    // expects the hub in front, as in SetUp.
    qvtest::showAndActivate(VCalc);
    qvtest::click(b);
    EXPECT_TRUE(VPS->Visible());
}

// Entry 11 is bMass in the same order as buttonRows. Once the hub is activated over the Mass
// window, the second press hides that window instead of bringing it forward.
TEST_F(HubTest, CoveredWindowIsHiddenNotRaised) {
    ui::TButton* b = VCalc->button(QStringLiteral("bMass"));
    qvtest::click(b);
    ui::Window* mass = TVCalc::entries()[11].target();
    ASSERT_TRUE(mass->Visible());
    qvtest::showAndActivate(VCalc);
    qvtest::click(b);
    EXPECT_FALSE(mass->Visible());
}

// Only bFIFC has a tooltip, although bHPG and others carry a Hint. The last two checks show that a
// Hint can be set while the tooltip stays empty.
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

// Closing the hub by its box only hides it. The launcher stays visible, and its bVC picture button
// shows the hub again.
TEST_F(HubTest, CloseBoxHidesAndLauncherShowsAgain) {
    VCalc->Close();
    EXPECT_FALSE(VCalc->Visible());
    EXPECT_TRUE(Main->Visible());
    qvtest::showAndActivate(Main);
    qvtest::click(Main->bVC);
    EXPECT_TRUE(VCalc->Visible());
}

// The hub is 619 by 382. The last button, bIPConverter (column 4, row 6), takes the second left of
// column 4 and the sixth top: (467, 275). Its right edge at 467 + 148 = 615 leaves a 4-pixel
// margin.
TEST_F(HubTest, LayoutMatchesTheGrid) {
    EXPECT_EQ(VCalc->ClientWidth(), 619);
    EXPECT_EQ(VCalc->ClientHeight(), 382);
    ui::TButton* ps = VCalc->button(QStringLiteral("bPS"));
    ui::TButton* ip = VCalc->button(QStringLiteral("bIPConverter"));
    EXPECT_EQ(ps->geometry(), QRect(5, 5, 148, 48));
    EXPECT_EQ(ip->geometry().topLeft(), QPoint(467, 275));
}

}  // namespace
