#include "tools/PrayerTimesSettings.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <utility>

#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimeCalculator.h"
#include "tools/ToolSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

TfSettings* fSettings = nullptr;
std::array<QString, LocationField::Count> LocationRecord;

namespace {

const QString DbErrorMessage = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
const QString JsonErrorMessage = QStringLiteral("JSON Error (0)\nUnable to read data from JSON!\n");
const QString TimeZoneErrorMessage =
    QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");
const QString LocationCardHint = QStringLiteral("Show location card");

// The city database is only read, so a lock that another program holds on it is waited for
// briefly: this long per statement. A Load that opens the connection meets a lock twice (the
// cache pragma and the query), one on the open connection once, so a Load waits about a second
// at most before it reports the error.
constexpr int CityDatabaseLockWaitMs = 500;

// The connection's page cache, in KiB: SQLite's usual default, set here whatever default the
// library was built with. The shipped file of about 1 MB stays in it whole, a larger one is read
// through it, so the memory that the open connection holds does not grow with the file.
constexpr int CityDatabaseCacheKiB = 2048;

// A location reply is under 2 KB; reading stops past this.
constexpr qint64 MaxReplyBytes = 1024 * 1024;
const QString ReplyTooLargeMessage =
    QStringLiteral("The reply of the geolocation service is too large (more than 1 MiB)");

// Where each slot's value stands in the reply: keys of nested objects, an index for an array.
struct ReplyPath {
    int slot;
    QList<QVariant> steps;
};

const QList<ReplyPath>& replyPaths() {
    using namespace LocationField;
    static const QList<ReplyPath> paths = {
        {IP, {"ip"}},
        {Type, {"type"}},
        {ContinentCode, {"continent_code"}},
        {ContinentName, {"continent_name"}},
        {CountryCode, {"country_code"}},
        {CountryName, {"country_name"}},
        {RegionCode, {"region_code"}},
        {RegionName, {"region_name"}},
        {City, {"city"}},
        {Zip, {"zip"}},
        {Latitude, {"latitude"}},
        {Longitude, {"longitude"}},
        {GeonameID, {"location", "geoname_id"}},
        {Capital, {"location", "capital"}},
        {LangCode, {"location", "languages", 0, "code"}},
        {LangName, {"location", "languages", 0, "name"}},
        {LangNative, {"location", "languages", 0, "native"}},
        {CountryFlag, {"location", "country_flag"}},
        {CountryFlagEmoji, {"location", "country_flag_emoji"}},
        {CountryFlagEmojiUnicode, {"location", "country_flag_emoji_unicode"}},
        {CallingCode, {"location", "calling_code"}},
        {IsEu, {"location", "is_eu"}},
    };
    return paths;
}

QJsonValue follow(const QJsonValue& root, const QList<QVariant>& steps) {
    QJsonValue v = root;
    for (const QVariant& step : steps) {
        if (step.typeId() == QMetaType::Int) {
            if (!v.isArray()) return QJsonValue(QJsonValue::Undefined);
            v = v.toArray().at(step.toInt());
        } else {
            if (!v.isObject()) return QJsonValue(QJsonValue::Undefined);
            v = v.toObject().value(step.toString());
        }
    }
    return v;
}

// A scalar's text as the record keeps it; false for objects, arrays and missing keys.
bool scalarText(const QJsonValue& v, QString& text) {
    switch (v.type()) {
        case QJsonValue::String:
            text = v.toString();
            return true;
        case QJsonValue::Bool:
            text = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            return true;
        case QJsonValue::Null:
            text = QStringLiteral("(empty)");
            return true;
        case QJsonValue::Double: {
            const QVariant number = v.toVariant();
            if (number.typeId() == QMetaType::LongLong) {
                text = rt::intText(number.toLongLong());
            } else {
                text = rt::floatText(v.toDouble());
            }
            return true;
        }
        default:
            return false;
    }
}

// A coordinate is a number, or a text that reads as one where the program reads it back. The
// service writes a coordinate given as text with "."; the record keeps it with the locale's
// decimal separator, as it keeps a coordinate given as a number.
bool hasCoordinate(const QJsonObject& reply, const char* key) {
    const QJsonValue v = reply.value(QLatin1String(key));
    double number = 0;
    return v.isDouble() ||
           (v.isString() && rt::tryParseFloat(rt::localNumber(v.toString()), number));
}

// The HTTP client's message without the access key.
QString withoutKey(QString message, const QUrl& url, const QString& key) {
    message.replace(url.toString(), url.toString(QUrl::RemoveQuery));
    message.replace(url.toString(QUrl::FullyEncoded), url.toString(QUrl::RemoveQuery));
    if (!key.isEmpty()) message.replace(key, QStringLiteral("***"));
    return message;
}

// The busy pointer while the database works.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The grid shows each field's display text: numbers in the number output.
QString displayText(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return rt::floatText(v.toDouble());
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::ULongLong:
        case QMetaType::UInt:
            return rt::intText(v.toLongLong());
        default:
            return v.toString();
    }
}

}  // namespace

TfSettings::TfSettings(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfSettings"), QStringLiteral("PrayerTimesSettings")) {
    loadDefinition();
    cbCountry->lineEdit()->setPlaceholderText(QStringLiteral("Country"));
    cbCity->lineEdit()->setPlaceholderText(QStringLiteral("City"));
    sizeCityColumns();
    sgCity->setCells(0, 0, QStringLiteral("City"));
    sgCity->setCells(1, 0, QStringLiteral("Latitude"));
    sgCity->setCells(2, 0, QStringLiteral("Longitude"));
    sgCity->setSelection({0, 1, 2, 1});

    // The connection itself is made by the first Load (openConnection): making it loads the
    // database driver, which nothing needs before. Which file it reads is decided here.
    connectionName_ = QStringLiteral("fdcConnection-%1").arg(reinterpret_cast<quintptr>(this));
    const QString local = QDir::currentPath() + QStringLiteral("/world.db");
    // A file, links followed; a folder of that name is no database.
    if (QFileInfo(local).isFile()) {
        loginPrompt_ = false;
        databasePath_ = local;
    } else {
        loginPrompt_ = true;
        databasePath_ = readToolSettings().cityDatabase;
    }

    sbLC->setHint(LocationCardHint);
    sbLC->hide();
    sbManCalc->setHint(QStringLiteral("Calculate Time Zone using manually entered Longitude."));
}

TfSettings::~TfSettings() {
    // No Load, no connection.
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

void TfSettings::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, pcSettings);
    QV_CONTROL(b, tsPrayerSettings);
    QV_CONTROL(b, GroupBox1);
    QV_CONTROL(b, eDM);
    QV_CONTROL(b, eMM);
    QV_CONTROL(b, eIM);
    QV_CONTROL(b, eFA);
    QV_CONTROL(b, eMA);
    QV_CONTROL(b, eIA);
    QV_CONTROL(b, eTimeZone);
    QV_CONTROL(b, cbRoundTZ);
    QV_CONTROL(b, cbCalcMethod);
    QV_CONTROL(b, cbAsrJuristicMethod);
    QV_CONTROL(b, cbHighLatsMethod);
    QV_CONTROL(b, eLatitude);
    QV_CONTROL(b, sbManCalc);
    QV_CONTROL(b, eLongitude);
    QV_CONTROL(b, cbCountry);
    QV_CONTROL(b, cbCity);
    QV_CONTROL(b, bDetect);
    QV_CONTROL(b, sbLC);
    QV_CONTROL(b, bLoadCity);
    QV_CONTROL(b, sgCity);
    QV_HANDLER(b, bLoadCityClick);
    QV_HANDLER(b, sgCityDblClick);
    QV_HANDLER(b, sbManCalcClick);
    QV_HANDLER(b, cbCalcMethodChange);
    QV_HANDLER(b, cbAsrJuristicMethodChange);
    QV_HANDLER(b, cbHighLatsMethodChange);
    QV_HANDLER(b, bDetectClick);
    QV_HANDLER(b, sbLCClick);
}

QString TfSettings::selectedItem(const ui::TComboBox* box) {
    const int i = box->ItemIndex();
    return i >= 0 && i < box->itemsCount() ? box->item(i) : QString();
}

// ---------------------------------------------------------------- methods

void TfSettings::cbCalcMethodChange(QObject*) {
    CustomMethodTexts texts{selectedItem(cbCalcMethod),
                            eDM->Text(),
                            eMM->Text(),
                            eIM->Text(),
                            eFA->Text(),
                            eMA->Text(),
                            eIA->Text()};
    PrayerTimeCalculator.ApplyCustomMethodParams(texts);
    eIM->setText(texts.ishaMinutes);
}

void TfSettings::cbAsrJuristicMethodChange(QObject*) {
    PrayerTimeCalculator.SelectAsrJuristicMethod(selectedItem(cbAsrJuristicMethod));
}

void TfSettings::cbHighLatsMethodChange(QObject*) {
    PrayerTimeCalculator.SelectHighLatitudeMethod(selectedItem(cbHighLatsMethod));
}

// ---------------------------------------------------------------- time zone

QString TfSettings::TimeZoneFromLongitude(const QString& longitude) {
    try {
        if (longitude.isEmpty()) throw rt::Exception(QStringLiteral("Range check error"));
        // A western longitude keeps its sign; any other text that does not begin with a
        // number has no time zone.
        const qsizetype first = longitude.startsWith(u'-') ? 1 : 0;
        if (first >= longitude.size() || !longitude.at(first).isNumber())
            return QStringLiteral("0");
        const long double degrees = rt::parseFloat(longitude);
        const long double zone = degrees / 15;
        // Whole hours as an integer: a zone beyond its range is an invalid operation.
        const int hours = rt::truncToInt(zone);
        // The fraction and the minutes it makes are doubles: 75.5 is 5 h 2 min, not 5 h 1 min.
        const double fraction = static_cast<double>(zone - hours);
        const int minutes = rt::truncToInt(fraction * 60);
        if (cbRoundTZ->Checked()) return rt::intText(hours);
        // Whole hours and whole minutes, written as the decimal hours the prayer times read.
        return rt::floatText(hours + static_cast<long double>(minutes) / 60);
    } catch (const rt::Exception& e) {
        ui::dialogs().showMessage(TimeZoneErrorMessage + e.message());
        return QStringLiteral("0");
    }
}

void TfSettings::sbManCalcClick(QObject*) {
    if (eLongitude->Text().isEmpty()) return;
    eTimeZone->setText(TimeZoneFromLongitude(eLongitude->Text()));
}

// ---------------------------------------------------------------- city database

void TfSettings::bLoadCityClick(QObject*) {
    if (detecting_) {
        // Detect waits for its reply, and the window goes on taking input meanwhile. The load
        // runs once the request has ended (bDetectClick), as if the click had waited for it, so
        // that the reply does not replace the cities asked for after it: the last press
        // counts, with the texts it was pressed with.
        loadAfterDetect_ = CityLoad{cbCountry->Text(), cbCity->Text()};
        return;
    }
    loadLocation(cbCountry->Text(), cbCity->Text());
}

void TfSettings::loadLocation(const QString& country, const QString& city) {
    sbLC->hide();
    if (country.isEmpty()) {
        ui::dialogs().showMessage(QStringLiteral("No country selected!"));
        return;
    }
    if (!city.isEmpty()) {
        QueryCityOfCountry(country, city);
    } else {
        QueryCitiesOfCountry(country);
    }
}

void TfSettings::QueryCitiesOfCountry(const QString& country) {
    runCityQuery(QStringLiteral("SELECT * FROM World WHERE Country = ?"), {country});
}

void TfSettings::QueryCityOfCountry(const QString& country, const QString& city) {
    runCityQuery(QStringLiteral("SELECT * FROM World WHERE Country = ? AND City = ?"),
                 {country, city});
}

bool TfSettings::openConnection() {
    if (!QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        made.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                   .arg(CityDatabaseLockWaitMs));
    }
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isOpen()) return true;
    QString path = databasePath_;
    if (loginPrompt_ && !QFileInfo(path).isFile()) {
        // Nothing at the configured path either: the user may name the database file.
        if (!ui::dialogs().databaseLogin(path)) return false;
    }
    // Read-only: a missing file is an error, never a new empty database.
    if (!QFileInfo(path).isFile()) return false;
    db.setDatabaseName(path);
    if (!db.open()) return false;
    QSqlQuery pragma(db);
    // A negative size counts KiB, not pages.
    pragma.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(CityDatabaseCacheKiB));
    return true;
}

void TfSettings::runCityQuery(const QString& statement, const QStringList& values) {
    QList<QStringList> rows;
    bool ok = false;
    {
        WaitCursor wait;
        if (openConnection()) {
            QSqlQuery query(QSqlDatabase::database(connectionName_, false));
            query.setForwardOnly(true);
            if (query.prepare(statement)) {
                for (const QString& v : values) query.addBindValue(v);
                if (query.exec()) {
                    const QSqlRecord record = query.record();
                    const int city = record.indexOf(QStringLiteral("City"));
                    const int latitude = record.indexOf(QStringLiteral("latitude"));
                    const int longitude = record.indexOf(QStringLiteral("longitude"));
                    ok = city >= 0 && latitude >= 0 && longitude >= 0;
                    while (ok && query.next()) {
                        rows.append({displayText(query.value(city)),
                                     displayText(query.value(latitude)),
                                     displayText(query.value(longitude))});
                    }
                    ok = ok && !query.lastError().isValid();
                }
            }
        }
    }
    if (!ok) {
        // A connection whose query failed is not kept: the next Load opens the file again,
        // which may have been mended by then, or replaced by a file renamed over the one this
        // connection holds.
        if (QSqlDatabase::contains(connectionName_))
            QSqlDatabase::database(connectionName_, false).close();
        // The query stays closed, so the grid shows no cities.
        showCityRows({});
        ui::dialogs().showMessage(DbErrorMessage);
        return;
    }
    showCityRows(rows);
}

void TfSettings::showCityRows(const QList<QStringList>& rows) {
    sgCity->setFixedRows(1);
    // Below the titles one row per city, or one empty row.
    sgCity->fillRows(1, rows.isEmpty() ? QList<QStringList>{QStringList()} : rows);
    sgCity->setCells(0, 0, QStringLiteral("City"));
    sgCity->setCells(1, 0, QStringLiteral("Latitude"));
    sgCity->setCells(2, 0, QStringLiteral("Longitude"));
    sizeCityColumns();
    sgCity->setSelection({0, 1, 2, 1});
}

void TfSettings::sizeCityColumns() {
    sgCity->setColWidths(0, 140);
    sgCity->setColWidths(1, 100);
    sgCity->setColWidths(2, 100);
}

void TfSettings::sgCityDblClick(QObject*) {
    const int row = sgCity->Row();
    if (sgCity->Cells(0, row).isEmpty()) return;
    cbCity->setText(sgCity->Cells(0, row));
    eLatitude->setText(sgCity->Cells(1, row));
    eLongitude->setText(sgCity->Cells(2, row));
    eTimeZone->setText(TimeZoneFromLongitude(eLongitude->Text()));
}

// ---------------------------------------------------------------- geolocation

void TfSettings::ResetLocationRecord() {
    LocationRecord.fill(QStringLiteral("0"));
}

void TfSettings::bDetectClick(QObject*) {
    if (detecting_) return;
    // The request's error is shown here, so that a Load Location pressed while it ran comes
    // after the message, as it comes after a reply that was handled.
    ui::application().guard([this] { detectLocation(); });
    if (!loadAfterDetect_) return;
    const CityLoad load = *std::exchange(loadAfterDetect_, std::nullopt);
    loadLocation(load.country, load.city);
}

void TfSettings::detectLocation() {
    const ToolSettings settings = readToolSettings();
    if (settings.geolocationEndpoint.isEmpty()) {
        throw rt::Exception(
            QStringLiteral("No geolocation service is configured (GeolocationEndpoint in %1)")
                .arg(QDir::toNativeSeparators(toolSettingsFile())));
    }
    QString endpoint = settings.geolocationEndpoint;
    while (endpoint.endsWith(u'/')) endpoint.chop(1);
    QUrl url(endpoint + QStringLiteral("/check"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("access_key"), settings.geolocationAccessKey);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("1"));
    url.setQuery(query);

    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    // One request at a time: a press while it runs is ignored (above). The button is not
    // disabled for it, as that would move the focus on to the next button, where the user's
    // next key would land; the window goes on taking input, and the focus stays where the
    // user puts it.
    detecting_ = true;
    QPointer<QNetworkReply> reply = network_->get(request);
    QByteArray body;
    enum class Cut { None, Late, TooLarge } cut = Cut::None;
    const auto stop = [&](Cut why) {
        cut = why;
        reply->abort();
    };
    // The reply's bytes as they come, never more than the cap.
    const auto take = [&] {
        if (cut != Cut::None) return;
        body += reply->read(MaxReplyBytes + 1 - body.size());
        if (body.size() > MaxReplyBytes) stop(Cut::TooLarge);
    };
    QEventLoop loop;
    // One deadline for the whole exchange, whatever arrives meanwhile.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);  // a coarse timer may end the wait 5 % early
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop(Cut::Late); });
    QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > MaxReplyBytes) stop(Cut::TooLarge);
    });
    QObject::connect(reply.data(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(geolocationTimeoutMs);
    if (!reply->isFinished()) loop.exec();
    deadline.stop();
    detecting_ = false;
    if (!reply) {
        loadAfterDetect_.reset();
        return;
    }
    reply->deleteLater();
    if (!reply->isFinished()) {
        // The program is closing.
        loadAfterDetect_.reset();
        reply->abort();
        return;
    }
    take();
    if (cut == Cut::Late) {
        throw rt::Exception(
            QStringLiteral("The geolocation service did not answer within %1 seconds")
                .arg(rt::floatText(geolocationTimeoutMs / 1000.0L)));
    }
    if (cut == Cut::TooLarge) throw rt::Exception(ReplyTooLargeMessage);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw rt::Exception(withoutKey(reply->errorString(), url, settings.geolocationAccessKey));
    NHTTPReqRequestCompleted(status.toInt(), body);
}

void TfSettings::NHTTPReqRequestCompleted(int statusCode, const QByteArray& body) {
    sbLC->hide();
    if (statusCode != 200) return;

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        ui::dialogs().showMessage(JsonErrorMessage + error.errorString());
        return;
    }
    const QJsonObject reply = document.object();
    // An error object of the service, or any other reply without a position, fills nothing.
    if (!document.isObject() || !hasCoordinate(reply, "latitude") ||
        !hasCoordinate(reply, "longitude")) {
        ui::dialogs().showMessage(JsonErrorMessage +
                                  QStringLiteral("The reply holds no latitude and longitude."));
        return;
    }

    ResetLocationRecord();
    const QJsonValue root(reply);
    for (const ReplyPath& path : replyPaths()) {
        QString text;
        if (!scalarText(follow(root, path.steps), text)) continue;
        const bool coordinate =
            path.slot == LocationField::Latitude || path.slot == LocationField::Longitude;
        LocationRecord[path.slot] = coordinate ? rt::localNumber(text) : text;
    }

    using namespace LocationField;
    sgCity->setFixedRows(0);
    sgCity->setRowCount(1);
    sizeCityColumns();
    if (!LocationRecord[City].isEmpty()) sgCity->setCells(0, 0, LocationRecord[City]);
    if (!LocationRecord[Latitude].isEmpty()) sgCity->setCells(1, 0, LocationRecord[Latitude]);
    if (!LocationRecord[Longitude].isEmpty()) {
        sgCity->setCells(2, 0, LocationRecord[Longitude]);
        LocationRecord[TimeZone] = TimeZoneFromLongitude(LocationRecord[Longitude]);
    }
    sgCity->setSelection({0, 0, 2, 0});
    sbLC->setHint(LocationCardHint);
    sbLC->show();
}

void TfSettings::sbLCClick(QObject*) {
    if (!fLC) return;
    if (fLC->Visible()) {
        fLC->Hide();
    } else {
        fLC->Show();
    }
}
