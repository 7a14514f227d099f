#pragma once

#include <QString>

// Settings and edits keep Windows drive paths such as C:\Rilmavos\Kuva1.bmp verbatim;
// on use they live under <XDG data>/Rilmavos/drive_c/Rilmavos/Kuva1.bmp. Every other
// path is used as it is.
[[nodiscard]] QString MapPath(const QString &path);

// Creates the folders of a file about to be written, but only under the drive root,
// where the player cannot be expected to have made them. False when that fails.
bool PrepareFolderForWriting(const QString &path);

// "a file of that name exists": an empty name never does.
[[nodiscard]] bool FileExists(const QString &path);
