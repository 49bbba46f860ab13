#include "ui/VersionInfo.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace ui {

namespace {

constexpr quint32 fixedSignature = 0xFEEF04BD;
const char sectionName[] = ".qv_version";

template <class T>
bool readAt(const QByteArray& file, quint64 offset, T& out) {
    if (offset > static_cast<quint64>(file.size()) || sizeof(T) > file.size() - offset) return false;
    std::memcpy(&out, file.constData() + offset, sizeof(T));
    out = qFromLittleEndian(out);
    return true;
}

// Finds the version section of a 64-bit little-endian ELF file: its offset and size.
bool findSection(const QByteArray& file, quint64& offset, quint64& size) {
    if (file.size() < 64 || std::memcmp(file.constData(), "\x7f" "ELF", 4) != 0) return false;
    if (file[4] != 2 || file[5] != 1) return false;  // ELFCLASS64, little endian
    quint64 shoff = 0;
    quint16 shentsize = 0, shnum = 0, shstrndx = 0;
    if (!readAt(file, 0x28, shoff) || !readAt(file, 0x3A, shentsize) || !readAt(file, 0x3C, shnum) ||
        !readAt(file, 0x3E, shstrndx))
        return false;
    if (shentsize < 64 || shnum == 0 || shstrndx >= shnum) return false;
    const quint64 strHeader = shoff + quint64(shstrndx) * shentsize;
    quint64 strOffset = 0, strSize = 0;
    if (!readAt(file, strHeader + 0x18, strOffset) || !readAt(file, strHeader + 0x20, strSize)) return false;
    for (quint16 i = 0; i < shnum; ++i) {
        const quint64 header = shoff + quint64(i) * shentsize;
        quint32 nameIndex = 0;
        quint64 secOffset = 0, secSize = 0;
        if (!readAt(file, header, nameIndex) || !readAt(file, header + 0x18, secOffset) ||
            !readAt(file, header + 0x20, secSize))
            return false;
        if (nameIndex >= strSize) continue;
        const quint64 at = strOffset + nameIndex;
        if (at + sizeof(sectionName) > static_cast<quint64>(file.size())) continue;
        if (std::memcmp(file.constData() + at, sectionName, sizeof(sectionName)) != 0) continue;
        if (secOffset > static_cast<quint64>(file.size()) || secSize > file.size() - secOffset) return false;
        offset = secOffset;
        size = secSize;
        return true;
    }
    return false;
}

QByteArray readWhole(const QString& path) {
    if (path.isEmpty()) return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace

quint32 fileVersionInfoSize(const QString& path) {
    const QByteArray file = readWhole(path);
    quint64 offset = 0, size = 0;
    if (!findSection(file, offset, size)) return 0;
    return static_cast<quint32>(std::min<quint64>(size, 0xFFFFFFFFu));
}

bool fileVersionInfo(const QString& path, QByteArray& data) {
    const QByteArray file = readWhole(path);
    quint64 offset = 0, size = 0;
    if (!findSection(file, offset, size)) return false;
    data = file.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(size));
    return true;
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
    if (fileVersionInfoSize(path) == 0) return {};
    QByteArray data;
    if (!fileVersionInfo(path, data)) return {};
    FixedFileInfo info;
    quint32 length = 0;
    if (!queryRootBlock(data, info, length) || length == 0 || info.signature != fixedSignature) return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(info.fileVersionMS >> 16)
        .arg(info.fileVersionMS & 0xFFFF)
        .arg(info.fileVersionLS >> 16)
        .arg(info.fileVersionLS & 0xFFFF);
}

}  // namespace ui
