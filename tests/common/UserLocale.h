#pragma once

#include <QLocale>
#include <QString>

#include "runtime/Locale.h"

namespace qvtest {

// The user's locale as start-up takes it from the environment: Qt's default locale, which the
// widgets take theirs from, and the run time's settings of it ("de_DE", "ar_SA"). Both are
// restored after; windows made meanwhile should be gone by then.
class UserLocale {
public:
    explicit UserLocale(const QString& name) : UserLocale(QLocale(name)) {}
    explicit UserLocale(const QLocale& qtLocale)
        : qtLocale_(qtLocale), settings_(rt::settingsFromQLocale(qtLocale_)) {
        QLocale::setDefault(qtLocale_);
    }
    ~UserLocale() { QLocale::setDefault(saved_); }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    const QLocale saved_;
    const QLocale qtLocale_;
    const rt::ScopedLocale settings_;
};

}  // namespace qvtest
