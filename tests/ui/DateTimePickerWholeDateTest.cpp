#include <QApplication>
#include <QLineEdit>
#include <optional>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "runtime/Locale.h"
#include "ui/ComCtrls.h"

namespace {

struct WholeDateRow {
    const char* name;
    const char* shortDate;  // the locale's short date, for dtpShort; empty: "M/d/yyyy"
    const char* picker;
    const char* dateTime;  // shown before
    QString typed;         // from the first part on, then Tab
    QString text;          // shown once the picker is left
};
QVTEST_PRINTS_NAME(WholeDateRow);

class DateTimePickerWholeDateTest : public qvtest::WindowTest,
                                    public ::testing::WithParamInterface<WholeDateRow> {
protected:
    void SetUp() override {
        rt::setClock([] { return rt::encodeDate(2026, 12, 17) + 0.5; });
        const QString format = QString::fromLatin1(GetParam().shortDate);
        if (!format.isEmpty()) {
            rt::LocaleSettings s;
            s.shortDateFormat = format;
            s.dateSeparator = format.contains(u'.') ? u'.' : u'/';
            if (s.dateSeparator == u'.') s.shortDateFormat.replace(u'.', u'/');
            locale.emplace(s);
        }
    }
    void TearDown() override {
        qvtest::WindowTest::TearDown();
        rt::setClock(nullptr);
    }
    std::optional<rt::ScopedLocale> locale;
};

// A whole date typed as people write it gives that date in every order of the parts: a
// separator typed after a part that was complete by itself stays in the next part, one typed
// within a part moves on to the next; a day past the end of the month shown holds until the
// month and the year are typed, and only a date that does not exist then is its month's last
// day.
TEST_P(DateTimePickerWholeDateTest, ATypedWholeDateIsThatDate) {
    const WholeDateRow& row = GetParam();
    PickerWindow w(pickersAt(QString::fromLatin1(row.dateTime)));
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    qvtest::clickPickerCharacter(picker, 0);
    QTest::keyClick(picker, Qt::Key_Home);
    QTest::keyClicks(picker, row.typed);
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), picker);
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_FALSE(w.changes.isEmpty());
    // The value is the date shown, with its time of day.
    const QString pattern =
        picker->Format().isEmpty() ? rt::locale().shortDateFormat : picker->Format();
    EXPECT_EQ(rt::formatDateTime(pattern, picker->DateTime()), row.text);
    EXPECT_NEAR(rt::timeOf(picker->DateTime()), rt::encodeTime(9, 23, 25, 903), 1e-9);
}

const char* const oct20 = "2018-10-20T09:23:25.903";
const char* const feb09 = "1965-02-09T09:23:25.903";

INSTANTIATE_TEST_SUITE_P(
    Dates, DateTimePickerWholeDateTest,
    ::testing::Values(
        // "20-10-2018": the day first.
        WholeDateRow{"DayFirstZeros", "", "dtpDate", oct20, "04-11-2018", "04-11-2018"},
        WholeDateRow{"DayFirstOneDigitDay", "", "dtpDate", oct20, "4-11-2018", "04-11-2018"},
        WholeDateRow{"DayFirstThirtyFirst", "", "dtpDate", oct20, "31-1-2019", "31-01-2019"},
        WholeDateRow{"DayFirstOneDigitMonth", "", "dtpDate", oct20, "1-2-2019", "01-02-2019"},
        WholeDateRow{"DayFirstOnes", "", "dtpDate", oct20, "1-1-2019", "01-01-2019"},
        WholeDateRow{"DayFirstMonthZero", "", "dtpDate", oct20, "4-04-2018", "04-04-2018"},
        WholeDateRow{"DayFirstDigitsOnly", "", "dtpDate", oct20, "04112018", "04-11-2018"},
        WholeDateRow{"DayFirstFewDigits", "", "dtpDate", oct20, "4112018", "04-11-2018"},
        WholeDateRow{"DayFirstTwoDigitYear", "", "dtpDate", oct20, "9-9-99", "09-09-1999"},
        // "[20-10-2018]": literals at both ends.
        WholeDateRow{"FramedOneDigitDay", "", "dtpFramed", oct20, "4-11-2018", "[04-11-2018]"},
        // "2018-10-20": the year first.
        WholeDateRow{"YearFirst", "", "dtpDayLast", oct20, "2019-01-31", "2019-01-31"},
        WholeDateRow{"YearFirstOneDigits", "", "dtpDayLast", oct20, "2019-2-3", "2019-02-03"},
        WholeDateRow{"YearFirstOneDigitMonth", "", "dtpDayLast", oct20, "2019-1-31", "2019-01-31"},
        WholeDateRow{"YearFirstDigitsOnly", "", "dtpDayLast", oct20, "20190203", "2019-02-03"},
        WholeDateRow{"YearFirstTwoDigitYear", "", "dtpDayLast", oct20, "99-1-2", "1999-01-02"},
        // "10/20/2018": the month first, as the locale writes it.
        WholeDateRow{"MonthFirst", "", "dtpShort", oct20, "11/4/2018", "11/4/2018"},
        WholeDateRow{"MonthFirstZeros", "", "dtpShort", oct20, "02/03/2019", "2/3/2019"},
        WholeDateRow{"MonthFirstOneDigits", "", "dtpShort", oct20, "4/11/2018", "4/11/2018"},
        WholeDateRow{"MonthFirstTwelve", "", "dtpShort", oct20, "12/31/2019", "12/31/2019"},
        // Locales of other orders and separators.
        WholeDateRow{"DayFirstLocale", "d/MM/yyyy", "dtpShort", oct20, "4/11/2018", "4/11/2018"},
        WholeDateRow{"DayFirstLocaleZeros", "d/MM/yyyy", "dtpShort", oct20, "04/11/2018",
                     "4/11/2018"},
        WholeDateRow{"DotLocale", "d.MM.yyyy", "dtpShort", oct20, "4.11.2018", "4.11.2018"},
        WholeDateRow{"DotLocaleThirtyFirst", "d.MM.yyyy", "dtpShort", oct20, "31.1.2019",
                     "31.01.2019"},
        WholeDateRow{"YearFirstLocale", "yyyy/M/d", "dtpShort", oct20, "2018/11/4", "2018/11/4"},
        WholeDateRow{"YearFirstLocaleZeros", "yyyy/M/d", "dtpShort", oct20, "2018/04/04",
                     "2018/4/4"},
        // "09-02-1965": a day past the end of February, then its month and year.
        WholeDateRow{"ThirtyFirstIntoJanuary", "", "dtpDate", feb09, "31011965", "31-01-1965"},
        WholeDateRow{"ThirtyFirstIntoOneDigitJanuary", "", "dtpDate", feb09, "31-1-1965",
                     "31-01-1965"},
        WholeDateRow{"ThirtyFirstIntoMarch", "", "dtpDate", feb09, "31-3-1965", "31-03-1965"},
        WholeDateRow{"ThirtiethIntoOctober", "", "dtpDate", feb09, "30101965", "30-10-1965"},
        WholeDateRow{"ThirtyFirstIntoApril", "", "dtpDate", feb09, "31041965", "30-04-1965"},
        WholeDateRow{"LeapDayIntoALeapYear", "", "dtpDate", feb09, "29022024", "29-02-2024"},
        WholeDateRow{"LeapDayIntoAnotherYear", "", "dtpDate", feb09, "29022025", "28-02-2025"},
        WholeDateRow{"FramedThirtyFirstOfDecember", "", "dtpFramed", feb09, "31-12-1965",
                     "[31-12-1965]"},
        WholeDateRow{"MonthFirstLeapDay", "", "dtpShort", feb09, "2/29/2024", "2/29/2024"},
        WholeDateRow{"MonthFirstThirtyFirstOfApril", "", "dtpShort", feb09, "4/31/1965",
                     "4/30/1965"},
        WholeDateRow{"YearFirstLeapDay", "", "dtpDayLast", feb09, "2024-02-29", "2024-02-29"},
        WholeDateRow{"YearFirstThirtyFirstOfApril", "", "dtpDayLast", feb09, "1965-04-31",
                     "1965-04-30"},
        WholeDateRow{"DayFirstLocaleThirtyFirst", "d/MM/yyyy", "dtpShort", feb09, "31031932",
                     "31/03/1932"}),
    qvtest::RowName{});

}  // namespace
