#pragma once

#include <QString>

// Settings and edits keep Windows drive paths such as C:\Rilmavos\Kuva1.bmp verbatim;
// on use they live under <XDG data>/Rilmavos/drive_c/Rilmavos/Kuva1.bmp. Every other
// path is used as it is.
[[nodiscard]] QString MapPath(const QString &path);

// Where a picture or a music file the settings name is read from. A drive path is looked up
// in the player's data folder first, then in the system's data folders (XDG_DATA_DIRS), then
// in the data folder of the program's own prefix, so the picture set shipped with the game
// serves every player and a player's own file of the same name takes precedence; the first
// regular file found is the answer, else the player's own place (MapPath). Save files and
// settings never look further than the player's folders.
[[nodiscard]] QString MapPathForReading(const QString &path);

// The folder on disk where the file a drive path names lies; empty for any other path.
[[nodiscard]] QString DriveFolderOnDisk(const QString &path);

// Where a file dialog for a path opens: the folder of the file it names (a drive path as it
// maps), or the nearest folder above it that is there; and whether that folder lies inside a
// hidden one, as everything in the player's data folder ~/.local/share does, so that the
// dialog must show hidden folders for the player to find his way about.
struct BrowseFolder
{
    QString folder;
    bool hidden = false;
};
[[nodiscard]] BrowseFolder FolderForBrowsing(const QString &path);

// Creates the folders of a file about to be written, but only under the drive root,
// where the player cannot be expected to have made them. False when that fails.
bool PrepareFolderForWriting(const QString &path);

// "a file of that name exists": an empty name never does.
[[nodiscard]] bool FileExists(const QString &path);
