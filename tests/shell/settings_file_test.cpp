/*
 * Tests the settings file's load and save against the exact bytes on disk. A missing file is
 * created holding the defaults, and a saved record reads back. A damaged or unreadable file yields
 * the defaults without being rewritten, and a failed save returns false and leaves the target
 * untouched.
 */
#include "shell/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SettingsFile, FirstLoadCreatesTheDefaultRecord)
{
    QTemporaryDir dir;
    const SettingsFile file(dir.path());
    const Settings settings = file.load();
    EXPECT_EQ(settings.zone, 8);
    EXPECT_EQ(settings.color, 0x00FFC0C0u);
    // The record is six bytes: zone as a little-endian 16-bit value, then color as a little-endian
    // 32-bit value, so 8 becomes 08 00 and 0x00FFC0C0 becomes C0 C0 FF 00.
    EXPECT_EQ(bytesOf(file.path()), QByteArray::fromHex("0800C0C0FF00"));
}

TEST(SettingsFile, SavedRecordReadsBack)
{
    QTemporaryDir dir;
    const SettingsFile file(dir.path());
    ASSERT_TRUE(file.save({-3, 0x00123456}));
    // Negative zones are stored in two's complement, so -3 is written as FD FF.
    EXPECT_EQ(bytesOf(file.path()), QByteArray::fromHex("FDFF56341200"));
    const Settings back = file.load();
    EXPECT_EQ(back.zone, -3);
    EXPECT_EQ(back.color, 0x00123456u);
}

// A damaged file gives the defaults and is kept as it was.
TEST(SettingsFile, ShortLongOrUnreadableFilesGiveTheDefaults)
{
    // The three cases are three bytes, seven bytes and an empty file. Only exactly six bytes count
    // as a record, and the zone 9 at the front of the first two is never taken.
    for (const QByteArray& damaged : {QByteArray::fromHex("0900C0"), QByteArray::fromHex("0900C0C0FF0000"),
                                      QByteArray()}) {
        QTemporaryDir dir;
        const SettingsFile file(dir.path());
        writeBytes(file.path(), damaged);
        const Settings settings = file.load();
        EXPECT_EQ(settings.zone, 8) << damaged.toHex().toStdString();
        EXPECT_EQ(settings.color, 0x00FFC0C0u);
        EXPECT_EQ(bytesOf(file.path()), damaged);
    }
    QTemporaryDir dir;
    // A folder in place of the file cannot be read, so load also falls back to the default zone.
    ASSERT_TRUE(QDir(dir.path()).mkdir("DAVURedav.ini")); // not a file at all
    EXPECT_EQ(SettingsFile(dir.path()).load().zone, 8);
}

TEST(SettingsFile, AFailedSaveReportsItAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The folder handed to SettingsFile is a plain file, so no settings file can be made inside
    // it. Save must return false, and the blocker must keep its one byte.
    const QString blocker = QDir(dir.path()).filePath("not-a-folder");
    writeBytes(blocker, "x");
    EXPECT_FALSE(SettingsFile(blocker).save({9, 0}));
    EXPECT_EQ(bytesOf(blocker), "x");
}

} // namespace
