#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// The program's file version, kept in the section ".qv_version" of its ELF file as a length
// followed by a fixed file information block (signature 0xFEEF04BD, file version as two
// 32-bit words). These read it back from a program file.

// Reads the version information; false on failure.
bool fileVersionInfo(const QString& path, QByteArray& data);

struct FixedFileInfo {
    quint32 signature = 0;
    quint32 strucVersion = 0;
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
};
// Queries the root block of version information: the fixed file information and its length.
bool queryRootBlock(const QByteArray& data, FixedFileInfo& info, quint32& length);

// "1.5.3.61" from the file's block, or empty when it cannot be read or is not valid.
QString readFileVersion(const QString& path);

}  // namespace ui
