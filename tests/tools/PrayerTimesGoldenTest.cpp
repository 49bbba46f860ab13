// The window's report, byte for byte, for places on both hemispheres and in the polar circles,
// time zones of both signs and fractional ones, dates across leap years and centuries, every
// calculation method, every Asr method and every high-latitude adjustment, one-day reports and
// tables from one day to a century. The texts are kept under data/prayer_tables/; the longest
// tables are kept as the SHA-256 of their text. Set QUILVANE_RECORD_PRAYER_TABLES=1 to write
// them anew from what the window shows.
#include <QCryptographicHash>
#include <QDate>

#include "PrayerFixture.h"
#include "runtime/Locale.h"

namespace {

using prayertest::PrayerWindowsTest;

struct Place {
    const char* name;
    const char* latitude;
    const char* longitude;
    const char* timeZone;
    const char* city;
    const char* country;
};

const Place Kuwait{"kuwait", "29.0825", "48.130278", "3.0", "Al-Fahaheel", "Kuwait"};
const Place Makkah{"makkah", "21.4225", "39.8262", "3", "Makkah", "Saudi Arabia"};
const Place Sydney{"sydney", "-33.8688", "151.2093", "10", "Sydney", "Australia"};
const Place NewYork{"newyork", "40.71427",      "-74.00597",
                    "-5",      "New York City", "United States of America"};
const Place Reykjavik{"reykjavik", "64.1466", "-21.9426", "0", "Reykjavik", "Iceland"};
const Place Tromso{"tromso", "69.6492", "18.9553", "1", "Tromso", "Norway"};
const Place Longyearbyen{"longyearbyen", "78.2232", "15.6267", "1", "Longyearbyen", "Norway"};
const Place Ushuaia{"ushuaia", "-54.8019", "-68.303", "-3", "Ushuaia", "Argentina"};
const Place McMurdo{"mcmurdo", "-77.846", "166.676", "12", "McMurdo", "Ross Dependency"};
const Place Quito{"quito", "-0.1807", "-78.4678", "-5", "Quito", "Ecuador"};
const Place Mumbai{"mumbai", "19.076", "72.8777", "5.5", "Mumbai", "India"};
const Place StJohns{"stjohns", "47.5615", "-52.7126", "-3.5", "St. John's", "Canada"};
const Place Kathmandu{"kathmandu", "27.7172", "85.324", "5.75", "Kathmandu", "Nepal"};
const Place Kiritimati{"kiritimati", "1.87", "-157.43", "14", "Kiritimati", "Kiribati"};
const Place Honolulu{"honolulu", "21.3069",  "-157.8583",
                     "-10",      "Honolulu", "United States of America"};

// Item indexes of the settings window's method boxes.
enum { Karachi, Isna, Mwl, UmmAlQura, Egypt, KuwaitMethod, Custom };
enum { Shafii, Hanafi };
enum { NoAdjustment, MiddleOfNight, SeventhOfNight, AngleOfNight };

struct TableCase {
    QString name;  // the file the text is kept in
    const Place* place;
    QDate start;
    QString days;  // empty: the one-day report
    int method = KuwaitMethod;
    int asr = Shafii;
    int highLatitude = NoAdjustment;
    bool usLocale = false;  // month first and a 12-hour clock instead of dd/MM/yyyy, hh:nn:ss
    bool hashOnly = false;
};

TableCase table(const Place& place, QDate start, int days, int method = KuwaitMethod,
                int asr = Shafii, int highLatitude = NoAdjustment) {
    TableCase c;
    c.place = &place;
    c.start = start;
    c.days = days < 0 ? QString() : QString::number(days);
    c.method = method;
    c.asr = asr;
    c.highLatitude = highLatitude;
    c.name = QStringLiteral("%1-%2-%3-m%4a%5h%6")
                 .arg(QLatin1String(place.name), start.toString(QStringLiteral("yyyyMMdd")),
                      days < 0 ? QStringLiteral("day") : QString::number(days))
                 .arg(method)
                 .arg(asr)
                 .arg(highLatitude);
    return c;
}

// Places and dates with the settings window's default methods: every place over a leap day,
// the long tables over whole years, both ends of the calendar's centuries.
std::vector<TableCase> placesAndDates() {
    std::vector<TableCase> cases;
    const Place* places[] = {&Kuwait, &Makkah,       &Sydney,    &NewYork,    &Reykjavik,
                             &Tromso, &Longyearbyen, &Ushuaia,   &McMurdo,    &Quito,
                             &Mumbai, &StJohns,      &Kathmandu, &Kiritimati, &Honolulu};
    const QDate leapDays[] = {QDate(1904, 2, 27), QDate(2000, 2, 26), QDate(2023, 2, 25),
                              QDate(2024, 2, 27), QDate(2100, 2, 26)};
    int k = 0;
    for (const Place* p : places) {
        cases.push_back(table(*p, leapDays[k % 5], 3 + k % 5));
        cases.push_back(table(*p, QDate(2020, 6, 14), -1));
        ++k;
    }
    cases.push_back(table(Kuwait, QDate(2020, 1, 1), 366));
    cases.push_back(table(Tromso, QDate(2024, 1, 1), 366, Mwl, Shafii, AngleOfNight));
    cases.push_back(table(Ushuaia, QDate(1900, 1, 1), 365, Isna, Hanafi, MiddleOfNight));
    cases.push_back(table(Kiritimati, QDate(1999, 12, 1), 100, Egypt));
    cases.push_back(table(McMurdo, QDate(2021, 10, 1), 200, Karachi, Hanafi, SeventhOfNight));
    cases.push_back(table(Sydney, QDate(1999, 12, 30), 7, UmmAlQura));
    cases.push_back(table(NewYork, QDate(1901, 3, 10), 1));
    cases.push_back(table(StJohns, QDate(2007, 11, 3), 2));
    cases.push_back(table(Longyearbyen, QDate(2019, 2, 10), 60, Custom, Shafii, AngleOfNight));
    cases.push_back(table(Reykjavik, QDate(9999, 12, 1), 40, Mwl, Hanafi, SeventhOfNight));
    cases.push_back(table(Kuwait, QDate(2020, 6, 14), 0));
    // A locale with the month first and a 12-hour clock.
    for (TableCase c :
         {table(Kuwait, QDate(2020, 6, 14), -1), table(NewYork, QDate(2016, 2, 27), 4, Isna),
          table(Tromso, QDate(2020, 6, 20), 3, Mwl, Shafii, MiddleOfNight)}) {
        c.usLocale = true;
        c.name += QStringLiteral("-us");
        cases.push_back(c);
    }
    return cases;
}

// Every calculation method with every Asr method and every adjustment, at a high latitude and
// at a low one; the start dates and the day counts go round the seasons.
std::vector<TableCase> methodsAndOptions() {
    std::vector<TableCase> cases;
    const Place* high[] = {&Tromso, &Reykjavik, &Longyearbyen, &Ushuaia, &McMurdo};
    const Place* low[] = {&Kuwait, &Sydney,  &NewYork,   &Quito,
                          &Mumbai, &StJohns, &Kathmandu, &Makkah};
    const QDate starts[] = {QDate(2020, 6, 10), QDate(2021, 12, 12), QDate(2022, 3, 15),
                            QDate(2023, 9, 18), QDate(2024, 5, 20),  QDate(1950, 1, 10),
                            QDate(1980, 7, 25)};
    int k = 0;
    for (int method = Karachi; method <= Custom; ++method) {
        for (int asr = Shafii; asr <= Hanafi; ++asr) {
            for (int adjust = NoAdjustment; adjust <= AngleOfNight; ++adjust) {
                cases.push_back(
                    table(*high[k % 5], starts[k % 7], 14 + k % 9, method, asr, adjust));
                cases.push_back(
                    table(*low[k % 8], starts[(k + 3) % 7], 5 + k % 4, method, asr, adjust));
                ++k;
            }
        }
    }
    return cases;
}

// Tables that cross 30 December 1899, the day the run time counts from, and dates before it
// back to the first day the picker offers.
std::vector<TableCase> aroundDayZero() {
    return {table(Kuwait, QDate(1899, 12, 20), 20),
            table(Sydney, QDate(1752, 9, 14), 10, Mwl),
            table(Tromso, QDate(1899, 6, 15), 200, Isna, Hanafi, SeventhOfNight),
            table(NewYork, QDate(1899, 12, 28), 2, Karachi),
            table(Ushuaia, QDate(1899, 12, 29), 3, Egypt, Shafii, MiddleOfNight),
            table(Kathmandu, QDate(1899, 12, 31), 1, UmmAlQura),
            table(StJohns, QDate(1899, 12, 30), -1),
            table(Kiritimati, QDate(1899, 12, 29), -1, Custom),
            table(Longyearbyen, QDate(1800, 1, 1), 60, Mwl, Shafii, AngleOfNight)};
}

// Ten years and a century, as the SHA-256 of the text.
std::vector<TableCase> longTables() {
    std::vector<TableCase> cases = {
        table(Kuwait, QDate(2020, 1, 1), 3660), table(Kuwait, QDate(2020, 1, 1), 36600),
        table(Tromso, QDate(1920, 1, 1), 36600, Mwl, Hanafi, SeventhOfNight)};
    for (TableCase& c : cases) c.hashOnly = true;
    return cases;
}

rt::LocaleSettings localeOf(const TableCase& c) {
    rt::LocaleSettings s;
    if (!c.usLocale) {
        s.shortDateFormat = QStringLiteral("dd/MM/yyyy");
        s.longTimeFormat = QStringLiteral("hh:nn:ss");
    }
    return s;
}

QString dataFolder() {
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/data/prayer_tables");
}

bool recording() {
    return qEnvironmentVariableIntValue("QUILVANE_RECORD_PRAYER_TABLES") == 1;
}

class PrayerTimesGoldenTest : public PrayerWindowsTest {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        createPrayerWindows();
        w = fMPT;
        s = fSettings;
        qvtest::showAndActivate(s);
        qvtest::showAndActivate(w);
    }

    // The method boxes as the user picks them. The calculation method is picked afresh for
    // every case (another item first when it is already selected), so that its change applies
    // the custom-method edits the same way whatever case ran before.
    void chooseMethods(const TableCase& c) {
        qvtest::showAndActivate(s);
        if (s->cbCalcMethod->ItemIndex() == c.method)
            qvtest::choose(s->cbCalcMethod, c.method == Karachi ? Isna : Karachi);
        qvtest::choose(s->cbCalcMethod, c.method);
        if (s->cbAsrJuristicMethod->ItemIndex() != c.asr)
            qvtest::choose(s->cbAsrJuristicMethod, c.asr);
        if (s->cbHighLatsMethod->ItemIndex() != c.highLatitude)
            qvtest::choose(s->cbHighLatsMethod, c.highLatitude);
        ASSERT_EQ(s->cbCalcMethod->ItemIndex(), c.method);
        ASSERT_EQ(s->cbAsrJuristicMethod->ItemIndex(), c.asr);
        ASSERT_EQ(s->cbHighLatsMethod->ItemIndex(), c.highLatitude);
    }

    void enterPlace(const Place& p) {
        qvtest::retype(s->eLatitude, QString::fromUtf8(p.latitude));
        qvtest::retype(s->eLongitude, QString::fromUtf8(p.longitude));
        qvtest::retype(s->eTimeZone, QString::fromUtf8(p.timeZone));
        qvtest::retype(s->cbCountry, QString::fromUtf8(p.country));
        qvtest::retype(s->cbCity, QString::fromUtf8(p.city));
    }

    // The memo's text as the window shows it, line by line.
    QString report(const TableCase& c) {
        chooseMethods(c);
        enterPlace(*c.place);
        qvtest::showAndActivate(w);
        qvtest::pickDate(w->deDate, c.start.year(), c.start.month(), c.start.day());
        qvtest::retype(w->eDayCount, c.days);
        rt::ScopedLocale locale(localeOf(c));
        dialogs.clear();
        qvtest::click(w->bCalcPTimes);
        qvtest::processEvents();
        const QString text = w->mPTimes->toPlainText();
        // The lines the program holds are the lines shown.
        EXPECT_EQ(w->mPTimes->Lines().join(u'\n'), text);
        EXPECT_TRUE(w->mPTimes->isVisible());
        return text.isEmpty() ? text : text + u'\n';
    }

    // Compares (or records) every case's report with the kept one.
    void checkAll(const std::vector<TableCase>& cases) {
        QDir().mkpath(dataFolder());
        for (const TableCase& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            const QByteArray text = report(c).toUtf8();
            const QByteArray kept =
                c.hashOnly
                    ? QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() + '\n'
                    : text;
            QFile file(QDir(dataFolder())
                           .filePath(c.name + (c.hashOnly ? QStringLiteral(".sha256")
                                                          : QStringLiteral(".txt"))));
            if (recording()) {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    << file.fileName().toStdString();
                file.write(kept);
                continue;
            }
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray expected = file.readAll();
            if (kept == expected) continue;
            // The first line that differs, readably.
            const QList<QByteArray> got = kept.split('\n');
            const QList<QByteArray> want = expected.split('\n');
            qsizetype i = 0;
            while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
            ADD_FAILURE() << "first difference in line " << i + 1
                          << ":\n  shown: " << got.value(i).toStdString()
                          << "\n  kept:  " << want.value(i).toStdString();
        }
    }

    TfMPT* w = nullptr;
    TfSettings* s = nullptr;
};

TEST_F(PrayerTimesGoldenTest, PlacesAndDates) {
    checkAll(placesAndDates());
}

TEST_F(PrayerTimesGoldenTest, EveryMethodAndOption) {
    checkAll(methodsAndOptions());
}

TEST_F(PrayerTimesGoldenTest, AroundDayZero) {
    checkAll(aroundDayZero());
}

TEST_F(PrayerTimesGoldenTest, TenYearsAndACentury) {
    checkAll(longTables());
}

}  // namespace
