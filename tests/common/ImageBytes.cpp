/*
 * Bytes appends fragments to one byte array, so an expected image reads in the order of its
 * layout. decodeImages walks actual bytes with a private Decoder into DecodedImage records. Each
 * image is "TPF0", a class name and an object name as short strings, then entries of a name, a
 * type byte and a value, closed by an empty name and one zero byte. The offset of each part is
 * recorded alongside it.
 */
#include "ImageBytes.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace qvtest {

Bytes& Bytes::raw(const QByteArray& bytes) {
    data_.append(bytes);
    return *this;
}

Bytes& Bytes::str(const QByteArray& s) {
    // The length is one byte, so only strings of up to 255 bytes come back unchanged through the
    // decoder.
    data_.append(static_cast<char>(s.size()));
    data_.append(s);
    return *this;
}

Bytes& Bytes::hex(std::initializer_list<int> bytes) {
    for (int b : bytes) data_.append(static_cast<char>(b));
    return *this;
}

Bytes& Bytes::int32(qint32 value) {
    char b[4];
    qToLittleEndian(value, b);
    // Type byte 4 is what Decoder::value reads as a 32-bit integer.
    data_.append(static_cast<char>(4));
    data_.append(b, 4);
    return *this;
}

QByteArray carListImage(const QStringList& items) {
    // Each property below is a short-string name, then a type byte the decoder knows (2 one byte,
    // 3 two bytes, 6 a short string, 1 a list), then its value.
    Bytes expected = Bytes()
                         .raw("TPF0")
                         .str("TComboBox")
                         .str("GRL")
                         .str("Left")
                         .hex({0x02, 0x08})
                         .str("Top")
                         .hex({0x03, 0x26, 0x02})
                         .str("Width")
                         .hex({0x03, 0xD8, 0x00})
                         .str("Height")
                         .hex({0x02, 0x15})
                         .str("TabOrder")
                         .hex({0x02, 0x2D})
                         .str("Text")
                         .hex({0x06})
                         .str("Car Selection")
                         .str("Items.Strings")
                         .hex({0x01});
    // Each list item is tagged as type 6, a short string, in Latin-1.
    for (const QString& item : items) expected.hex({0x06}).str(item.toLatin1());
    // The three zeros close the item list, the entries (as an empty name) and the image's
    // children, in that order.
    expected.hex({0x00, 0x00, 0x00});
    return expected;
}

QStringList DecodedImage::entryNames() const {
    QStringList names;
    for (const auto& e : entries) names << e.name;
    return names;
}

bool DecodedImage::has(const QString& entry) const {
    return entryNames().contains(entry);
}

QString DecodedImage::value(const QString& entry) const {
    for (const auto& e : entries) {
        // When a name repeats, the first entry with that name wins.
        if (e.name == entry) return e.value;
    }
    return {};
}

namespace {

// A read past the end of b clears ok and yields -1, an empty array or 0 instead. Nothing sets ok
// true again, so callers test it once after several reads.
struct Decoder {
    const QByteArray& b;
    qsizetype pos = 0;
    bool ok = true;

    bool need(qsizetype n) {
        if (pos + n <= b.size()) return true;
        ok = false;
        return false;
    }
    int byte() { return need(1) ? static_cast<quint8>(b[pos++]) : -1; }
    QByteArray bytes(qsizetype n) {
        if (!need(n)) return {};
        const QByteArray out = b.mid(pos, n);
        pos += n;
        return out;
    }
    qint32 int32() {
        const QByteArray v = bytes(4);
        return ok ? qFromLittleEndian<qint32>(v.constData()) : 0;
    }
    QString shortString() {
        const int n = byte();
        return n < 0 ? QString() : QString::fromUtf8(bytes(n));
    }

    bool value(int type, QString& out) {
        switch (type) {
            case 2:
                // The cast to qint8 makes the byte signed, so 0xFF reads as -1.
                out = QString::number(static_cast<qint8>(byte()));
                return ok;
            case 3: {
                const QByteArray v = bytes(2);
                if (ok) out = QString::number(qFromLittleEndian<qint16>(v.constData()));
                return ok;
            }
            case 4:
                out = QString::number(int32());
                return ok;
            case 6:
            case 7:
                out = shortString();
                return ok;
            case 8:
                out = QStringLiteral("False");
                return true;
            case 9:
                out = QStringLiteral("True");
                return true;
            case 11: {
                QStringList members;
                // Names run until an empty one, so the members "fsBold" and then "" give
                // "[fsBold]".
                for (QString m = shortString(); ok && !m.isEmpty(); m = shortString()) members << m;
                out = QLatin1Char('[') + members.join(u',') + QLatin1Char(']');
                return ok;
            }
            case 12:
                // A 32-bit length comes first, then that many bytes; a short read of the length
                // gives 0 and an empty text.
                out = QString::fromLatin1(bytes(int32()));
                return ok;
            case 20:
                out = QString::fromUtf8(bytes(int32()));
                return ok;
            case 18: {
                const qint32 n = int32();
                // n UTF-16 code units of two bytes each, so n = 3 reads six bytes.
                const QByteArray raw = bytes(qsizetype(n) * 2);
                if (!ok) return false;
                out.clear();
                for (qint32 i = 0; i < n; ++i)
                    out += QChar(qFromLittleEndian<quint16>(raw.constData() + 2 * i));
                return true;
            }
            case 1: {
                QStringList items;
                // Items are typed values read recursively until a type byte of 0, so two strings
                // "a" and "b" give "(a|b)".
                for (int t = byte(); ok && t != 0; t = byte()) {
                    QString item;
                    if (!value(t, item)) return false;
                    items << item;
                }
                out = QLatin1Char('(') + items.join(u'|') + QLatin1Char(')');
                return ok;
            }
            default:
                // An unknown type clears ok, so decodeImages reports the image and stops.
                ok = false;
                return false;
        }
    }
};

}  // namespace

std::vector<DecodedImage> decodeImages(const QByteArray& bytes) {
    std::vector<DecodedImage> images;
    Decoder d{bytes};
    while (d.ok && d.pos < bytes.size()) {
        DecodedImage img;
        img.start = d.pos;
        if (d.bytes(4) != QByteArray("TPF0")) {
            ADD_FAILURE() << "no signature at " << img.start;
            break;
        }
        img.className = d.shortString();
        img.name = d.shortString();
        img.entriesStart = d.pos;
        for (;;) {
            ImageEntry e;
            e.start = d.pos;
            e.name = d.shortString();
            // A zero length byte gives the empty name that ends the entries.
            if (!d.ok || e.name.isEmpty()) break;
            e.valueStart = d.pos;
            e.type = d.byte();
            if (!d.value(e.type, e.value)) break;
            e.end = d.pos;
            img.entries.push_back(e);
        }
        if (d.byte() != 0) d.ok = false;  // children
        if (!d.ok) {
            ADD_FAILURE() << "image " << images.size() << " does not decode";
            break;
        }
        img.end = d.pos;
        images.push_back(img);
    }
    return images;
}

}  // namespace qvtest
