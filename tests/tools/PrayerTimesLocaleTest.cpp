#include <QAbstractTextDocumentLayout>
#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <map>

#include "PrayerDayCount.h"
#include "PrayerFixture.h"
#include "UserLocale.h"
#include "runtime/FloatText.h"

namespace {

using prayertest::PrayerWindowsTest;

// The settings window's default place, written in the numbers of the locale in force.
void writeThePlaceInTheLocalesNumbers() {
    fSettings->eLatitude->setText(rt::floatText(29.0825));
    fSettings->eLongitude->setText(rt::floatText(48.130278));
    fSettings->eTimeZone->setText(rt::floatText(3.0));
}

// The prayer window under the user's locale.
class PrayerTimesInALocale : public PrayerWindowsTest {
protected:
    explicit PrayerTimesInALocale(const char* locale) : userLocale(QString::fromLatin1(locale)) {}
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        createPrayerWindows();
        writeThePlaceInTheLocalesNumbers();
        w = fMPT;
        qvtest::showAndActivate(w);
    }
    void calculate() { qvtest::click(w->bCalcPTimes); }
    void enterDayCount(const QString& count) { prayertest::enterDayCount(w, count); }
    QStringList lines() const { return w->mPTimes->Lines(); }

    qvtest::UserLocale userLocale;
    TfMPT* w = nullptr;
};

struct ReportRow {
    const char* name;  // the user's locale
    QString day;       // 14 June 2020 in the short date
    QString nextDay;   // 15 June 2020
    QString midnight;  // 23:47:00 in the long time
};
QVTEST_PRINTS_NAME(ReportRow);

class PrayerReportInALocale : public PrayerTimesInALocale,
                              public testing::WithParamInterface<ReportRow> {
protected:
    PrayerReportInALocale() : PrayerTimesInALocale(GetParam().name) {}
};

// The report's dates have four-digit years and no direction marks, its Midnight is the clock
// time with seconds and the locale's AM/PM text.
TEST_P(PrayerReportInALocale, DatesAndMidnightAsTheDesktopWritesThem) {
    const ReportRow& row = GetParam();
    const QString place = QStringLiteral(" using timezone 3 and Latitude ") +
                          rt::floatText(29.0825) + QStringLiteral(" and Longitude ") +
                          rt::floatText(48.130278) +
                          QStringLiteral(" for the city of Al-Fahaheel in the country of Kuwait");
    w->deDate->setDate(rt::encodeDate(2020, 6, 14));
    calculate();
    ASSERT_EQ(lines().size(), 15);
    EXPECT_EQ(lines()[0], QStringLiteral("Prayer times for date ") + row.day + place);
    EXPECT_EQ(lines()[6], QStringLiteral("Fajr\t: \t\t03:13"));
    EXPECT_EQ(lines()[13], QStringLiteral("Midnight\t: \t\t") + row.midnight);

    enterDayCount(QStringLiteral("2"));
    calculate();
    ASSERT_EQ(lines().size(), 12);
    EXPECT_EQ(lines()[0], QStringLiteral("Prayer times for dates from ") + row.day +
                              QStringLiteral(" to ") + row.nextDay + place);
    EXPECT_EQ(lines()[8],
              row.day + QStringLiteral("\t03:13\t04:48\t11:48\t15:21\t18:48\t18:48\t20:19\t") +
                  row.midnight);
    EXPECT_TRUE(lines()[9].startsWith(row.nextDay + u'\t'));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("14-06-2020"));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PrayerReportInALocale,
    testing::Values(
        ReportRow{"C", "14/06/2020", "15/06/2020", "23:47:00"},
        ReportRow{"en_US", "6/14/2020", "6/15/2020", "11:47:00 PM"},
        ReportRow{"de_DE", "14.06.2020", "15.06.2020", "23:47:00"},
        ReportRow{"ko_KR", "2020.6.14", "2020.6.15", QStringLiteral("\uC624\uD6C4 11:47:00")},
        ReportRow{"zh_TW", "2020/6/14", "2020/6/15", QStringLiteral("\u4E0B\u5348 11:47:00")},
        ReportRow{"ar_SA", "14/6/2020", "15/6/2020", QStringLiteral("11:47:00 \u0645")},
        ReportRow{"es_ES", "14/6/2020", "15/6/2020", "23:47:00"},
        ReportRow{"ja_JP", "2020/06/14", "2020/06/15", "23:47:00"},
        ReportRow{"th_TH", "14/6/2020", "15/6/2020", "23:47:00"},
        ReportRow{"fi_FI", "14.6.2020", "15.6.2020", "23.47.00"}),
    qvtest::RowName());

// Where the text after each TAB of a line of the memo begins, in pixels from the line's start;
// the line laid out on one row.
QList<qreal> cellStarts(ui::TMemo* memo, int line) {
    QTextDocument* document = memo->document();
    const QTextBlock block = document->findBlockByNumber(line);
    document->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    EXPECT_EQ(layout->lineCount(), 1) << block.text().toStdString();
    QList<qreal> starts;
    const QString text = block.text();
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\t') starts << layout->lineAt(0).cursorToX(i + 1);
    }
    return starts;
}

// Where the text before TAB n (from 0) of a line of the memo ends.
qreal cellEnd(ui::TMemo* memo, int line, int n) {
    const QTextBlock block = memo->document()->findBlockByNumber(line);
    int at = -1;
    for (int i = 0; i <= n; ++i) at = int(block.text().indexOf(u'\t', at + 1));
    return block.layout()->lineAt(0).cursorToX(at);
}

struct ColumnsRow {
    const char* name;  // the user's locale
    int year, month, day;
    int days;
};
QVTEST_PRINTS_NAME(ColumnsRow);

class PrayerTableColumnsInALocale : public PrayerTimesInALocale,
                                    public testing::WithParamInterface<ColumnsRow> {
protected:
    PrayerTableColumnsInALocale() : PrayerTimesInALocale(GetParam().name) {}
    // Every row's values start where their headings do, and no value reaches the next column.
    void expectColumnsUnderTheirHeadings() {
        const QList<qreal> headings = cellStarts(w->mPTimes, 6);
        ASSERT_EQ(headings.size(), 9);
        // "Date " before two TABs, then Fajr, Sunrise, ... Midnight, eight characters of the
        // memo's font apart.
        EXPECT_LT(cellEnd(w->mPTimes, 6, 0), headings[0]);
        const qreal column =
            8 * QFontMetricsF(w->mPTimes->Font()->toQFont()).horizontalAdvance(u'x');
        for (int c = 2; c < 9; ++c)
            EXPECT_NEAR(headings[c] - headings[c - 1], column, 0.5) << "heading " << c;
        const int rows = int(lines().size()) - 10;
        ASSERT_GT(rows, 0);
        for (int line = 8; line < 8 + rows; ++line) {
            SCOPED_TRACE(lines()[line].toStdString());
            const QList<qreal> cells = cellStarts(w->mPTimes, line);
            ASSERT_EQ(cells.size(), 8);
            for (int c = 0; c < 8; ++c) {
                EXPECT_NEAR(cells[c], headings[c + 1], 0.5) << "column " << c + 1;
                EXPECT_LT(cellEnd(w->mPTimes, line, c), cells[c]);
            }
        }
    }
};

// Dates of every length the locale gives in one table ("12/31/2025" and "1/1/2026") stand in
// the first column; the texts are those of the table.
TEST_P(PrayerTableColumnsInALocale, ValuesStandUnderTheirHeadings) {
    const ColumnsRow& row = GetParam();
    w->deDate->setDate(rt::encodeDate(row.year, row.month, row.day));
    enterDayCount(QString::number(row.days));
    calculate();
    ASSERT_EQ(lines().size(), 8 + row.days + 2);
    EXPECT_EQ(
        lines()[6],
        QStringLiteral("Date \t\tFajr\tSunrise\tDhuhr\tAsr\tSunset\tMaghrib\tIsha\tMidnight"));
    expectColumnsUnderTheirHeadings();
    // A larger font widens the columns, which stay under their headings (in a window wide
    // enough for the lines).
    w->resize(1000, w->height());
    qvtest::processEvents();
    w->Font1->Click();
    w->Font1->Click();
    expectColumnsUnderTheirHeadings();
    w->Default1->Click();
    expectColumnsUnderTheirHeadings();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PrayerTableColumnsInALocale,
    testing::Values(ColumnsRow{"C", 2025, 12, 25, 12}, ColumnsRow{"en_US", 2025, 12, 17, 21},
                    ColumnsRow{"de_DE", 2025, 12, 25, 12}, ColumnsRow{"ja_JP", 2025, 12, 25, 12},
                    ColumnsRow{"ko_KR", 2025, 12, 25, 12}, ColumnsRow{"zh_TW", 2025, 12, 25, 12},
                    ColumnsRow{"ar_SA", 2025, 12, 25, 12}, ColumnsRow{"fi_FI", 2025, 12, 25, 12},
                    ColumnsRow{"hu_HU", 2025, 12, 25, 12}),
    qvtest::RowName());

class PrayerPickerInArabic : public PrayerTimesInALocale {
protected:
    PrayerPickerInArabic() : PrayerTimesInALocale("ar_SA") {}
};

// The digits typed into the picker's parts land in them, and the report reads the date.
TEST_F(PrayerPickerInArabic, TypedDigitsLandInTheirParts) {
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("14-06-2020"));
    qvtest::clickPickerCharacter(w->deDate, 0);
    QTest::keyClicks(w->deDate, QStringLiteral("15061955"));
    calculate();
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("15-06-1955"));
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_TRUE(lines()[0].startsWith(QStringLiteral("Prayer times for date 15/6/1955 using")))
        << lines()[0].toStdString();
}

// The program's own start-up path: the settings loaded from the system locale, which Qt reads
// from the environment, and the widgets in the system's locale. The suite runs it under
// C.UTF-8, and ctest again under the locales of tests/CMakeLists.txt.
class PrayerTimesFromTheSystemLocale : public PrayerWindowsTest {
protected:
    PrayerTimesFromTheSystemLocale() { rt::loadSystemLocale(); }
    const rt::ScopedLocale keep{rt::locale()};
};

TEST_F(PrayerTimesFromTheSystemLocale, PickerAndReportFollowTheEnvironment) {
    struct Expected {
        QString day;
        QString midnight;
        Qt::DayOfWeek firstDayOfWeek;
    };
    const std::map<QString, Expected> byLocale = {
        {QStringLiteral("C"), {"14/06/2020", "23:47:00", Qt::Monday}},
        {QStringLiteral("de_DE"), {"14.06.2020", "23:47:00", Qt::Monday}},
        {QStringLiteral("ar_SA"), {"14/6/2020", QStringLiteral("11:47:00 \u0645"), Qt::Sunday}},
    };
    const auto expected = byLocale.find(QLocale::system().name());
    if (expected == byLocale.end())
        GTEST_SKIP() << "no expectations for " << QLocale::system().name().toStdString();
    createPrayerWindows();
    writeThePlaceInTheLocalesNumbers();
    TfMPT* w = fMPT;
    qvtest::showAndActivate(w);
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("14-06-2020"));
    qvtest::clickPickerCharacter(w->deDate, 0);
    QTest::keyClicks(w->deDate, QStringLiteral("15061955"));
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("15-06-1955"));
    w->deDate->dropDown();
    EXPECT_EQ(w->deDate->calendarWidget()->firstDayOfWeek(), expected->second.firstDayOfWeek);
    w->deDate->closeUp();
    qvtest::showAndActivate(w);
    w->deDate->setDate(rt::encodeDate(2020, 6, 14));
    qvtest::click(w->bCalcPTimes);
    const QStringList lines = w->mPTimes->Lines();
    ASSERT_EQ(lines.size(), 15);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Prayer times for date ") +
                                    expected->second.day + QStringLiteral(" using")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[13], QStringLiteral("Midnight\t: \t\t") + expected->second.midnight);
}

}  // namespace
