#pragma once

#include "PathMap.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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

// The player's data folder and two system data folders, each a temporary folder of its own,
// in force while this lives. Put writes a file at the place a drive path stands for in one of
// them.
class DataFolders
{
public:
    DataFolders()
        : m_oldHome(qgetenv("XDG_DATA_HOME"))
        , m_oldDirs(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Player()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(System(1) + u':' + System(2)));
    }
    ~DataFolders()
    {
        qputenv("XDG_DATA_HOME", m_oldHome);
        qputenv("XDG_DATA_DIRS", m_oldDirs);
    }
    DataFolders(const DataFolders &) = delete;
    DataFolders &operator=(const DataFolders &) = delete;

    [[nodiscard]] QString Player() const { return m_root.filePath(QStringLiteral("player")); }
    [[nodiscard]] QString System(int number) const { return m_root.filePath(QStringLiteral("system%1").arg(number)); }

    // Where a drive path lies in the given data folder: where it lies in the player's, moved.
    [[nodiscard]] QString In(const QString &folder, const QString &drivePath) const
    {
        return folder + MapPath(drivePath).mid(Player().size());
    }
    [[nodiscard]] bool Put(const QString &folder, const QString &drivePath, const QByteArray &bytes) const
    {
        const QString file = In(folder, drivePath);
        return QDir().mkpath(QFileInfo(file).absolutePath()) && WriteAll(file, bytes);
    }

private:
    QTemporaryDir m_root;
    QByteArray m_oldHome;
    QByteArray m_oldDirs;
};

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
