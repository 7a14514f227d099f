#pragma once

#include <QColor>
#include <QFont>

// What the shared controls take from the windows' look. The windows' own Look builds on
// these controls, so they cannot include it.
namespace ControlLook {

inline const QColor Green{0, 128, 0};
// The frame round whatever holds the keyboard focus: the game's yellow, seen on its green and
// beside the white of the buttons and edits.
inline const QColor FocusMarkColour{255, 255, 0};
inline constexpr int SmallFontPixels = 16;
// A fighter's or an enemy's picture.
inline constexpr int PictureSize = 64;

// Bold at the small size. The family is left unresolved, so it follows the window's even
// when the control is made before it has a parent.
[[nodiscard]] inline QFont SmallFont()
{
    QFont font;
    font.setPixelSize(SmallFontPixels);
    font.setBold(true);
    return font;
}

} // namespace ControlLook
