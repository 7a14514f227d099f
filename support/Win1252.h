#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files of this game are single-byte Windows-1252 text.
[[nodiscard]] QString FromWin1252(QByteArrayView bytes);
[[nodiscard]] QByteArray ToWin1252(QStringView text);
[[nodiscard]] bool IsWin1252Representable(QChar c);
