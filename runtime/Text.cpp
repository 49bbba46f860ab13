/*
 * Case mapping, trimming and case-blind comparison that ignore the user's locale. mapCase walks
 * the text once: each character below 0x80 goes through a per-character function, and each
 * unbroken run of other characters is handed as one piece to a run function. lowerCase and
 * upperCase differ only in the two functions they pass. trim is trimRight followed by trimLeft.
 * sameText folds only A-Z.
 */
#include "runtime/Text.h"

namespace rt {

namespace {

// ASCII letters map by themselves; any other run goes through Qt's Unicode mapping, which
// never consults the user's locale.
template <typename AsciiMap, typename RunMap>
QString mapCase(const QString& text, AsciiMap ascii, RunMap run) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i].unicode() < 0x80) {
            out += QChar(ascii(text[i].unicode()));
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && text[j].unicode() >= 0x80) ++j;
        out += run(text.mid(i, j - i));
        i = j;
    }
    return out;
}

// Space and every control code below it, so tabs, line feeds and NUL are trimmed as well.
bool isTrimmed(QChar c) {
    return c.unicode() <= 32;
}

char16_t asciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

}  // namespace

QString lowerCase(const QString& text) {
    return mapCase(text, asciiLower, [](const QString& s) { return s.toLower(); });
}

QString upperCase(const QString& text) {
    return mapCase(
        text, [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; },
        [](const QString& s) { return s.toUpper(); });
}

QString trim(const QString& text) {
    return trimLeft(trimRight(text));
}

QString trimLeft(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isTrimmed(text[i])) ++i;
    return text.mid(i);
}

QString trimRight(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && isTrimmed(text[n - 1])) --n;
    return text.left(n);
}

bool sameText(const QString& a, const QString& b) {
    // Each character is compared one-to-one, so texts of different lengths can never match; "True"
    // matches "tRUE", but "É" and "é" do not, since only A-Z fold.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) return false;
    }
    return true;
}

}  // namespace rt
