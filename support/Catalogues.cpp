/*
 * Finds a name's row by linear search; case is ignored beyond ASCII too, so "örkki" gives row 0 of
 * EnemyNames.
 */
#include "Catalogues.h"

int CatalogueRow(std::span<const QStringView> catalogue, QStringView name)
{
    for (std::size_t row = 0; row < catalogue.size(); ++row)
        if (catalogue[row].compare(name, Qt::CaseInsensitive) == 0)
            return int(row);
    return -1;
}
