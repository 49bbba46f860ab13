#include "TestSupport.h"
#include "UserLocale.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"

namespace {

struct SpanLocaleRow {
    const char* name;   // the user's locale
    QString maskTime;   // what the time edits show at first
    QString typed;      // 2 March 1890, typed into the From date from its first part
    QString fromDate;   // what the From date shows once it is left
    QString startDate;  // what both dates show at first
};
QVTEST_PRINTS_NAME(SpanLocaleRow);

// The time window under the user's locale: its date pickers with four-digit years, its time
// edits with the locale's time separator.
class TimeSpanLocaleTest : public qvtest::WindowTest,
                           public ::testing::WithParamInterface<SpanLocaleRow> {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
    QString spanAfterACalendarCloses() {
        TimeF->FromThisTime->dropDown();
        TimeF->FromThisTime->closeUp();
        // The offscreen platform leaves the closed calendar the active window.
        qvtest::showAndActivate(TimeF);
        return TimeF->TimeSpanResult->Caption();
    }

    qvtest::UserLocale userLocale{QString::fromLatin1(GetParam().name)};
};

TEST_P(TimeSpanLocaleTest, AYearOutsideTheCenturyTypedIntoTheFromDateCounts) {
    const SpanLocaleRow& row = GetParam();
    EXPECT_EQ(TimeF->FromThisTime->Text(), row.startDate);
    EXPECT_EQ(TimeF->ToThisTime->Text(), row.startDate);
    EXPECT_EQ(TimeF->meFTime->Text(), row.maskTime);
    EXPECT_EQ(TimeF->meToTime->Text(), row.maskTime);
    qvtest::clickPickerCharacter(TimeF->FromThisTime, 0);
    QTest::keyClicks(TimeF->FromThisTime, row.typed);
    qvtest::focus(TimeF->ToThisTime);
    EXPECT_EQ(TimeF->FromThisTime->Text(), row.fromDate);
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("130 Year(s) 7 Month(s) 27 Day(s) 10 Hours(s) 56 Minute(s) "));
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), QStringLiteral("47722 day(s) "));
    EXPECT_EQ(rt::dateOf(TimeF->FromThisTime->DateTime()), rt::encodeDate(1890, 3, 2));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// The times typed into the edits count, also where the date separator is the time separator.
TEST_P(TimeSpanLocaleTest, TimesTypedIntoTheEditsCount) {
    qvtest::retype(TimeF->meFTime, QStringLiteral("1005"));
    qvtest::retype(TimeF->meToTime, QStringLiteral("1245"));
    EXPECT_EQ(TimeF->meFTime->Text(),
              QStringLiteral("10") + rt::locale().timeSeparator + QStringLiteral("05"));
    EXPECT_EQ(spanAfterACalendarCloses(),
              QStringLiteral("0 Year(s) 0 Month(s) 0 Day(s) 2 Hours(s) 40 Minute(s) "));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TimeSpanLocaleTest,
    ::testing::Values(SpanLocaleRow{"C", "10:30", "02031890", "2/03/1890", "28/10/2020"},
                      SpanLocaleRow{"en_US", "10:30", "03021890", "3/2/1890", "10/28/2020"},
                      SpanLocaleRow{"de_DE", "10:30", "02031890", "02.03.1890", "28.10.2020"},
                      SpanLocaleRow{"ar_SA", "10:30", "02031890", "2/3/1890", "28/10/2020"},
                      SpanLocaleRow{"ja_JP", "10:30", "18900302", "1890/03/02", "2020/10/28"},
                      // The time separator is "." as the date separator is.
                      SpanLocaleRow{"fi_FI", "10.30", "02031890", "2.3.1890", "28.10.2020"},
                      SpanLocaleRow{"da_DK", "10.30", "02031890", "02.03.1890", "28.10.2020"},
                      SpanLocaleRow{"id_ID", "10.30", "02031890", "02/03/1890", "28/10/2020"},
                      // A word after the date.
                      SpanLocaleRow{"bg_BG", "10:30", "02031890",
                                    QStringLiteral("2.03.1890 \u0433."),
                                    QStringLiteral("28.10.2020 \u0433.")}),
    qvtest::RowName{});

}  // namespace
