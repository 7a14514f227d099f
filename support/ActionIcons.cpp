#include "ActionIcons.h"

#include <QString>

#include <array>

namespace {

// In the order of ActionIcon.
constexpr std::array<QStringView, 4> ResourcePaths{u":/bitmaps/Miekka", u":/bitmaps/Kilpi", u":/bitmaps/Reppu",
                                                   u":/bitmaps/Pullo"};
static_assert(ResourcePaths.size() == std::size_t(ActionIcon::Pullo) + 1);

} // namespace

QImage BuiltInActionIcon(ActionIcon icon)
{
    return QImage(ResourcePaths.at(std::size_t(icon)).toString());
}
