/*
 * Plays the geolocation service on a loopback port that the system picks, so tests can script its
 * replies. Each connection gathers bytes until the blank line that ends an HTTP head. It stores
 * that head in requests, calls onRequest, and then answers. The public fields shape the answer: no
 * answer at all, no Content-Length, a body sent one byte per trickleMs, or the whole reply after
 * answerAfterMs. Tests set these fields before each request, and usualReply with text supplies the
 * body a normal lookup returns.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

namespace prayertest {

// The geolocation service, played on the loopback address by the test itself.
class FakeService : public QObject {
public:
    FakeService() {
        // Port 0 lets the system choose a free port, and endpoint reads it back. If listen fails,
        // callers can only see it through server.isListening().
        server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // Each socket gets its own heap buffer for partial heads. The destroyed connection
                // frees it together with the socket, because the lambdas hold only a raw pointer.
                auto* buffer = new QByteArray;
                QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    // Pieces are appended until the head terminator arrives. Bytes after the
                    // terminator are dropped by the clear below.
                    if (!buffer->contains("\r\n\r\n")) return;
                    requests.append(buffer->left(buffer->indexOf("\r\n\r\n")));
                    buffer->clear();
                    // onRequest runs before anything is written, so a test can look at the
                    // application while it still waits for the answer.
                    if (onRequest) onRequest();
                    // With stall set, the socket stays open and silent until the client gives up.
                    if (stall) return;
                    QByteArray head =
                        "HTTP/1.1 " + QByteArray::number(status) + " " + reason() + "\r\n";
                    head += "Content-Type: application/json\r\n";
                    // Without Content-Length, the client can only find the end of the body when
                    // the connection closes.
                    if (withLength)
                        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
                    head += "Connection: close\r\n\r\n";
                    // The head goes out at once and the body one byte per timer tick. Each read
                    // arrives quickly, but the whole reply takes body.size() * trickleMs. For
                    // example, 50 bytes at 50 ms take 2.5 s.
                    if (trickleMs > 0) {
                        socket->write(head);
                        trickle(socket, body);
                        return;
                    }
                    if (answerAfterMs > 0) {
                        // The timer has the socket as its context, so a socket deleted first takes
                        // the pending answer with it.
                        QTimer::singleShot(answerAfterMs, socket, [socket, reply = head + body] {
                            socket->write(reply);
                            socket->disconnectFromHost();
                        });
                        return;
                    }
                    socket->write(head + body);
                    // Closing matches the Connection: close header. The disconnected connection
                    // below then schedules deleteLater, which also frees the buffer.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Sends the rest of the body one byte at a time, trickleMs apart.
    void trickle(QTcpSocket* socket, const QByteArray& rest) {
        if (rest.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        // The QPointer turns null if the socket is deleted before the timer fires. The state check
        // stops writes after the client has closed.
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(trickleMs, socket, [this, alive, rest] {
            if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
            alive->write(rest.left(1));
            trickle(alive, rest.mid(1));
        });
    }
    QString endpoint() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    }
    // Only 200 and 404 have their own reason phrase. Every other status goes out as Internal
    // Server Error.
    QByteArray reason() const {
        switch (status) {
            case 200:
                return "OK";
            case 404:
                return "Not Found";
            default:
                return "Internal Server Error";
        }
    }

    QTcpServer server;
    int status = 200;
    QByteArray body;
    bool stall = false;
    bool withLength = true;  // else the end of the connection ends the body
    int trickleMs = 0;       // else the body goes at once
    int answerAfterMs = 0;   // the reply goes this long after the request came in
    // Holds the head of each request in arrival order, without the final blank line. Tests count
    // these entries and read the request line from them.
    QList<QByteArray> requests;
    std::function<void()> onRequest;
};

inline QJsonObject usualReply() {
    return QJsonDocument::fromJson(R"({
        "ip": "134.201.250.155", "type": "ipv4", "continent_code": "AS", "continent_name": "Asia",
        "country_code": "KW", "country_name": "Kuwait", "region_code": "AH", "region_name": "Al Ahmadi",
        "city": "Al Fahaheel", "zip": "64000", "latitude": 29.0825, "longitude": 48.130278,
        "location": {"geoname_id": 285787, "capital": "Kuwait City",
                     "languages": [{"code": "ar", "name": "Arabic", "native": "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"}],
                     "country_flag": "http://127.0.0.1/flags/kw.svg",
                     "country_flag_emoji": "\ud83c\uddf0\ud83c\uddfc",
                     "country_flag_emoji_unicode": "U+1F1F0 U+1F1FC", "calling_code": "965", "is_eu": false}})")
        .object();
}

// Compact output keeps the body as short as the JSON allows. paddedReply relies on this to reach
// exact byte sizes.
inline QByteArray text(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace prayertest
