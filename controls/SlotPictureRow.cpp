#include "SlotPictureRow.h"

#include "ClickLabel.h"
#include "ControlLook.h"

namespace {

// Wide enough for the nine widest letters a name edit holds, centred over the picture.
constexpr QSize NameSize{156, 24};

TClickLabel *MakePicture(QWidget *parent, const SlotPlace &place)
{
    auto *picture = new TClickLabel({}, parent, place.tag);
    picture->setGeometry(QRect(place.picture, QSize(ControlLook::PictureSize, ControlLook::PictureSize)));
    picture->setAlignment(Qt::AlignCenter);
    // The built-in enemy is smaller than the square and the player's files may be any size:
    // centred as they are, never stretched.
    picture->setScaledContents(false);
    return picture;
}

QLabel *MakeName(QWidget *parent, const SlotPlace &place)
{
    if (place.name == NamePlace::None)
        return nullptr;
    const int x = place.picture.x() + (ControlLook::PictureSize - NameSize.width()) / 2;
    const int y = place.name == NamePlace::Above ? place.picture.y() - NameSize.height()
                                                 : place.picture.y() + ControlLook::PictureSize;
    auto *name = new QLabel(parent);
    name->setGeometry(QRect({x, y}, NameSize));
    name->setAlignment(Qt::AlignCenter);
    name->setTextFormat(Qt::PlainText); // names the player typed
    return name;
}

} // namespace

std::vector<SlotPicture> MakeSlotPictureRow(QWidget *parent, std::span<const SlotPlace> places)
{
    std::vector<SlotPicture> row;
    row.reserve(places.size());
    for (const SlotPlace &place : places)
        row.push_back({MakePicture(parent, place), MakeName(parent, place)});
    return row;
}
