#include "PathMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsDrivePath(const QString &path)
{
    // The size test comes first and keeps the indexing in range; "C:" alone does not count as a
    // drive path.
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':'
           && (path[2] == u'\\' || path[2] == u'/');
}

// C:\Rilmavos\Kuva1.bmp is Rilmavos/drive_c/Rilmavos/Kuva1.bmp in any data folder.
QString InDataFolder(const QString &drivePath)
{
    QString rest = drivePath.mid(3);
    rest.replace(u'\\', u'/');
    return u"/Rilmavos/drive_"_s + drivePath[0].toLower() + u'/' + rest;
}

// The player's data folder, then the system's, in the order the XDG rules give them; then the
// data folder of the program's own prefix, which holds the shipped files in the build tree and
// under a prefix that the system's folders do not name.
QStringList DataFoldersForReading()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (QCoreApplication::instance())
        folders.append(QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                                       + QStringLiteral(RILMAVOS_DATA_DIR_FROM_PROGRAM)));
    folders.removeDuplicates();
    return folders;
}

} // namespace

QString MapPath(const QString &path)
{
    if (!IsDrivePath(path))
        return path;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + InDataFolder(path);
}

QString MapPathForReading(const QString &path)
{
    if (!IsDrivePath(path))
        return path;
    const QString inFolder = InDataFolder(path);
    for (const QString &folder : DataFoldersForReading()) {
        const QString candidate = folder + inFolder;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return MapPath(path);
}

QString DriveFolderOnDisk(const QString &path)
{
    return IsDrivePath(path) ? QFileInfo(MapPath(path)).absolutePath() : QString();
}

BrowseFolder FolderForBrowsing(const QString &path)
{
    const QFileInfo named(MapPath(path));
    QString folder = named.isDir() ? named.absoluteFilePath() : named.absolutePath();
    // A folder not made yet: the nearest one above it that is. The root always is.
    while (!QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder)
            break;
        folder = above;
    }
    const QStringList names = QDir::cleanPath(folder).split(u'/', Qt::SkipEmptyParts);
    const bool hidden =
        std::any_of(names.begin(), names.end(), [](const QString &name) { return name.startsWith(u'.'); });
    return {folder, hidden};
}

bool PrepareFolderForWriting(const QString &path)
{
    if (!IsDrivePath(path))
        return true;
    return QDir().mkpath(QFileInfo(MapPath(path)).absolutePath());
}

bool FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(MapPath(path)).isFile();
}
