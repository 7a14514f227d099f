#pragma once

#include <QPoint>

#include <span>
#include <vector>

class QLabel;
class QWidget;
class TClickLabel;

enum class NamePlace { None, Above, Below };

struct SlotPlace
{
    int tag;
    QPoint picture; // top left of the picture
    NamePlace name;
};

struct SlotPicture
{
    TClickLabel *picture;
    QLabel *name; // null for NamePlace::None
};

// The row of fighter pictures several windows show, each picture clickable with its place's
// tag and, where asked, with the fighter's name centred just above or below it.
[[nodiscard]] std::vector<SlotPicture> MakeSlotPictureRow(QWidget *parent, std::span<const SlotPlace> places);
