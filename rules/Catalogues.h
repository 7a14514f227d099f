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

enum class EnemyType { Orkki, Luolapeikko, Maagi, Metsanhenki, Hirvio, Aave, Kyklooppi, Karhu, Susi, Hanarud, Count };
enum class Spell { Tulipallo, Lieskat, Meteoriitti, Parannus, SuurempiParannus, MielenKilpi, Sumu, Count };
enum class Attack {
    Normaali, Charge, Berserk, Kamikaze, HeavyHit, MultiHit, WhirlingDeath, FastArrow, PoisonCloudArrow, MultiArrow, Count
};
enum class Item {
    Parannuspullo, IsoParannuspullo, Suojauspullo, Voimapullo,
    FaradinMiekka, FaradinSormus, FaradinKilpi, FaradinMedaljonki, Count
};

// Which enemy slots an action hits around the clicked slot T: `width` slots in a row, the
// first at T + offset, kept inside the row of seven.
struct TargetPattern
{
    int width = 1;
    int offset = 0;
};

// Every enemy whose strength is above `above` loses `by`; nothing when `by` is 0.
struct Weakening
{
    quint16 above = 0;
    quint16 by = 0;
};

// What a costly attack takes from the attacker after its hits.
enum class CostKind { None, LoseHenki, HalveHenki };

struct AttackCost
{
    CostKind kind = CostKind::None;
    qint32 henki = 0; // what LoseHenki takes
};

// Fighter values a potion or a spell raises for the rest of the battle.
enum class Stat { None, Henki, Voima, Suojaus };

struct StatGain
{
    Stat stat = Stat::None;
    int amount = 0;
};

enum class SpellSide { Enemy, Own };

struct EnemyRow
{
    QStringView name;
};

inline constexpr EnumTable<EnemyType, EnemyRow> EnemyTypes{{
    {u"Örkki"}, {u"Luolapeikko"}, {u"Maagi"}, {u"Metsänhenki"}, {u"Hirviö"},
    {u"Aave"}, {u"Kyklooppi"}, {u"Karhu"}, {u"Susi"}, {u"HANARUD"},
}};

struct SpellRow
{
    QStringView name;
    SpellSide side;
    qint32 damage;         // per enemy hit; 0: the spell hits no one
    TargetPattern targets; // around the clicked enemy
    StatGain gain;         // on the own fighter clicked
    Weakening weakening;   // on the whole enemy group
    // The skills window's help line. It reads as the players have always read it, even where
    // the battle's own rules have since differed.
    QStringView help;
};

inline constexpr EnumTable<Spell, SpellRow> Spells{{
    {u"Tulipallo", SpellSide::Enemy, 20, {1, 0}, {}, {},
     u"Tulipallo, 5lvl, 20dmg, yksi vihollinen"},
    {u"Lieskat", SpellSide::Enemy, 15, {3, -1}, {}, {},
     u"Lieskat, 20lvl, 15dmg, 3 vihollista"},
    {u"Meteoriitti", SpellSide::Enemy, 25, {7, 0}, {}, {},
     u"Meteoriitti, 45lvl, 25dmg, kaikki viholliset"},
    {u"Parannus", SpellSide::Own, 0, {}, {Stat::Henki, 10}, {},
     u"Parannus, 5lvl, +10 HP, yksi sotilas"},
    {u"Suurempi Parannus", SpellSide::Own, 0, {}, {Stat::Henki, 20}, {},
     u"Suurempi Parannus, 10lvl, +20 HP, yksi sotilas"},
    {u"Mielen Kilpi", SpellSide::Own, 0, {}, {Stat::Suojaus, 5}, {},
     u"Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas"},
    {u"Sumu", SpellSide::Enemy, 0, {}, {}, {8, 5},
     u"Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset"},
}};

struct AttackRow
{
    QStringView name;
    int multiplier;           // Damage is the attacker's base times this...
    bool addsHalfLife;        // ...plus half his life
    TargetPattern targets;
    AttackCost cost;          // taken from the attacker after the hits
    Weakening weakening;      // on the whole enemy group, after the hits
    QStringView help;         // as the spells' help lines
};

inline constexpr EnumTable<Attack, AttackRow> Attacks{{
    {u"Normaali", 1, false, {1, 0}, {}, {},
     u"Normaali, 1lvl, xdmg, yksi vihollinen"},
    {u"Charge", 2, false, {1, 0}, {}, {},
     u"Charge, 20lvl 2xdmg, yksi vihollinen"},
    {u"Berserk", 3, false, {1, 0}, {CostKind::LoseHenki, 20}, {},
     u"Berserk, 30lvl, 3xdmg, yksi vihollinen, special(Hyökkääjä menettää henkeä 10 HP:tä)"},
    {u"Kamikaze", 1, true, {1, 0}, {CostKind::HalveHenki}, {},
     u"Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, "
     u"special(Hyökkääjä menettää puolet sen hetkisestä hengestään)"},
    {u"Heavy Hit", 2, false, {1, 0}, {CostKind::LoseHenki, 20}, {},
     u"Heavy Hit, 20lvl, 2xdmg, yksi vihollinen"},
    {u"Multi Hit", 1, false, {3, 0}, {CostKind::LoseHenki, 20}, {},
     u"Multi Hit, 30lvl, xdmg, kolme vihollista, special(Hyökkääjä menettää 10 HP:tä)"},
    {u"Whirling Death", 2, false, {4, 0}, {CostKind::LoseHenki, 20}, {},
     u"Whirling Death, 50lvl, 2xdmg, neljä vihollista, special(Hyökkääjä menettää 20 HP:tä)"},
    {u"Fast Arrow", 2, false, {1, 0}, {}, {10, 2},
     u"Fast Arrow, 20lvl, 2dmg, yksi vihollinen"},
    {u"Poison Cloud-Arrow", 1, false, {1, 0}, {}, {},
     u"Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, "
     u"special(Vihollisen voima laskee kahdella(2), jos yli 10)"},
    {u"Multi Arrow", 1, false, {3, 0}, {}, {},
     u"Multi Arrow, 50lvl, xdmg, kolme vihollista"},
}};

// What a unique item does as a battle starts, while it is carried.
struct BattleStart
{
    StatGain party;          // every living fighter gains it
    bool alsoShooting;       // the archers' slots gain it in shooting too
    bool weakensEnemies;     // every enemy there loses the difficulty in strength, to 1 at least
    bool onSecondLine;       // the message goes on the battle's second message line
    QStringView message;
};

// The difficulties, both included, at which the shop offers a potion.
struct TasoRange
{
    quint8 from;
    quint8 to;
};
// The healing potions are on every shelf, whatever a hand-edited save says the difficulty is.
inline constexpr TasoRange EveryTaso{0, 255};

struct ItemRow
{
    QStringView name;
    // The shop's columns. The items found in battle are never offered: no Taso to buy them
    // at, no buying price, and a selling price of 0 that is shown but never paid.
    std::optional<TasoRange> offeredAt;
    qint32 buyPrice;
    qint32 salePrice;
    QStringView buyMessage;
    QStringView saleMessage;
    QStringView description;
    // The battle's columns: a potion's gain for the fighter who drinks it; a unique item's
    // effect at the start of every battle and the message of its find.
    StatGain potion;
    QStringView usedMessage;
    BattleStart battleStart;
    QStringView foundMessage;
};

inline constexpr EnumTable<Item, ItemRow> Items{{
    {u"Parannuspullo", EveryTaso, 500, 350, u"Parannuspullo ostettu!", u"Parannuspullo myyty!",
     u"Parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 10 HP:tä.",
     {Stat::Henki, 10}, u"Parannuspullo käytetty.", {}, {}},
    {u"Iso parannuspullo", EveryTaso, 1500, 1150, u"Iso parannuspullo ostettu!", u"Iso parannuspullo myyty!",
     u"Iso parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 20 HP:tä.",
     {Stat::Henki, 20}, u"Iso parannuspullo käytetty.", {}, {}},
    {u"Suojauspullo", TasoRange{2, 3}, 10000, 7500, u"Suojauspullo ostettu!", u"Suojauspullo myyty!",
     u"Suojauspullo parantaa suojausta taistelun aikana. Se nostaa suojauksen tehoa kahdella(2), mutta "
     u"ei vaikuta enää taistelun jälkeen.",
     {Stat::Suojaus, 2}, u"Suojauspullo käytetty.", {}, {}},
    {u"Voimapullo", TasoRange{3, 3}, 15000, 12000, u"Voimapullo ostettu!", u"Voimapullo myyty!",
     u"Voimapullo parantaa voimaa taistelun aikana. Se nostaa hyökkäyksen tehoa kahdella(2), mutta ei "
     u"vaikuta enää taistelun jälkeen. Voimapullo ei vaikuta taikojen tehokkuuteen.",
     {Stat::Voima, 2}, u"Voimapullo käytetty.", {}, {}},
    {u"Faradin miekka", std::nullopt, 0, 0, {}, {},
     u"Faradin miekka on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"voimaa kahdella(2) taistelun aikana. Miekka nostaa taitoja heti taistelun alkaessa.",
     {}, {}, {{Stat::Voima, 2}, true, false, false, u"Faradin miekka nosti voimaa! "},
     u"Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MIEKAN!!!"},
    {u"Faradin sormus", std::nullopt, 0, 0, {}, {},
     u"Faradin sormus on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"henkeä kymmenellä(10) taistelun aikana. Sormus nostaa henkeä heti taistelun alkaessa.",
     {}, {}, {{Stat::Henki, 10}, false, false, false, u"Faradin sormus nosti henkeä! "},
     u"Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN SORMUKSEN!!!"},
    {u"Faradin kilpi", std::nullopt, 0, 0, {}, {},
     u"Faradin kilpi on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa kaikkien sotilaiden "
     u"suojausta kahdella(2) taistelun aikana. Kilpi nostaa suojausta heti taistelun alkaessa.",
     {}, {}, {{Stat::Suojaus, 2}, false, false, true, u"Faradin kilpi nosti suojausta! "},
     u"Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN KILVEN!!!"},
    {u"Faradin medaljonki", std::nullopt, 0, 0, {}, {},
     u"Faradin medaljonki on uniikki esine, joka on jollakin vihollisryhmällä ja heikentää vihollisten "
     u"hyökkäystä vaikeustason mukaan. Medaljonki heikentää vihollisia heti taistelun alkaessa ja "
     u"vaikuttaa sitä tehokkaammin, mitä korkeampi vaikeustaso on.",
     {}, {}, {{}, false, true, true, u"Faradin medaljonki heikensi vihollisia! "},
     u"Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN MEDALJONGIN!!!"},
}};

// The four items found only in battle, in the order a find draws them.
inline constexpr std::array<Item, 4> UniqueItems{Item::FaradinMiekka, Item::FaradinSormus, Item::FaradinKilpi,
                                                 Item::FaradinMedaljonki};

template <class Enum, class Row>
[[nodiscard]] constexpr const Row &RowOf(const EnumTable<Enum, Row> &table, Enum value)
{
    return table[RowIndex(value)];
}

[[nodiscard]] inline const EnemyRow &RowOf(EnemyType type) { return RowOf(EnemyTypes, type); }
[[nodiscard]] inline const SpellRow &RowOf(Spell spell) { return RowOf(Spells, spell); }
[[nodiscard]] inline const AttackRow &RowOf(Attack attack) { return RowOf(Attacks, attack); }
[[nodiscard]] inline const ItemRow &RowOf(Item item) { return RowOf(Items, item); }

// The name as the game shows and saves it.
template <class Enum>
[[nodiscard]] QString NameOf(Enum value)
{
    return RowOf(value).name.toString();
}

[[nodiscard]] inline std::optional<EnemyType> FindEnemy(QStringView name) { return FindByName<EnemyType>(EnemyTypes, name); }
[[nodiscard]] inline std::optional<Spell> FindSpell(QStringView name) { return FindByName<Spell>(Spells, name); }
[[nodiscard]] inline std::optional<Attack> FindAttack(QStringView name) { return FindByName<Attack>(Attacks, name); }
[[nodiscard]] inline std::optional<Item> FindItem(QStringView name) { return FindByName<Item>(Items, name); }
