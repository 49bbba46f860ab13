/*
 * Tests reading the version of a program file through readFileVersion, which returns the version
 * text, and fileVersionInfo, which fills in the raw block and reports success. Damaged programs
 * are made by copying the bytes of a small program built beside the tests and patching them at
 * offsets found in its ELF header and section table. They are written into a temporary directory.
 * Every damaged or unsuitable file must give an empty version, and fileVersionInfo must fail for
 * it. An intact copy written the same way must still read, so a failure comes from the damage and
 * not from the copy.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <functional>

#include "TestSupport.h"
#include "ui/VersionInfo.h"

namespace {

// A small program built beside the tests with the same version block as the real program;
// the damaged copies are made of it.
QString smallProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/versioned_program");
}

// If the file does not open, a failure is recorded and the bytes come back empty. The block is
// then not found, and the callers' assertions stop the test.
QByteArray smallProgramBytes() {
    QFile f(smallProgram());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << smallProgram().toStdString();
    return f.readAll();
}

// Offset of the fixed block's signature inside the small program's file.
qsizetype signatureOffset(const QByteArray& bytes) {
    // The whole block as the reader finds it; it occurs once in the file.
    QByteArray block;
    // The block must occur exactly once, or -1 is returned, because a second match would make the
    // patched offset ambiguous. The signature starts 4 bytes into the block, after the length that
    // the zero-length row overwrites.
    if (!ui::fileVersionInfo(smallProgram(), block)) return -1;
    const qsizetype at = bytes.indexOf(block);
    if (at < 0 || bytes.indexOf(block, at + 1) >= 0) return -1;
    return at + 4;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(VersionInfo, ProgramFileCarriesItsVersion) {
    EXPECT_EQ(ui::readFileVersion(QCoreApplication::applicationFilePath()),
              QStringLiteral("1.5.3.61"));
}

TEST(VersionInfo, SmallProgramCarriesTheSameVersion) {
    EXPECT_EQ(ui::readFileVersion(smallProgram()), QStringLiteral("1.5.3.61"));
    QByteArray own, small;
    ASSERT_TRUE(ui::fileVersionInfo(QCoreApplication::applicationFilePath(), own));
    ASSERT_TRUE(ui::fileVersionInfo(smallProgram(), small));
    EXPECT_EQ(small.toHex(' '), own.toHex(' '));
}

TEST(VersionInfo, DamagedOrMissingBlocksGiveNoVersion) {
    QTemporaryDir dir;
    const QByteArray program = smallProgramBytes();
    const qsizetype at = signatureOffset(program);
    // Above 4 means the block was found and its 4-byte length field lies in front of the
    // signature.
    ASSERT_GT(at, 4);

    QByteArray badSignature = program;
    badSignature[at] = 0;

    QByteArray zeroLength = program;
    // A little-endian 32-bit length of 4, written over the length field just before the signature.
    const char four[4] = {4, 0, 0, 0};  // the length covers only itself
    zeroLength.replace(at - 4, 4, QByteArray(four, 4));

    struct Row {
        const char* name;
        QString path;
    } rows[] = {
        {"bad signature", writeFile(dir, QStringLiteral("bad"), badSignature)},
        {"zero length", writeFile(dir, QStringLiteral("zero"), zeroLength)},
        {"no block", QStringLiteral("/bin/sh")},
        {"not a program", writeFile(dir, QStringLiteral("text"), "hello")},
        {"missing file", dir.filePath(QStringLiteral("nothing"))},
        {"empty path", QString()},
    };
    for (const Row& row : rows) EXPECT_EQ(ui::readFileVersion(row.path), QString()) << row.name;
    // The intact copy still reads.
    EXPECT_EQ(ui::readFileVersion(writeFile(dir, QStringLiteral("good"), program)),
              QStringLiteral("1.5.3.61"));
}

// Writes the value little-endian over sizeof(T) bytes, so the file keeps its size and only those
// bytes change.
template <class T>
void put(QByteArray& bytes, qsizetype at, T value) {
    value = qToLittleEndian(value);
    bytes.replace(at, sizeof(T), QByteArray(reinterpret_cast<const char*>(&value), sizeof(T)));
}

// memcpy avoids an unaligned read. There is no bounds check, so the offset plus sizeof(T) must lie
// within the bytes.
template <class T>
T get(const QByteArray& bytes, qsizetype at) {
    T value;
    std::memcpy(&value, bytes.constData() + at, sizeof(T));
    return qFromLittleEndian(value);
}

TEST(VersionInfo, DamagedSectionTablesGiveNoVersion) {
    QTemporaryDir dir;
    const QByteArray program = smallProgramBytes();
    const qsizetype block = signatureOffset(program) - 4;
    ASSERT_GT(block, 0);
    // The ELF header's section table fields, and the table entries of the version section
    // and of the section names.
    const auto shoff = static_cast<qsizetype>(get<quint64>(program, 0x28));
    const quint16 shentsize = get<quint16>(program, 0x3A);
    const quint16 shnum = get<quint16>(program, 0x3C);
    const quint16 shstrndx = get<quint16>(program, 0x3E);
    ASSERT_EQ(shentsize, 64);
    ASSERT_GT(shnum, 10);  // a cut row falls inside the eleventh entry
    qsizetype versionEntry = -1;
    // The version section is the entry whose sh_offset is the block's file offset.
    for (quint16 i = 0; i < shnum; ++i) {
        if (get<quint64>(program, shoff + i * 64 + 0x18) == static_cast<quint64>(block))
            versionEntry = shoff + i * 64;
    }
    ASSERT_GT(versionEntry, 0);
    const qsizetype namesEntry = shoff + shstrndx * 64;
    // Size of the intact file, the limit that the "beyond the end" offsets are set past.
    const auto size = static_cast<quint64>(program.size());

    struct Row {
        const char* name;
        std::function<void(QByteArray&)> damage;
    } rows[] = {
        {"cut after the header", [](QByteArray& b) { b.truncate(64); }},
        {"cut inside the section table", [&](QByteArray& b) { b.truncate(shoff + 10 * 64 + 5); }},
        {"section table beyond the end", [&](QByteArray& b) { put<quint64>(b, 0x28, size - 10); }},
        {"section table far beyond the end",
         [](QByteArray& b) { put<quint64>(b, 0x28, ~quint64(0) - 8); }},
        {"huge section table",
         [](QByteArray& b) {
             put<quint16>(b, 0x3A, 0xFFFF);
             put<quint16>(b, 0x3C, 0xFFFF);
         }},
        {"entries too short", [](QByteArray& b) { put<quint16>(b, 0x3A, 32); }},
        {"no sections", [](QByteArray& b) { put<quint16>(b, 0x3C, 0); }},
        {"names' index out of range", [&](QByteArray& b) { put<quint16>(b, 0x3E, shnum); }},
        {"names beyond the end",
         [&](QByteArray& b) { put<quint64>(b, namesEntry + 0x18, size + 1); }},
        {"names of absurd size",
         [&](QByteArray& b) { put<quint64>(b, namesEntry + 0x20, ~quint64(0)); }},
        {"version section running past the end",
         [&](QByteArray& b) { put<quint64>(b, versionEntry + 0x18, size - 8); }},
        {"version section of absurd size",
         [&](QByteArray& b) { put<quint64>(b, versionEntry + 0x20, ~quint64(0)); }},
        {"version name's index past the names",
         [&](QByteArray& b) { put<quint32>(b, versionEntry, 0xFFFFFFF0u); }},
    };
    int n = 0;
    for (const Row& row : rows) {
        QByteArray bytes = program;
        row.damage(bytes);
        const QString path = writeFile(dir, QStringLiteral("damaged%1").arg(n++), bytes);
        // Each damaged file is checked through both readers, the text one and the raw one.
        EXPECT_EQ(ui::readFileVersion(path), QString()) << row.name;
        QByteArray data;
        EXPECT_FALSE(ui::fileVersionInfo(path, data)) << row.name;
    }
}

}  // namespace
