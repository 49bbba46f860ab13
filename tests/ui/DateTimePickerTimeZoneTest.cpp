#include <QLineEdit>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "TimeZone.h"
#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"

namespace {

struct ZoneRow {
    const char* name;
    const char* zone;  // TZ
    QDate date;        // a day the zone's clocks change on
    QTime time;        // a time of day on it
    bool skipped;      // one that the zone's clocks skip
    QString text;      // the date as dtpDate writes it
    QString typed;     // the date typed into dtpDate
};
QVTEST_PRINTS_NAME(ZoneRow);

class DateTimePickerTimeZoneTest : public qvtest::WindowTest,
                                   public ::testing::WithParamInterface<ZoneRow> {
protected:
    qvtest::TimeZone zone{GetParam().zone};
};

rt::TDateTime valueOf(QDate date, QTime time) {
    return rt::encodeDate(date.year(), date.month(), date.day()) +
           rt::encodeTime(time.hour(), time.minute(), time.second(), time.msec());
}

// A picker's value is a day count with no time zone: in every zone it shows the date of its
// value, and what is typed, stepped or picked in its calendar is the date it takes, with the
// time of day it had, also at a time of day that the zone's clocks skip on that date.
TEST_P(DateTimePickerTimeZoneTest, TheDateOfTheValueInEveryZone) {
    const ZoneRow& row = GetParam();
    // The zone is the one in force.
    ASSERT_EQ(qvtest::TimeZone::skips(row.date, row.time), row.skipped) << row.zone;
    const rt::TDateTime value = valueOf(row.date, row.time);
    const QString iso =
        row.date.toString(Qt::ISODate) + u'T' + row.time.toString(Qt::ISODateWithMs);
    PickerWindow w(pickersAt(iso));
    qvtest::showAndActivate(&w);
    ui::TDateTimePicker* picker = w.dtpDate;
    // As the definition gives it.
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_DOUBLE_EQ(picker->DateTime(), value);
    EXPECT_EQ(picker->isoDateTime(), iso);

    // As a program sets it.
    picker->setDateTime(value - 20);
    picker->setDateTime(value);
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_DOUBLE_EQ(picker->DateTime(), value);

    // Up on the day from the day before, Down and Up again.
    picker->setDateTime(value - 1);
    qvtest::clickPickerCharacter(picker, 0);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->Text(), row.text);
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_DOUBLE_EQ(picker->DateTime(), value);

    // Typed.
    picker->setDateTime(value - 10);
    qvtest::clickPickerCharacter(picker, 0);
    QTest::keyClicks(picker, row.typed);
    qvtest::focus(w.eOther);
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_DOUBLE_EQ(picker->DateTime(), value);

    // Picked in the calendar.
    picker->setDateTime(value - 40);
    w.changes.clear();
    qvtest::pickDate(picker, row.date.year(), row.date.month(), row.date.day());
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_DOUBLE_EQ(picker->DateTime(), value);
    ASSERT_FALSE(w.changes.isEmpty());
    EXPECT_EQ(w.changes.last(), row.text);

    // The time picker shows the time of day.
    w.dtpTime->setDateTime(value);
    EXPECT_EQ(w.dtpTime->Text(), rt::timeToText(value));
    EXPECT_DOUBLE_EQ(w.dtpTime->DateTime(), value);
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimePickerTimeZoneTest,
                         ::testing::Values(
                             // Clocks went from 00:00 to 01:00.
                             ZoneRow{"SaoPaulo", "America/Sao_Paulo", QDate(2018, 11, 4),
                                     QTime(0, 30), true, "04-11-2018", "04112018"},
                             ZoneRow{"Santiago", "America/Santiago", QDate(2022, 9, 11),
                                     QTime(0, 0), true, "11-09-2022", "11092022"},
                             ZoneRow{"Tehran", "Asia/Tehran", QDate(2022, 3, 22),
                                     QTime(0, 59, 59, 999), true, "22-03-2022", "22032022"},
                             ZoneRow{"Cairo", "Africa/Cairo", QDate(2010, 4, 30), QTime(0, 30),
                                     true, "30-04-2010", "30042010"},
                             ZoneRow{"Havana", "America/Havana", QDate(2011, 3, 20), QTime(0, 15),
                                     true, "20-03-2011", "20032011"},
                             ZoneRow{"Beirut", "Asia/Beirut", QDate(2011, 3, 27), QTime(0, 45),
                                     true, "27-03-2011", "27032011"},
                             ZoneRow{"Asuncion", "America/Asuncion", QDate(2010, 10, 3),
                                     QTime(0, 30), true, "03-10-2010", "03102010"},
                             // From 23:00 to 00:00.
                             ZoneRow{"Tehran1977", "Asia/Tehran", QDate(1977, 3, 21), QTime(23, 30),
                                     true, "21-03-1977", "21031977"},
                             // The whole day was skipped.
                             ZoneRow{"Kiritimati", "Pacific/Kiritimati", QDate(1994, 12, 31),
                                     QTime(12, 0), true, "31-12-1994", "31121994"},
                             // From 02:00 to 03:00, and a time before.
                             ZoneRow{"Berlin", "Europe/Berlin", QDate(2024, 3, 31), QTime(2, 30),
                                     true, "31-03-2024", "31032024"},
                             ZoneRow{"BerlinAfterMidnight", "Europe/Berlin", QDate(2024, 3, 31),
                                     QTime(0, 30), false, "31-03-2024", "31032024"}),
                         qvtest::RowName{});

// The picker's earliest date is the same in every zone.
TEST(DateTimePickerTimeZone, TheEarliestDateIsTheSameInEveryZone) {
    for (const char* zoneName : {"Asia/Tehran", "America/Sao_Paulo", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zoneName);
        qvtest::TimeZone zone(zoneName);
        ui::TDateTimePicker picker;
        EXPECT_EQ(picker.minimumDate().toString(Qt::ISODate), QStringLiteral("1752-09-14"));
        EXPECT_EQ(picker.maximumDate().toString(Qt::ISODate), QStringLiteral("9999-12-31"));
        picker.setDateTime(rt::encodeDate(1752, 9, 14));
        EXPECT_EQ(picker.date(), QDate(1752, 9, 14));
        picker.setDateTime(rt::encodeDate(9999, 12, 31) + rt::encodeTime(23, 59, 59, 999));
        EXPECT_EQ(picker.date(), QDate(9999, 12, 31));
    }
}

}  // namespace
