#pragma once

#include <QImage>

// The battle's commands: attack, defend, use an item, cast a spell.
enum class ActionIcon { Miekka, Kilpi, Reppu, Pullo, Count };

// 32 x 32 on the windows' green, built into the program.
[[nodiscard]] QImage BuiltInActionIcon(ActionIcon icon);
