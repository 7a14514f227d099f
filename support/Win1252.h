#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files of this game are single-byte Windows-1252 text.
[[nodiscard]] QString FromWin1252(QByteArrayView bytes);
// A character the code page cannot hold becomes the substitute byte 0x1A.
[[nodiscard]] QByteArray ToWin1252(QStringView text);
[[nodiscard]] bool IsWin1252Representable(QChar c);
// Text as a player may type it where it ends up in a Windows-1252 file: every character
// printable and held by the code page.
[[nodiscard]] bool IsPrintableWin1252(QStringView text);
