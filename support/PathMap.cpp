/*
 * Maps Windows drive paths to files under the user's data folder and passes other paths through
 * unchanged, with the folder and existence checks using the same mapping.
 */
#include "PathMap.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsDrivePath(const QString &path)
{
    // The size test comes first and keeps the indexing in range; "C:" alone does not count as a
    // drive path.
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':'
           && (path[2] == u'\\' || path[2] == u'/');
}

QString DriveRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Rilmavos"_s;
}

} // namespace

QString MapPath(const QString &path)
{
    if (!IsDrivePath(path))
        return path;
    QString rest = path.mid(3);
    rest.replace(u'\\', u'/');
    // Only the drive letter is lowered, so C: and c: share drive_c while the rest keeps its case.
    return DriveRoot() + u"/drive_"_s + path[0].toLower() + u'/' + rest;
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
