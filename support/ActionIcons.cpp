/*
 * Turns a battle command into its built-in picture, the enum's value being the row of the name.
 */
#include "ActionIcons.h"

#include "Pictures.h"

#include <QString>

#include <array>

namespace {

// In the order of ActionIcon.
constexpr std::array<QStringView, 4> BitmapNames{u"Miekka", u"Kilpi", u"Reppu", u"Pullo"};
// Pullo must stay the last icon: one added after it would pass this check unnamed.
static_assert(BitmapNames.size() == std::size_t(ActionIcon::Pullo) + 1);

} // namespace

QImage BuiltInActionIcon(ActionIcon icon)
{
    return BuiltInBitmap(BitmapNames.at(std::size_t(icon)).toString());
}
