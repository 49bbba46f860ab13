/*
 * Tests the time form's Acceleration box, its Time span box and FormatDurationText. The fixture
 * creates and activates TimeF once per test. Acceleration cases paste values, click Calculate and
 * compare the nine memo lines and the alternative field's colour. Span cases retype the two mask
 * times and pick dates in the calendars; the span is computed only when a calendar closes, and it
 * lands in TimeSpanResult's caption and hint. FormatDurationText splits seconds into pieces of
 * fixed length. Runtime errors are read back from the recorded dialogs, in the order they were
 * raised.
 */
#include <QAbstractItemView>
#include <QCalendarWidget>

#include "ConverterTesting.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"

namespace {

using namespace convtest;

class TimeAccelSpanTest : public qvtest::WindowTest {
protected:
    // Each test starts from the form's laid-out values, such as start velocity 100 and from/to
    // times of 10:30.
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
    // Opens the picker's calendar and chooses a day in it, as the user does with the keyboard.
    static void pickDate(ui::TDateTimePicker* picker, int year, int month, int day) {
        qvtest::pickDate(picker, year, month, day);
    }
    // Opens the calendar and closes it again without choosing.
    static void openAndClose(ui::TDateTimePicker* picker) {
        // Dropping the calendar down and closing it without a choice is enough for the span to be
        // recalculated from the current mask times.
        picker->dropDown();
        picker->closeUp();
        // The window is activated again and pending events are processed before the caption is
        // read.
        QApplication::setActiveWindow(picker->window());
        qvtest::processEvents();
    }
    // The results memo's lines, read after each click.
    static QStringList memo() { return TimeF->AccelResults->Lines(); }
};

// ---------------------------------------------------------------- acceleration

const QStringList kStartLines{
    "Change in Velocity : 100 (km/h)",
    "Time Used : 14 (sec)",
    "Acceleration : 1.984 Meter/Square Second [m/s2]",
    "Acceleration related to gravity : 0.202 (g)",
    "Distance Travelled : 583.333 (Meter)",
    "Velocity at : 55.556 meter/second",
    "Force : 3.69 (kN)",
    "Work : 2152.778 (kNm, kJ)",
    "Power : 153.77 (kW), 206.052 (hp)",
};

// Worked example behind kStartLines: 100 km/h = 27.778 m/s, and over 14 s that is 1.984 m/s².
// Distance = 27.778 × 14 + ½ × 1.984 × 14² = 583.333 m. Force = 1860 × 1.984 ≈ 3.69 kN. Work =
// 3.69 kN × 583.333 m ≈ 2152.778 kJ, and power = 2152.778 / 14 = 153.77 kW.
TEST_F(TimeAccelSpanTest, AccelerationStartsAsLaidOut) {
    EXPECT_EQ(TimeF->GroupBox3->Caption(), QStringLiteral("Acceleration"));
    const std::pair<ui::TLabeledEdit*, const char*> fields[] = {
        {TimeF->leStartV, "Start Velocity"},
        {TimeF->leEndV, "End Velocity"},
        {TimeF->leTimeE, "Time (Seconds)"},
        {TimeF->leMASS, "MASS (KG)"},
        {TimeF->leAltAccel, "Alt Acceleration (v)"}};
    for (const auto& [field, caption] : fields)
        EXPECT_EQ(field->EditLabel()->Caption(), QLatin1String(caption));
    EXPECT_EQ(TimeF->leStartV->Text(), QStringLiteral("100"));
    EXPECT_EQ(TimeF->leEndV->Text(), QStringLiteral("200"));
    EXPECT_EQ(TimeF->leTimeE->Text(), QStringLiteral("14"));
    EXPECT_EQ(TimeF->leMASS->Text(), QStringLiteral("1860"));
    EXPECT_EQ(TimeF->leAltAccel->Text(), QString());
    EXPECT_TRUE(TimeF->leStartV->NumbersOnly());
    EXPECT_TRUE(TimeF->leMASS->NumbersOnly());
    EXPECT_FALSE(TimeF->leAltAccel->NumbersOnly());
    EXPECT_EQ(TimeF->leStartV->Hint(),
              QStringLiteral(" the start velocity of the mass (km/h) (v0)"));
    EXPECT_EQ(TimeF->leEndV->Hint(), QStringLiteral(" the end velocity of the mass (km/h) (v1)"));
    EXPECT_EQ(TimeF->leTimeE->Hint(), QStringLiteral("Time elapsed from start to end (t)"));
    EXPECT_EQ(TimeF->leMASS->Hint(),
              QStringLiteral("Mass weight, drag and friction is not counted for. (m)"));
    EXPECT_EQ(TimeF->leAltAccel->Hint(),
              QStringLiteral("Alt Acceleration value to use.\r\nin use when yellow."));
    EXPECT_EQ(TimeF->bbAccelCalc->Caption(), QStringLiteral("Calculate"));
    EXPECT_TRUE(TimeF->AccelResults->ReadOnly());
    EXPECT_EQ(TimeF->AccelResults->Color(), ui::clInfoBk);
    EXPECT_TRUE(TimeF->AccelResults->Font()->Style().contains(QStringLiteral("fsBold")));
    EXPECT_GT(TimeF->AccelResults->Left(), TimeF->leEndV->Left() + TimeF->leEndV->Width());
    EXPECT_EQ(memo(), QStringList{});
}

// One Calculate press. An empty alternative means nothing is pasted into leAltAccel, and that
// field must then stay window-coloured.
struct AccelRow {
    const char* name;
    QStringList inputs;  // start, end, time, mass ("-" keeps the field's text)
    QString alternative;
    QStringList lines;
};
QVTEST_PRINTS_NAME(AccelRow);

class Acceleration : public TimeAccelSpanTest, public testing::WithParamInterface<AccelRow> {};

TEST_P(Acceleration, WritesNineLines) {
    const AccelRow& row = GetParam();
    ui::TLabeledEdit* fields[] = {TimeF->leStartV, TimeF->leEndV, TimeF->leTimeE, TimeF->leMASS};
    // value() falls back to "-" for missing entries, so an empty inputs list leaves all four
    // fields at their laid-out values.
    for (int i = 0; i < 4; ++i) {
        if (row.inputs.value(i, QStringLiteral("-")) != u"-")
            qvtest::paste(fields[i], row.inputs[i]);
    }
    if (!row.alternative.isEmpty()) qvtest::paste(TimeF->leAltAccel, row.alternative);
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(memo(), row.lines);
    // The alternative field is yellow exactly when an alternative was pasted.
    EXPECT_EQ(TimeF->leAltAccel->Color(), row.alternative.isEmpty() ? ui::clWindow : ui::clYellow);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// With alternative 2 the distance becomes 388.889 + ½ × 2 × 196 = 584.889 m, the force 1860 × 2 =
// 3.72 kN and the final speed 27.778 + 2 × 14 = 55.778 m/s. Swapping start and end keeps the
// distance at 55.556 × 14 − 194.444 = 583.333 m but negates the other signed lines.
INSTANTIATE_TEST_SUITE_P(
    Rows, Acceleration,
    testing::Values(
        AccelRow{"start values", {}, {}, kStartLines},
        AccelRow{
            "an alternative acceleration",
            {},
            "2",
            {"Change in Velocity : 100 (km/h)", "Time Used : 14 (sec)",
             "Acceleration : 2 Meter/Square Second [m/s2]",
             "Acceleration related to gravity : 0.204 (g)", "Distance Travelled : 584.889 (Meter)",
             "Velocity at : 55.778 meter/second", "Force : 3.72 (kN)", "Work : 2175.787 (kNm, kJ)",
             "Power : 155.413 (kW), 208.254 (hp)"}},
        AccelRow{
            "slowing down is shown as computed",
            {"200", "100"},
            {},
            {"Change in Velocity : -100 (km/h)", "Time Used : 14 (sec)",
             "Acceleration : -1.984 Meter/Square Second [m/s2]",
             "Acceleration related to gravity : -0.202 (g)", "Distance Travelled : 583.333 (Meter)",
             "Velocity at : 27.778 meter/second", "Force : -3.69 (kN)",
             "Work : -2152.778 (kNm, kJ)", "Power : -153.77 (kW), -206.052 (hp)"}},
        AccelRow{"pasted fractions are read", {"100.0", "2E2", "14", "1860"}, {}, kStartLines}),
    RowName());

// After one calculation, fields retyped as empty reuse the numbers last read, so the lines equal
// kStartLines.
TEST_F(TimeAccelSpanTest, EmptyFieldsKeepTheirLastNumbers) {
    qvtest::click(TimeF->bbAccelCalc);
    qvtest::retype(TimeF->leStartV, QString());
    qvtest::retype(TimeF->leMASS, QString());
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(memo(), kStartLines);
}

TEST_F(TimeAccelSpanTest, FieldsNeverReadCountZero) {
    qvtest::retype(TimeF->leStartV, QString());
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(memo().value(0), QStringLiteral("Change in Velocity : 200 (km/h)"));
    EXPECT_EQ(memo().value(6), QStringLiteral("Force : 7.381 (kN)"));
}

// Emptying the alternative puts the field back to window colour and the starting results return.
TEST_F(TimeAccelSpanTest, EmptiedAlternativeIsPaintedBack) {
    qvtest::paste(TimeF->leAltAccel, QStringLiteral("2"));
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(TimeF->leAltAccel->Color(), ui::clYellow);
    qvtest::retype(TimeF->leAltAccel, QString());
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(TimeF->leAltAccel->Color(), ui::clWindow);
    EXPECT_EQ(memo(), kStartLines);
}

// Time 0 with start ≠ end divides a nonzero change by zero. The memo keeps its previous lines and
// the alternative loses its yellow. With end = start = 100, the result is 0/0, reported as an
// invalid operation and recorded as the second error.
TEST_F(TimeAccelSpanTest, ZeroTimeIsTheRunTimesDivisionError) {
    qvtest::click(TimeF->bbAccelCalc);
    qvtest::paste(TimeF->leAltAccel, QStringLiteral("2"));
    qvtest::retype(TimeF->leTimeE, QStringLiteral("0"));
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(TimeF->leAltAccel->Color(), ui::clWindow);
    EXPECT_EQ(memo(), kStartLines);
    qvtest::retype(TimeF->leEndV, QStringLiteral("100"));
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(dialogs.errors().value(1), QStringLiteral("Invalid floating point operation."));
}

// A non-numeric alternative raises the conversion error but stays yellow, and the memo keeps its
// previous lines.
TEST_F(TimeAccelSpanTest, AlternativeThatIsNotANumberIsTheRunTimesConversionError) {
    qvtest::click(TimeF->bbAccelCalc);
    qvtest::paste(TimeF->leAltAccel, QStringLiteral("abc"));
    qvtest::click(TimeF->bbAccelCalc);
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
    EXPECT_EQ(TimeF->leAltAccel->Color(), ui::clYellow);
    EXPECT_EQ(memo(), kStartLines);
}

// ---------------------------------------------------------------- date span

TEST_F(TimeAccelSpanTest, SpanStartsAsLaidOut) {
    // Both pickers start at 28 October 2020, 09:23:25.903, as dates only. Both mask edits start at
    // 10:30 with the mask "!90:00;1;_" and a maximum length of 5.
    EXPECT_EQ(TimeF->TimeSpan->Caption(), QStringLiteral("Time span"));
    const rt::TDateTime start = rt::encodeDate(2020, 10, 28) + rt::encodeTime(9, 23, 25, 903);
    for (ui::TDateTimePicker* p : {TimeF->FromThisTime, TimeF->ToThisTime}) {
        EXPECT_NEAR(p->DateTime(), start, 1e-8);
        EXPECT_EQ(p->kind(), ui::TDateTimePicker::Kind::dtkDate);
        EXPECT_EQ(p->Text(), rt::dateToText(start));
    }
    EXPECT_LT(TimeF->FromThisTime->Left(), TimeF->ToThisTime->Left());
    EXPECT_EQ(TimeF->FromThisTime->Hint(), QStringLiteral("From date"));
    EXPECT_EQ(TimeF->ToThisTime->Hint(), QStringLiteral("To date"));
    EXPECT_EQ(TimeF->meFTime->Hint(), QStringLiteral("From time"));
    EXPECT_EQ(TimeF->meToTime->Hint(), QStringLiteral("To time"));
    for (ui::TMaskEdit* m : {TimeF->meFTime, TimeF->meToTime}) {
        EXPECT_EQ(m->EditMask(), QStringLiteral("!90:00;1;_"));
        EXPECT_EQ(m->Text(), QStringLiteral("10:30"));
        EXPECT_EQ(m->MaxLength(), 5);
    }
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), QString());
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), QString());
    EXPECT_EQ(TimeF->TimeSpanResult->alignment(), ui::Alignment::taCenter);
    EXPECT_EQ(TimeF->TimeSpanResult->Font()->Height(), -15);
}

// One span case. Every row except the closeTo row picks From last; that last pick is the one whose
// result is checked.
struct SpanRow {
    const char* name;
    QDate from;  // picked in the calendar unless it is the start date
    QDate to;
    QString fromTime;  // typed into the mask edits
    QString toTime;
    QString caption;
    QString hint;
    bool closeTo = false;  // the To calendar closes last instead of the From one
};
QVTEST_PRINTS_NAME(SpanRow);

class DateSpan : public TimeAccelSpanTest, public testing::WithParamInterface<SpanRow> {};

TEST_P(DateSpan, ShowsTheSpanOnCloseUp) {
    const SpanRow& row = GetParam();
    const QDate start(2020, 10, 28);
    qvtest::retype(TimeF->meFTime, row.fromTime);
    qvtest::retype(TimeF->meToTime, row.toTime);
    // Picking To first may already calculate. The caption is then set to "before", so a stale
    // value would show if the last pick wrote nothing, and an expected empty caption proves the
    // result was cleared.
    if (row.to != start) pickDate(TimeF->ToThisTime, row.to.year(), row.to.month(), row.to.day());
    TimeF->TimeSpanResult->setCaption(QStringLiteral("before"));
    if (row.closeTo)
        pickDate(TimeF->ToThisTime, row.to.year(), row.to.month(), row.to.day());
    else
        pickDate(TimeF->FromThisTime, row.from.year(), row.from.month(), row.from.day());
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), row.caption);
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), row.hint);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// Months are 2629744 s and years 31556926 s. Worked example: 365 days = 31536000 s is under a
// year; 11 months = 28927184 s leaves 2608816 s = 30 days + 4 h + 40 min + 16 s. Over the leap
// day, 366 days + 60 s minus one year leaves 65534 s = 18 h 12 min. The hint counts calendar days,
// for example 1 + 2.25/24 = 1.09375. A later start gives an empty caption and hint.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateSpan,
    testing::Values(
        SpanRow{"same value at start", {2020, 10, 28}, {2020, 10, 28}, "1030", "1030", "", ""},
        SpanRow{"one year of fixed-length months",
                {2020, 10, 28},
                {2021, 10, 28},
                "1030",
                "1030",
                "0 Year(s) 11 Month(s) 30 Day(s) 4 Hours(s) 40 Minute(s) ",
                "365 day(s) "},
        SpanRow{"the next day and later",
                {2020, 10, 28},
                {2020, 10, 29},
                "1030",
                "1245",
                "0 Year(s) 0 Month(s) 1 Day(s) 2 Hours(s) 15 Minute(s) ",
                "1.09375 day(s) "},
        SpanRow{"within one day",
                {2020, 10, 28},
                {2020, 10, 28},
                "1030",
                "1245",
                "0 Year(s) 0 Month(s) 0 Day(s) 2 Hours(s) 15 Minute(s) ",
                "0.09375 day(s) "},
        SpanRow{"the same day with equal times is empty",
                {2020, 10, 28},
                {2020, 10, 28},
                "0945",
                "0945",
                "",
                ""},
        SpanRow{"an end time before the start on the same day is empty",
                {2020, 10, 28},
                {2020, 10, 28},
                "1245",
                "1030",
                "",
                ""},
        SpanRow{"from after to is empty", {2020, 10, 30}, {2020, 10, 29}, "1030", "1030", "", ""},
        SpanRow{"the to calendar calculates too",
                {2020, 10, 28},
                {2024, 2, 29},
                "0000",
                "2359",
                "3 Year(s) 4 Month(s) 2 Day(s) 12 Hours(s) 36 Minute(s) ",
                "1219.99930555556 day(s) ",
                true},
        // Spans of whole minutes, each shown with all of its minutes.
        SpanRow{"from 1:05 to 10:30 the next day",
                {2020, 1, 1},
                {2020, 1, 2},
                "1:5",
                "1030",
                "0 Year(s) 0 Month(s) 1 Day(s) 9 Hours(s) 25 Minute(s) ",
                "1.39236111111111 day(s) "},
        SpanRow{"from midnight to 23:59 the next day",
                {2020, 1, 1},
                {2020, 1, 2},
                "0000",
                "2359",
                "0 Year(s) 0 Month(s) 1 Day(s) 23 Hours(s) 59 Minute(s) ",
                "1.99930555555556 day(s) "},
        SpanRow{"from midnight to 0:21 the next day",
                {2020, 1, 1},
                {2020, 1, 2},
                "0000",
                "0021",
                "0 Year(s) 0 Month(s) 1 Day(s) 0 Hours(s) 21 Minute(s) ",
                "1.01458333333333 day(s) "},
        SpanRow{"one minute within a day",
                {2020, 10, 28},
                {2020, 10, 28},
                "1729",
                "1730",
                "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 1 Minute(s) ",
                "0.000694444444444444 day(s) "},
        SpanRow{"a year and a minute over a leap day",
                {2023, 6, 1},
                {2024, 6, 1},
                "0800",
                "0801",
                "1 Year(s) 0 Month(s) 0 Day(s) 18 Hours(s) 12 Minute(s) ",
                "366.000694444444 day(s) "},
        SpanRow{"across the century",
                {1999, 12, 31},
                {2000, 1, 1},
                "2359",
                "0000",
                "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 1 Minute(s) ",
                "0.000694444444444444 day(s) "},
        SpanRow{"the next day before 30 December 1899",
                {1899, 12, 28},
                {1899, 12, 29},
                "1030",
                "1245",
                "0 Year(s) 0 Month(s) 1 Day(s) 2 Hours(s) 15 Minute(s) ",
                "1.09375 day(s) "},
        SpanRow{"within one day before 30 December 1899",
                {1899, 12, 28},
                {1899, 12, 28},
                "1030",
                "1230",
                "0 Year(s) 0 Month(s) 0 Day(s) 2 Hours(s) 0 Minute(s) ",
                "0.0833333333333333 day(s) "},
        SpanRow{"an end time before the start on one day before 30 December 1899 is empty",
                {1899, 12, 28},
                {1899, 12, 28},
                "1230",
                "1030",
                "",
                ""},
        SpanRow{"within 30 December 1899",
                {1899, 12, 30},
                {1899, 12, 30},
                "0600",
                "1800",
                "0 Year(s) 0 Month(s) 0 Day(s) 12 Hours(s) 0 Minute(s) ",
                "0.5 day(s) "},
        SpanRow{"a minute up to 30 December 1899",
                {1899, 12, 29},
                {1899, 12, 30},
                "2359",
                "0000",
                "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 1 Minute(s) ",
                "0.000694444444444444 day(s) "}),
    RowName());

// Every span of whole minutes from midnight to a time of the next day shows all its minutes.
TEST_F(TimeAccelSpanTest, EverySpanOfWholeMinutesShowsItsMinutes) {
    // Midnight on 1 January to each minute of 2 January must read "1 Day(s)" plus that minute's
    // hours and minutes; for example minute 605 is typed as "10:05" and expects 10 hours 5
    // minutes.
    qvtest::retype(TimeF->meFTime, QStringLiteral("0000"));
    pickDate(TimeF->ToThisTime, 2020, 1, 2);
    pickDate(TimeF->FromThisTime, 2020, 1, 1);
    QStringList wrong;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const QString time = QStringLiteral("%1:%2")
                                 .arg(minute / 60, 2, 10, QLatin1Char('0'))
                                 .arg(minute % 60, 2, 10, QLatin1Char('0'));
        // setText writes the To time without typing, and closing the To calendar then triggers the
        // calculation.
        TimeF->meToTime->setText(time);
        openAndClose(TimeF->ToThisTime);
        const QString expected =
            QStringLiteral("0 Year(s) 0 Month(s) 1 Day(s) %1 Hours(s) %2 Minute(s) ")
                .arg(minute / 60)
                .arg(minute % 60);
        if (TimeF->TimeSpanResult->Caption() != expected)
            wrong << time + QStringLiteral(": ") + TimeF->TimeSpanResult->Caption();
    }
    // All 1440 minutes are checked before failing, and the report gives the number wrong and the
    // first three.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size()
                                 << " wrong, first: " << qvtest::joined(wrong.mid(0, 3));
}

TEST_F(TimeAccelSpanTest, PickersKeepTheMaskTimesAfterASpan) {
    qvtest::retype(TimeF->meToTime, QStringLiteral("1245"));
    pickDate(TimeF->ToThisTime, 2020, 10, 29);
    // After the span, each picker's time of day equals its mask time, and To's date is the picked
    // day.
    EXPECT_NEAR(TimeF->FromThisTime->Time(), rt::encodeTime(10, 30, 0, 0), 1e-9);
    EXPECT_NEAR(TimeF->ToThisTime->Time(), rt::encodeTime(12, 45, 0, 0), 1e-9);
    EXPECT_DOUBLE_EQ(TimeF->ToThisTime->Date(), rt::encodeDate(2020, 10, 29));
    // Editing a time calculates nothing until a calendar closes.
    qvtest::retype(TimeF->meToTime, QStringLiteral("1100"));
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(),
              QStringLiteral("0 Year(s) 0 Month(s) 1 Day(s) 2 Hours(s) 15 Minute(s) "));
    // Closing the From calendar recalculates with 11:00, so the span drops from 2 h 15 to 30
    // minutes past one day.
    openAndClose(TimeF->FromThisTime);
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(),
              QStringLiteral("0 Year(s) 0 Month(s) 1 Day(s) 0 Hours(s) 30 Minute(s) "));
}

TEST_F(TimeAccelSpanTest, TimeOfDayThatIsNotValidIsTheRunTimesConversionError) {
    qvtest::retype(TimeF->meToTime, QStringLiteral("1245"));
    pickDate(TimeF->ToThisTime, 2020, 10, 29);
    ASSERT_FALSE(TimeF->TimeSpanResult->Caption().isEmpty());

    // A From time of 25:00 raises the conversion error, empties caption and hint, and leaves both
    // pickers at their old times.
    qvtest::retype(TimeF->meFTime, QStringLiteral("2500"));
    qvtest::retype(TimeF->meToTime, QStringLiteral("0800"));
    openAndClose(TimeF->ToThisTime);
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("'25:00' is not a valid date and time.")});
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), QString());
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), QString());
    EXPECT_NEAR(TimeF->FromThisTime->Time(), rt::encodeTime(10, 30, 0, 0), 1e-9);
    EXPECT_NEAR(TimeF->ToThisTime->Time(), rt::encodeTime(12, 45, 0, 0), 1e-9);

    // A bad second time: the first picker has taken its time already.
    qvtest::retype(TimeF->meFTime, QStringLiteral("0900"));
    qvtest::retype(TimeF->meToTime, QStringLiteral("3000"));
    openAndClose(TimeF->ToThisTime);
    EXPECT_EQ(dialogs.errors().value(1), QStringLiteral("'30:00' is not a valid date and time."));
    EXPECT_NEAR(TimeF->FromThisTime->Time(), rt::encodeTime(9, 0, 0, 0), 1e-9);
    EXPECT_NEAR(TimeF->ToThisTime->Time(), rt::encodeTime(12, 45, 0, 0), 1e-9);
}

TEST_F(TimeAccelSpanTest, ChangingADateWithoutTheCalendarCalculatesNothing) {
    TimeF->TimeSpanResult->setCaption(QStringLiteral("before"));
    qvtest::focus(TimeF->ToThisTime);
    // Stepping the date with the Up key changes To but leaves the caption untouched.
    QTest::keyClick(TimeF->ToThisTime, Qt::Key_Up);
    EXPECT_GT(TimeF->ToThisTime->Date(), rt::encodeDate(2020, 10, 28));
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), QStringLiteral("before"));
}

struct DurationRow {
    const char* name;
    qint64 seconds;
    QString text;
};
QVTEST_PRINTS_NAME(DurationRow);

class DurationText : public testing::TestWithParam<DurationRow> {};

// Pieces are taken largest first and seconds under a minute are dropped (59 → 0 minutes). Worked
// example for 10^12 s: 31688 years = 999975871088 s, leaving 24128912 s = 9 months + 461216 s = 5
// days + 29216 s = 8 h + 416 s = 6 min + 56 s.
TEST_P(DurationText, CountsFixedLengthPieces) {
    EXPECT_EQ(FormatDurationText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DurationText,
    testing::Values(
        DurationRow{"nothing", 0, "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 0 Minute(s) "},
        DurationRow{"under a minute", 59, "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 0 Minute(s) "},
        DurationRow{"a minute", 60, "0 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 1 Minute(s) "},
        DurationRow{"an hour and a minute", 3660,
                    "0 Year(s) 0 Month(s) 0 Day(s) 1 Hours(s) 1 Minute(s) "},
        DurationRow{"a day", 86400, "0 Year(s) 0 Month(s) 1 Day(s) 0 Hours(s) 0 Minute(s) "},
        DurationRow{"a month", 2629744, "0 Year(s) 1 Month(s) 0 Day(s) 0 Hours(s) 0 Minute(s) "},
        DurationRow{"a second short of a year", 31556925,
                    "0 Year(s) 11 Month(s) 30 Day(s) 10 Hours(s) 29 Minute(s) "},
        DurationRow{"a year", 31556926, "1 Year(s) 0 Month(s) 0 Day(s) 0 Hours(s) 0 Minute(s) "},
        DurationRow{"10^12 seconds", 1000000000000,
                    "31688 Year(s) 9 Month(s) 5 Day(s) 8 Hours(s) 6 Minute(s) "}),
    RowName());

}  // namespace
