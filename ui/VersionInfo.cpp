#include "ui/VersionInfo.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace ui {

namespace {

constexpr quint32 fixedSignature = 0xFEEF04BD;
const char sectionName[] = ".qv_version";

// Tables and the version block are small; larger sizes mean a damaged file, not read.
constexpr quint64 largestRead = 1 << 20;

template <class T>
bool readAt(const QByteArray& bytes, quint64 offset, T& out) {
    if (offset > static_cast<quint64>(bytes.size()) || sizeof(T) > bytes.size() - offset)
        return false;
    std::memcpy(&out, bytes.constData() + offset, sizeof(T));
    out = qFromLittleEndian(out);
    return true;
}

// Reads size bytes at offset, all of them inside the file; false otherwise.
bool readPart(QFile& file, quint64 offset, quint64 size, QByteArray& out) {
    const quint64 fileSize = static_cast<quint64>(file.size());
    if (size > largestRead || offset > fileSize || size > fileSize - offset) return false;
    if (!file.seek(static_cast<qint64>(offset))) return false;
    out = file.read(static_cast<qint64>(size));
    return static_cast<quint64>(out.size()) == size;
}

// Finds the version section of a 64-bit little-endian ELF file, reading only its header,
// its section table and the section names: the section's offset and size.
bool findSection(QFile& file, quint64& offset, quint64& size) {
    QByteArray header;
    if (!readPart(file, 0, 64, header)) return false;
    if (std::memcmp(header.constData(),
                    "\x7f"
                    "ELF",
                    4) != 0)
        return false;
    if (header[4] != 2 || header[5] != 1) return false;  // ELFCLASS64, little endian
    quint64 shoff = 0;
    quint16 shentsize = 0, shnum = 0, shstrndx = 0;
    if (!readAt(header, 0x28, shoff) || !readAt(header, 0x3A, shentsize) ||
        !readAt(header, 0x3C, shnum) || !readAt(header, 0x3E, shstrndx))
        return false;
    if (shentsize < 64 || shnum == 0 || shstrndx >= shnum) return false;
    QByteArray table;
    if (!readPart(file, shoff, quint64(shnum) * shentsize, table)) return false;
    const quint64 strHeader = quint64(shstrndx) * shentsize;
    quint64 strOffset = 0, strSize = 0;
    if (!readAt(table, strHeader + 0x18, strOffset) || !readAt(table, strHeader + 0x20, strSize))
        return false;
    QByteArray names;
    if (!readPart(file, strOffset, strSize, names)) return false;
    for (quint16 i = 0; i < shnum; ++i) {
        const quint64 entry = quint64(i) * shentsize;
        quint32 nameIndex = 0;
        quint64 secOffset = 0, secSize = 0;
        if (!readAt(table, entry, nameIndex) || !readAt(table, entry + 0x18, secOffset) ||
            !readAt(table, entry + 0x20, secSize))
            return false;
        if (nameIndex >= strSize || sizeof(sectionName) > strSize - nameIndex) continue;
        if (std::memcmp(names.constData() + nameIndex, sectionName, sizeof(sectionName)) != 0)
            continue;
        const quint64 fileSize = static_cast<quint64>(file.size());
        if (secOffset > fileSize || secSize > fileSize - secOffset) return false;
        offset = secOffset;
        size = secSize;
        return true;
    }
    return false;
}

bool openFile(const QString& path, QFile& file) {
    if (path.isEmpty()) return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}

// The version section's contents; false when there is none or it cannot be read.
bool readSection(QFile& file, QByteArray& data) {
    quint64 offset = 0, size = 0;
    return findSection(file, offset, size) && readPart(file, offset, size, data);
}

}  // namespace

bool fileVersionInfo(const QString& path, QByteArray& data) {
    QFile file;
    return openFile(path, file) && readSection(file, data);
}

bool queryRootBlock(const QByteArray& data, FixedFileInfo& info, quint32& length) {
    quint32 total = 0;
    if (!readAt(data, 0, total)) return false;
    if (total < 4 || total > static_cast<quint32>(data.size())) return false;
    length = total - 4;
    if (length == 0) return true;
    if (length < 16) return false;
    return readAt(data, 4, info.signature) && readAt(data, 8, info.strucVersion) &&
           readAt(data, 12, info.fileVersionMS) && readAt(data, 16, info.fileVersionLS);
}

QString readFileVersion(const QString& path) {
    // The file is opened and its section found once; an empty section is no version.
    QFile file;
    QByteArray data;
    if (!openFile(path, file) || !readSection(file, data) || data.isEmpty()) return {};
    FixedFileInfo info;
    quint32 length = 0;
    if (!queryRootBlock(data, info, length) || length == 0 || info.signature != fixedSignature)
        return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(info.fileVersionMS >> 16)
        .arg(info.fileVersionMS & 0xFFFF)
        .arg(info.fileVersionLS >> 16)
        .arg(info.fileVersionLS & 0xFFFF);
}

}  // namespace ui
