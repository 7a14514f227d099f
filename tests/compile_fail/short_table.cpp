// Never built with the game: a test compiles it twice, once whole and once with a row left
// out, and the second must be refused for its row count.
#include "Catalogues.h"
#include "Roles.h"

constexpr auto Enemies = MakeTable<EnemyType, EnemyRow>({
    {u"Örkki"}, {u"Luolapeikko"}, {u"Maagi"}, {u"Metsänhenki"}, {u"Hirviö"},
    {u"Aave"}, {u"Kyklooppi"}, {u"Karhu"}, {u"Susi"},
#ifndef ROW_LEFT_OUT
    {u"HANARUD"},
#endif
});

constexpr auto SelfDamage = MakeSlotTable<bool>({
    true, true, true, false, false, false,
#ifndef ROW_LEFT_OUT
    true,
#endif
});

static_assert(Enemies.size() == CountOf<EnemyType> && SelfDamage[SlotCount]);
