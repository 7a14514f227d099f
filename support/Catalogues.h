/*
 * The fixed names of enemies, spells, attacks and items as compile-time arrays, with a search that
 * turns a name back into its row. A row is just a position, so inserting or reordering names
 * shifts the rows behind them.
 */
#pragma once

#include <QStringView>

#include <array>
#include <span>

// Rows are fixed: other rules branch on them.
inline constexpr std::array<QStringView, 10> EnemyNames{
    u"Örkki", u"Luolapeikko", u"Maagi", u"Metsänhenki", u"Hirviö",
    u"Aave", u"Kyklooppi", u"Karhu", u"Susi", u"HANARUD"};

inline constexpr std::array<QStringView, 7> SpellNames{
    u"Tulipallo", u"Lieskat", u"Meteoriitti", u"Parannus",
    u"Suurempi Parannus", u"Mielen Kilpi", u"Sumu"};

// Row 0 is DefaultAttack in GameState.h, which a new game puts into the attack lists, so
// "Normaali" must stay first.
inline constexpr std::array<QStringView, 10> AttackNames{
    u"Normaali", u"Charge", u"Berserk", u"Kamikaze", u"Heavy Hit",
    u"Multi Hit", u"Whirling Death", u"Fast Arrow", u"Poison Cloud-Arrow", u"Multi Arrow"};

inline constexpr std::array<QStringView, 8> ItemNames{
    u"Parannuspullo", u"Iso parannuspullo", u"Suojauspullo", u"Voimapullo",
    u"Faradin miekka", u"Faradin sormus", u"Faradin kilpi", u"Faradin medaljonki"};

// 0-based row of the first case-insensitive whole-name match, or -1.
[[nodiscard]] int CatalogueRow(std::span<const QStringView> catalogue, QStringView name);
