#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtGlobal>
#include <ctime>

namespace qvtest {

// The user's time zone, as the TZ variable gives it ("America/Sao_Paulo"), for the lifetime of
// the object; the variable is restored after. Qt reads the local time through the C library,
// which takes a new TZ once tzset() has run.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
        : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone() {
        if (had_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // Whether the zone's clocks skip this local time: Qt has no local date-time for it.
    static bool skips(QDate date, QTime time) { return !QDateTime(date, time).isValid(); }

private:
    const bool had_;
    const QByteArray saved_;
};

}  // namespace qvtest
