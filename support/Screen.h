#pragma once

#include <QSize>

// The windows need a screen of at least this many logical pixels.
inline constexpr QSize MinimumScreenSize{800, 600};

[[nodiscard]] constexpr bool IsScreenLargeEnough(QSize screen)
{
    return screen.width() >= MinimumScreenSize.width() && screen.height() >= MinimumScreenSize.height();
}
