/*
 * Reads and writes the program's six-byte settings record and chooses the folder that holds it.
 * load creates the file with the defaults when it is missing, and save replaces the file whole
 * through QSaveFile.
 */
#include "shell/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

SettingsFile::SettingsFile(const QString& folder) : path_(QDir(folder).filePath(QStringLiteral("DAVURedav.ini"))) {}

QString SettingsFile::defaultFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The installed program shares its folder (/usr/bin) with every other
    // program; even where it could write there (as root) it must not.
    const bool installed = QFileInfo(programFolder).canonicalFilePath()
        == QFileInfo(QStringLiteral(DAVUREDAV_INSTALL_BINDIR)).canonicalFilePath();
    const QFileInfo existing(QDir(programFolder).filePath(QStringLiteral("DAVURedav.ini")));
    // A file that is already there is judged by its own write permission; otherwise the folder
    // must be writable so that a new file can be made.
    if (!installed && (existing.exists() ? existing.isWritable() : QFileInfo(programFolder).isWritable()))
        return programFolder;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // mkpath also creates any parent folders that are missing.
    QDir().mkpath(config);
    return config;
}

Settings SettingsFile::load() const
{
    QFile file(path_);
    if (!file.exists()) {
        const Settings defaults;
        // The defaults are returned whether or not they could be written.
        save(defaults);
        return defaults;
    }
    if (!file.open(QIODevice::ReadOnly) || file.size() != kRecordSize)
        return {};
    const QByteArray record = file.read(kRecordSize);
    if (record.size() != kRecordSize)
        return {};
    Settings settings;
    // Bytes 0–1 hold the zone and bytes 2–5 the colour: the defaults, zone 8 and 0x00FFC0C0, are
    // stored as 08 00 C0 C0 FF 00.
    settings.zone = qFromLittleEndian<qint16>(record.constData());
    settings.color = qFromLittleEndian<quint32>(record.constData() + 2);
    return settings;
}

bool SettingsFile::save(const Settings& settings) const
{
    char record[kRecordSize];
    qToLittleEndian<qint16>(settings.zone, record);
    qToLittleEndian<quint32>(settings.color, record + 2);
    QSaveFile file(path_);
    // commit puts the temporary file in place of the old one; if open or write fails, commit is
    // never reached and the old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(record, kRecordSize) == kRecordSize && file.commit();
}
