#include "ActionIcons.h"

#include <QImageReader>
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
    // The battle window is made at start: left to guess the format, Qt would load every image
    // plug-in and libjpeg before the town is on the screen.
    QImageReader reader(ResourcePaths.at(std::size_t(icon)).toString(), "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
