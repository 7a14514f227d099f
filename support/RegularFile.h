#pragma once

#include <QByteArray>
#include <QString>

// What reading a file the player named came to.
enum class FileRead {
    Read,
    NotThere,   // missing, or not a regular file: a pipe, a device or a folder
    Unreadable, // a regular file we may not or cannot read
    TooLarge,   // over the caller's limit: nothing was read
};

struct FileBytes
{
    FileRead outcome = FileRead::NotThere;
    QByteArray bytes; // the whole file when outcome is Read; else empty
};

// Reads a local file whole, but only when it is a regular file of at most maxSize bytes. The
// path is opened without waiting and the open descriptor is checked, never the name first: a
// pipe would otherwise hold the game inside open() until some writer came along, and a name
// checked before opening can be swapped for a pipe in between.
[[nodiscard]] FileBytes ReadRegularFile(const QString &localPath, qint64 maxSize);

// Whether the name stands for a regular file now (following symbolic links). For what is
// only told, not read: whatever reads the file must still go through ReadRegularFile.
[[nodiscard]] bool IsRegularFile(const QString &localPath);
