/*
 * Shared setup for the prayer-window tests. fixtureCities supplies city rows that
 * writeCityDatabase stores in an SQLite table World. resetPrayerGlobals puts the program-wide
 * calculator, result table and location record back into their start values. PrayerWindowsTest
 * gives each test a temporary folder with its own settings file and a fixed clock. It creates the
 * settings, location card and prayer windows in that order, and TearDown restores the current
 * folder, settings file and clock. writeSettings and chooseItem set up the settings file and pick
 * combo items the way a user would.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "TestSupport.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimeCalculator.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "tools/ToolSettings.h"

namespace prayertest {

// One row of table World; the population is always written as 1000.
struct CityRow {
    QString country;
    QString city;
    double latitude;
    double longitude;
};

inline const QList<CityRow>& fixtureCities() {
    // Built once on first use and returned by reference. The apostrophes in some names go in as
    // bound values, never inside the SQL text.
    static const QList<CityRow> rows = {
        {"Kuwait", "Kuwait City", 29.36972, 47.97833},
        {"Kuwait", "Al-Fahaheel", 29.0825, 48.130278},
        {"Kuwait", "Al Jahra", 29.3375, 47.65806},
        {"Cote D'Ivoire (Ivory Coast)", "Abidjan", 5.35444, -4.00167},
        {"Cote D'Ivoire (Ivory Coast)", "Yamoussoukro", 6.82055, -5.27674},
        {"United States of America", "O'Fallon", 38.81061, -90.69985},
        {"United States of America", "New York City", 40.71427, -74.00597},
    };
    return rows;
}

// Writes an SQLite file with the table World and the rows given.
inline void writeCityDatabase(const QString& path, const QList<CityRow>& rows = fixtureCities()) {
    // A fresh connection name each call keeps this connection apart from any other open
    // connection.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A failed ASSERT returns only from this helper; the calling test goes on with its own
        // code.
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE World (Country TEXT, City TEXT, latitude REAL, "
                                  "longitude REAL, Population INTEGER)")));
        // All inserts share one transaction and one commit.
        ASSERT_TRUE(db.transaction());
        for (const CityRow& r : rows) {
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO World VALUES (?, ?, ?, ?, 1000)")));
            q.addBindValue(r.country);
            q.addBindValue(r.city);
            q.addBindValue(r.latitude);
            q.addBindValue(r.longitude);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The calculator and the record are program-wide; every test starts from their start-up state.
inline void resetPrayerGlobals() {
    TPrayerTimeCalculator& c = PrayerTimeCalculator;
    // Restores the built-in method rows, which applying custom parameters overwrites.
    c.methodTable = TPrayerTimeCalculator::builtInMethods();
    c.methodIndex = 0;
    c.asrMethod = 0;
    c.highLatitudeMethod = 0;
    c.dhuhrOffsetMinutes = 0;
    c.latitude = c.longitude = c.timeZone = c.julianDay = 0;
    c.year = c.month = c.day = 0;
    PrayerResultTable.fill(QString());
    LocationRecord.fill(QString());
}

// A settings file of the test's own, the current folder restored after, the prayer windows
// created in start-up order.
class PrayerWindowsTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedFolder = QDir::currentPath();
        setToolSettingsFile(folder.filePath(QStringLiteral("Quilvane.ini")));
        resetPrayerGlobals();
        // The clock reads 14 June 2020 plus half a day for every call until TearDown clears it.
        rt::setClock([] { return rt::encodeDate(2020, 6, 14) + 0.5; });
    }
    void TearDown() override {
        // The base teardown runs first; the folder, settings file and clock are restored after it.
        qvtest::WindowTest::TearDown();
        QDir::setCurrent(savedFolder);
        setToolSettingsFile(QString());
        rt::setClock(nullptr);
    }

    void createPrayerWindows() {
        create(fSettings);
        create(fLC);
        create(fMPT);
    }

    // Sets the deployment settings; an empty value leaves the key out.
    void writeSettings(const QString& endpoint, const QString& key,
                       const QString& cityDatabase = QString()) {
        QSettings s(toolSettingsFile(), QSettings::IniFormat);
        // clear removes keys left by an earlier call, so an omitted value is really absent. sync
        // writes the file before any window reads it.
        s.clear();
        if (!endpoint.isEmpty()) s.setValue(QStringLiteral("GeolocationEndpoint"), endpoint);
        if (!key.isEmpty()) s.setValue(QStringLiteral("GeolocationAccessKey"), key);
        if (!cityDatabase.isEmpty()) s.setValue(QStringLiteral("CityDatabase"), cityDatabase);
        s.sync();
    }

    // Picks an item from the open list of a combo box with the mouse.
    static void chooseItem(ui::TComboBox* box, const QString& item) {
        // Exact text match; a missing item fails the ASSERT and returns from this helper.
        const int index = box->findText(item, Qt::MatchExactly);
        ASSERT_GE(index, 0) << item.toStdString();
        qvtest::choose(box, index);
        // Confirms that the mouse choice actually changed the selection.
        ASSERT_EQ(box->ItemIndex(), index) << item.toStdString();
    }

    QTemporaryDir folder;
    QString savedFolder;
};

}  // namespace prayertest
