#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Points the settings and drive folders at a temporary folder of this test program, whatever
// the environment says, so that no test reads or writes the player's own files.
inline void UseTemporaryUserFolders()
{
    static const QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder for the test's settings and drive folders");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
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

// Something that is there but is no regular file, where a file is looked for: a pipe without
// a writer ("pipe") or a folder ("folder"). False when it could not be made.
[[nodiscard]] inline bool MakeNoRegularFile(const QString &path, QStringView kind)
{
    if (kind == u"folder")
        return QDir().mkpath(path);
    return kind == u"pipe" && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The rows of a table over both: a column "kind" for MakeNoRegularFile.
inline void AddNoRegularFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe without a writer") << QStringLiteral("pipe");
    QTest::newRow("folder") << QStringLiteral("folder");
}
