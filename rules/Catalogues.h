#pragma once

#include "Tables.h"
#include "Translation.h"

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
    {GAME_TEXT("Catalogues", "Örkki")}, {GAME_TEXT("Catalogues", "Luolapeikko")},
    {GAME_TEXT("Catalogues", "Maagi")}, {GAME_TEXT("Catalogues", "Metsänhenki")},
    {GAME_TEXT("Catalogues", "Hirviö")}, {GAME_TEXT("Catalogues", "Aave")},
    {GAME_TEXT("Catalogues", "Kyklooppi")}, {GAME_TEXT("Catalogues", "Karhu")},
    {GAME_TEXT("Catalogues", "Susi")}, {GAME_TEXT("Catalogues", "HANARUD")},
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
    {.name = GAME_TEXT("Catalogues", "Tulipallo"), .damage = 20,
     .help = GAME_TEXT("Catalogues", "Tulipallo, 5lvl, 20dmg, yksi vihollinen"),
     .duelReach = DuelReach::Pair},
    {.name = GAME_TEXT("Catalogues", "Lieskat"), .damage = 15, .targets = {3, -1},
     .help = GAME_TEXT("Catalogues", "Lieskat, 20lvl, 15dmg, 3 vihollista"),
     .duelReach = DuelReach::Pair},
    {.name = GAME_TEXT("Catalogues", "Meteoriitti"), .damage = 25, .targets = {7, 0},
     .help = GAME_TEXT("Catalogues", "Meteoriitti, 45lvl, 25dmg, kaikki viholliset"),
     .duelReach = DuelReach::WholeRow},
    {.name = GAME_TEXT("Catalogues", "Parannus"), .side = SpellSide::Own, .gain = {Stat::Henki, 10},
     .help = GAME_TEXT("Catalogues", "Parannus, 5lvl, +10 HP, yksi sotilas")},
    {.name = GAME_TEXT("Catalogues", "Suurempi Parannus"), .side = SpellSide::Own, .gain = {Stat::Henki, 20},
     .help = GAME_TEXT("Catalogues", "Suurempi Parannus, 10lvl, +20 HP, yksi sotilas")},
    {.name = GAME_TEXT("Catalogues", "Mielen Kilpi"), .side = SpellSide::Own, .gain = {Stat::Suojaus, 5},
     .help = GAME_TEXT("Catalogues", "Mielen Kilpi, 20lvl, Suojaus+5, yksi sotilas")},
    {.name = GAME_TEXT("Catalogues", "Sumu"), .weakening = {8, 5},
     .help = GAME_TEXT("Catalogues", "Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset")},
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
    {.name = GAME_TEXT("Catalogues", "Normaali"),
     .help = GAME_TEXT("Catalogues", "Normaali, 1lvl, xdmg, yksi vihollinen"),
     .duel = {.voimaTimes = 1}},
    {.name = GAME_TEXT("Catalogues", "Charge"), .multiplier = 2,
     .help = GAME_TEXT("Catalogues", "Charge, 20lvl 2xdmg, yksi vihollinen"),
     .duel = {.voimaTimes = 2}},
    {.name = GAME_TEXT("Catalogues", "Berserk"), .multiplier = 3, .cost = {CostKind::LoseHenki, 20},
     .help = GAME_TEXT("Catalogues", "Berserk, 30lvl, 3xdmg, yksi vihollinen, "
                                     "special(Hyökkääjä menettää henkeä 10 HP:tä)"),
     .duel = {.voimaTimes = 3, .selfLifeDivisor = 20}},
    {.name = GAME_TEXT("Catalogues", "Kamikaze"), .addsHalfLife = true, .cost = {CostKind::HalveHenki},
     .help = GAME_TEXT("Catalogues", "Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, "
                                     "special(Hyökkääjä menettää puolet sen hetkisestä hengestään)"),
     .duel = {.voimaTimes = 1, .lifeDivisor = 2, .frontOnly = true, .selfLifeDivisor = 2}},
    {.name = GAME_TEXT("Catalogues", "Heavy Hit"), .multiplier = 2, .cost = {CostKind::LoseHenki, 20},
     .help = GAME_TEXT("Catalogues", "Heavy Hit, 20lvl, 2xdmg, yksi vihollinen"),
     .duel = {.voimaTimes = 2, .selfFixed = 10}},
    {.name = GAME_TEXT("Catalogues", "Multi Hit"), .targets = {3, 0}, .cost = {CostKind::LoseHenki, 20},
     .help = GAME_TEXT("Catalogues", "Multi Hit, 30lvl, xdmg, kolme vihollista, "
                                     "special(Hyökkääjä menettää 10 HP:tä)"),
     .duel = {.voimaTimes = 1, .reach = DuelReach::Pair}},
    {.name = GAME_TEXT("Catalogues", "Whirling Death"), .multiplier = 2, .targets = {4, 0},
     .cost = {CostKind::LoseHenki, 20},
     .help = GAME_TEXT("Catalogues", "Whirling Death, 50lvl, 2xdmg, neljä vihollista, "
                                     "special(Hyökkääjä menettää 20 HP:tä)"),
     .duel = {.voimaTimes = 2, .reach = DuelReach::Whirl}},
    {.name = GAME_TEXT("Catalogues", "Fast Arrow"), .multiplier = 2, .weakening = {10, 2},
     .help = GAME_TEXT("Catalogues", "Fast Arrow, 20lvl, 2dmg, yksi vihollinen"),
     .duel = {.voimaTimes = 2}},
    {.name = GAME_TEXT("Catalogues", "Poison Cloud-Arrow"),
     .help = GAME_TEXT("Catalogues", "Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, "
                                     "special(Vihollisen voima laskee kahdella(2), jos yli 10)"),
     .duel = {.voimaTimes = 1, .weakening = {10, 2}}},
    {.name = GAME_TEXT("Catalogues", "Multi Arrow"), .targets = {3, 0},
     .help = GAME_TEXT("Catalogues", "Multi Arrow, 50lvl, xdmg, kolme vihollista"),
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

// Each item's texts are in the catalogue's context, as its name is.
inline constexpr auto Items = MakeTable<Item, ItemRow>({
    {GAME_TEXT("Catalogues", "Parannuspullo"), EveryTaso, 500, 350,
     GAME_TEXT("Catalogues", "Parannuspullo ostettu!"), GAME_TEXT("Catalogues", "Parannuspullo myyty!"),
     GAME_TEXT("Catalogues", "Parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 10 HP:tä."),
     {Stat::Henki, 10}, GAME_TEXT("Catalogues", "Parannuspullo käytetty."), {}, {}},
    {GAME_TEXT("Catalogues", "Iso parannuspullo"), EveryTaso, 1500, 1150,
     GAME_TEXT("Catalogues", "Iso parannuspullo ostettu!"), GAME_TEXT("Catalogues", "Iso parannuspullo myyty!"),
     GAME_TEXT("Catalogues", "Iso parannuspullo antaa henkeä taistelun aikana. Se pystyy antamaan 20 HP:tä."),
     {Stat::Henki, 20}, GAME_TEXT("Catalogues", "Iso parannuspullo käytetty."), {}, {}},
    {GAME_TEXT("Catalogues", "Suojauspullo"), TasoRange{2, 3}, 10000, 7500,
     GAME_TEXT("Catalogues", "Suojauspullo ostettu!"), GAME_TEXT("Catalogues", "Suojauspullo myyty!"),
     GAME_TEXT("Catalogues", "Suojauspullo parantaa suojausta taistelun aikana. Se nostaa suojauksen tehoa "
                             "kahdella(2), mutta ei vaikuta enää taistelun jälkeen."),
     {Stat::Suojaus, 2}, GAME_TEXT("Catalogues", "Suojauspullo käytetty."), {}, {}},
    {GAME_TEXT("Catalogues", "Voimapullo"), TasoRange{3, 3}, 15000, 12000,
     GAME_TEXT("Catalogues", "Voimapullo ostettu!"), GAME_TEXT("Catalogues", "Voimapullo myyty!"),
     GAME_TEXT("Catalogues", "Voimapullo parantaa voimaa taistelun aikana. Se nostaa hyökkäyksen tehoa "
                             "kahdella(2), mutta ei vaikuta enää taistelun jälkeen. Voimapullo ei vaikuta "
                             "taikojen tehokkuuteen."),
     {Stat::Voima, 2}, GAME_TEXT("Catalogues", "Voimapullo käytetty."), {}, {}},
    {GAME_TEXT("Catalogues", "Faradin miekka"), std::nullopt, 0, 0, {}, {},
     GAME_TEXT("Catalogues", "Faradin miekka on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa "
                             "kaikkien sotilaiden voimaa kahdella(2) taistelun aikana. Miekka nostaa taitoja "
                             "heti taistelun alkaessa."),
     {}, {}, {{Stat::Voima, 2}, true, false, false, GAME_TEXT("Catalogues", "Faradin miekka nosti voimaa! ")},
     GAME_TEXT("Catalogues", "Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN "
                             "MIEKAN!!!")},
    {GAME_TEXT("Catalogues", "Faradin sormus"), std::nullopt, 0, 0, {}, {},
     GAME_TEXT("Catalogues", "Faradin sormus on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa "
                             "kaikkien sotilaiden henkeä kymmenellä(10) taistelun aikana. Sormus nostaa henkeä "
                             "heti taistelun alkaessa."),
     {}, {}, {{Stat::Henki, 10}, false, false, false, GAME_TEXT("Catalogues", "Faradin sormus nosti henkeä! ")},
     GAME_TEXT("Catalogues", "Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN "
                             "SORMUKSEN!!!")},
    {GAME_TEXT("Catalogues", "Faradin kilpi"), std::nullopt, 0, 0, {}, {},
     GAME_TEXT("Catalogues", "Faradin kilpi on uniikki esine, joka on jollakin vihollisryhmällä ja nostaa "
                             "kaikkien sotilaiden suojausta kahdella(2) taistelun aikana. Kilpi nostaa "
                             "suojausta heti taistelun alkaessa."),
     {}, {}, {{Stat::Suojaus, 2}, false, false, true, GAME_TEXT("Catalogues", "Faradin kilpi nosti suojausta! ")},
     GAME_TEXT("Catalogues", "Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN "
                             "KILVEN!!!")},
    {GAME_TEXT("Catalogues", "Faradin medaljonki"), std::nullopt, 0, 0, {}, {},
     GAME_TEXT("Catalogues", "Faradin medaljonki on uniikki esine, joka on jollakin vihollisryhmällä ja "
                             "heikentää vihollisten hyökkäystä vaikeustason mukaan. Medaljonki heikentää "
                             "vihollisia heti taistelun alkaessa ja vaikuttaa sitä tehokkaammin, mitä "
                             "korkeampi vaikeustaso on."),
     {}, {}, {{}, false, true, true, GAME_TEXT("Catalogues", "Faradin medaljonki heikensi vihollisia! ")},
     GAME_TEXT("Catalogues", "Kun tutkit vihollisten tavaroita, huomasit jotain erikoista.. Löysit FARADIN "
                             "MEDALJONGIN!!!")},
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

// The name as the game keeps and saves it, whatever the player's language: the rules compare
// names as the rows hold them.
template <class Enum>
[[nodiscard]] QString NameOf(Enum value)
{
    return RowOf(value).name.toString();
}

// A text of the catalogues (a name, a help line, a message) in the player's language.
[[nodiscard]] inline QString CatalogueText(QStringView text)
{
    return Translated("Catalogues", text);
}

// The name as the player reads it.
template <class Enum>
[[nodiscard]] QString ShownNameOf(Enum value)
{
    return CatalogueText(RowOf(value).name);
}

[[nodiscard]] inline std::optional<EnemyType> FindEnemy(QStringView name) { return FindByName<EnemyType>(EnemyTypes, name); }
[[nodiscard]] inline std::optional<Spell> FindSpell(QStringView name) { return FindByName<Spell>(Spells, name); }
[[nodiscard]] inline std::optional<Attack> FindAttack(QStringView name) { return FindByName<Attack>(Attacks, name); }
[[nodiscard]] inline std::optional<Item> FindItem(QStringView name) { return FindByName<Item>(Items, name); }
