/*
 * Tests the settings window's Detect button, which asks the geolocation service for a location,
 * and the location card that shows the result. Each test starts a FakeService, stores its endpoint
 * and a key, creates the prayer windows and sets the usual reply as the body. The detect helper
 * clicks Detect and processes events before any check. Results are read from LocationRecord, the
 * city grid sgCity, the card button sbLC and the recorded dialog calls. Cases cover the request
 * line, rounding, locale, statuses, malformed and oversized replies, timeouts, a second start
 * while a request runs, keyboard focus and the card's fields.
 */
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "GeolocationService.h"
#include "PrayerFixture.h"
#include "runtime/Locale.h"

namespace {

using prayertest::FakeService;
using prayertest::PrayerWindowsTest;
using prayertest::text;
using prayertest::usualReply;

// A fixed key, so the tests can check that it appears in the query and in no error text.
const QString AccessKey = QStringLiteral("0123456789abcdef0123456789abcdef");
// The fixed first lines of the message for a reply that holds no usable location. The cases append
// the reader's own text or the no-position line.
const QString JsonError = QStringLiteral("JSON Error (0)\nUnable to read data from JSON!\n");
// The prefix of the message when no time zone can be derived. The huge-longitude test appends the
// floating point error to it.
const QString TimeZoneError = QStringLiteral("Time Zone Error (0)\nOnly numbers are accepted!\n");
const QString NoPosition = QStringLiteral("The reply holds no latitude and longitude.");

// The usual reply with an extra field that makes it `size` bytes long.
QByteArray paddedReply(qsizetype size) {
    // The reply is measured first with an empty padding text, then padding is refilled with size -
    // bare x characters. Each x is one byte in UTF-8, so the compact text comes out at exactly
    // size bytes. For example, a bare text of 900 bytes and a size of 1048576 need 1047676 x
    // characters.
    QJsonObject reply = usualReply();
    reply.insert(QStringLiteral("padding"), QString());
    const qsizetype bare = text(reply).size();
    reply.insert(QStringLiteral("padding"), QString(size - bare, u'x'));
    return text(reply);
}

// The expected record entries, slots 0 to 21, for the usual reply, in slot order. The JSON false
// of is_eu reads back as the text False.
const std::array<const char*, 22> usualSlots = {
    "134.201.250.155",
    "ipv4",
    "AS",
    "Asia",
    "KW",
    "Kuwait",
    "AH",
    "Al Ahmadi",
    "Al Fahaheel",
    "64000",
    "29.0825",
    "48.130278",
    "285787",
    "Kuwait City",
    "ar",
    "Arabic",
    "\u0627\u0644\u0639\u0631\u0628\u064a\u0629",
    "http://127.0.0.1/flags/kw.svg",
    "\U0001F1F0\U0001F1FC",
    "U+1F1F0 U+1F1FC",
    "965",
    "False",
};

class GeolocationTest : public PrayerWindowsTest {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        ASSERT_TRUE(service.server.isListening());
        // The endpoint and key are stored before createPrayerWindows. Tests that need another
        // endpoint call writeSettings again before detect.
        writeSettings(service.endpoint(), AccessKey);
        createPrayerWindows();
        w = fSettings;
        qvtest::showAndActivate(w);
        // The body is set after the windows exist, and each test may replace it before calling
        // detect.
        service.body = text(usualReply());
    }
    void detect() {
        qvtest::click(w->bDetect);
        // Tests read the results right after this, so the exchange must have finished by the time
        // events are processed.
        qvtest::processEvents();
    }
    QStringList messages() const { return dialogs.texts(ui::DialogCall::Kind::ShowMessage); }
    QStringList record() const { return QStringList(LocationRecord.begin(), LocationRecord.end()); }

    FakeService service;
    TfSettings* w = nullptr;
};

TEST_F(GeolocationTest, UsualReplyFillsTheRecordAndTheGridRow) {
    detect();
    ASSERT_EQ(service.requests.size(), 1);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(LocationRecord[i], QString::fromUtf8(usualSlots[i])) << i;
    // TimeZone lies outside the 22 slots copied from the reply. The rounded value here is 3, while
    // the unrounded test expects 3.2 for the same longitude.
    EXPECT_EQ(LocationRecord[LocationField::TimeZone], QStringLiteral("3"));
    // One row with no fixed title row, so the grid holds just the detected city.
    EXPECT_EQ(w->sgCity->RowCount(), 1);
    EXPECT_EQ(w->sgCity->FixedRows(), 0);
    EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("Al Fahaheel"));
    EXPECT_EQ(w->sgCity->Cells(1, 0), QStringLiteral("29.0825"));
    EXPECT_EQ(w->sgCity->Cells(2, 0), QStringLiteral("48.130278"));
    EXPECT_TRUE(w->sbLC->Visible());
    EXPECT_EQ(w->sbLC->Hint(), QStringLiteral("Show location card"));
    // Detection alone changes none of the edits.
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3.0"));
    EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Al-Fahaheel"));
    EXPECT_TRUE(dialogs.calls.empty());
    // Detect is enabled again once the exchange is over.
    EXPECT_TRUE(w->bDetect->isEnabled());
}

TEST_F(GeolocationTest, RequestLine) {
    detect();
    ASSERT_EQ(service.requests.size(), 1);
    // Splitting on \n leaves each header line with its \r, which is why the expected first line
    // ends in \r.
    const QList<QByteArray> head = service.requests.first().split('\n');
    EXPECT_EQ(
        head.first(),
        QByteArray("GET /check?access_key=0123456789abcdef0123456789abcdef&format=1 HTTP/1.1\r"));
    QStringList names;
    for (qsizetype i = 1; i < head.size(); ++i)
        names << QString::fromLatin1(head[i].left(head[i].indexOf(':'))).toLower();
    EXPECT_TRUE(names.contains(QStringLiteral("host")));
    EXPECT_TRUE(service.requests.first().contains("Host: 127.0.0.1:" +
                                                  QByteArray::number(service.server.serverPort())));
    // Any header outside this list fails the test, so the key may travel only in the query.
    for (const QString& n : names) {
        EXPECT_TRUE(QStringList({"host", "content-type", "connection", "accept-encoding",
                                 "accept-language", "user-agent"})
                        .contains(n))
            << n.toStdString();
    }
}

TEST_F(GeolocationTest, UnroundedTimeZoneOfTheReply) {
    // Clicking the box turns rounding off, so the record keeps one decimal of the time zone.
    qvtest::click(w->cbRoundTZ);
    detect();
    EXPECT_EQ(LocationRecord[LocationField::TimeZone], QStringLiteral("3.2"));
}

TEST_F(GeolocationTest, DoubleClickTakesTheDetectedRow) {
    detect();
    const QRect cell = w->sgCity->visualItemRect(w->sgCity->item(0, 0));
    // The first click moves to the cell, and the double click then takes its row into the edits.
    // The time zone arrives as 3, replacing the earlier 3.0.
    QTest::mouseClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("Al Fahaheel"));
    EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(w->eLongitude->Text(), QStringLiteral("48.130278"));
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3"));
}

TEST_F(GeolocationTest, NumbersFollowTheLocale) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    // The locale change lasts for this scope. With a comma separator, latitude and longitude are
    // written with a comma, while the geoname id and the time zone 3 contain no separator.
    rt::ScopedLocale locale(comma);
    detect();
    EXPECT_EQ(LocationRecord[LocationField::Latitude], QStringLiteral("29,0825"));
    EXPECT_EQ(LocationRecord[LocationField::Longitude], QStringLiteral("48,130278"));
    EXPECT_EQ(LocationRecord[LocationField::GeonameID], QStringLiteral("285787"));
    EXPECT_EQ(LocationRecord[LocationField::TimeZone], QStringLiteral("3"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(GeolocationTest, OtherStatusesAreIgnored) {
    // Each pass first makes a good detection and opens the card, then answers with 404 or 500 and
    // a different city. The record, grid and open card must keep the first result with no dialog,
    // while sbLC is hidden.
    for (const int status : {404, 500}) {
        SCOPED_TRACE(status);
        service.status = 200;
        service.body = text(usualReply());
        detect();
        qvtest::click(w->sbLC);
        ASSERT_TRUE(fLC->isVisible());
        const QStringList before = record();
        service.status = status;
        service.body = R"({"city": "Elsewhere", "latitude": 1, "longitude": 2})";
        detect();
        EXPECT_FALSE(w->sbLC->Visible());
        EXPECT_EQ(record(), before);
        EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("Al Fahaheel"));
        EXPECT_EQ(fLC->eCity->Text(), QStringLiteral("Al Fahaheel"));
        EXPECT_TRUE(dialogs.calls.empty());
        // The card is closed so that the next pass's click on sbLC opens it again.
        fLC->Hide();
    }
}

TEST_F(GeolocationTest, RepliesThatAreNoLocation) {
    const struct {
        const char* name;
        QByteArray body;
        const char* message;  // after the fixed lines; nullptr: the reader's own text
    } cases[] = {
        {"not JSON", "<html>busy</html>", nullptr},
        {"broken off", R"({"ip": "134.201.250.155", "city": "Al F)", nullptr},
        {"error object",
         R"({"success": false, "error": {"code": 101, "type": "invalid_access_key", "info": "You have not supplied a valid API Access Key."}})",
         "The reply holds no latitude and longitude."},
        {"array", R"([1, 2, 3])", "The reply holds no latitude and longitude."},
        {"null position", R"({"city": "Nowhere", "latitude": null, "longitude": null})",
         "The reply holds no latitude and longitude."},
        {"latitude not a number",
         R"({"city": "Nowhere", "latitude": "abc", "longitude": 48.130278})",
         "The reply holds no latitude and longitude."},
        {"longitude not a number",
         R"({"city": "Nowhere", "latitude": 29.0825, "longitude": "abc"})",
         "The reply holds no latitude and longitude."},
        {"not UTF-8",
         "{\"city\": \"Al Fahaheel\xff\", \"latitude\": 29.0825, \"longitude\": 48.130278}",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker record and a visible button let the checks show that a failed reply changes
        // nothing in the record but still hides the button.
        LocationRecord.fill(QStringLiteral("earlier"));
        w->sbLC->show();
        dialogs.clear();
        service.body = c.body;
        detect();
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(JsonError)) << shown[0].toStdString();
        if (c.message) {
            EXPECT_EQ(shown[0], JsonError + QString::fromUtf8(c.message));
        } else {
            // The reader's own text is not fixed, so it only has to add something after the fixed
            // lines.
            EXPECT_GT(shown[0].size(), JsonError.size());
        }
        EXPECT_FALSE(w->sbLC->Visible());
        EXPECT_EQ(record(), QStringList(LocationField::Count, QStringLiteral("earlier")));
    }
}

TEST_F(GeolocationTest, HugeLongitudeHasNoTimeZone) {
    QJsonObject reply = usualReply();
    // A longitude of 1e300 is still stored, written as 1E300. The time zone cannot be derived from
    // it, so a TimeZoneError message is shown, the time zone becomes 0, and the card button stays
    // on offer.
    reply.insert(QStringLiteral("longitude"), 1e300);
    service.body = text(reply);
    detect();
    EXPECT_EQ(messages(),
              QStringList{TimeZoneError + QStringLiteral("Invalid floating point operation")});
    EXPECT_EQ(LocationRecord[LocationField::Longitude], QStringLiteral("1E300"));
    EXPECT_EQ(LocationRecord[LocationField::TimeZone], QStringLiteral("0"));
    EXPECT_EQ(w->sgCity->Cells(2, 0), QStringLiteral("1E300"));
    ASSERT_TRUE(w->sbLC->Visible());
    qvtest::click(w->sbLC);
    ASSERT_TRUE(fLC->isVisible());
    EXPECT_EQ(fLC->eTimeZone->Text(), QStringLiteral("0"));
}

TEST_F(GeolocationTest, RecordIsReadByKey) {
    // A second language, extra keys and a missing zip show that each slot is found by key. The
    // first language is still used, and the missing zip reads as 0.
    QJsonObject reply = usualReply();
    QJsonObject location = reply.value(QStringLiteral("location")).toObject();
    QJsonArray languages = location.value(QStringLiteral("languages")).toArray();
    languages.append(QJsonObject{{"code", "en"}, {"name", "English"}, {"native", "English"}});
    location.insert(QStringLiteral("languages"), languages);
    reply.insert(QStringLiteral("location"), location);
    reply.insert(QStringLiteral("connection"), QJsonObject{{"asn", 1234}, {"isp", "Example"}});
    reply.insert(QStringLiteral("hostname"), QStringLiteral("host.example"));
    reply.remove(QStringLiteral("zip"));
    service.body = text(reply);
    detect();
    for (int i = 0; i < 22; ++i) {
        const QString expected =
            i == LocationField::Zip ? QStringLiteral("0") : QString::fromUtf8(usualSlots[i]);
        EXPECT_EQ(LocationRecord[i], expected) << i;
    }
    EXPECT_EQ(LocationRecord[LocationField::TimeZone], QStringLiteral("3"));
}

TEST_F(GeolocationTest, EveryDetectionStartsFromZero) {
    detect();
    QJsonObject reply = usualReply();
    reply.remove(QStringLiteral("region_name"));
    // The location object is replaced by one that holds only capital, so geoname id, language name
    // and is_eu vanish. The second reply must not keep the first reply's values: each missing key
    // reads 0.
    reply.insert(QStringLiteral("location"), QJsonObject{{"capital", "Kuwait City"}});
    service.body = text(reply);
    detect();
    EXPECT_EQ(LocationRecord[LocationField::RegionName], QStringLiteral("0"));
    EXPECT_EQ(LocationRecord[LocationField::GeonameID], QStringLiteral("0"));
    EXPECT_EQ(LocationRecord[LocationField::LangName], QStringLiteral("0"));
    EXPECT_EQ(LocationRecord[LocationField::IsEu], QStringLiteral("0"));
    EXPECT_EQ(LocationRecord[LocationField::Capital], QStringLiteral("Kuwait City"));
    EXPECT_EQ(service.requests.size(), 2);
}

TEST_F(GeolocationTest, EmptyCityKeepsTheCellsText) {
    qvtest::click(w->bLoadCity);  // no database here: the grid keeps its titles
    dialogs.clear();
    QJsonObject reply = usualReply();
    reply.insert(QStringLiteral("city"), QString());
    service.body = text(reply);
    detect();
    EXPECT_EQ(LocationRecord[LocationField::City], QString());
    // An empty city leaves the first cell with the title City from the load, while latitude and
    // longitude are still written.
    EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("City"));
    EXPECT_EQ(w->sgCity->Cells(1, 0), QStringLiteral("29.0825"));
    // The row is taken as it reads.
    w->cbCity->setText(QStringLiteral("before"));
    const QRect cell = w->sgCity->visualItemRect(w->sgCity->item(0, 0));
    QTest::mouseClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(w->sgCity->viewport(), Qt::LeftButton, {}, cell.center());
    qvtest::processEvents();
    EXPECT_EQ(w->cbCity->Text(), QStringLiteral("City"));
    EXPECT_EQ(w->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(w->eLongitude->Text(), QStringLiteral("48.130278"));
    EXPECT_EQ(w->eTimeZone->Text(), QStringLiteral("3"));
}

TEST_F(GeolocationTest, ExchangeFailuresReachTheErrorDialogWithoutTheKey) {
    const QString late =
        QStringLiteral("The geolocation service did not answer within 0.3 seconds.");
    const struct {
        const char* name;
        bool stall;
        bool closed;
        int trickleMs;
        QString message;  // empty: the HTTP client's own
    } cases[] = {
        {"nothing listening", false, true, 0, QString()},
        {"no answer in time", true, false, 0, late},
        // Every byte comes in time, the whole reply does not.
        {"reply that trickles", false, false, 50, late},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        LocationRecord.fill(QStringLiteral("earlier"));
        w->sbLC->show();
        service.stall = c.stall;
        service.trickleMs = c.trickleMs;
        service.body = R"({"city": "Trickle", "latitude": 1, "longitude": 2})";
        // The 300 ms limit matches the 0.3 seconds in the expected text. The 50-byte body at 50 ms
        // a byte takes 2.5 s, so the trickle case runs out of time even though every byte arrives
        // quickly.
        w->geolocationTimeoutMs = 300;
        // The port comes from listening on port 0 and closing at once, so no one listens there
        // when Detect connects.
        if (c.closed) {
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
            const quint16 port = probe.serverPort();
            probe.close();
            writeSettings(QStringLiteral("http://127.0.0.1:%1").arg(port), AccessKey);
        } else {
            writeSettings(service.endpoint(), AccessKey);
        }
        detect();
        const QStringList errors = dialogs.errors();
        ASSERT_EQ(errors.size(), 1)
            << qvtest::joined(dialogs.texts(ui::DialogCall::Kind::ShowMessage));
        // The key must not appear in the error text, for example through the request URL.
        EXPECT_FALSE(errors[0].contains(AccessKey)) << errors[0].toStdString();
        EXPECT_FALSE(errors[0].isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(errors[0], c.message);
        }
        // Exchange failures leave the card button and the record as they were, whereas a bad reply
        // hides the button.
        EXPECT_TRUE(w->sbLC->Visible());
        EXPECT_EQ(record(), QStringList(LocationField::Count, QStringLiteral("earlier")));
        EXPECT_TRUE(w->bDetect->isEnabled());
    }
}

TEST_F(GeolocationTest, ReplySizeIsCapped) {
    const qsizetype MiB = 1024 * 1024;
    const struct {
        const char* name;
        qsizetype size;
        bool withLength;
        bool taken;
    } cases[] = {
        {"1 MiB", MiB, true, true},
        {"1 MiB without a length", MiB, false, true},
        {"one byte more", MiB + 1, true, false},
        {"one byte more without a length", MiB + 1, false, false},
        {"2 MB", 2'000'000, true, false},
        {"20 MB without a length", 20'000'000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        LocationRecord.fill(QStringLiteral("earlier"));
        w->sbLC->hide();
        // A marker cell shows whether a refused reply touched the grid.
        w->sgCity->setCells(0, 0, QStringLiteral("before"));
        service.body = paddedReply(c.size);
        // This check guards paddedReply: the one-byte-more cases only mean something if the
        // padding hits the size exactly.
        ASSERT_EQ(service.body.size(), c.size);
        service.withLength = c.withLength;
        detect();
        if (c.taken) {
            EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(dialogs.errors());
            EXPECT_EQ(LocationRecord[LocationField::City], QStringLiteral("Al Fahaheel"));
            EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("Al Fahaheel"));
            EXPECT_TRUE(w->sbLC->Visible());
        } else {
            EXPECT_EQ(
                dialogs.errors(),
                QStringList{"The reply of the geolocation service is too large (more than 1 MiB)"});
            EXPECT_EQ(record(), QStringList(LocationField::Count, QStringLiteral("earlier")));
            EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("before"));
            EXPECT_FALSE(w->sbLC->Visible());
        }
        EXPECT_TRUE(w->bDetect->isEnabled());
    }
}

TEST_F(GeolocationTest, NoServiceConfigured) {
    // With an empty endpoint and key, the error names the GeolocationEndpoint setting and no
    // request reaches the service.
    writeSettings(QString(), QString());
    detect();
    const QStringList errors = dialogs.errors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("GeolocationEndpoint")))
        << errors[0].toStdString();
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST_F(GeolocationTest, OneRequestAtATime) {
    bool enabledDuringRequest = true;
    // onRequest runs while the service holds the first request, so the second start comes while
    // that request is still in flight.
    service.onRequest = [&] {
        enabledDuringRequest = w->bDetect->isEnabled();
        w->bDetectClick(w->bDetect);  // a second start while the first runs
    };
    detect();
    // The button is not disabled for it (that would move the focus); the second start is ignored.
    EXPECT_TRUE(enabledDuringRequest);
    EXPECT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(w->bDetect->isEnabled());
    EXPECT_TRUE(w->sbLC->Visible());
}

// The user presses Space on Detect; while the request runs and when it ends, however it ends,
// the focus stays on Detect, so the next Space detects again instead of loading the city list.
TEST_F(GeolocationTest, DetectKeepsTheFocus) {
    const struct {
        const char* name;
        int status;
        bool stall;
        bool closed;
        bool error;  // the application's error dialog reports it
    } cases[] = {
        {"usual reply", 200, false, false, false},
        {"status 500", 500, false, false, false},
        {"reply that is not JSON", 200, false, false, false},
        {"nothing listening", 200, false, true, true},
        {"no answer in time", 200, true, false, true},
    };
    // The short limit keeps the stalled case at about 0.3 s.
    w->geolocationTimeoutMs = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        service.requests.clear();
        service.status = c.status;
        service.stall = c.stall;
        // Only this case swaps in a body that is not JSON.
        service.body = QByteArray(c.name) == "reply that is not JSON" ? QByteArray("not json")
                                                                      : text(usualReply());
        quint16 port = service.server.serverPort();
        // With nothing listening, the fake's port is replaced by one from a server that was closed
        // at once.
        if (c.closed) {
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
            port = probe.serverPort();
            probe.close();
        }
        writeSettings(QStringLiteral("http://127.0.0.1:%1").arg(port), AccessKey);
        QWidget* focusDuringRequest = nullptr;
        // The focus is captured while the service holds the request, before any reply.
        service.onRequest = [&] { focusDuringRequest = QApplication::focusWidget(); };

        qvtest::focus(w->bDetect);
        qvtest::pressKey(w->bDetect, Qt::Key_Space);
        qvtest::processEvents();
        // Status 500 and a body that is not JSON add nothing to the error dialog. The other tests
        // show that a 500 is ignored and bad JSON goes to ShowMessage.
        EXPECT_EQ(dialogs.errors().size(), c.error ? 1 : 0) << qvtest::joined(dialogs.errors());
        // With nothing listening the fake gets no request, so neither the count nor the focus
        // during the request can be checked.
        if (!c.closed) {
            EXPECT_EQ(service.requests.size(), 1);
            EXPECT_EQ(focusDuringRequest, w->bDetect);
        }
        EXPECT_TRUE(w->bDetect->isEnabled());
        ASSERT_EQ(QApplication::focusWidget(), w->bDetect)
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("no focus"));

        // The next Space goes where the focus is: Detect runs again, the grid keeps its row.
        service.status = 200;
        service.stall = false;
        service.body = text(usualReply());
        writeSettings(service.endpoint(), AccessKey);
        service.requests.clear();
        dialogs.clear();
        // Space goes to whichever widget has focus, so a new request here proves that the focus
        // stayed on Detect.
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Space);
        qvtest::processEvents();
        EXPECT_EQ(service.requests.size(), 1);
        EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(messages());
        EXPECT_TRUE(w->sbLC->Visible());
        EXPECT_EQ(w->sgCity->FixedRows(), 0);
        EXPECT_EQ(w->sgCity->Cells(0, 0), QStringLiteral("Al Fahaheel"));
        EXPECT_EQ(QApplication::focusWidget(), w->bDetect);
    }
}

// A click takes the focus from the control that had it, as on every button, and keeps it.
TEST_F(GeolocationTest, DetectClickedWithTheMouseKeepsTheFocus) {
    qvtest::focus(w->eLatitude);
    // The latitude edit holds focus before the mouse click, and the click moves focus to Detect.
    detect();
    EXPECT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(w->sbLC->Visible());
    EXPECT_EQ(QApplication::focusWidget(), w->bDetect);
}

// Detect started while another control has the focus leaves the focus there.
TEST_F(GeolocationTest, DetectTakesNoFocusItDidNotHave) {
    qvtest::focus(w->eLatitude);
    // Click() runs the button with no mouse event, so nothing moves the focus and the latitude
    // edit keeps it.
    w->bDetect->Click();
    qvtest::processEvents();
    EXPECT_EQ(service.requests.size(), 1);
    EXPECT_TRUE(w->sbLC->Visible());
    EXPECT_EQ(QApplication::focusWidget(), w->eLatitude);
}

// ---------------------------------------------------------------- the card

class LocationCardTest : public GeolocationTest {
protected:
    void openCard() {
        // sbLC toggles the card: one click shows it and the next hides it.
        qvtest::click(w->sbLC);
        qvtest::processEvents();
    }
};

TEST_F(LocationCardTest, CardAsDefined) {
    TfLC* card = fLC;
    EXPECT_EQ(card->Caption(), QStringLiteral("Location Card"));
    EXPECT_EQ(card->ClientWidth(), 400);
    EXPECT_EQ(card->ClientHeight(), 374);
    EXPECT_EQ(card->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(card->BorderIcons(), QStringList({"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(card->Position(), ui::WindowPosition::poOwnerFormCenter);
    EXPECT_TRUE(card->ShowHint());
    // The Is_Eu box is outside the tab order and disabled, so it only shows the value.
    EXPECT_FALSE(card->cbIs_Eu->TabStop());
    const struct {
        ui::TLabeledEdit* box;
        const char* label;
        const char* placeholder;
        const char* hint;
    } boxes[] = {
        {card->eIP, "IP:", "IP", "IP"},
        {card->eType, "Type:", "IP Type", "IP Type"},
        {card->eContinentCode, "Continent Code:", "Continent Code", "Continent Code"},
        {card->eContinentName, "Continent Name:", "Continent Name", "Continent Name"},
        {card->eCountryCode, "Country Code:", "Country Code", "Country Code"},
        {card->eRegion_Code, "Region Code:", "Region Code", "Region Code"},
        {card->eCountryName, "Country Name:", "Country Name", "Country Code"},
        {card->eRegionName, "Region Name:", "Region Name", "Region Name"},
        {card->eCity, "City:", "City Name", "City Name"},
        {card->eZip, "Zip:", "Zip", "Zip"},
        {card->eLatitude, "Latitude:", "Latitude", "Latitude"},
        {card->eLongitude, "Longitude:", "Longitude", "Longitude"},
        {card->eGeonameID, "Geoname ID:", "Geoname ID", "Geoname ID"},
        {card->eCapital, "Capital:", "Capital", "Capital"},
        {card->eLangCode, "Language Code:", "Language Code", "Language Code"},
        {card->eLangName, "Language Name:", "Language Name", "Language Name"},
        {card->eLangNative, "Language Native:", "Language Native", "Language Native"},
        {card->eCallingCode, "Calling Code:", "Calling Code", "Calling Code"},
        {card->eCountryFlagEmoji, "Flag Emoji:", "Country Flag Emoji", "Country Flag Emoji"},
        {card->eCountryFlagEmojiUnicode, "Flag Emoji Unicode:", "Country Flag Emoji Unicode",
         "Country Flag Emoji Unicode"},
        {card->eTimeZone, "Time Zone:", "Time Zone", "Location Time Zone"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.label);
        EXPECT_EQ(b.box->EditLabel()->Caption(), QString::fromUtf8(b.label));
        EXPECT_TRUE(b.box->EditLabel()->Font()->bold());
        EXPECT_EQ(b.box->TextHint(), QString::fromUtf8(b.placeholder));
        EXPECT_EQ(b.box->Hint(), QString::fromUtf8(b.hint));
        // Every box is read-only, so the card only displays the record.
        EXPECT_TRUE(b.box->ReadOnly());
    }
    EXPECT_EQ(card->cbIs_Eu->Caption(), QStringLiteral("Is In Europe?"));
    EXPECT_EQ(card->cbIs_Eu->Hint(), QStringLiteral("Is it in Europe?"));
    EXPECT_FALSE(card->cbIs_Eu->isEnabled());
    EXPECT_EQ(card->iCountryFlag->Hint(), QStringLiteral("Country Flag"));
    // No detection has run yet, so no flag image is shown.
    EXPECT_TRUE(card->iCountryFlag->pixmap().isNull());
}

TEST_F(LocationCardTest, LcShowsAndHidesTheFilledCard) {
    detect();
    openCard();
    TfLC* card = fLC;
    ASSERT_TRUE(card->isVisible());
    EXPECT_EQ(card->eIP->Text(), QStringLiteral("134.201.250.155"));
    EXPECT_EQ(card->eType->Text(), QStringLiteral("ipv4"));
    EXPECT_EQ(card->eContinentCode->Text(), QStringLiteral("AS"));
    EXPECT_EQ(card->eContinentName->Text(), QStringLiteral("Asia"));
    EXPECT_EQ(card->eCountryCode->Text(), QStringLiteral("KW"));
    EXPECT_EQ(card->eCountryName->Text(), QStringLiteral("Kuwait"));
    EXPECT_EQ(card->eRegion_Code->Text(), QStringLiteral("AH"));
    EXPECT_EQ(card->eRegionName->Text(), QStringLiteral("Al Ahmadi"));
    EXPECT_EQ(card->eCity->Text(), QStringLiteral("Al Fahaheel"));
    EXPECT_EQ(card->eZip->Text(), QStringLiteral("64000"));
    EXPECT_EQ(card->eLatitude->Text(), QStringLiteral("29.0825"));
    EXPECT_EQ(card->eLongitude->Text(), QStringLiteral("48.130278"));
    EXPECT_EQ(card->eGeonameID->Text(), QStringLiteral("285787"));
    EXPECT_EQ(card->eCapital->Text(), QStringLiteral("Kuwait City"));
    EXPECT_EQ(card->eLangCode->Text(), QStringLiteral("ar"));
    EXPECT_EQ(card->eLangName->Text(), QStringLiteral("Arabic"));
    EXPECT_EQ(card->eLangNative->Text(), QString::fromUtf8(usualSlots[16]));
    EXPECT_EQ(card->eCountryFlagEmoji->Text(), QString::fromUtf8(usualSlots[18]));
    EXPECT_EQ(card->eCountryFlagEmojiUnicode->Text(), QStringLiteral("U+1F1F0 U+1F1FC"));
    EXPECT_EQ(card->eCallingCode->Text(), QStringLiteral("965"));
    EXPECT_FALSE(card->cbIs_Eu->Checked());
    // is_eu false leaves the box unticked, and the time zone shows the rounded 3.
    EXPECT_EQ(card->eTimeZone->Text(), QStringLiteral("3"));
    openCard();
    // A second click on sbLC hides the card that the first click showed.
    EXPECT_FALSE(card->isVisible());
}

TEST_F(LocationCardTest, CardIsFilledOnlyWhenShown) {
    detect();
    openCard();
    QJsonObject reply = usualReply();
    reply.insert(QStringLiteral("city"), QStringLiteral("Kuwait City"));
    service.body = text(reply);
    // The card reads the record when it is shown, not when a detection ends. A second detection
    // with the card open leaves its city unchanged, and hiding then showing it fills it anew.
    detect();
    EXPECT_EQ(fLC->eCity->Text(), QStringLiteral("Al Fahaheel"));
    openCard();  // hides
    openCard();  // shows again, filled anew
    EXPECT_EQ(fLC->eCity->Text(), QStringLiteral("Kuwait City"));
}

TEST_F(LocationCardTest, IsInEurope) {
    const struct {
        const char* name;
        QJsonValue value;
        bool ticked;
        const char* error;  // nullptr for none
    } cases[] = {
        {"true", true, true, nullptr},
        {"false", false, false, nullptr},
        {"text True", QStringLiteral("True"), true, nullptr},
        {"lower-case text", QStringLiteral("true"), true, nullptr},
        {"text False", QStringLiteral("False"), false, nullptr},
        {"one", 1, true, nullptr},
        {"zero", 0, false, nullptr},
        {"null", QJsonValue(QJsonValue::Null), false, nullptr},
        {"fraction", 0.5, true, nullptr},
        {"text with a fraction", QStringLiteral("2.5"), true, nullptr},
        {"zero with a fraction", QStringLiteral("0.0"), false, nullptr},
        {"exponent", QStringLiteral("1E-3"), true, nullptr},
        {"hexadecimal text", QStringLiteral("$1"), false, "'$1' is not a valid boolean value."},
        {"other text", QStringLiteral("yes"), false, "'yes' is not a valid boolean value."},
    };
    // The rows show that non-zero numbers, text that reads as a non-zero number, and true in any
    // letter case all tick the box. The texts $1 and yes raise a boolean conversion error instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject reply = usualReply();
        QJsonObject location = reply.value(QStringLiteral("location")).toObject();
        location.insert(QStringLiteral("is_eu"), c.value);
        reply.insert(QStringLiteral("location"), location);
        service.body = text(reply);
        // The box is set to the opposite of the expected value, so a card that did not update
        // fails the check.
        fLC->cbIs_Eu->setChecked(!c.ticked);
        // A marker time zone shows that, after a conversion error, the card leaves its time zone
        // unwritten.
        fLC->eTimeZone->setText(QStringLiteral("before"));
        dialogs.clear();
        detect();
        openCard();
        ASSERT_TRUE(fLC->isVisible());
        if (c.error) {
            EXPECT_EQ(dialogs.errors(), QStringList{QString::fromUtf8(c.error)});
            EXPECT_EQ(fLC->eTimeZone->Text(), QStringLiteral("before"));
        } else {
            EXPECT_TRUE(dialogs.calls.empty());
            EXPECT_EQ(fLC->cbIs_Eu->Checked(), c.ticked);
            EXPECT_EQ(fLC->eTimeZone->Text(), QStringLiteral("3"));
        }
        // Hides the card so the next pass's openCard shows it and fills it again.
        openCard();
    }
}

TEST_F(LocationCardTest, LoadHidesTheCardButton) {
    detect();
    ASSERT_TRUE(w->sbLC->Visible());
    qvtest::click(w->bLoadCity);
    // Loading the city list hides the card button even after a successful detection.
    EXPECT_FALSE(w->sbLC->Visible());
}

}  // namespace
