/*
 * Writes the benchmarks' city database through a SQLite connection of its own: the World table is
 * created, then every place is inserted with one prepared statement inside a single transaction.
 * The result is true only while each step has succeeded, from the open through the commit.
 */
#include "CityDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace bench {

bool writeCityDatabase(const QString& path, int count, const std::function<CityPlace(int)>& place) {
    // A fresh name keeps this connection apart from any other connection the process has open.
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok =
                q.exec(QStringLiteral("CREATE TABLE World (Country TEXT NOT NULL, City TEXT NOT "
                                      "NULL, latitude REAL NOT NULL, longitude REAL NOT NULL)"));
            ok = ok && db.transaction();
            ok = ok && q.prepare(QStringLiteral("INSERT INTO World VALUES (?, ?, ?, ?)"));
            for (int i = 0; ok && i < count; ++i) {
                const CityPlace p = place(i);
                q.addBindValue(p.country);
                q.addBindValue(p.city);
                q.addBindValue(p.latitude);
                q.addBindValue(p.longitude);
                ok = q.exec();
            }
            ok = ok && db.commit();
            db.close();
        }
    }
    // The braces above end every handle on the connection before it is removed.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

}  // namespace bench
