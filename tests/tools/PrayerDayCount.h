#pragma once

#include "TestSupport.h"
#include "tools/PrayerTimes.h"

namespace prayertest {

// Empties the prayer window's day count with the keyboard and types a new one.
inline void enterDayCount(TfMPT* w, const QString& count) {
    qvtest::focus(w->eDayCount);
    w->eDayCount->end(false);
    while (!w->eDayCount->Text().isEmpty()) qvtest::pressKey(w->eDayCount, Qt::Key_Backspace);
    qvtest::type(w->eDayCount, count);
}

}  // namespace prayertest
