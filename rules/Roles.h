#pragma once

#include "Catalogues.h"
#include "Tables.h"
#include "Translation.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

inline constexpr int SlotCount = 7;
inline constexpr int HeroSlot = 3;

// Indexed by slot number 1..7 so that code reads like the rules; element 0 is unused.
template <class T>
using SlotArray = std::array<T, SlotCount + 1>;

// A constant table with one row for each slot, 1..7.
template <class Row, std::size_t Rows>
[[nodiscard]] consteval SlotArray<Row> MakeSlotTable(const Row (&rows)[Rows])
{
    return MakeNumberedTable<SlotCount>(rows);
}

// What a fighter is, read from the type text a save file or a hire gives him. A text the
// game does not know (a hand-edited file) is Other: it is kept and shown as it stands.
enum class FighterKind { Soturi, Sankari, Velho, Jousimies, Parantaja, Barbaari, Other };

// By FighterKind; Other has no name of its own.
inline constexpr auto FighterKindNames = std::to_array<QStringView>(
    {GAME_TEXT("Roles", "Soturi"), GAME_TEXT("Roles", "Sankari"), GAME_TEXT("Roles", "Velho"),
     GAME_TEXT("Roles", "Jousimies"), GAME_TEXT("Roles", "Parantaja"), GAME_TEXT("Roles", "Barbaari")});
static_assert(FighterKindNames.size() == std::size_t(FighterKind::Other), "a name for every kind but Other");

// Exact and case-sensitive, as the game has always compared types.
[[nodiscard]] constexpr FighterKind KindOfType(QStringView tyyppi)
{
    for (std::size_t kind = 0; kind < FighterKindNames.size(); ++kind)
        if (FighterKindNames[kind] == tyyppi)
            return static_cast<FighterKind>(kind);
    return FighterKind::Other;
}

// As the game keeps and saves it.
[[nodiscard]] inline QString TypeName(FighterKind kind)
{
    return FighterKindNames.at(static_cast<std::size_t>(kind)).toString();
}

// As the player reads it.
[[nodiscard]] inline QString ShownTypeName(FighterKind kind)
{
    return Translated("Roles", FighterKindNames.at(static_cast<std::size_t>(kind)));
}

// What every record of a fighter holds: the roster's, the battle's and the duel's. A stat
// added here is in all three, and a copy from one to another carries it.
struct FighterRecord
{
    qint32 Henki = 0;
    qint32 MaxHenki = 0;
    quint16 Voima = 0;
    quint16 Ampuminen = 0;
    quint16 Suojaus = 0;
    quint16 Leveli = 0;
    QString Tyyppi{}; // exactly as the file or the hire gave it: it is saved and shown so
    QString Nimi{};
    FighterKind Kind = FighterKind::Other; // read from Tyyppi: set the two together

    void SetTyyppi(const QString &tyyppi)
    {
        Tyyppi = tyyppi;
        Kind = KindOfType(tyyppi);
    }

    friend bool operator==(const FighterRecord &, const FighterRecord &) = default;
};

// How a fighter fights, which decides his gains, his attack base and whether he casts.
// The slot decides, except in slots 6 and 7, where the type picks one of two.
enum class FighterClass { Warrior, Wizard, Archer, Healer, Barbarian, Count };

struct SlotRole
{
    FighterKind resetKind;     // the type after a reset
    QStringView initialName;   // the name edit's text at start and after a reset: a name, kept as it is
    bool shootingSlot;         // an archer's place: his shooting is saved and sharpened here
    FighterClass usualClass;
    std::optional<FighterKind> otherKind; // in slots 6 and 7, the type that fights as otherClass
    FighterClass otherClass;
};

inline constexpr SlotArray<SlotRole> SlotRoles = MakeSlotTable<SlotRole>({
    {FighterKind::Soturi, u"Soturi", false, FighterClass::Warrior, std::nullopt, FighterClass::Warrior},
    {FighterKind::Soturi, u"Soturi", false, FighterClass::Warrior, std::nullopt, FighterClass::Warrior},
    {FighterKind::Sankari, u"Sankari", false, FighterClass::Warrior, std::nullopt, FighterClass::Warrior},
    {FighterKind::Velho, u"Velho", false, FighterClass::Wizard, std::nullopt, FighterClass::Wizard},
    {FighterKind::Jousimies, u"Jousimies", true, FighterClass::Archer, std::nullopt, FighterClass::Archer},
    {FighterKind::Jousimies, u"Jousimies", true, FighterClass::Archer, FighterKind::Parantaja, FighterClass::Healer},
    {FighterKind::Barbaari, u"Barbaari", false, FighterClass::Barbarian, FighterKind::Velho, FighterClass::Wizard},
});

[[nodiscard]] constexpr FighterClass ClassOf(int slot, FighterKind kind)
{
    const SlotRole &role = SlotRoles.at(std::size_t(slot));
    return kind == role.otherKind ? role.otherClass : role.usualClass;
}

// The one answer to "is an archer" everywhere: the status lines, the attack base, the
// skills window's display, its preview and the gains all ask here.
[[nodiscard]] constexpr bool IsArcher(int slot, FighterKind kind)
{
    return ClassOf(slot, kind) == FighterClass::Archer;
}

// Casters know spells: the wizard of slot 4, a healer in slot 6 and a wizard in slot 7.
[[nodiscard]] constexpr bool IsCaster(int slot, FighterKind kind)
{
    const FighterClass fighterClass = ClassOf(slot, kind);
    return fighterClass == FighterClass::Wizard || fighterClass == FighterClass::Healer;
}

// The slots that can hold a caster; each keeps a spell list and remembered choices.
inline constexpr std::array<int, 3> CasterSlots{4, 6, 7};

[[nodiscard]] constexpr bool IsCasterSlot(int slot)
{
    for (int caster : CasterSlots)
        if (caster == slot)
            return true;
    return false;
}

struct NewHeroValues
{
    qint32 henki;
    quint16 voima;
    quint16 suojaus;
    quint16 leveli;
    qint32 rahat;
};
inline constexpr NewHeroValues NewGameHero{70, 10, 8, 1, 200};

inline constexpr int MaxLevel = 99;
