#include <QLineEdit>

#include "PrayerFixture.h"
#include "shell/VariousCalculations.h"

namespace {

using prayertest::PrayerWindowsTest;

class PrayerTimesDateClickTest : public PrayerWindowsTest {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        rt::setClock([] { return rt::encodeDate(2020, 12, 17) + 0.5; });
        createPrayerWindows();
        w = fMPT;
        qvtest::showAndActivate(w);
    }
    QLineEdit* dateEdit() const { return qvtest::pickerEdit(w->deDate); }

    TfMPT* w = nullptr;
};

TEST_F(PrayerTimesDateClickTest, ClickedPartsOfTheDateTakeTypedDigits) {
    ASSERT_EQ(w->deDate->Text(), QStringLiteral("17-12-2020"));
    struct Step {
        int character;
        QString selected;
        QString typed;
        QString text;
    };
    // The day, the month, the year, each clicked on its first digit.
    for (const Step& step : {Step{0, "17", "24", "24-12-2020"}, Step{3, "12", "01", "24-01-2020"},
                             Step{6, "2020", "2021", "24-01-2021"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(w->deDate, step.character);
        EXPECT_EQ(dateEdit()->selectedText(), step.selected);
        QTest::keyClicks(w->deDate, step.typed);
        EXPECT_EQ(w->deDate->Text(), step.text);
    }
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(2021, 1, 24));
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2021, 1, 24));
    ASSERT_FALSE(w->mPTimes->Lines().isEmpty());
    EXPECT_TRUE(
        w->mPTimes->Lines().first().startsWith(QStringLiteral("Prayer times for date 1/24/2021 ")))
        << w->mPTimes->Lines().first().toStdString();
}

// Left and Right select the part before or after the selected one whole, staying at the first
// and the last part; typed digits then replace that part.
TEST_F(PrayerTimesDateClickTest, LeftAndRightSelectTheNeighbouringPart) {
    w->deDate->setDate(rt::encodeDate(2024, 5, 23));
    struct Step {
        int character;  // clicked first
        Qt::Key key;
        QString selected;
        QString typed;
        QString text;
    };
    for (const Step& step : {Step{6, Qt::Key_Left, "05", "11", "23-11-2024"},
                             Step{0, Qt::Key_Right, "11", "07", "23-07-2024"},
                             Step{0, Qt::Key_Left, "23", "09", "09-07-2024"},
                             Step{6, Qt::Key_Right, "2024", "2031", "09-07-2031"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(w->deDate, step.character);
        QTest::keyClick(w->deDate, step.key);
        EXPECT_EQ(dateEdit()->selectedText(), step.selected);
        QTest::keyClicks(w->deDate, step.typed);
        EXPECT_EQ(w->deDate->Text(), step.text);
    }
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2031, 7, 9));
}

// Home and End select the first and the last part whole, and Shift+Left and Shift+Right the
// part before or after the selected one, as without Shift; typed digits then replace that part.
TEST_F(PrayerTimesDateClickTest, HomeEndAndShiftedArrowsSelectAPartWhole) {
    struct Step {
        int character;  // clicked first
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString selected;
        QString typed;
        QString text;
    };
    for (const Step& step : {Step{3, Qt::Key_Home, {}, "19", "05", "05-08-2022"},
                             Step{3, Qt::Key_End, {}, "2022", "2030", "19-08-2030"},
                             Step{0, Qt::Key_Right, Qt::ShiftModifier, "08", "03", "19-03-2022"},
                             Step{6, Qt::Key_Left, Qt::ShiftModifier, "08", "11", "19-11-2022"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::pickDate(w->deDate, 2022, 8, 19);
        ASSERT_EQ(w->deDate->Text(), QStringLiteral("19-08-2022"));
        qvtest::clickPickerCharacter(w->deDate, step.character);
        QTest::keyClick(w->deDate, step.key, step.modifiers);
        EXPECT_EQ(dateEdit()->selectedText(), step.selected);
        QTest::keyClicks(w->deDate, step.typed);
        EXPECT_EQ(w->deDate->Text(), step.text);
    }
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2022, 11, 19));
}

// A year typed with two digits is the year ending in them nearest to the current one (2020
// here) when the report is asked for, by the button or by Enter in the picker; a year of one
// digit shows the year picked before again, and the report is for that.
TEST_F(PrayerTimesDateClickTest, ATwoDigitYearIsTheNearestYear) {
    struct Step {
        QString typed;
        bool enter;  // Enter in the picker, else a click on the button
        QString text;
        int year;
    };
    for (const Step& step :
         {Step{"24", false, "19-08-2024", 2024}, Step{"97", true, "19-08-1997", 1997},
          Step{"05", false, "19-08-2005", 2005}, Step{"1", true, "19-08-2022", 2022}}) {
        SCOPED_TRACE(step.typed.toStdString());
        qvtest::pickDate(w->deDate, 2022, 8, 19);
        qvtest::clickPickerCharacter(w->deDate, 6);
        QTest::keyClicks(w->deDate, step.typed);
        if (step.enter) {
            QTest::keyClick(w->deDate, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w->deDate);
            EXPECT_EQ(dateEdit()->selectedText(), step.text.right(4));
        } else {
            qvtest::click(w->bCalcPTimes);
        }
        EXPECT_EQ(w->deDate->Text(), step.text);
        EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(step.year, 8, 19));
        ASSERT_FALSE(w->mPTimes->Lines().isEmpty());
        EXPECT_TRUE(w->mPTimes->Lines().first().startsWith(
            QStringLiteral("Prayer times for date 8/19/%1 ").arg(step.year)))
            << w->mPTimes->Lines().first().toStdString();
    }
}

// A day typed past the end of the month gives the month's last day; the month stays.
TEST_F(PrayerTimesDateClickTest, ADayPastTheMonthsEndGivesItsLastDay) {
    w->deDate->setDate(rt::encodeDate(2024, 2, 10));
    qvtest::clickPickerCharacter(w->deDate, 0);
    QTest::keyClicks(w->deDate, QStringLiteral("31"));
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("29-02-2024"));
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2024, 2, 29));
    ASSERT_FALSE(w->mPTimes->Lines().isEmpty());
    EXPECT_TRUE(
        w->mPTimes->Lines().first().startsWith(QStringLiteral("Prayer times for date 2/29/2024 ")))
        << w->mPTimes->Lines().first().toStdString();
}

// The prayer window as the user reaches it: from the hub, with all windows made at start-up.
class PrayerTimesFromTheHubTest : public PrayerWindowsTest {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        rt::setClock([] { return rt::encodeDate(2026, 12, 17) + 0.5; });
        createAllWindows();
        qvtest::showAndActivate(VCalc);
    }
    // A press on the hub's button, which shows the window.
    static void openFromTheHub() {
        qvtest::showAndActivate(VCalc);
        qvtest::click(VCalc->button(QStringLiteral("bPrayerTimes")));
        ASSERT_TRUE(QTest::qWaitForWindowActive(fMPT, 2000));
    }
    static QLineEdit* dateEdit() { return qvtest::pickerEdit(fMPT->deDate); }
};

// Opened again after a close, the window is opened anew: the date it comes back to selects its
// first part, as on the first opening, so that typed digits replace the day.
TEST_F(PrayerTimesFromTheHubTest, TheDateItComesBackToSelectsItsFirstPart) {
    openFromTheHub();
    ASSERT_EQ(QApplication::focusWidget(), fMPT->deDate);
    EXPECT_EQ(dateEdit()->selectedText(), QStringLiteral("17"));
    qvtest::clickPickerCharacter(fMPT->deDate, 6);
    QTest::keyClicks(fMPT->deDate, QStringLiteral("2025"));
    ASSERT_EQ(fMPT->deDate->Text(), QStringLiteral("17-12-2025"));

    fMPT->close();
    qvtest::processEvents();
    ASSERT_FALSE(fMPT->Visible());
    openFromTheHub();
    ASSERT_EQ(QApplication::focusWidget(), fMPT->deDate);
    // The show handler has set today.
    EXPECT_EQ(fMPT->deDate->Text(), QStringLiteral("17-12-2026"));
    EXPECT_EQ(dateEdit()->selectedText(), QStringLiteral("17"));
    QTest::keyClicks(fMPT->deDate, QStringLiteral("26"));
    EXPECT_EQ(fMPT->deDate->Text(), QStringLiteral("26-12-2026"));
    // A click on the month then takes digits for the month, and the year comes next.
    qvtest::clickPickerCharacter(fMPT->deDate, 3);
    EXPECT_EQ(dateEdit()->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(fMPT->deDate, QStringLiteral("03"));
    EXPECT_EQ(fMPT->deDate->Text(), QStringLiteral("26-03-2026"));
    EXPECT_EQ(dateEdit()->selectedText(), QStringLiteral("2026"));
    qvtest::click(fMPT->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(fMPT->lastDate), rt::encodeDate(2026, 3, 26));
}

}  // namespace
