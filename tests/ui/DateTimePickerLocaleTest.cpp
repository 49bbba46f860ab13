#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "UserLocale.h"
#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"

namespace {

struct LocaleRow {
    const char* name;        // the user's locale
    QString shortDate;       // 23 May 2024 in the locale's short date
    QString shortTyped;      // typed into the short date from its first part
    QString shortTypedText;  // what the short date shows then
    Qt::DayOfWeek firstDayOfWeek;
};
QVTEST_PRINTS_NAME(LocaleRow);

class DateTimePickerLocaleTest : public qvtest::WindowTest,
                                 public ::testing::WithParamInterface<LocaleRow> {
protected:
    qvtest::UserLocale userLocale{QString::fromLatin1(GetParam().name)};
};

// The pickers and their calendars write 0-9 and no direction marks in every locale, digits
// typed into a part land in that part, and the calendar's week begins on the locale's first
// day.
TEST_P(DateTimePickerLocaleTest, WriteLatinDigitsAndTakeTypedDigitsInTheirParts) {
    const LocaleRow& row = GetParam();
    PickerWindow w(pickersAt(QStringLiteral("2024-05-23T09:23:25.903")));
    qvtest::showAndActivate(&w);
    auto* shortDate = w.findChild<ui::TDateTimePicker*>(QStringLiteral("dtpShort"));
    ASSERT_NE(shortDate, nullptr);
    EXPECT_EQ(w.dtpDate->Text(), QStringLiteral("23-05-2024"));
    EXPECT_EQ(shortDate->Text(), row.shortDate);

    qvtest::clickPickerCharacter(w.dtpDate, 0);
    QTest::keyClicks(w.dtpDate, QStringLiteral("15061955"));
    qvtest::clickPickerCharacter(shortDate, 0);
    QTest::keyClicks(shortDate, row.shortTyped);
    qvtest::focus(w.eOther);
    EXPECT_EQ(w.dtpDate->Text(), QStringLiteral("15-06-1955"));
    EXPECT_EQ(rt::dateOf(w.dtpDate->DateTime()), rt::encodeDate(1955, 6, 15));
    EXPECT_EQ(shortDate->Text(), row.shortTypedText);
    EXPECT_EQ(rt::dateOf(shortDate->DateTime()), rt::encodeDate(1890, 3, 2));

    shortDate->dropDown();
    QCalendarWidget* calendar = shortDate->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->firstDayOfWeek(), row.firstDayOfWeek);
    auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), QStringLiteral("1890"));
    shortDate->closeUp();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateTimePickerLocaleTest,
    ::testing::Values(LocaleRow{"C", "23/05/2024", "02031890", "2/03/1890", Qt::Monday},
                      LocaleRow{"en_US", "5/23/2024", "03021890", "3/2/1890", Qt::Sunday},
                      LocaleRow{"de_DE", "23.05.2024", "02031890", "02.03.1890", Qt::Monday},
                      LocaleRow{"ar_SA", "23/5/2024", "02031890", "2/3/1890", Qt::Sunday},
                      LocaleRow{"ar_EG", "23/5/2024", "02031890", "2/3/1890", Qt::Saturday},
                      LocaleRow{"fa_IR", "2024/5/23", "18900302", "1890/3/2", Qt::Saturday},
                      LocaleRow{"bn_BD", "23/5/2024", "02031890", "2/3/1890", Qt::Sunday},
                      LocaleRow{"ko_KR", "2024.5.23", "18900302", "1890.3.2", Qt::Sunday},
                      // A word after the date, written without quote marks.
                      LocaleRow{"bg_BG", QStringLiteral("23.05.2024 \u0433."), "02031890",
                                QStringLiteral("2.03.1890 \u0433."), Qt::Monday},
                      LocaleRow{"sr_RS", "23.5.2024.", "02031890", "2.3.1890.", Qt::Monday}),
    qvtest::RowName{});

}  // namespace
