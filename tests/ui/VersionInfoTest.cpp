#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"

#include "ui/VersionInfo.h"

namespace {

QByteArray programBytes() {
    QFile f(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Offset of the fixed block's signature inside the program file.
qsizetype signatureOffset(const QByteArray& bytes) {
    // The whole block as the reader finds it; it occurs once in the file.
    QByteArray block;
    if (!ui::fileVersionInfo(QCoreApplication::applicationFilePath(), block)) return -1;
    const qsizetype at = bytes.indexOf(block);
    return at < 0 ? -1 : at + 4;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(VersionInfo, ProgramFileCarriesItsVersion) {
    EXPECT_EQ(ui::readFileVersion(QCoreApplication::applicationFilePath()), QStringLiteral("1.5.3.61"));
}

TEST(VersionInfo, DamagedOrMissingBlocksGiveNoVersion) {
    QTemporaryDir dir;
    const QByteArray program = programBytes();
    const qsizetype at = signatureOffset(program);
    ASSERT_GT(at, 4);

    QByteArray badSignature = program;
    badSignature[at] = 0;

    QByteArray zeroLength = program;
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
    EXPECT_EQ(ui::readFileVersion(writeFile(dir, QStringLiteral("good"), program)), QStringLiteral("1.5.3.61"));
}

}  // namespace
