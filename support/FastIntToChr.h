#pragma once

#include <QChar>

// Save keys such as "Henki3" end in the slot digit.
[[nodiscard]] constexpr QChar DigitToChar(int n) noexcept
{
    return QChar(char16_t(u'0' + n));
}
