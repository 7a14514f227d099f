#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files of this game are single-byte Windows-1252 text.
[[nodiscard]] QString FromWin1252(QByteArrayView bytes);
// A character the code page cannot hold becomes the substitute byte 0x1A.
[[nodiscard]] QByteArray ToWin1252(QStringView text);
[[nodiscard]] bool IsWin1252Representable(QChar c);
