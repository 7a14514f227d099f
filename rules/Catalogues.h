#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// The game's rule tables are arrays indexed by an enum whose last member is Count, so a
// table can never have a row too few or too many.
template <class Enum>
inline constexpr std::size_t CountOf = static_cast<std::size_t>(Enum::Count);

template <class Enum, class Row>
using EnumTable = std::array<Row, CountOf<Enum>>;

template <class Enum>
[[nodiscard]] constexpr std::size_t RowIndex(Enum value)
{
    return static_cast<std::size_t>(value);
}

// Names are looked up the way the game always has: as whole names, letter case ignored,
// the first matching row winning.
template <class Enum, class Row, std::size_t Rows>
[[nodiscard]] std::optional<Enum> FindByName(const std::array<Row, Rows> &table, QStringView name)
{
    for (std::size_t row = 0; row < table.size(); ++row)
        if (table[row].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<Enum>(row);
    return std::nullopt;
}

// The four catalogues. Their rows are fixed: the rules branch on them, and the rows' order
// is the order the game has always listed them in.

enum class EnemyKind { Orkki, Luolapeikko, Maagi, Metsanhenki, Hirvio, Aave, Kyklooppi, Karhu, Susi, Hanarud, Count };
enum class Spell { Tulipallo, Lieskat, Meteoriitti, Parannus, SuurempiParannus, MielenKilpi, Sumu, Count };
enum class Attack {
    Normaali, Charge, Berserk, Kamikaze, HeavyHit, MultiHit, WhirlingDeath, FastArrow, PoisonCloudArrow, MultiArrow, Count
};
enum class Item {
    Parannuspullo, IsoParannuspullo, Suojauspullo, Voimapullo,
    FaradinMiekka, FaradinSormus, FaradinKilpi, FaradinMedaljonki, Count
};

struct EnemyRow
{
    QStringView name;
};

inline constexpr EnumTable<EnemyKind, EnemyRow> Enemies{{
    {u"Örkki"}, {u"Luolapeikko"}, {u"Maagi"}, {u"Metsänhenki"}, {u"Hirviö"},
    {u"Aave"}, {u"Kyklooppi"}, {u"Karhu"}, {u"Susi"}, {u"HANARUD"},
}};

struct SpellRow
{
    QStringView name;
    // The skills window's help line. It reads as the players have always read it, even where
    // the battle's own rules have since differed.
    QStringView help;
};

inline constexpr EnumTable<Spell, SpellRow> Spells{{
    {u"Tulipallo", u"Tulipallo, 5lvl, 20dmg, yksi vihollinen"},
    {u"Lieskat", u"Lieskat, 20lvl, 15dmg, 3 vihollista"},
    {u"Meteoriitti", u"Meteoriitti, 45lvl, 25dmg, kaikki viholliset"},
    {u"Parannus", u"Parannus, 5lvl, +10 HP, yksi sotilas"},
    {u"Suurempi Parannus", u"Suurempi Parannus, 10lvl, +20 HP, yksi sotilas"},
    {u"Mielen Kilpi", u"Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas"},
    {u"Sumu", u"Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset"},
}};

struct AttackRow
{
    QStringView name;
    QStringView help; // as the spells' help lines
};

inline constexpr EnumTable<Attack, AttackRow> Attacks{{
    {u"Normaali", u"Normaali, 1lvl, xdmg, yksi vihollinen"},
    {u"Charge", u"Charge, 20lvl 2xdmg, yksi vihollinen"},
    {u"Berserk", u"Berserk, 30lvl, 3xdmg, yksi vihollinen, special(Hyökkääjä menettää henkeä 10 HP:tä)"},
    {u"Kamikaze", u"Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, "
                  u"special(Hyökkääjä menettää puolet sen hetkisestä hengestään)"},
    {u"Heavy Hit", u"Heavy Hit, 20lvl, 2xdmg, yksi vihollinen"},
    {u"Multi Hit", u"Multi Hit, 30lvl, xdmg, kolme vihollista, special(Hyökkääjä menettää 10 HP:tä)"},
    {u"Whirling Death", u"Whirling Death, 50lvl, 2xdmg, neljä vihollista, special(Hyökkääjä menettää 20 HP:tä)"},
    {u"Fast Arrow", u"Fast Arrow, 20lvl, 2dmg, yksi vihollinen"},
    {u"Poison Cloud-Arrow", u"Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, "
                            u"special(Vihollisen voima laskee kahdella(2), jos yli 10)"},
    {u"Multi Arrow", u"Multi Arrow, 50lvl, xdmg, kolme vihollista"},
}};

struct ItemRow
{
    QStringView name;
    // The shop's columns. The items found in battle are never offered: no Taso to buy them
    // at, no buying price, and a selling price of 0 that is shown but never paid.
    std::optional<quint8> offeredFromTaso;
    qint32 buyPrice;
    qint32 salePrice;
    QStringView buyMessage;
    QStringView saleMessage;
    QStringView description;
};

inline constexpr EnumTable<Item, ItemRow> Items{{
    {u"Parannuspullo", 1, 500, 350, u"Parannuspullo ostettu!", u"Parannuspullo myyty!",
     u"Parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 10 HP:tä."},
    {u"Iso parannuspullo", 1, 1500, 1150, u"Iso parannuspullo ostettu!", u"Iso parannuspullo myyty!",
     u"Iso parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 20 HP:tä."},
    {u"Suojauspullo", 2, 10000, 7500, u"Suojauspullo ostettu!", u"Suojauspullo myyty!",
     u"Suojauspullo parantaa suojausta taistelun aikana. Se nostaa suojauksen tehoa kahdella(2), mutta "
     u"ei vaikuta enää taistelun jälkeen."},
    {u"Voimapullo", 3, 15000, 12000, u"Voimapullo ostettu!", u"Voimapullo myyty!",
     u"Voimapullo parantaa voimaa taistelun aikana. Se nostaa hyökkäyksen tehoa kahdella(2), mutta ei "
     u"vaikuta enää taistelun jälkeen. Voimapullo ei vaikuta taikojen tehokkuuteen."},
    {u"Faradin miekka", std::nullopt, 0, 0, {}, {},
     u"Faradin miekka on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"voimaa kahdella(2) taistelun aikana. Miekka nostaa taitoja heti taistelun alkaessa."},
    {u"Faradin sormus", std::nullopt, 0, 0, {}, {},
     u"Faradin sormus on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"henkeä kymmenellä(10) taistelun aikana. Sormus nostaa henkeä heti taistelun alkaessa."},
    {u"Faradin kilpi", std::nullopt, 0, 0, {}, {},
     u"Faradin kilpi on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"suojausta kahdella(2) taistelun aikana. Kilpi nostaa suojausta heti taistelun alkaessa."},
    {u"Faradin medaljonki", std::nullopt, 0, 0, {}, {},
     u"Faradin medaljonki on uniikki esine, joka on jollakin vihollisryhmällä ja heikentää vihollisten "
     u"hyökkäystä vaikeustason mukaan. Medaljonki heikentää vihollisia heti taistelun alkaessa ja "
     u"vaikuttaa sitä tehokkaammin, mitä korkeampi vaikeustaso on."},
}};

template <class Enum, class Row>
[[nodiscard]] constexpr const Row &RowOf(const EnumTable<Enum, Row> &table, Enum value)
{
    return table[RowIndex(value)];
}

[[nodiscard]] inline const EnemyRow &RowOf(EnemyKind kind) { return RowOf(Enemies, kind); }
[[nodiscard]] inline const SpellRow &RowOf(Spell spell) { return RowOf(Spells, spell); }
[[nodiscard]] inline const AttackRow &RowOf(Attack attack) { return RowOf(Attacks, attack); }
[[nodiscard]] inline const ItemRow &RowOf(Item item) { return RowOf(Items, item); }

// The name as the game shows and saves it.
template <class Enum>
[[nodiscard]] QString NameOf(Enum value)
{
    return RowOf(value).name.toString();
}

[[nodiscard]] inline std::optional<EnemyKind> FindEnemy(QStringView name) { return FindByName<EnemyKind>(Enemies, name); }
[[nodiscard]] inline std::optional<Spell> FindSpell(QStringView name) { return FindByName<Spell>(Spells, name); }
[[nodiscard]] inline std::optional<Attack> FindAttack(QStringView name) { return FindByName<Attack>(Attacks, name); }
[[nodiscard]] inline std::optional<Item> FindItem(QStringView name) { return FindByName<Item>(Items, name); }
