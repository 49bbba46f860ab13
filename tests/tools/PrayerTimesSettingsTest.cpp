/*
 * Drives the settings window through its fixture and checks what it shows and what it hands to the
 * prayer calculator. The areas are: the texts it starts with, the time zone worked out from a
 * longitude, the method boxes writing into the calculator, the city database connection, and the
 * Detect button while its request is pending. Every dialog goes to the fixture's recorder, so the
 * tests read messages, errors and login prompts from it instead of seeing windows. The current
 * folder and the written settings must be in place before the window is created, because the
 * window chooses its database file at that moment. The first Load Location then opens that file
 * read-only.
 */
#include <malloc.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "GeolocationService.h"
#include "PrayerFixture.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"

namespace {

using prayertest::PrayerWindowsTest;

// Every database failure these tests provoke is expected to show this one text: a lock, a file
// that is not SQLite, a missing table, a missing file or a cancelled login.
const QString DbError = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
// Only the start of the time zone message; the tests append the reason a case expects, such as a
// conversion or range error.
const QString TimeZoneError = QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");

// Each test sets the current folder (and, where needed, the settings) and only then calls one of
// the open helpers, since the window reads both when it is made.
class SettingsTest : public PrayerWindowsTest {
protected:
    // The window is created with the current folder as the test sets it.
    void open() {
        // The fixture creates both prayer windows; this fixture only works with the settings one.
        createPrayerWindows();
        w = fSettings;
        qvtest::showAndActivate(w);
    }
    // A fixture database as "world.db" in the current folder.
    void openWithDatabaseHere() {
        // The file is written before the folder change and before open, so the window finds it as
        // "world.db" in the current folder when it is made.
        writeCityDatabase(folder.filePath(QStringLiteral("world.db")));
        QDir::setCurrent(folder.path());
        open();
    }
    // No "world.db" in the current folder, none at the configured path either.
    void openWithoutDatabase() {
        // Settings point at a file that is never written, so neither place has a database and the
        // first load has to ask for a login.
        writeSettings(QString(), QString(), folder.filePath(QStringLiteral("missing.db")));
        QDir::setCurrent(folder.path());
        open();
    }
    static void writeCityDatabase(const QString& path) { prayertest::writeCityDatabase(path); }

    // Only the ShowMessage calls; login prompts and application errors are counted separately
    // through the recorder.
    QStringList messages() const { return dialogs.texts(ui::DialogCall::Kind::ShowMessage); }
    // Opens the window in a folder without a usable "world.db" and a configured database
    // elsewhere; the configured one must serve the city list.
    void expectConfiguredDatabaseServes() {
        // Called with and without a folder named "world.db" in the current folder; either way the
        // current folder holds no usable file.
        const QString configured = folder.filePath(QStringLiteral("configured.db"));
        prayertest::writeCityDatabase(configured);
        writeSettings(QString(), QString(), configured);
        QDir::setCurrent(folder.path());
        open();
        // loginPrompt() is true because the current folder had no database, yet the configured
        // file opens without the login dialog being called.
        EXPECT_TRUE(w->loginPrompt());
        EXPECT_EQ(w->databasePath(), configured);
        load(QStringLiteral("Kuwait"), QStringLiteral("Al-Fahaheel"));
        EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 0);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(w->sgCity->Cells(0, 1), QStringLiteral("Al-Fahaheel"));
    }
    // Row 0 is the title row, so a grid with three cities gives four entries; each entry holds the
    // three columns in order.
    QList<QStringList> gridRows() const {
        QList<QStringList> rows;
        for (int r = 0; r < w->sgCity->RowCount(); ++r)
            rows.append({w->sgCity->Cells(0, r), w->sgCity->Cells(1, r), w->sgCity->Cells(2, r)});
        return rows;
    }
    // The asserts after each retype catch a combo box whose completion turned the typed text into
    // another item, as happens with "Mid" in the method test below.
    void load(const QString& country, const QString& city) {
        qvtest::retype(w->cbCountry, country);
        ASSERT_EQ(w->cbCountry->Text(), country);
        qvtest::retype(w->cbCity, city);
        ASSERT_EQ(w->cbCity->Text(), city);
        qvtest::click(w->bLoadCity);
    }
    // Double-clicks the cell of a grid row.
    void doubleClickRow(int row) {
        // The single click puts the selection on the row first, as a user's first click would, and
        // then the double click takes it.
        const QRect cell = w->sgCity->visualItemRect(w->sgCity->item(row, 0));
        QTest::mouseClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
        // Lets the window's double-click handling run before the test reads the boxes.
        qvtest::processEvents();
    }

    TfSettings* w = nullptr;
};

TEST_F(SettingsTest, StartsWithTheDefinedTexts) {
    // Checks the window as created, before the user touches anything.
    open();
    EXPECT_EQ(w->Caption(), QStringLiteral("Settings"));
    EXPECT_EQ(w->ClientWidth(), 422);
    EXPECT_EQ(w->ClientHeight(), 391);
    EXPECT_EQ(w->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(w->BorderIcons(), QStringList({"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(w->Position(), ui::WindowPosition::poOwnerFormCenter);
    EXPECT_TRUE(w->ShowHint());
    EXPECT_FALSE(w->cbRoundTZ->TabStop());
    // The place boxes name what goes in them while they are empty.
    EXPECT_EQ(w->cbCountry->lineEdit()->placeholderText(), QStringLiteral("Country"));
    EXPECT_EQ(w->cbCity->lineEdit()->placeholderText(), QStringLiteral("City"));
    const struct {
        ui::TLabeledEdit* edit;
        const char* label;
        const char* text;
        const char* hint;
    } edits[] = {
        {w->eDM, "Dhuhr-Minutes:", "1.0",
         "Minutes after mid-way (Zwal) for calculating Dhuhr prayer time"},
        {w->eMM, "Maghrib-Minutes:", "1.0",
         "minutes after sunset for calculating Maghrib prayer time"},
        {w->eIM, "Isha-Minutes:", "1.0", "minutes after Maghrib for calculating Isha prayer time"},
        {w->eFA, "Fajr-Angle:", "18", "angle for calculating Fajr prayer time"},
        {w->eMA, "Maghrib-Angle:", "1.0", "angle for calculating Maghrib prayer time"},
        {w->eIA, "Isha-Angle:", "17.5", "angle for calculating Isha prayer time"},
        {w->eTimeZone, "Time-Zone:", "3.0", "Timezone"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.label);
        EXPECT_EQ(e.edit->EditLabel()->Caption(), QString::fromUtf8(e.label));
        EXPECT_TRUE(e.edit->EditLabel()->Font()->bold());
        EXPECT_EQ(e.edit->Text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.edit->Hint(), QString::fromUtf8(e.hint));
    }
    EXPECT_TRUE(w->cbRoundTZ->Checked());
    EXPECT_EQ(w->cbRoundTZ->Caption(), QStringLiteral("Round Time Zone"));
    EXPECT_EQ(w->cbCalcMethod->Items(),
              QStringList({"University of Islamic Sciences, Karachi",
                           "Islamic Society of North America (ISNA)", "Muslim World League (MWL)",
                           "Umm al-Qura, Makkah", "Egyptian General Authority of Survey", "Kuwait",
                           "Custom Setting"}));
    EXPECT_EQ(TfSettings::selectedItem(w->cbCalcMethod), QStringLiteral("Kuwait"));
    EXPECT_EQ(w->cbAsrJuristicMethod->Items(), QStringList({"Shafii (standard)", "Hanafi"}));
    EXPECT_EQ(TfSettings::selectedItem(w->cbAsrJuristicMethod),
              QStringLiteral("Shafii (standard)"));
    EXPECT_EQ(w->cbHighLatsMethod->Items(),
              QStringList(
                  {"No adjustment", "Middle Of Night", "Seventh Of Night", "Angle/60th Of Night"}));
    EXPECT_EQ(TfSettings::selectedItem(w->cbHighLatsMethod), QStringLiteral("No adjustment"));
    EXPECT_EQ(w->cbCalcMethod->Hint(), QStringLiteral("select prayer time calculation method"));
    EXPECT_EQ(w->cbAsrJuristicMethod->Hint(),
              QStringLiteral("select Juristic method for calculating Asr prayer time"));
    EXPECT_EQ(w->cbHighLatsMethod->Hint(),
              QStringLiteral("select adjusting method for higher latitude"));
    EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(w->eLatitude->Hint(), QStringLiteral("Latitude of desired location"));
    EXPECT_EQ(w->eLongitude->Text(), QStringLiteral("48.130278"));
    EXPECT_EQ(w->eLongitude->Hint(), QStringLiteral("Longitude of desired location"));
    EXPECT_EQ(w->sbManCalc->Hint(),
              QStringLiteral("Calculate Time Zone using manually entered Longitude."));
    EXPECT_EQ(w->sbManCalc->Width(), 21);
    EXPECT_EQ(w->sbManCalc->Height(), 21);

    // The country list comes with the window, independently of any database; 230 items in plain
    // code-unit order.
    const QStringList countries = w->cbCountry->Items();
    EXPECT_EQ(countries.size(), 230);
    QStringList sorted = countries;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(countries, sorted);
    // In that order "NULL" falls between "Myanmar" and "Namibia": 'M' < 'N', and within "N" the
    // capital 'U' (0x55) sorts before the lower-case 'a' (0x61).
    EXPECT_EQ(countries.indexOf(QStringLiteral("NULL")),
              countries.indexOf(QStringLiteral("Myanmar")) + 1);
    EXPECT_EQ(countries.indexOf(QStringLiteral("Namibia")),
              countries.indexOf(QStringLiteral("NULL")) + 1);
    EXPECT_TRUE(countries.contains(QStringLiteral("Cote D'Ivoire (Ivory Coast)")));
    // The country text is set directly rather than picked from the list, so no item is selected
    // although the box reads "Kuwait".
    EXPECT_EQ(w->cbCountry->ItemIndex(), -1);
    EXPECT_EQ(w->cbCountry->Text(), QStringLiteral("Kuwait"));
    EXPECT_EQ(w->cbCountry->lineEdit()->placeholderText(), QStringLiteral("Country"));
    EXPECT_EQ(w->cbCity->itemsCount(), 0);
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(w->cbCity->lineEdit()->placeholderText(), QStringLiteral("City"));

    EXPECT_EQ(w->bDetect->Caption(), QStringLiteral("Detect"));
    EXPECT_EQ(w->bDetect->Hint(),
              QStringLiteral("Detect location from IP, Requires internet connection."));
    EXPECT_EQ(w->bLoadCity->Caption(), QStringLiteral("Load Location"));
    EXPECT_EQ(w->bLoadCity->Hint(), QStringLiteral("Load coordinates of selected city"));
    EXPECT_EQ(w->sbLC->Caption(), QStringLiteral("LC"));
    EXPECT_EQ(w->sbLC->Hint(), QStringLiteral("Show location card"));
    EXPECT_FALSE(w->sbLC->Visible());
    EXPECT_EQ(w->tsPrayerSettings->Caption(), QStringLiteral("Prayer Settings"));
    EXPECT_EQ(w->sgCity->ColCount(), 3);
    EXPECT_EQ(w->sgCity->FixedCols(), 0);
    EXPECT_EQ(w->sgCity->FixedRows(), 1);
    EXPECT_EQ(w->sgCity->Height(), 155);
    EXPECT_EQ(w->sgCity->ColWidths(0), 140);
    EXPECT_EQ(w->sgCity->ColWidths(1), 100);
    EXPECT_EQ(w->sgCity->ColWidths(2), 100);
    EXPECT_TRUE(w->sgCity->Options().contains(QStringLiteral("goRowSelect")));
}

// ---------------------------------------------------------------- time zone

struct ZoneCase {
    // The case name, also printed as the test's parameter name.
    const char* name;
    const char* longitude;
    // The time zone box's text with Round Time Zone checked, and without it on the next line.
    const char* rounded;
    const char* unrounded;
    const char* message;  // the end of the message, or nullptr for none
};

QVTEST_PRINTS_NAME(ZoneCase);

// The expected values follow hours = longitude / 15, truncated toward zero, plus whole minutes
// over 60 when not rounded. For example, 48.130278 / 15 = 3.2087 hours: 3 hours and 12.5 minutes
// become 3 + 12/60 = "3.2", or "3" when rounded. 29.9999 / 15 = 1.99999 keeps 59 whole minutes,
// giving 1.98333. 32212254705 / 15 = 2147483647 is the largest int, and 32212254720 / 15 =
// 2147483648 is one past it.
const ZoneCase zoneCases[] = {
    {"Al-Fahaheel", "48.130278", "3", "3.2", nullptr},
    {"seven and a half", "7.5", "0", "0.5", nullptr},
    {"half past three", "52.5", "3", "3.5", nullptr},
    {"two minutes", "75.5", "5", "5.03333333333333", nullptr},
    {"one minute short of the hour", "29.9999", "1", "1.98333333333333", nullptr},
    {"date line", "180", "12", "12", nullptr},
    {"no range check", "200", "13", "13.3333333333333", nullptr},
    {"western longitude", "-75", "-5", "-5", nullptr},
    {"western with minutes", "-7.5", "0", "-0.5", nullptr},
    {"zero", "0", "0", "0", nullptr},
    {"plus sign", "+75", "0", "0", nullptr},
    {"leading blank", " 75", "0", "0", nullptr},
    {"leading point", ".5", "0", "0", nullptr},
    {"letters", "east", "0", "0", nullptr},
    {"minus alone", "-", "0", "0", nullptr},
    {"other separator", "48,13", "0", "0", "'48,13' is not a valid floating point value"},
    {"trailing letters", "48x", "0", "0", "'48x' is not a valid floating point value"},
    // The hours are truncated to an integer; beyond its range the truncation is invalid.
    {"largest whole hours", "32212254705", "2147483647", "2147483647", nullptr},
    {"smallest whole hours", "-32212254720", "-2147483648", "-2147483648", nullptr},
    {"one hour beyond", "32212254720", "0", "0", "Invalid floating point operation"},
    {"huge", "1e20", "0", "0", "Invalid floating point operation"},
    {"huge western", "-1e20", "0", "0", "Invalid floating point operation"},
    {"near the double limit", "1e300", "0", "0", "Invalid floating point operation"},
    {"beyond the double range", "1e400", "0", "0", "Invalid floating point operation"},
};

// One test per row of zoneCases, named by the row's name.
class TimeZoneCases : public SettingsTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(TimeZoneCases, ManualTimeZone) {
    const ZoneCase& c = GetParam();
    open();
    // Each longitude is run with the box checked and with it unchecked.
    for (const bool rounded : {true, false}) {
        SCOPED_TRACE(rounded ? "rounded" : "not rounded");
        dialogs.clear();
        // A click toggles the box, so it is clicked only when the box is not already in the state
        // this round needs.
        if (w->cbRoundTZ->Checked() != rounded) qvtest::click(w->cbRoundTZ);
        ASSERT_EQ(w->cbRoundTZ->Checked(), rounded);
        // A marker text, so that the expected value must come from this press even when that value
        // is "0".
        w->eTimeZone->setText(QStringLiteral("before"));
        qvtest::retype(w->eLongitude, QString::fromUtf8(c.longitude));
        qvtest::click(w->sbManCalc);
        EXPECT_EQ(w->eTimeZone->Text(), QString::fromUtf8(rounded ? c.rounded : c.unrounded));
        // A case with a message expects exactly one dialog, the shared prefix plus its reason; a
        // case without one expects no dialog at all.
        if (c.message) {
            EXPECT_EQ(messages(), QStringList{TimeZoneError + QString::fromUtf8(c.message)});
        } else {
            EXPECT_TRUE(dialogs.calls.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Longitudes, TimeZoneCases, ::testing::ValuesIn(zoneCases),
                         qvtest::RowName{});

// Through the button an empty longitude leaves the zone and shows nothing. The direct call in the
// next test does give "0" and a range message, so the button must skip empty text before it
// converts.
TEST_F(SettingsTest, ManualTimeZoneWithAnEmptyLongitudeChangesNothing) {
    open();
    qvtest::retype(w->eLongitude, QString());
    qvtest::click(w->sbManCalc);
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3.0"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(SettingsTest, EmptyLongitudeIsARangeError) {
    open();
    // Calls the conversion itself, bypassing the button.
    EXPECT_EQ(w->TimeZoneFromLongitude(QString()), QStringLiteral("0"));
    EXPECT_EQ(messages(), QStringList{TimeZoneError + QStringLiteral("Range check error")});
}

TEST_F(SettingsTest, UnroundedZoneIsReadBackByThePrayerTimes) {
    // The locale is set before open, so the window is made and reads its numbers with a comma as
    // the decimal separator.
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    rt::ScopedLocale locale(comma);
    open();
    qvtest::click(w->cbRoundTZ);
    // The longitude is typed in the locale's form; the result is written back with the comma
    // ("3,2"), and parsing it gives the same number as parsing "3,2".
    qvtest::retype(w->eLongitude, QStringLiteral("48,130278"));
    qvtest::click(w->sbManCalc);
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3,2"));
    EXPECT_EQ(rt::parseFloat(w->eTimeZone->Text()), rt::parseFloat(QStringLiteral("3,2")));
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---------------------------------------------------------------- method boxes

TEST_F(SettingsTest, CalculationMethodChangeAppliesTheCustomValues) {
    open();
    // Umm al-Qura gives Isha as a fixed 90 minutes in the edit. The change also writes the custom
    // edits' values into the calculator's custom row.
    chooseItem(w->cbCalcMethod, QStringLiteral("Umm al-Qura, Makkah"));
    EXPECT_EQ(w->eIM->Text(), QStringLiteral("90.0"));
    // Index 6 is the "Custom Setting" row, the same index as its item in the box.
    const CalculationMethodParams& row = PrayerTimeCalculator.methodTable[6];
    EXPECT_EQ(PrayerTimeCalculator.dhuhrOffsetMinutes, 1);
    // 18, 1 and 17.5 are the default texts of the Fajr, Maghrib and Isha angle edits; both are
    // read as angles, not minutes.
    EXPECT_EQ(row.fajrAngle, 18);
    EXPECT_FALSE(row.maghribIsMinutes);
    EXPECT_EQ(row.maghribValue, 1);
    EXPECT_FALSE(row.ishaIsMinutes);
    EXPECT_EQ(row.ishaValue, 17.5);

    chooseItem(w->cbCalcMethod, QStringLiteral("Kuwait"));
    EXPECT_EQ(w->eIM->Text(), QStringLiteral("1.0"));
}

// Editing a custom field alone changes nothing in the calculator; only a later change of the
// calculation method copies the edits. This is why the golden test picks another method before the
// one it wants.
TEST_F(SettingsTest, CustomEditsReachTheCalculatorOnlyWithTheNextMethodChange) {
    open();
    chooseItem(w->cbCalcMethod, QStringLiteral("Custom Setting"));
    qvtest::retype(w->eFA, QStringLiteral("20"));
    EXPECT_EQ(PrayerTimeCalculator.methodTable[6].fajrAngle, 18);
    chooseItem(w->cbCalcMethod, QStringLiteral("Kuwait"));
    chooseItem(w->cbCalcMethod, QStringLiteral("Custom Setting"));
    EXPECT_EQ(PrayerTimeCalculator.methodTable[6].fajrAngle, 20);
}

// A Maghrib angle that is not a number leaves the custom row at the values checked below, and no
// dialog appears.
TEST_F(SettingsTest, BadCustomTextStopsSilently) {
    open();
    qvtest::retype(w->eMA, QStringLiteral("one"));
    chooseItem(w->cbCalcMethod, QStringLiteral("Custom Setting"));
    const CalculationMethodParams& row = PrayerTimeCalculator.methodTable[6];
    EXPECT_EQ(row.fajrAngle, 18);
    EXPECT_TRUE(row.maghribIsMinutes);
    EXPECT_EQ(row.maghribValue, 1);
    EXPECT_TRUE(row.ishaIsMinutes);
    EXPECT_EQ(row.ishaValue, 1);
    EXPECT_TRUE(dialogs.calls.empty());
}

// The box's item index becomes the calculator's value: Hanafi is 1, Seventh Of Night is 2.
TEST_F(SettingsTest, AsrAndHighLatitudeBoxesConfigureTheCalculator) {
    open();
    chooseItem(w->cbAsrJuristicMethod, QStringLiteral("Hanafi"));
    EXPECT_EQ(PrayerTimeCalculator.asrMethod, 1);
    chooseItem(w->cbHighLatsMethod, QStringLiteral("Seventh Of Night"));
    EXPECT_EQ(PrayerTimeCalculator.highLatitudeMethod, 2);
    chooseItem(w->cbAsrJuristicMethod, QStringLiteral("Shafii (standard)"));
    EXPECT_EQ(PrayerTimeCalculator.asrMethod, 0);
    // Typing counts as a change: the completion selects the item.
    qvtest::retype(w->cbHighLatsMethod, QStringLiteral("Mid"));
    EXPECT_EQ(w->cbHighLatsMethod->Text(), QStringLiteral("Middle Of Night"));
    EXPECT_EQ(PrayerTimeCalculator.highLatitudeMethod, 1);
}

// ---------------------------------------------------------------- city database

TEST_F(SettingsTest, DatabaseInTheCurrentFolderNeedsNoLogin) {
    // The window's path and the fixture's may name the same file differently; canonical paths
    // resolve symbolic links in the temporary folder before comparing.
    openWithDatabaseHere();
    EXPECT_FALSE(w->loginPrompt());
    EXPECT_EQ(QFileInfo(w->databasePath()).canonicalFilePath(),
              QFileInfo(folder.filePath(QStringLiteral("world.db"))).canonicalFilePath());
}

// An empty city loads the whole country. A city that matches nothing, a country text holding
// quotes or a city of blanks each leave the title row and one empty row. Apostrophes in names
// still match.
TEST_F(SettingsTest, LoadsTheRowsOfACountryOrOfOneCity) {
    const struct {
        const char* name;
        const char* country;
        const char* city;
        QList<QStringList> rows;
    } cases[] = {
        {"whole country",
         "Kuwait",
         "",
         {{"City", "Latitude", "Longitude"},
          {"Kuwait City", "29.36972", "47.97833"},
          {"Al-Fahaheel", "29.0825", "48.130278"},
          {"Al Jahra", "29.3375", "47.65806"}}},
        {"one city",
         "Kuwait",
         "Al-Fahaheel",
         {{"City", "Latitude", "Longitude"}, {"Al-Fahaheel", "29.0825", "48.130278"}}},
        {"apostrophe in the country",
         "Cote D'Ivoire (Ivory Coast)",
         "",
         {{"City", "Latitude", "Longitude"},
          {"Abidjan", "5.35444", "-4.00167"},
          {"Yamoussoukro", "6.82055", "-5.27674"}}},
        {"apostrophe in the city",
         "United States of America",
         "O'Fallon",
         {{"City", "Latitude", "Longitude"}, {"O'Fallon", "38.81061", "-90.69985"}}},
        {"no such city", "Kuwait", "Atlantis", {{"City", "Latitude", "Longitude"}, {"", "", ""}}},
        {"text that would change the statement",
         "Kuwait' OR '1'='1",
         "",
         {{"City", "Latitude", "Longitude"}, {"", "", ""}}},
        {"blanks count as a city",
         "Kuwait",
         " ",
         {{"City", "Latitude", "Longitude"}, {"", "", ""}}},
    };
    // One window for all cases; each load replaces the grid's rows with those of the case.
    openWithDatabaseHere();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(QString::fromUtf8(c.country), QString::fromUtf8(c.city));
        EXPECT_EQ(gridRows(), c.rows);
        EXPECT_EQ(w->sgCity->FixedRows(), 1);
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

TEST_F(SettingsTest, CountryChosenFromTheList) {
    openWithDatabaseHere();
    // Picked from the list rather than typed; the load must read the same text either way.
    chooseItem(w->cbCountry, QStringLiteral("Cote D'Ivoire (Ivory Coast)"));
    qvtest::retype(w->cbCity, QString());
    qvtest::click(w->bLoadCity);
    ASSERT_EQ(w->sgCity->RowCount(), 3);
    EXPECT_EQ(w->sgCity->Cells(0, 1), QStringLiteral("Abidjan"));
}

TEST_F(SettingsTest, NoCountrySelected) {
    openWithDatabaseHere();
    // The LC button is shown first so the test can see that the empty country hides it again.
    w->sbLC->show();
    load(QString(), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(messages(), QStringList{"No country selected!"});
    EXPECT_FALSE(w->sbLC->Visible());
    EXPECT_EQ(w->sgCity->Cells(0, 1), QString());
}

TEST_F(SettingsTest, DoubleClickTakesTheRow) {
    openWithDatabaseHere();
    // An empty city gives all three Kuwait rows: Kuwait City in row 1, Al-Fahaheel in row 2.
    load(QStringLiteral("Kuwait"), QString());
    for (const bool rounded : {true, false}) {
        SCOPED_TRACE(rounded ? "rounded" : "not rounded");
        if (w->cbRoundTZ->Checked() != rounded) qvtest::click(w->cbRoundTZ);
        // The double click fills city, latitude and longitude from the row and works out the time
        // zone as the button does: "3" or "3.2", as in the first zone case.
        doubleClickRow(2);
        EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Al-Fahaheel"));
        EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
        EXPECT_EQ(w->eLongitude->Text(), QStringLiteral("48.130278"));
        EXPECT_EQ(w->eTimeZone->Text(), QString::fromUtf8(rounded ? "3" : "3.2"));
        EXPECT_EQ(w->cbCountry->Text(), QStringLiteral("Kuwait"));
    }
    doubleClickRow(1);
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Kuwait City"));
    EXPECT_EQ(w->eLongitude->Text(), QStringLiteral("47.97833"));
}

TEST_F(SettingsTest, DoubleClickOnAnEmptyRowDoesNothing) {
    openWithDatabaseHere();
    load(QStringLiteral("Kuwait"), QStringLiteral("Atlantis"));
    // After the load with no match, row 1 is empty; its double click must leave every box as it
    // was.
    w->cbCity->setText(QStringLiteral("kept"));
    doubleClickRow(1);
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("kept"));
    EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3.0"));
}

// A long list, a short one, the long one again and none: the grid grows, shrinks and grows
// back, its title row fixed, every city row down to the last selectable and the first chosen.
TEST_F(SettingsTest, LongAndShortCityListsFillTheWholeGrid) {
    // 4000 extra rows under one country give a grid far taller than the window, so the last rows
    // need scrolling.
    constexpr int Towns = 4000;
    QList<prayertest::CityRow> cities = prayertest::fixtureCities();
    for (int i = 0; i < Towns; ++i)
        cities.append(
            {QStringLiteral("Bigland"), QStringLiteral("Town %1").arg(i), 10.5, i + 0.25});
    prayertest::writeCityDatabase(folder.filePath(QStringLiteral("world.db")), cities);
    QDir::setCurrent(folder.path());
    open();
    const QStringList titles{"City", "Latitude", "Longitude"};
    const QStringList firstTown{"Town 0", "10.5", "0.25"};
    const QStringList lastTown{"Town 3999", "10.5", "3999.25"};
    // Grows, shrinks to three rows, grows again and ends with only the empty row, so no row keeps
    // the look of an earlier load.
    const struct {
        const char* country;
        int rows;
        QStringList first, last;
    } loads[] = {
        {"Bigland", Towns, firstTown, lastTown},
        {"Kuwait", 3, {"Kuwait City", "29.36972", "47.97833"}, {"Al Jahra", "29.3375", "47.65806"}},
        {"Bigland", Towns, firstTown, lastTown},
        {"Atlantis", 1, {"", "", ""}, {"", "", ""}},
    };
    ui::TStringGrid* grid = w->sgCity;
    const QColor fixed = ui::toQColor(grid->FixedColor());
    for (const auto& l : loads) {
        SCOPED_TRACE(l.country);
        load(QString::fromUtf8(l.country), QString());
        // One title row plus the rows of the load; "Atlantis" counts one empty row.
        ASSERT_EQ(grid->RowCount(), l.rows + 1);
        const QList<QStringList> rows = gridRows();
        EXPECT_EQ(rows[0], titles);
        EXPECT_EQ(rows[1], l.first);
        EXPECT_EQ(rows.last(), l.last);
        EXPECT_EQ(grid->FixedRows(), 1);
        // The first city row is selected across all three columns after each load.
        EXPECT_EQ(grid->Selection(), (ui::GridRect{0, 1, 2, 1}));
        for (int c = 0; c < 3; ++c) {
            // The title row is not selectable and painted in the fixed colour. The last row is
            // selectable with no brush, including after a shrink and regrow has reused rows.
            EXPECT_FALSE(grid->item(0, c)->flags() & Qt::ItemIsSelectable);
            EXPECT_EQ(grid->item(0, c)->background().color(), fixed);
            EXPECT_TRUE(grid->item(l.rows, c)->flags() & Qt::ItemIsSelectable);
            EXPECT_EQ(grid->item(l.rows, c)->background().style(), Qt::NoBrush);
        }
        // The user picks the last city.
        w->cbCity->setText(QStringLiteral("before"));
        // The row is scrolled into view first so that its visual rectangle lies inside the
        // viewport where the mouse clicks land.
        grid->scrollToItem(grid->item(l.rows, 0));
        doubleClickRow(l.rows);
        EXPECT_EQ(grid->Selection(), (ui::GridRect{0, l.rows, 2, l.rows}));
        // The empty row of "Atlantis" gives no city, so the text set before the double click
        // stays.
        EXPECT_EQ(w->cbCity->Text(), l.last[0].isEmpty() ? QStringLiteral("before") : l.last[0]);
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

TEST_F(SettingsTest, TheConnectionIsReadOnly) {
    const QString path = folder.filePath(QStringLiteral("world.db"));
    openWithDatabaseHere();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The file's hash before and after the load shows that neither the load nor the failed DELETE
    // changed a byte.
    const QByteArray hash = QCryptographicHash::hash(before.readAll(), QCryptographicHash::Sha256);
    before.close();
    load(QStringLiteral("Kuwait"), QString());
    // The window's own connection, fetched without opening it again.
    QSqlDatabase db = QSqlDatabase::database(w->connectionName(), false);
    ASSERT_TRUE(db.isOpen());
    QSqlQuery write(db);
    EXPECT_FALSE(write.exec(QStringLiteral("DELETE FROM World")));
    // The failure must come from the read-only connection itself, not from some other error.
    EXPECT_TRUE(write.lastError().text().contains(QStringLiteral("readonly"), Qt::CaseInsensitive))
        << write.lastError().text().toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(after.readAll(), QCryptographicHash::Sha256), hash);
}

// The memory that the open connection holds does not grow with the file: a city database of
// about 8 MB, loaded once (which reads all of it), leaves the program holding a page cache of a
// few MB, not the file.
TEST_F(SettingsTest, TheConnectionHoldsABoundedCache) {
    const QString path = folder.filePath(QStringLiteral("world.db"));
    writeCityDatabase(path);
    {
        const QString name = QStringLiteral("filler");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery fill(db);
        // A recursive query inserts 200,000 rows under other country names, so the file grows past
        // 7 MB while Kuwait still gives three rows.
        ASSERT_TRUE(fill.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO World SELECT 'Country ' || (i % 229), 'Place ' || i, i % 90, i % 180, "
            "1000 FROM n")))
            << fill.lastError().text().toStdString();
        fill.finish();
        db.close();
        // The handle is released before removeDatabase, which Qt requires so that the connection
        // is no longer in use when removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    const qint64 fileSize = QFileInfo(path).size();
    ASSERT_GT(fileSize, 7'000'000);
    QDir::setCurrent(folder.path());
    open();
    // glibc's count of bytes currently allocated on the heap, read before and after the one load.
    const qint64 heapBefore = static_cast<qint64>(mallinfo2().uordblks);
    load(QStringLiteral("Kuwait"), QString());
    const qint64 held = static_cast<qint64>(mallinfo2().uordblks) - heapBefore;
    EXPECT_TRUE(messages().isEmpty()) << qvtest::joined(messages());
    EXPECT_EQ(w->sgCity->RowCount(), 4);
    // The growth must stay under 4 MB, about half the file.
    EXPECT_LT(held, 4'000'000) << "file " << fileSize;

    // The cache's bound itself: a negative size is in KiB, a positive one in pages.
    QSqlQuery pragma(QSqlDatabase::database(w->connectionName(), false));
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA page_size")) && pragma.next());
    const qint64 pageSize = pragma.value(0).toLongLong();
    ASSERT_TRUE(pragma.exec(QStringLiteral("PRAGMA cache_size")) && pragma.next());
    const qint64 cacheSize = pragma.value(0).toLongLong();
    // For example cache_size -2000 means 2000 × 1024 = 2,048,000 bytes; 1000 pages of 4096 bytes
    // are 4,096,000. Both are within the 4 MiB (4,194,304 bytes) bound.
    const qint64 cacheBytes = cacheSize < 0 ? -cacheSize * 1024 : cacheSize * pageSize;
    EXPECT_GT(cacheBytes, 0);
    EXPECT_LE(cacheBytes, 4 * 1024 * 1024);
}

// Another program holds the city database locked: Load Location waits only briefly for the
// lock (the connection's busy time-out, per statement that meets the lock: the cache pragma and
// the query on a Load that opens the connection), then shows the database message; once the
// lock is gone the next Load loads the cities.
TEST_F(SettingsTest, LockedDatabaseShowsItsMessageSoon) {
    const QString path = folder.filePath(QStringLiteral("world.db"));
    openWithDatabaseHere();
    const QString lockName = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // An exclusive transaction on a second connection keeps the window's connection from
        // reading until it ends.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")))
            << lock.lastError().text().toStdString();
        // The first round opens the connection, the second reuses it. Both must give the message
        // after the busy wait and clear the marked cell, leaving the title and one empty row.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "first load" : "next load");
            dialogs.clear();
            w->sgCity->setCells(0, 1, QStringLiteral("before"));
            load(QStringLiteral("Kuwait"), QString());
            EXPECT_EQ(messages(), QStringList{DbError});
            EXPECT_EQ(w->sgCity->RowCount(), 2);
            EXPECT_EQ(w->sgCity->Cells(0, 1), QString());
            EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("City"));
        }
        // Rolling back ends the lock; the connection is closed before its name is removed after
        // the block.
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(lockName);

    dialogs.clear();
    load(QStringLiteral("Kuwait"), QString());
    EXPECT_TRUE(messages().isEmpty()) << qvtest::joined(messages());
    EXPECT_EQ(gridRows(), QList<QStringList>({{"City", "Latitude", "Longitude"},
                                              {"Kuwait City", "29.36972", "47.97833"},
                                              {"Al-Fahaheel", "29.0825", "48.130278"},
                                              {"Al Jahra", "29.3375", "47.65806"}}));

    // Each statement waits at most half a second for a lock, so that a Load, which meets the
    // lock at most twice, waits about a second in all.
    QSqlQuery timeout(QSqlDatabase::database(w->connectionName(), false));
    // The value is in milliseconds; 500 at most keeps a Load that meets the lock twice near one
    // second.
    ASSERT_TRUE(timeout.exec(QStringLiteral("PRAGMA busy_timeout")));
    ASSERT_TRUE(timeout.next());
    EXPECT_GT(timeout.value(0).toInt(), 0);
    EXPECT_LE(timeout.value(0).toInt(), 500);
    timeout.finish();
}

TEST_F(SettingsTest, DatabaseErrorsShowTheirMessage) {
    const struct {
        const char* name;
        const char* content;  // nullptr: an SQLite file without the table
    } cases[] = {
        {"not a database",
         "this is not a database, just text that is long enough to fill a page header"},
        {"no table World", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so each window finds only that case's file.
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("world.db"));
        if (c.content) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        } else {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            // A valid SQLite file whose only table is another one, so the open succeeds and the
            // query fails.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Other (x)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("empty"));
        }
        QDir::setCurrent(here.path());
        // A second settings window made in the case's folder; it is clicked without being shown.
        TfSettings* settings = create(fSettings);
        settings->cbCountry->setText(QStringLiteral("Kuwait"));
        settings->cbCity->setText(QString());
        settings->bLoadCity->Click();
        EXPECT_EQ(messages(), QStringList{DbError});
        EXPECT_EQ(settings->sgCity->Cells(0, 1), QString());
        EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 0);
        dialogs.clear();
        // The saved folder is made current again before the temporary folder is removed at the end
        // of the iteration.
        QDir::setCurrent(savedFolder);
    }
}

// The window makes no connection to the city database: the first Load Location does, read-only
// and with a short wait for a lock, to the file chosen when the window was made.
TEST_F(SettingsTest, FirstLoadMakesTheDatabaseConnection) {
    const struct {
        const char* name;
        // Whether the file exists when the window is made decides which path it uses.
        bool hereAtStart;  // "world.db" in the current folder when the window is made
        bool hereAtLoad;   // and when Load Location runs
        int logins;
        bool loaded;
    } cases[] = {
        {"database here", true, true, 0, true},
        {"gone before the load", true, false, 0, false},
        {"come after the window", false, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        QTemporaryDir here;
        const QString local = here.filePath(QStringLiteral("world.db"));
        if (c.hereAtStart) writeCityDatabase(local);
        // The configured path never exists, so a window made without a local file has only that
        // missing path.
        writeSettings(QString(), QString(), folder.filePath(QStringLiteral("missing.db")));
        QDir::setCurrent(here.path());
        TfSettings* settings = create(fSettings);
        qvtest::showAndActivate(settings);
        const QString name = settings->connectionName();
        // Neither lookup may find the window's connection name before the first load.
        EXPECT_FALSE(QSqlDatabase::contains(name));
        EXPECT_FALSE(QSqlDatabase::connectionNames().contains(name));
        // The file appears, or goes, between the window's creation and the load; the window keeps
        // the path it chose.
        if (c.hereAtLoad && !c.hereAtStart) writeCityDatabase(local);
        if (!c.hereAtLoad && c.hereAtStart) {
            ASSERT_TRUE(QFile::remove(local));
        }

        settings->cbCountry->setText(QStringLiteral("Kuwait"));
        settings->cbCity->setText(QString());
        qvtest::click(settings->bLoadCity);
        // The first load registers the connection under the window's name even when opening it
        // fails.
        ASSERT_TRUE(QSqlDatabase::contains(name));
        {
            const QSqlDatabase db = QSqlDatabase::database(name, false);
            EXPECT_EQ(db.driverName(), QStringLiteral("QSQLITE"));
            // The read-only flag and the 500 ms busy time-out are set on the connection itself.
            EXPECT_EQ(db.connectOptions(),
                      QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"));
            EXPECT_EQ(db.isOpen(), c.loaded);
        }
        // The login comes up only for a window made without a local file; a local file removed
        // later gives the database message and no login.
        EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), c.logins);
        if (c.loaded) {
            EXPECT_TRUE(messages().isEmpty()) << qvtest::joined(messages());
            EXPECT_EQ(settings->sgCity->RowCount(), 4);
            EXPECT_EQ(settings->sgCity->Cells(0, 1), QStringLiteral("Kuwait City"));
        } else {
            EXPECT_EQ(messages(), QStringList{DbError});
            EXPECT_EQ(settings->sgCity->Cells(0, 1), QString());
        }
        QDir::setCurrent(savedFolder);
    }
}

// world.db is broken while the program runs, and each Load Location says so; then it is
// repaired, by a good copy renamed over it (as file managers and most copy tools do) or written
// into it. The next Load reads the repaired file, and the ones after it too.
TEST_F(SettingsTest, RepairedDatabaseLoadsAtTheNextLoad) {
    const QByteArray text =
        "this is not a database, just text that is long enough to fill a "
        "page header";
    const struct {
        const char* name;
        QByteArray broken;
        bool renamed;      // else written into the broken file
        bool loadedFirst;  // a good file loaded, then broken in place
    } cases[] = {
        {"text file, good copy renamed over it", text, true, false},
        {"empty file, good copy renamed over it", QByteArray(), true, false},
        {"text file, good copy written into it", text, false, false},
        {"loaded, broken in place, good copy renamed over it", text, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        QTemporaryDir here;
        const QString local = here.filePath(QStringLiteral("world.db"));
        const QString copy = here.filePath(QStringLiteral("copy.db"));
        // Truncates world.db and writes the case's broken content; an empty array leaves a
        // zero-length file.
        const auto breakLocal = [&] {
            QFile broken(local);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write(c.broken);
        };
        if (c.loadedFirst)
            writeCityDatabase(local);
        else
            breakLocal();
        QDir::setCurrent(here.path());
        TfSettings* settings = create(fSettings);
        qvtest::showAndActivate(settings);
        settings->cbCountry->setText(QStringLiteral("Kuwait"));
        settings->cbCity->setText(QString());
        if (c.loadedFirst) {
            qvtest::click(settings->bLoadCity);
            EXPECT_TRUE(messages().isEmpty()) << qvtest::joined(messages());
            EXPECT_EQ(settings->sgCity->Cells(0, 1), QStringLiteral("Kuwait City"));
            breakLocal();
        }
        // Both loads must fail, including when the first successful load has already opened the
        // connection.
        for (int i = 0; i < 2; ++i) qvtest::click(settings->bLoadCity);
        EXPECT_EQ(messages(), QStringList({DbError, DbError}));
        EXPECT_EQ(settings->sgCity->Cells(0, 1), QString());

        writeCityDatabase(copy);
        // A rename gives world.db a new file in place of the broken one; writing into it keeps the
        // same file with new content. The next load must read the good database either way.
        if (c.renamed) {
            ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(),
                                  QFile::encodeName(local).constData()),
                      0);
        } else {
            QFile good(copy);
            QFile broken(local);
            ASSERT_TRUE(good.open(QIODevice::ReadOnly));
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(broken.write(good.readAll()), good.size());
        }
        // The load right after the repair and the one after it both show the three Kuwait cities
        // and no message.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "load after the repair" : "the next load");
            dialogs.clear();
            settings->sgCity->setCells(0, 1, QStringLiteral("before"));
            qvtest::click(settings->bLoadCity);
            EXPECT_TRUE(messages().isEmpty()) << qvtest::joined(messages());
            EXPECT_EQ(settings->sgCity->RowCount(), 4);
            EXPECT_EQ(settings->sgCity->Cells(0, 1), QStringLiteral("Kuwait City"));
        }
        EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 0);
        QDir::setCurrent(savedFolder);
    }
}

TEST_F(SettingsTest, MissingDatabaseAsksForALoginAtEveryLoad) {
    // A path whose folder does not exist, so no login and no open can reach a file there.
    writeSettings(QString(), QString(), folder.filePath(QStringLiteral("nowhere/world.db")));
    QDir::setCurrent(folder.path());
    open();
    EXPECT_TRUE(w->loginPrompt());
    load(QStringLiteral("Kuwait"), QString());
    load(QStringLiteral("Kuwait"), QString());
    // Each load asks for the login again, since no connection was opened by the one before.
    EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 2);
    EXPECT_EQ(messages(), QStringList({DbError, DbError}));
    // A missing file is never created by the read-only connection.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("nowhere/world.db"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("world.db"))));
}

TEST_F(SettingsTest, LoginCanNameTheDatabase) {
    const QString elsewhere = folder.filePath(QStringLiteral("cities.db"));
    prayertest::writeCityDatabase(elsewhere);
    openWithoutDatabase();
    // The recorder's login hands back this path, as if the user had named the file in the dialog.
    dialogs.loginPaths.push_back(elsewhere);
    load(QStringLiteral("Kuwait"), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 1);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w->sgCity->Cells(0, 1), QStringLiteral("Al-Fahaheel"));
    // Once open, the connection stays open.
    load(QStringLiteral("Kuwait"), QString());
    // The connection opened through the login serves the next load without a second prompt.
    EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 1);
    EXPECT_EQ(w->sgCity->RowCount(), 4);
}

TEST_F(SettingsTest, ConfiguredDatabaseServesWhenTheCurrentFolderHasNone) {
    expectConfiguredDatabaseServes();
}

TEST_F(SettingsTest, FolderNamedLikeTheDatabaseIsNoDatabase) {
    // A folder named "world.db" in the current folder is not taken as the database; the configured
    // file serves.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("world.db")));
    expectConfiguredDatabaseServes();
}

TEST_F(SettingsTest, FolderAtTheConfiguredPathAsksForTheDatabase) {
    const QString elsewhere = folder.filePath(QStringLiteral("cities.db"));
    prayertest::writeCityDatabase(elsewhere);
    // A folder at the configured path is no database either, so the load asks for one and takes
    // the path the login gives.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("configured.db")));
    writeSettings(QString(), QString(), folder.filePath(QStringLiteral("configured.db")));
    QDir::setCurrent(folder.path());
    open();
    dialogs.loginPaths.push_back(elsewhere);
    load(QStringLiteral("Kuwait"), QStringLiteral("Al-Fahaheel"));
    EXPECT_EQ(dialogs.count(ui::DialogCall::Kind::DatabaseLogin), 1);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(w->sgCity->Cells(0, 1), QStringLiteral("Al-Fahaheel"));
}

TEST_F(SettingsTest, DefaultDatabaseLiesBesideTheProgram) {
    // No settings are written here, and the path falls back to world.db in the program's folder.
    QDir::setCurrent(folder.path());
    open();
    EXPECT_EQ(w->databasePath(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/world.db"));
}

// Hands every dialog on to the recorder; a probe looks at some of them on the way.
class ForwardingService : public ui::DialogService {
public:
    // Installs itself as the dialog service while it lives and puts the recorder back when
    // destroyed. The recorder still sees every call, so counts and texts stay available to the
    // test.
    explicit ForwardingService(ui::DialogRecorder& r) : recorder(r) { ui::setDialogService(this); }
    ~ForwardingService() override { ui::setDialogService(&recorder); }
    void applicationError(const QString& c, const QString& t) override {
        recorder.applicationError(c, t);
    }
    int messageDlg(const QString& t, ui::MsgDlgType y, const ui::MsgDlgButtons& b) override {
        return recorder.messageDlg(t, y, b);
    }
    int messageBox(const QString& t, const QString& c, ui::BoxIcon i, ui::BoxButtons b) override {
        return recorder.messageBox(t, c, i, b);
    }
    void showMessage(const QString& t) override { recorder.showMessage(t); }
    void beep(ui::BeepKind k) override { recorder.beep(k); }
    bool databaseLogin(QString& path) override { return recorder.databaseLogin(path); }
    ui::DialogRecorder& recorder;
};

// Sees the mouse pointer while the database works (the login comes up in the middle).
class CursorProbe : public ForwardingService {
public:
    using ForwardingService::ForwardingService;
    // Notes the override cursor's shape when the call comes, or the arrow when there is none.
    // BlankCursor, the starting value, means the call never came.
    void showMessage(const QString& t) override {
        cursorAtMessage = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                         : Qt::ArrowCursor;
        ForwardingService::showMessage(t);
    }
    bool databaseLogin(QString& path) override {
        cursorAtLogin = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                       : Qt::ArrowCursor;
        return ForwardingService::databaseLogin(path);
    }
    Qt::CursorShape cursorAtLogin = Qt::BlankCursor;
    Qt::CursorShape cursorAtMessage = Qt::BlankCursor;
};

// Opens the program's own login dialog, notes its caption and cancels it.
class RealLoginDialog : public ForwardingService {
public:
    using ForwardingService::ForwardingService;
    // Records the call, then runs the program's real login dialog. A 10 ms timer, firing inside
    // the dialog's own event loop, notes the title of each visible dialog and rejects it.
    bool databaseLogin(QString& path) override {
        ForwardingService::databaseLogin(path);
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
                    captions << dialog->windowTitle();
                    dialog->reject();
                }
            }
        });
        watch.start(10);
        // The result of the real dialog is returned, so the cancelled login is what the window
        // sees.
        return ui::QtDialogService().databaseLogin(path);
    }
    QStringList captions;
};

TEST_F(SettingsTest, WaitCursorWhileTheDatabaseWorks) {
    openWithoutDatabase();
    CursorProbe probe(dialogs);
    load(QStringLiteral("Kuwait"), QString());
    // The wait cursor is up while the database work is in progress, including when the login comes
    // up. It is gone by the time the message shows, and no override is left after the load.
    EXPECT_EQ(probe.cursorAtLogin, Qt::WaitCursor);
    EXPECT_EQ(probe.cursorAtMessage, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SettingsTest, MissingDatabaseOpensTheLoginDialog) {
    openWithoutDatabase();
    RealLoginDialog login(dialogs);
    load(QStringLiteral("Kuwait"), QString());
    // The real dialog's caption; cancelling it ends the load with the database message.
    EXPECT_EQ(login.captions, QStringList{"DB Login"});
    EXPECT_EQ(messages(), QStringList{DbError});
}

TEST_F(SettingsTest, ShippedDatabaseAnswersTheDefaultTexts) {
    // The tests' source folder as the build names it: the compiler's own source path may be
    // relative to the folder the build ran in.
    const QString source = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../data/world.db");
    // canonicalFilePath() is empty when the file does not exist, and the assert then prints the
    // path that was tried.
    const QString shipped = QFileInfo(source).canonicalFilePath();
    ASSERT_FALSE(shipped.isEmpty()) << source.toStdString();
    writeSettings(QString(), QString(), shipped);
    QDir::setCurrent(folder.path());
    open();
    qvtest::click(w->bLoadCity);
    EXPECT_TRUE(messages().isEmpty());
    // The window's default texts, Kuwait and Al-Fahaheel, give one city row under the title.
    ASSERT_EQ(w->sgCity->RowCount(), 2);
    EXPECT_EQ(gridRows()[1], QStringList({"Al-Fahaheel", "29.0825", "48.130278"}));
    // Every country of the list but the two that no longer exist has its places.
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
    db.setDatabaseName(shipped);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    ASSERT_TRUE(db.open());
    QStringList without;
    for (const QString& country : w->cbCountry->Items()) {
        QSqlQuery q(db);
        // Each country goes in as a bound value, so names with apostrophes are matched as they
        // stand.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM World WHERE Country = ?"));
        q.addBindValue(country);
        ASSERT_TRUE(q.exec() && q.next());
        if (q.value(0).toInt() == 0) without << country;
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
    // The two items of the window's list that are expected to have no rows in the shipped file.
    EXPECT_EQ(without, QStringList({"NULL", "Zaire (former)"}));
}

// ---------------------------------------------------------------- detect while it waits

// The usual reply of the geolocation service, as it sends it.
const QByteArray UsualReply = prayertest::text(prayertest::usualReply());
// Only the start of the text; the test accepts any detail after it.
const QString JsonError = QStringLiteral("JSON Error (0)\nUnable to read data from JSON!\n");

// The ways a geolocation request ends, as the tests of what the user does while Detect waits
// walk them.
struct DetectEnding {
    // Also the trace name of each case in the loops below.
    const char* name;
    int status;
    QByteArray body;
    bool refused;      // nothing listens at the address
    bool silent;       // no answer: the time-out ends the wait
    bool found;        // the detected row is shown, and "LC" beside Detect
    bool jsonMessage;  // the window's JSON message
    bool error;        // the application's error dialog
};
// One row per way the request can end, each with the window's expected response.
const DetectEnding DetectEndings[] = {
    {"answer", 200, UsualReply, false, false, true, false, false},
    {"status 500", 500, UsualReply, false, false, false, false, false},
    {"not JSON", 200, "<html>busy</html>", false, false, false, true, false},
    {"refused", 200, UsualReply, true, false, false, false, true},
    {"time-out", 200, UsualReply, false, true, false, false, true},
};

// Makes the service end the next request as the ending says, and gives the endpoint to ask:
// for a refusal one where nothing listens (empty if no port could be found).
QString serveEnding(prayertest::FakeService& service, const DetectEnding& e) {
    // A stalled service never answers, so only the window's time-out ends the wait.
    service.status = e.status;
    service.body = e.body;
    service.stall = e.silent;
    if (!e.refused) return service.endpoint();
    // Port 0 lets the system pick a free port. The listener is closed when the function returns,
    // so a connection to that address is refused.
    QTcpServer closed;  // closed again on return
    if (!closed.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0)) return QString();
    return QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
}

// The ending's own messages: the window's JSON message for a reply that is not JSON, the
// application's error dialog for a refusal or a time-out, nothing for the others.
void expectEndingMessages(const DetectEnding& e, const ui::DialogRecorder& dialogs) {
    // At most one shown message, and then only the JSON one; errors must number one exactly for a
    // refusal or a time-out.
    const QStringList shown = dialogs.texts(ui::DialogCall::Kind::ShowMessage);
    if (e.jsonMessage) {
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(JsonError)) << shown[0].toStdString();
    } else {
        EXPECT_TRUE(shown.isEmpty()) << qvtest::joined(shown);
    }
    EXPECT_EQ(dialogs.errors().size(), e.error ? 1 : 0) << qvtest::joined(dialogs.errors());
    if (e.silent) {
        // The 0.2 seconds in the text match the 200 ms time-out the tests set for the silent
        // ending.
        EXPECT_EQ(dialogs.errors(),
                  QStringList{"The geolocation service did not answer within 0.2 seconds."});
    }
}

// Detect is pressed from the keyboard; while the window waits for the reply the user presses
// Space, or clicks into the latitude. The Space reaches Detect, which runs no second request
// and no other button; when the request ends, however it ends, the focus is where the user
// left it, and the next Space goes there.
TEST_F(SettingsTest, DetectWhileItWaits) {
    enum class Act { Space, ClickLatitude };
    const auto nameOf = [](const QWidget* widget) {
        return widget ? widget->objectName() : QStringLiteral("no focus");
    };
    // Each reply goes a while after its request came in, or never, so that the user can act
    // while the window waits.
    prayertest::FakeService service;
    // Each reply is held back 100 ms after its request arrives, giving the test's action time to
    // run while the window waits.
    service.answerAfterMs = 100;
    ASSERT_TRUE(service.server.isListening());
    openWithDatabaseHere();
    // Counts Load Location clicks; a Space sent while Detect waits must never press that button.
    QSignalSpy loads(w->bLoadCity, &QAbstractButton::clicked);
    for (const DetectEnding& e : DetectEndings) {
        for (const Act act : {Act::Space, Act::ClickLatitude}) {
            SCOPED_TRACE(std::string(e.name) +
                         (act == Act::Space ? ", Space" : ", click into Latitude"));
            dialogs.clear();
            loads.clear();
            service.requests.clear();
            // Only the silent ending may reach the time-out; the others get ten seconds so their
            // own ending comes first.
            w->geolocationTimeoutMs = e.silent ? 200 : 10000;
            // LC is hidden and a grid cell marked, so the test can tell what this ending changed.
            w->sbLC->hide();
            w->sgCity->setCells(0, 0, QStringLiteral("before"));
            const QString endpoint = serveEnding(service, e);
            ASSERT_FALSE(endpoint.isEmpty());
            // Points the window's geolocation request at the endpoint for this ending.
            writeSettings(endpoint, QStringLiteral("0123456789abcdef0123456789abcdef"));

            // What the user does while the window waits.
            bool acted = false;
            bool actedWhileWaiting = false;
            QWidget* spaceWentTo = nullptr;
            // Runs while the window waits: records that detecting() still holds, then presses
            // Space on whatever has the focus, or clicks into the latitude.
            const auto whileWaiting = [&] {
                acted = true;
                actedWhileWaiting = w->detecting();
                if (act == Act::Space) {
                    spaceWentTo = QApplication::focusWidget();
                    if (spaceWentTo) qvtest::pressKey(spaceWentTo, Qt::Key_Space);
                } else {
                    qvtest::click(w->eLatitude);
                }
            };
            qvtest::focus(w->bDetect);
            // A refused connection sends no request, so the service's hook never fires. A queued
            // call runs the action instead, at the first event processing after Space starts the
            // request.
            if (e.refused) {
                // The refusal comes at once: the user acts as soon as the window starts waiting.
                service.onRequest = nullptr;
                QMetaObject::invokeMethod(w, whileWaiting, Qt::QueuedConnection);
            } else {
                service.onRequest = whileWaiting;
            }
            // The request starts from the keyboard, with the focus on Detect.
            qvtest::pressKey(w->bDetect, Qt::Key_Space);
            qvtest::processEvents();

            ASSERT_TRUE(acted);
            EXPECT_TRUE(actedWhileWaiting);
            EXPECT_FALSE(w->detecting());
            // The refused ending never reaches the service; every other ending reaches it exactly
            // once, despite the second Space.
            EXPECT_EQ(service.requests.size(), e.refused ? 0 : 1);
            EXPECT_EQ(loads.count(), 0);
            if (act == Act::Space) {
                // The Space pressed while waiting went to Detect, which still had the focus.
                EXPECT_EQ(nameOf(spaceWentTo), QStringLiteral("bDetect"));
            }
            const QString left =
                act == Act::Space ? QStringLiteral("bDetect") : QStringLiteral("eLatitude");
            EXPECT_EQ(nameOf(QApplication::focusWidget()), left);
            EXPECT_TRUE(w->bDetect->isEnabled());
            // The ending itself is as it always was.
            EXPECT_EQ(w->sbLC->Visible(), e.found);
            EXPECT_EQ(w->sgCity->Cells(0, 0),
                      QString::fromUtf8(e.found ? "Al Fahaheel" : "before"));
            expectEndingMessages(e, dialogs);

            // The next Space goes where the user left the focus: on Detect it detects again,
            // in the latitude it starts nothing.
            service.onRequest = nullptr;
            service.requests.clear();
            service.status = 200;
            service.body = UsualReply;
            service.stall = false;
            writeSettings(service.endpoint(), QStringLiteral("0123456789abcdef0123456789abcdef"));
            dialogs.clear();
            ASSERT_TRUE(QApplication::focusWidget());
            // Space on the focused widget: on Detect it starts exactly one new request, in the
            // latitude it starts none.
            qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Space);
            qvtest::processEvents();
            EXPECT_EQ(service.requests.size(), act == Act::Space ? 1 : 0);
            EXPECT_EQ(loads.count(), 0);
            EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(dialogs.errors());
            EXPECT_EQ(nameOf(QApplication::focusWidget()), left);
            // Puts the default latitude back for the next round.
            w->eLatitude->setText(QStringLiteral("29.0825"));
        }
    }
}

// Sees the city grid when a message comes up.
class GridAtMessage : public ForwardingService {
public:
    // Keeps a copy of the grid at each message or error, so the test can see whether the load ran
    // before the dialog.
    GridAtMessage(ui::DialogRecorder& r, std::function<QList<QStringList>()> grid)
        : ForwardingService(r), grid_(std::move(grid)) {}
    void applicationError(const QString& c, const QString& t) override {
        seen.append(grid_());
        ForwardingService::applicationError(c, t);
    }
    void showMessage(const QString& t) override {
        seen.append(grid_());
        ForwardingService::showMessage(t);
    }
    QList<QList<QStringList>> seen;

private:
    std::function<QList<QStringList>()> grid_;
};

// While Detect waits for its reply the user asks for the cities of one country, then of
// another, then types a city without loading it. The load runs once the request has ended,
// however it ends (after its message, if it has one), with the texts of the last press: the grid
// ends with the cities asked for last, "LC" stays hidden, and what was typed stays.
TEST_F(SettingsTest, LoadLocationPressedWhileDetectWaitsRunsAfterIt) {
    const QList<QStringList> titles = {{"City", "Latitude", "Longitude"}};
    // The grid as loaded before each Detect; the wait must leave it like this.
    const QList<QStringList> before =
        titles + QList<QStringList>{{"O'Fallon", "38.81061", "-90.69985"},
                                    {"New York City", "40.71427", "-74.00597"}};
    const QList<QStringList> kuwait =
        titles + QList<QStringList>{{"Kuwait City", "29.36972", "47.97833"},
                                    {"Al-Fahaheel", "29.0825", "48.130278"},
                                    {"Al Jahra", "29.3375", "47.65806"}};
    prayertest::FakeService service;
    service.answerAfterMs = 100;
    ASSERT_TRUE(service.server.isListening());
    openWithDatabaseHere();
    // The probe replaces the dialog service for the rest of the test and forwards to the recorder.
    GridAtMessage probe(dialogs, [this] { return gridRows(); });
    for (const DetectEnding& e : DetectEndings) {
        SCOPED_TRACE(e.name);
        // A known grid before each ending, with rows other than the Kuwait ones expected at the
        // end.
        load(QStringLiteral("United States of America"), QString());
        ASSERT_EQ(gridRows(), before);
        dialogs.clear();
        probe.seen.clear();
        service.requests.clear();
        w->geolocationTimeoutMs = e.silent ? 200 : 10000;
        const QString endpoint = serveEnding(service, e);
        ASSERT_FALSE(endpoint.isEmpty());
        writeSettings(endpoint, QStringLiteral("0123456789abcdef0123456789abcdef"));

        bool actedWhileWaiting = false;
        QList<QStringList> gridWhileWaiting;
        // Runs while the window waits: two loads in turn, then a city typed without a load. The
        // grid read right after must still show the rows from before.
        const auto whileWaiting = [&] {
            actedWhileWaiting = w->detecting();
            load(QStringLiteral("Cote D'Ivoire (Ivory Coast)"), QString());
            load(QStringLiteral("Kuwait"), QString());
            qvtest::retype(w->cbCity, QStringLiteral("Al Jahra"));
            gridWhileWaiting = gridRows();
        };
        if (e.refused) {
            // The refusal comes at once: the user acts as soon as the window starts waiting.
            service.onRequest = nullptr;
            QMetaObject::invokeMethod(w, whileWaiting, Qt::QueuedConnection);
        } else {
            service.onRequest = whileWaiting;
        }
        qvtest::click(w->bDetect);
        qvtest::processEvents();

        EXPECT_TRUE(actedWhileWaiting);
        EXPECT_FALSE(w->detecting());
        EXPECT_EQ(service.requests.size(), e.refused ? 0 : 1);
        // Nothing loaded while the window waited, the last press loaded after.
        EXPECT_EQ(gridWhileWaiting, before);
        // The only load that runs is that of the last press: all Kuwait cities, since that press
        // had an empty city.
        EXPECT_EQ(gridRows(), kuwait);
        EXPECT_EQ(w->sgCity->FixedRows(), 1);
        EXPECT_FALSE(w->sbLC->Visible());
        EXPECT_EQ(w->cbCountry->Text(), QStringLiteral("Kuwait"));
        // The city typed after the last press stays in the box although the load, which ran later,
        // used the empty one.
        EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Al Jahra"));
        // The ending's own message, shown before the load.
        expectEndingMessages(e, dialogs);
        // When the ending has a message or an error, the grid at that dialog is still the one from
        // before, so the deferred load runs only after it.
        EXPECT_EQ(probe.seen, QList<QList<QStringList>>(e.jsonMessage || e.error ? 1 : 0, before));
        service.onRequest = nullptr;
    }
}

}  // namespace
