#include <QCalendarWidget>

#include "TestSupport.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"
#include "runtime/Locale.h"
#include "shell/VariousCalculations.h"

namespace {

// A click on a character of a picker, the digits typed then, and the picker's text after.
struct Step {
    ui::TDateTimePicker* picker;
    int character;
    QString typed;
    QString text;
};

class TimeSpanPickerClickTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
};

TEST_F(TimeSpanPickerClickTest, ClickedPartsOfBothDatesTakeTypedDigits) {
    ASSERT_EQ(TimeF->ToThisTime->Text(), QStringLiteral("10/28/2020"));
    for (const Step& step : {Step{TimeF->ToThisTime, 6, "2021", "10/28/2021"},
                             Step{TimeF->ToThisTime, 0, "12", "12/28/2021"},
                             Step{TimeF->FromThisTime, 3, "5", "10/5/2020"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(step.picker, step.character);
        QTest::keyClicks(step.picker, step.typed);
        EXPECT_EQ(step.picker->Text(), step.text);
    }
    // The time of day the definition gives stays.
    EXPECT_NEAR(TimeF->ToThisTime->DateTime(),
                rt::encodeDate(2021, 12, 28) + rt::encodeTime(9, 23, 25, 903), 1e-8);
    EXPECT_NEAR(TimeF->FromThisTime->DateTime(),
                rt::encodeDate(2020, 10, 5) + rt::encodeTime(9, 23, 25, 903), 1e-8);
    TimeF->ToThisTime->dropDown();
    TimeF->ToThisTime->closeUp();
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(),
              QStringLiteral("1 Year(s) 2 Month(s) 22 Day(s) 21 Hours(s) 13 Minute(s) "));
}

rt::LocaleSettings dayMonthYear() {
    rt::LocaleSettings s;
    s.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    return s;
}

// The time window as the user reaches it: from the hub, with all windows made at start-up,
// dates shown day first.
class TimeSpanFromTheHubTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        createAllWindows();
        openFromTheHub();
    }
    static void openFromTheHub() {
        qvtest::showAndActivate(VCalc);
        qvtest::click(VCalc->button(QStringLiteral("bTime")));
        ASSERT_TRUE(QTest::qWaitForWindowActive(TimeF, 2000));
    }
    static void closeAndOpenAgain() {
        TimeF->close();
        qvtest::processEvents();
        ASSERT_FALSE(TimeF->Visible());
        openFromTheHub();
    }
    static QString spanAfterACalendarCloses() {
        TimeF->ToThisTime->dropDown();
        TimeF->ToThisTime->closeUp();
        // The offscreen platform leaves the closed calendar the active window.
        qvtest::showAndActivate(TimeF);
        return TimeF->TimeSpanResult->Caption();
    }

    rt::ScopedLocale locale{dayMonthYear()};
};

// Each picker the window comes back to after a close selects its first part, as when the
// window first opened on it, so that typed digits replace the day.
TEST_F(TimeSpanFromTheHubTest, ThePickerItComesBackToSelectsItsFirstPart) {
    struct Reopened {
        ui::TDateTimePicker* picker;
        QString day;
    };
    for (const Reopened& step :
         {Reopened{TimeF->FromThisTime, "26"}, Reopened{TimeF->ToThisTime, "27"}}) {
        ui::TDateTimePicker* picker = step.picker;
        SCOPED_TRACE(picker->Name().toStdString());
        qvtest::clickPickerCharacter(picker, 6);
        QTest::keyClicks(picker, QStringLiteral("2021"));
        ASSERT_EQ(picker->Text(), QStringLiteral("28/10/2021"));
        closeAndOpenAgain();
        ASSERT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(qvtest::pickerEdit(picker)->selectedText(), QStringLiteral("28"));
        QTest::keyClicks(picker, step.day);
        EXPECT_EQ(picker->Text(), step.day + QStringLiteral("/10/2021"));
    }
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("0 Year(s) 0 Month(s) 1 Day(s) 0 Hours(s) 0 Minute(s) "));
}

// A time of day the window comes back to after a close selects its whole text, as when it is
// reached with Tab, so that a typed time replaces it and the span is computed from that.
TEST_F(TimeSpanFromTheHubTest, TheTimeItComesBackToTakesATypedTimeWhole) {
    QTest::mouseClick(TimeF->meToTime, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), TimeF->meToTime);
    QTest::keyClick(TimeF->meToTime, Qt::Key_Home);
    QTest::keyClicks(TimeF->meToTime, QStringLiteral("10:30"));
    ASSERT_EQ(TimeF->meToTime->Text(), QStringLiteral("10:30"));
    ASSERT_EQ(TimeF->meToTime->cursorPosition(), 5);

    closeAndOpenAgain();
    ASSERT_EQ(QApplication::focusWidget(), TimeF->meToTime);
    EXPECT_EQ(TimeF->meToTime->selectedText(), QStringLiteral("10:30"));
    QTest::keyClicks(TimeF->meToTime, QStringLiteral("12:45"));
    EXPECT_EQ(TimeF->meToTime->Text(), QStringLiteral("12:45"));
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("0 Year(s) 0 Month(s) 0 Day(s) 2 Hours(s) 15 Minute(s) "));

    // Reached with Tab from the other time, it is selected whole too.
    qvtest::focus(TimeF->meFTime);
    QTest::keyClick(TimeF->meFTime, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), TimeF->meToTime);
    EXPECT_EQ(TimeF->meToTime->selectedText(), QStringLiteral("12:45"));
}

// A day typed past the end of the month gives the month's last day, and the span is computed
// from that day.
TEST_F(TimeSpanFromTheHubTest, ADayPastTheMonthsEndGivesItsLastDay) {
    for (const Step& step : {Step{TimeF->FromThisTime, 0, "10", "10/10/2020"},
                             Step{TimeF->FromThisTime, 3, "02", "10/02/2020"},
                             Step{TimeF->FromThisTime, 6, "2024", "10/02/2024"},
                             Step{TimeF->FromThisTime, 0, "31", "29/02/2024"},
                             Step{TimeF->ToThisTime, 6, "2024", "28/10/2024"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(step.picker, step.character);
        QTest::keyClicks(step.picker, step.typed);
        EXPECT_EQ(step.picker->Text(), step.text);
    }
    EXPECT_EQ(rt::dateOf(TimeF->FromThisTime->DateTime()), rt::encodeDate(2024, 2, 29));
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("0 Year(s) 7 Month(s) 28 Day(s) 22 Hours(s) 36 Minute(s) "));
}

// End selects the last part whole, and the digits typed then replace the year.
TEST_F(TimeSpanFromTheHubTest, EndSelectsTheYear) {
    qvtest::clickPickerCharacter(TimeF->ToThisTime, 0);
    QTest::keyClick(TimeF->ToThisTime, Qt::Key_End);
    EXPECT_EQ(qvtest::pickerEdit(TimeF->ToThisTime)->selectedText(), QStringLiteral("2020"));
    QTest::keyClicks(TimeF->ToThisTime, QStringLiteral("2022"));
    EXPECT_EQ(TimeF->ToThisTime->Text(), QStringLiteral("28/10/2022"));
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("1 Year(s) 11 Month(s) 29 Day(s) 22 Hours(s) 51 Minute(s) "));
}

// A year typed with two digits is the year ending in them nearest to the current one once the
// picker is left, and the next span is computed from it.
TEST_F(TimeSpanFromTheHubTest, ATwoDigitYearIsTheNearestYear) {
    rt::setClock([] { return rt::encodeDate(2026, 12, 17) + 0.5; });
    struct Restore {
        ~Restore() { rt::setClock(nullptr); }
    } restore;
    qvtest::clickPickerCharacter(TimeF->FromThisTime, 6);
    QTest::keyClicks(TimeF->FromThisTime, QStringLiteral("19"));
    QTest::keyClick(TimeF->FromThisTime, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), TimeF->meFTime);
    EXPECT_EQ(TimeF->FromThisTime->Text(), QStringLiteral("28/10/2019"));
    // A press on the calendar's button leaves the year too: the calendar shows the year
    // typed, and the span computed when it closes is from it.
    ui::TDateTimePicker* to = TimeF->ToThisTime;
    qvtest::clickPickerCharacter(to, 6);
    QTest::keyClicks(to, QStringLiteral("22"));
    QTest::mouseClick(to, Qt::LeftButton, {}, QPoint(to->width() - 6, to->height() / 2));
    auto* calendar = to->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->window()->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2022, 10, 28));
    EXPECT_EQ(to->Text(), QStringLiteral("28/10/2022"));
    qvtest::pressKey(calendar, Qt::Key_Escape);
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(),
              QStringLiteral("3 Year(s) 0 Month(s) 0 Day(s) 6 Hours(s) 33 Minute(s) "));
}

}  // namespace
