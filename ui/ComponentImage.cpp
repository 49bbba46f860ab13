/*
 * Turns a component's stored properties into a binary image and back, and opens or writes whole
 * files for them. Writer walks the property descriptions of the component's class and writes each
 * entry as a dotted path followed by a typed value, going down into owned objects such as a font.
 * ImageReader checks the signature, skips the header, then reads path and value pairs until an
 * empty path, resolves each path through the owned objects, checks the value against the
 * property's kind and range and sets it. Both directions pass text properties through the optional
 * TextMapping with the same path, and reading keeps the component in its loading state until the
 * read ends.
 */
#include "ui/ComponentImage.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <limits>

#include "runtime/Errors.h"
#include "ui/Control.h"
#include "ui/Properties.h"
#include "ui/PropertyLists.h"

namespace ui {

namespace {

// Every image starts with these four bytes; readComponent refuses data that starts otherwise.
const QByteArray signature("TPF0", 4);

// Value types of the format.
enum ValueType : quint8 {
    // Writer and Reader share these type bytes, so an image reads back only while both use the
    // same numbers.
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaSet = 11,
    vaLString = 12,
    vaWString = 18,
    vaUTF8String = 20,
};

// Pairs a standard charset name with its number; the table is searched in both directions.
struct NamedCharset {
    const char* name;
    int value;
};

// The character sets that have a standard name.
constexpr NamedCharset charsets[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// Linear search that returns the first name for the value, e.g. 204 gives "RUSSIAN_CHARSET"; a
// value with no name, such as 5, gives an empty string, and Writer then stores the plain integer.
QString charsetName(int value) {
    for (const auto& c : charsets) {
        if (c.value == value) return QString::fromLatin1(c.name);
    }
    return {};
}

// Letter case is ignored, so "russian_charset" yields 204; value is left untouched when false is
// returned.
bool charsetFromName(const QString& name, int& value) {
    for (const auto& c : charsets) {
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            value = c.value;
            return true;
        }
    }
    return false;
}

// The values a stored integer may take: positions and spacings within ±MaxExtent, sizes
// within 0..MaxExtent, font heights within ±MaxExtent; other integers are not limited.
struct IntegerRange {
    // The defaults span all of qint32, so a default-built range ({}) accepts any value.
    qint32 min = std::numeric_limits<qint32>::min();
    qint32 max = std::numeric_limits<qint32>::max();
};

// The font class is tested first, and by address, so a font's Height may be negative (e.g. -12)
// while a control's Height must lie in 0..MaxExtent; names not listed get no limit.
IntegerRange integerRange(const ClassInfo* owner, const QString& name) {
    const IntegerRange signedExtent{-MaxExtent, MaxExtent};
    if (owner == &props::fontClass()) {
        if (name == QLatin1String("Height") || name == QLatin1String("Size")) return signedExtent;
        return {};
    }
    if (name == QLatin1String("Left") || name == QLatin1String("Top") ||
        name == QLatin1String("LabelSpacing"))
        return signedExtent;
    if (name == QLatin1String("Width") || name == QLatin1String("Height")) return {0, MaxExtent};
    return {};
}

// Both helpers throw EReadError; readProperty catches it and throws again with the component and
// path in the message.
[[noreturn]] void readError() {
    throw rt::EReadError(QStringLiteral("Stream read error"));
}
[[noreturn]] void invalidValue() {
    throw rt::EReadError(QStringLiteral("Invalid property value"));
}

// ---------------------------------------------------------------- writing

class Writer {
public:
    // Holds references to the output and the mapping, so it must not outlive them;
    // writeComponentImage uses it as a temporary.
    Writer(QByteArray& out, const TextMapping& mapping) : out_(out), mapping_(mapping) {}

    // Layout: signature, class name, object name, the property entries, a zero byte that reads as
    // the empty path ending them, and a zero byte for no children, which is what readComponent
    // expects. An object with no class info gets an empty class name and no entries.
    void component(QObject* obj) {
        const ClassInfo* cls = classOf(obj);
        out_.append(signature);
        shortString(cls ? cls->name : QString());
        shortString(obj->objectName());
        if (cls) properties(obj, cls, QString());
        out_.append('\0');  // end of the entries
        out_.append('\0');  // end of the children
    }

private:
    void byte(quint8 b) { out_.append(static_cast<char>(b)); }

    void int32(qint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out_.append(b, 4);
    }

    // The length is a single byte, so longer data is cut to its first 255 bytes.
    void shortBytes(const QByteArray& bytes) {
        const QByteArray b = bytes.left(255);
        byte(static_cast<quint8>(b.size()));
        out_.append(b);
    }

    void shortString(const QString& s) { shortBytes(s.toUtf8()); }

    // Picks the smallest of three encodings: 100 becomes vaInt8 plus one byte, 300 vaInt16 plus
    // two little-endian bytes, 70000 vaInt32 plus four.
    void integer(qint32 v) {
        if (v >= -128 && v <= 127) {
            byte(vaInt8);
            byte(static_cast<quint8>(static_cast<qint8>(v)));
        } else if (v >= -32768 && v <= 32767) {
            byte(vaInt16);
            char b[2];
            qToLittleEndian(static_cast<qint16>(v), b);
            out_.append(b, 2);
        } else {
            byte(vaInt32);
            int32(v);
        }
    }

    // Uses UTF-8 only when it is shorter than UTF-16. "abc" (3 < 6 bytes) is ASCII and at most 255
    // bytes, so vaString; 300 ASCII characters give vaLString with a 32-bit length; "aé" (3 < 4,
    // not ASCII) gives vaUTF8String; "日本" (6 >= 4) and the empty string (0 is not below 0) fall
    // through to vaWString.
    void text(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        if (utf8.size() < 2 * s.size()) {
            const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                           [](char c) { return static_cast<quint8>(c) < 0x80; });
            if (ascii && utf8.size() <= 255) {
                byte(vaString);
                shortBytes(utf8);
            } else {
                byte(ascii ? vaLString : vaUTF8String);
                int32(static_cast<qint32>(utf8.size()));
                out_.append(utf8);
            }
            return;
        }
        // Mostly characters of three UTF-8 bytes: UTF-16 is shorter.
        byte(vaWString);
        int32(static_cast<qint32>(s.size()));
        for (QChar c : s) {
            char b[2];
            qToLittleEndian(c.unicode(), b);
            out_.append(b, 2);
        }
    }

    // "False" and "True" in any letter case are stored as the bare boolean type bytes rather than
    // as identifiers.
    void identifier(const QString& id) {
        if (id.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            byte(vaFalse);
        } else if (id.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            byte(vaTrue);
        } else {
            byte(vaIdent);
            shortString(id);
        }
    }

    // Writes one value in the form readProperty expects for the same kind.
    void value(const PropertyInfo& p, const QVariant& v) {
        switch (p.kind) {
            case PropKind::Integer:
                integer(v.toInt());
                break;
            case PropKind::Text:
                text(v.toString());
                break;
            case PropKind::Bool:
                byte(v.toBool() ? vaTrue : vaFalse);
                break;
            case PropKind::Enum:
                identifier(v.toString());
                break;
            // Members are written in the order of p.identifiers rather than the list's order,
            // names missing from p.identifiers are dropped, and the final zero byte reads back as
            // the empty name that ends the set.
            case PropKind::Set: {
                const QStringList members = v.toStringList();
                byte(vaSet);
                for (const QString& m : p.identifiers) {
                    if (members.contains(m)) shortString(m);
                }
                byte(0);
                break;
            }
            // A color with a name is stored as an identifier, any other color as an integer;
            // readProperty accepts both forms.
            case PropKind::Color: {
                const TColor c = static_cast<TColor>(v.toInt());
                const QString name = colorName(c);
                if (name.isEmpty())
                    integer(c);
                else
                    identifier(name);
                break;
            }
            case PropKind::Charset: {
                const QString name = charsetName(v.toInt());
                if (name.isEmpty())
                    integer(v.toInt());
                else
                    identifier(name);
                break;
            }
            case PropKind::Strings:
                byte(vaList);
                for (const QString& s : v.toStringList()) text(s);
                byte(vaNull);
                break;
            // Nothing to write: properties() recurses into owned objects and never passes this
            // kind here.
            case PropKind::Object:
                break;
        }
    }

    // An entry is skipped when its stored test returns false or it has no getter. An owned object
    // adds no entry of its own; its properties are written with the owner's name as prefix, giving
    // paths such as "Font.Height".
    void properties(QObject* obj, const ClassInfo* cls, const QString& prefix) {
        for (const PropertyInfo& p : cls->properties) {
            if (p.stored && !p.stored(obj)) continue;
            if (p.kind == PropKind::Object) {
                QObject* owned = p.object ? p.object(obj) : nullptr;
                if (owned && p.objectClass)
                    properties(owned, p.objectClass, prefix + p.name + u'.');
                continue;
            }
            if (!p.get) continue;
            const QString path = prefix + p.name;
            shortString(path);
            const QVariant v = p.get(obj);
            // The mapping, when set, sees only Text values, keyed by the full dotted path.
            value(p, p.kind == PropKind::Text && mapping_ ? mapping_(path, v.toString()) : v);
        }
    }

    QByteArray& out_;
    const TextMapping& mapping_;
};

}  // namespace

// Appends to out without clearing it first.
void writeComponentImage(QByteArray& out, QObject* component, const TextMapping& mapping) {
    Writer(out, mapping).component(component);
}

QByteArray componentImage(QObject* component) {
    QByteArray out;
    writeComponentImage(out, component);
    return out;
}

// ---------------------------------------------------------------- reading

quint8 ImageReader::readByte() {
    // Running out of data is a read error rather than a zero byte.
    char c = 0;
    if (device_.read(&c, 1) != 1) readError();
    return static_cast<quint8>(c);
}

// size_ below zero means the total size is unknown; then the check is skipped and a short read is
// caught afterwards. With 10 bytes left, a length of 0x7FFFFFFF is refused before any read.
QByteArray ImageReader::readBytes(qint64 count) {
    if (count == 0) return {};
    // A length beyond the end of the data is a read error, not a reason to allocate it.
    if (size_ >= 0 && count > size_ - device_.pos()) readError();
    QByteArray b = device_.read(count);
    if (b.size() != count) readError();
    return b;
}

// Little-endian; reading through readBytes makes truncated data a read error.
quint32 ImageReader::readUInt32() {
    return qFromLittleEndian<quint32>(readBytes(4).constData());
}

// A one-byte length, so 0..255 bytes follow.
QByteArray ImageReader::readShortBytes() {
    return readBytes(readByte());
}

QString ImageReader::readShortString() {
    return QString::fromUtf8(readShortBytes());
}

// A first byte of 0xF0 or above is consumed as a flags byte; a lower one is left to be read as the
// class name's length. With bit 0x02 set, a typed integer follows and is read and discarded.
void ImageReader::readPrefix() {
    char c = 0;
    if (device_.peek(&c, 1) != 1) return;  // the class name's read reports the end
    const auto flags = static_cast<quint8>(c);
    if (flags < 0xF0) return;
    readByte();
    if (flags & 0x02) {
        // The child position: an integer.
        readIntegerPayload(readByte());
    }
}

// Sign-extends the stored value, so an vaInt8 byte 0xFF gives -1; any type byte other than the
// three integer types is an invalid value.
qint32 ImageReader::readIntegerPayload(quint8 type) {
    switch (type) {
        case vaInt8:
            return static_cast<qint8>(readBytes(1).at(0));
        case vaInt16:
            return qFromLittleEndian<qint16>(readBytes(2).constData());
        case vaInt32:
            return qFromLittleEndian<qint32>(readBytes(4).constData());
        default:
            invalidValue();
    }
}

// Each part but the last must name an Object property with an object getter; the walk then moves
// into that object and its class. For "Font.Height" the font's class resolves Height, and any
// missing step reports the whole path as nonexistent.
void ImageReader::readProperty(QObject* component, const QString& componentName,
                               const QString& path) {
    // Follow the path through the owned objects; a fault inside a font names the font's class.
    QString owner = componentName;
    // owner is captured by reference, so once the walk enters a font the message names the font's
    // class.
    auto fail = [&](const QString& fault) -> void {
        throw rt::EReadError(QStringLiteral("Error reading %1.%2: %3").arg(owner, path, fault));
    };
    const QStringList parts = path.split(u'.');
    QObject* obj = component;
    const ClassInfo* cls = classOf(component);
    const PropertyInfo* prop = nullptr;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        prop = cls ? cls->property(parts[i]) : nullptr;
        if (prop && i + 1 < parts.size()) {
            if (prop->kind != PropKind::Object || !prop->object) {
                prop = nullptr;
            } else {
                obj = prop->object(obj);
                cls = prop->objectClass;
                if (cls == &props::fontClass()) owner = cls->name;
                if (!obj) prop = nullptr;
                continue;
            }
        }
        if (!prop) fail(QStringLiteral("Property %1 does not exist").arg(path));
    }

    // Returns false for a type byte that is not a text type, leaving the caller to raise the
    // invalid-value error.
    auto textValue = [&](quint8 type, QString& out) -> bool {
        switch (type) {
            case vaString:
                out = QString::fromUtf8(readShortBytes());
                return true;
            case vaLString:
                // This type is decoded with the local 8-bit encoding, while vaString and
                // vaUTF8String are decoded as UTF-8.
                out = QString::fromLocal8Bit(readBytes(readUInt32()));
                return true;
            case vaUTF8String:
                out = QString::fromUtf8(readBytes(readUInt32()));
                return true;
            case vaWString: {
                const quint32 units = readUInt32();
                // The byte count is computed in 64 bits so that a large unit count cannot overflow
                // before readBytes checks it against the remaining data.
                const QByteArray raw = readBytes(static_cast<qint64>(units) * 2);
                out.resize(units);
                for (quint32 k = 0; k < units; ++k)
                    out[k] = QChar(qFromLittleEndian<quint16>(raw.constData() + 2 * k));
                return true;
            }
            default:
                return false;
        }
    };

    // Any read error inside, truncated data included, is reported with owner and path, e.g. "Error
    // reading Box1.Font.Height: Invalid property value".
    try {
        const quint8 type = readByte();
        QVariant value;
        switch (prop->kind) {
            case PropKind::Integer: {
                // Files come from other machines: a value no control can take is refused
                // before anything is sized by it.
                const qint32 v = readIntegerPayload(type);
                // cls is the class that resolved the last part, so a font's Height gets the signed
                // range.
                const IntegerRange range = integerRange(cls, prop->name);
                if (v < range.min || v > range.max) invalidValue();
                value = v;
                break;
            }
            case PropKind::Text: {
                QString s;
                if (!textValue(type, s)) invalidValue();
                // The mapping gets the same path the writer passed, so a mapping and its reverse
                // can pair up.
                value = mapping_ ? mapping_(path, s) : s;
                break;
            }
            case PropKind::Bool:
                if (type != vaFalse && type != vaTrue) invalidValue();
                value = type == vaTrue;
                break;
            // Matching ignores case, the last match in the list wins, and the list's spelling is
            // what gets stored.
            case PropKind::Enum: {
                if (type != vaIdent) invalidValue();
                const QString id = readShortString();
                QString canonical;
                for (const QString& known : prop->identifiers) {
                    if (known.compare(id, Qt::CaseInsensitive) == 0) canonical = known;
                }
                if (canonical.isEmpty()) invalidValue();
                value = canonical;
                break;
            }
            // Members run until the empty name the writer ends with; repeated names are kept as
            // read.
            case PropKind::Set: {
                if (type != vaSet) invalidValue();
                QStringList members;
                for (;;) {
                    const QString m = readShortString();
                    if (m.isEmpty()) break;
                    QString canonical;
                    for (const QString& known : prop->identifiers) {
                        if (known.compare(m, Qt::CaseInsensitive) == 0) canonical = known;
                    }
                    if (canonical.isEmpty()) invalidValue();
                    members << canonical;
                }
                value = members;
                break;
            }
            // Either a named color or any typed integer; no range is checked here.
            case PropKind::Color:
                if (type == vaIdent) {
                    TColor c = 0;
                    if (!colorFromName(readShortString(), c)) invalidValue();
                    value = static_cast<int>(c);
                } else {
                    value = readIntegerPayload(type);
                }
                break;
            case PropKind::Charset:
                if (type == vaIdent) {
                    int c = 0;
                    if (!charsetFromName(readShortString(), c)) invalidValue();
                    value = c;
                } else {
                    value = readIntegerPayload(type);
                }
                break;
            case PropKind::Strings: {
                if (type != vaList) invalidValue();
                QStringList items;
                for (;;) {
                    const quint8 itemType = readByte();
                    if (itemType == vaNull) break;
                    QString s;
                    if (!textValue(itemType, s)) invalidValue();
                    items << s;
                }
                value = items;
                break;
            }
            // An owned object as a whole cannot carry a value, only its dotted sub-properties.
            case PropKind::Object:
                invalidValue();
        }
        // A property with no setter is still read in full, so the next entry starts at the right
        // byte.
        if (prop->set) prop->set(obj, value);
    } catch (const rt::EReadError& e) {
        fail(e.message());
    }
}

// Returns the property paths in the order they were read. The class and component names stored in
// the image are read and ignored; messages use the component's own objectName.
QStringList ImageReader::readComponent(QObject* component) {
    const QByteArray sig = readBytes(4);
    if (sig != signature) throw rt::EReadError(QStringLiteral("Invalid stream format"));

    TComponent* comp = TComponent::of(component);
    // Only the call that switched loading on switches it off and calls loaded(), so a read nested
    // inside another load does not end that load early.
    const bool outer = comp && !comp->loading();
    if (outer) comp->setLoading(true);
    // The loading state ends whatever happens, so that the component's events work again.
    auto finish = [&] {
        if (!outer) return;
        comp->setLoading(false);
        comp->loaded();
    };
    QStringList paths;
    try {
        readPrefix();
        readShortBytes();  // class name
        readShortBytes();  // component name
        const QString name = component->objectName();
        for (;;) {
            const QByteArray path = readShortBytes();
            // An empty path is the zero byte that ends the entries.
            if (path.isEmpty()) break;
            paths << QString::fromUtf8(path);
            readProperty(component, name, paths.last());
        }
        // The program's components have no children.
        if (readByte() != 0) throw rt::EReadError(QStringLiteral("Invalid stream format"));
    } catch (...) {
        // Catches every exception, setters' included, so the loading state ends before the
        // original exception goes on unchanged.
        finish();
        throw;
    }
    finish();
    return paths;
}

// ---------------------------------------------------------------- files

void openForReading(QFile& file) {
    // The message shows the path with the platform's separators and Qt's reason for the failure.
    if (!file.open(QIODevice::ReadOnly)) {
        throw rt::EFOpenError(
            QStringLiteral("Cannot open file \"%1\". %2")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file as it was.
void writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    auto fail = [&] {
        // The reason is taken before cancelling so the message reports the step that failed.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw rt::EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                    .arg(QDir::toNativeSeparators(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly)) fail();
    // A short write counts as a failure just as an error does.
    if (file.write(bytes) != bytes.size()) fail();
    if (!file.commit()) fail();
}

}  // namespace ui
