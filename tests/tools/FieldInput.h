#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "TestSupport.h"

namespace qvtest {

// Replaces a field's text as pasting does: digits-only fields take anything pasted.
inline void paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Replaces a field's text as the user does: typed when it is digits only, else pasted.
inline void enter(QLineEdit* field, const QString& text) {
    bool digits = true;
    for (QChar c : text) digits = digits && c.isDigit();
    if (digits)
        retype(field, text);
    else
        paste(field, text);
}

}  // namespace qvtest
