#pragma once

#include <QString>

namespace rt {

// Case conversion and trimming independent of the user's locale (a Turkish locale must not
// turn "ISNA" into "ısna").
QString lowerCase(const QString& text);
QString upperCase(const QString& text);
// Removes leading and trailing blanks and control characters (code <= 32).
QString trim(const QString& text);
QString trimLeft(const QString& text);
QString trimRight(const QString& text);
// Case-insensitive comparison of ASCII letters (other characters compare as they are).
bool sameText(const QString& a, const QString& b);

}  // namespace rt
