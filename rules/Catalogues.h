#pragma once

#include "Tables.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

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

// Which other fighters of the target's row a blow or a spell reaches in the duel: none, the
// two neighbours, the Whirling Death's three, or the whole row.
enum class DuelReach { None, Pair, Whirl, WholeRow };

// How an attack fights in the duel, which has arithmetic of its own:
// Damage = Voima × voimaTimes (+ Henki div lifeDivisor), SelfDamage = Henki div
// selfLifeDivisor, or selfFixed.
struct DuelAttack
{
    qint32 voimaTimes = 1;
    qint32 lifeDivisor = 0;     // 0: no share of the attacker's life
    bool frontOnly = false;     // outside the front slots the attack deals nothing
    qint32 selfLifeDivisor = 0; // 0: none; only the front slots pay it
    qint32 selfFixed = 0;
    DuelReach reach = DuelReach::None;
    Weakening weakening{}; // on the whole opposing side, as the damage is weighed
};

struct EnemyRow
{
    QStringView name;
};

inline constexpr auto EnemyTypes = MakeTable<EnemyType, EnemyRow>({
    {u"Örkki"}, {u"Luolapeikko"}, {u"Maagi"}, {u"Metsänhenki"}, {u"Hirviö"},
    {u"Aave"}, {u"Kyklooppi"}, {u"Karhu"}, {u"Susi"}, {u"HANARUD"},
});

struct SpellRow
{
    QStringView name;
    SpellSide side = SpellSide::Enemy;
    qint32 damage = 0;         // per enemy hit, in the battle and the duel; 0: the spell hits no one
    TargetPattern targets{};   // around the clicked enemy in the battle
    StatGain gain{};           // on the own fighter clicked
    Weakening weakening{};     // on the whole enemy group
    // The skills window's help line. It reads as the players have always read it, even where
    // the battle's own rules have since differed.
    QStringView help;
    DuelReach duelReach = DuelReach::None; // around the opponent clicked in the duel
};

inline constexpr auto Spells = MakeTable<Spell, SpellRow>({
    {.name = u"Tulipallo", .damage = 20,
     .help = u"Tulipallo, 5lvl, 20dmg, yksi vihollinen",
     .duelReach = DuelReach::Pair},
    {.name = u"Lieskat", .damage = 15, .targets = {3, -1},
     .help = u"Lieskat, 20lvl, 15dmg, 3 vihollista",
     .duelReach = DuelReach::Pair},
    {.name = u"Meteoriitti", .damage = 25, .targets = {7, 0},
     .help = u"Meteoriitti, 45lvl, 25dmg, kaikki viholliset",
     .duelReach = DuelReach::WholeRow},
    {.name = u"Parannus", .side = SpellSide::Own, .gain = {Stat::Henki, 10},
     .help = u"Parannus, 5lvl, +10 HP, yksi sotilas"},
    {.name = u"Suurempi Parannus", .side = SpellSide::Own, .gain = {Stat::Henki, 20},
     .help = u"Suurempi Parannus, 10lvl, +20 HP, yksi sotilas"},
    {.name = u"Mielen Kilpi", .side = SpellSide::Own, .gain = {Stat::Suojaus, 5},
     .help = u"Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas"},
    {.name = u"Sumu", .weakening = {8, 5},
     .help = u"Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset"},
});

struct AttackRow
{
    QStringView name;
    int multiplier = 1;         // Damage is the attacker's base times this...
    bool addsHalfLife = false;  // ...plus half his life
    TargetPattern targets{};
    AttackCost cost{};          // taken from the attacker after the hits
    Weakening weakening{};      // on the whole enemy group, after the hits
    QStringView help;           // as the spells' help lines
    DuelAttack duel{};
};

inline constexpr auto Attacks = MakeTable<Attack, AttackRow>({
    {.name = u"Normaali",
     .help = u"Normaali, 1lvl, xdmg, yksi vihollinen",
     .duel = {.voimaTimes = 1}},
    {.name = u"Charge", .multiplier = 2,
     .help = u"Charge, 20lvl 2xdmg, yksi vihollinen",
     .duel = {.voimaTimes = 2}},
    {.name = u"Berserk", .multiplier = 3, .cost = {CostKind::LoseHenki, 20},
     .help = u"Berserk, 30lvl, 3xdmg, yksi vihollinen, special(Hyökkääjä menettää henkeä 10 HP:tä)",
     .duel = {.voimaTimes = 3, .selfLifeDivisor = 20}},
    {.name = u"Kamikaze", .addsHalfLife = true, .cost = {CostKind::HalveHenki},
     .help = u"Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, "
             u"special(Hyökkääjä menettää puolet sen hetkisestä hengestään)",
     .duel = {.voimaTimes = 1, .lifeDivisor = 2, .frontOnly = true, .selfLifeDivisor = 2}},
    {.name = u"Heavy Hit", .multiplier = 2, .cost = {CostKind::LoseHenki, 20},
     .help = u"Heavy Hit, 20lvl, 2xdmg, yksi vihollinen",
     .duel = {.voimaTimes = 2, .selfFixed = 10}},
    {.name = u"Multi Hit", .targets = {3, 0}, .cost = {CostKind::LoseHenki, 20},
     .help = u"Multi Hit, 30lvl, xdmg, kolme vihollista, special(Hyökkääjä menettää 10 HP:tä)",
     .duel = {.voimaTimes = 1, .reach = DuelReach::Pair}},
    {.name = u"Whirling Death", .multiplier = 2, .targets = {4, 0}, .cost = {CostKind::LoseHenki, 20},
     .help = u"Whirling Death, 50lvl, 2xdmg, neljä vihollista, special(Hyökkääjä menettää 20 HP:tä)",
     .duel = {.voimaTimes = 2, .reach = DuelReach::Whirl}},
    {.name = u"Fast Arrow", .multiplier = 2, .weakening = {10, 2},
     .help = u"Fast Arrow, 20lvl, 2dmg, yksi vihollinen",
     .duel = {.voimaTimes = 2}},
    {.name = u"Poison Cloud-Arrow",
     .help = u"Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, "
             u"special(Vihollisen voima laskee kahdella(2), jos yli 10)",
     .duel = {.voimaTimes = 1, .weakening = {10, 2}}},
    {.name = u"Multi Arrow", .targets = {3, 0},
     .help = u"Multi Arrow, 50lvl, xdmg, kolme vihollista",
     .duel = {.voimaTimes = 1, .reach = DuelReach::Pair}},
});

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

inline constexpr auto Items = MakeTable<Item, ItemRow>({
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
});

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
