#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "TestSupport.h"

namespace qvtest {

// Selects a field's whole text with keys that carry no text: a digits-only field swallows
// the test's Ctrl+A, which carries the letter.
inline void selectAllByKeys(QLineEdit* field) {
    focus(field);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
}

// Replaces a field's text as pasting does (digits-only fields take anything pasted).
inline void paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    selectAllByKeys(field);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

// Replaces a field's text as the user does: typed when it is digits only, else pasted.
inline void enter(QLineEdit* field, const QString& text) {
    bool digits = true;
    for (QChar c : text) digits = digits && c.isDigit();
    if (!digits) {
        paste(field, text);
        return;
    }
    selectAllByKeys(field);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

}  // namespace qvtest
