#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace qvtest {

// Builds expected component-image bytes as they are written down: raw bytes, short strings
// (a length byte and the text) and single bytes.
class Bytes {
public:
    Bytes& raw(const QByteArray& bytes);
    Bytes& str(const QByteArray& shortString);
    Bytes& hex(std::initializer_list<int> bytes);
    // A 32-bit integer value: its type byte and four bytes, little-endian.
    Bytes& int32(qint32 value);
    operator QByteArray() const { return data_; }
    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// The image of the shift-points window's car list with its defined place, the text
// "Car Selection", no selected item and the given items.
QByteArray carListImage(const QStringList& items);

// One property entry of a decoded image: its path, value type, value as text ("64", "7000",
// "clYellow", "True", "[fsBold]", "(a|b)") and its place in the bytes.
struct ImageEntry {
    QString name;
    int type = -1;
    QString value;
    qsizetype start = 0;       // the name's length byte
    qsizetype valueStart = 0;  // the value's type byte
    qsizetype end = 0;         // just after the value
};

struct DecodedImage {
    QString className;
    QString name;
    std::vector<ImageEntry> entries;
    qsizetype start = 0;
    qsizetype entriesStart = 0;  // the first entry (or the end mark)
    qsizetype end = 0;           // just after the image

    QStringList entryNames() const;
    bool has(const QString& entry) const;
    // The entry's value as text, empty when there is no such entry.
    QString value(const QString& entry) const;
};

// Decodes a sequence of images of the kinds the program writes. Anything else is a test
// failure (the decoder stops there).
std::vector<DecodedImage> decodeImages(const QByteArray& bytes);

}  // namespace qvtest
