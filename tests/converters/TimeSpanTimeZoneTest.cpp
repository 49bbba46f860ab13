#include "TestSupport.h"
#include "TimeZone.h"
#include "UserLocale.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"

namespace {

struct SpanZoneRow {
    const char* name;
    const char* zone;  // TZ
    QDate from;
    QDate to;      // a day the zone's clocks change on
    QString time;  // typed into both time edits
    bool skipped;  // a time the zone's clocks skip on the To day
    QString toText;
    QString caption;
    QString hint;
};
QVTEST_PRINTS_NAME(SpanZoneRow);

// The time window under C.UTF-8 in the user's time zone.
class TimeSpanTimeZoneTest : public qvtest::WindowTest,
                             public ::testing::WithParamInterface<SpanZoneRow> {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
    static void pick(ui::TDateTimePicker* picker, QDate date) {
        qvtest::pickDate(picker, date.year(), date.month(), date.day());
    }
    static void openAndClose(ui::TDateTimePicker* picker) {
        picker->dropDown();
        picker->closeUp();
        qvtest::showAndActivate(TimeF);
    }

    qvtest::TimeZone zone{GetParam().zone};
    qvtest::UserLocale userLocale{QStringLiteral("C")};
};

// The dates picked and the span between them are the same in every zone, also with a time of
// day that the zone's clocks skip on the day picked; Down and Up on the day move it by a day
// and back, and the span stays.
TEST_P(TimeSpanTimeZoneTest, TheSpanIsTheSameInEveryZone) {
    const SpanZoneRow& row = GetParam();
    ASSERT_EQ(qvtest::TimeZone::skips(row.to, QTime::fromString(row.time, QStringLiteral("H:mm"))),
              row.skipped)
        << row.zone;
    qvtest::retype(TimeF->meFTime, row.time);
    qvtest::retype(TimeF->meToTime, row.time);
    ASSERT_EQ(TimeF->meToTime->Text(), row.time);
    pick(TimeF->FromThisTime, row.from);
    pick(TimeF->ToThisTime, row.to);
    EXPECT_EQ(TimeF->ToThisTime->Text(), row.toText);
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), row.caption);
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), row.hint);

    qvtest::clickPickerCharacter(TimeF->ToThisTime, 0);
    QTest::keyClick(TimeF->ToThisTime, Qt::Key_Down);
    QTest::keyClick(TimeF->ToThisTime, Qt::Key_Up);
    EXPECT_EQ(TimeF->ToThisTime->Text(), row.toText);
    openAndClose(TimeF->ToThisTime);
    EXPECT_EQ(TimeF->ToThisTime->Text(), row.toText);
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(), row.caption);
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), row.hint);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

const QString oneDay = QStringLiteral("0 Year(s) 0 Month(s) 1 Day(s) 0 Hours(s) 0 Minute(s) ");

INSTANTIATE_TEST_SUITE_P(
    Zones, TimeSpanTimeZoneTest,
    ::testing::Values(
        SpanZoneRow{"SaoPaulo", "America/Sao_Paulo", QDate(2018, 11, 3), QDate(2018, 11, 4), "0:30",
                    true, "4/11/2018", oneDay, "1 day(s) "},
        SpanZoneRow{"Santiago", "America/Santiago", QDate(2022, 9, 10), QDate(2022, 9, 11), "0:30",
                    true, "11/09/2022", oneDay, "1 day(s) "},
        SpanZoneRow{"SantiagoLater", "America/Santiago", QDate(2037, 9, 5), QDate(2037, 9, 6),
                    "0:00", true, "6/09/2037", oneDay, "1 day(s) "},
        SpanZoneRow{"Tehran", "Asia/Tehran", QDate(2022, 3, 21), QDate(2022, 3, 22), "0:30", true,
                    "22/03/2022", oneDay, "1 day(s) "},
        SpanZoneRow{"Tehran1977", "Asia/Tehran", QDate(1977, 3, 20), QDate(1977, 3, 21), "23:30",
                    true, "21/03/1977", oneDay, "1 day(s) "},
        SpanZoneRow{"Kiritimati", "Pacific/Kiritimati", QDate(1994, 12, 30), QDate(1994, 12, 31),
                    "12:00", true, "31/12/1994", oneDay, "1 day(s) "},
        SpanZoneRow{"Berlin", "Europe/Berlin", QDate(2024, 3, 30), QDate(2024, 3, 31), "2:30", true,
                    "31/03/2024", oneDay, "1 day(s) "},
        SpanZoneRow{"BerlinAfterMidnight", "Europe/Berlin", QDate(2024, 3, 30), QDate(2024, 3, 31),
                    "0:30", false, "31/03/2024", oneDay, "1 day(s) "}),
    qvtest::RowName{});

}  // namespace
