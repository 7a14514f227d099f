/*
 * Gives each battle command its built-in picture, using the ActionIcon value as the row of a name
 * table.
 */
#include "ActionIcons.h"

#include "Pictures.h"
#include "Tables.h"

#include <QString>

#include <array>

namespace {

// In the order of ActionIcon.
constexpr auto BitmapNames = MakeTable<ActionIcon, QStringView>({u"Miekka", u"Kilpi", u"Reppu", u"Pullo"});

} // namespace

QImage BuiltInActionIcon(ActionIcon icon)
{
    return BuiltInBitmap(BitmapNames.at(RowIndex(icon)).toString());
}
