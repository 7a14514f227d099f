#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Points the settings and drive folders, and the system's data folders, at temporary folders
// of this test program, whatever the environment says, so that no test reads or writes the
// player's own files or reads what a package installed on this machine.
inline void UseTemporaryUserFolders()
{
    static const QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder for the test's settings and drive folders");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath(QStringLiteral("system"))));
}

// Whole-file helpers for tests that compare files byte for byte.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file could not be written whole: check it with QVERIFY where it is called.
[[nodiscard]] inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
