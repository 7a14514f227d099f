#pragma once

#include "GameState.h"
#include "IniFile.h"
#include "Translation.h"

#include <QString>
#include <QStringView>

#include <array>

inline constexpr int SaveSlotCount = 10;
// No list of a slot is read beyond this many entries, whatever its count says.
inline constexpr qint32 MaxListEntries = 65535;

[[nodiscard]] QString SlotSection(int number); // "Tallennus" + number
[[nodiscard]] bool SlotExists(const IniDocument &file, QStringView section);

// Keys in the save file's order, then the eleven list sections written anew.
void SaveSlot(IniDocument &file, QStringView section, const GameState &state, const QString &slotName);
// Fills Heroes (not Nimi), Rahat, Taso, NameEdits, the remembered battle choices and the
// eleven lists, mending the values a campaign could not go on with. What the town shows is
// left to FinishLoad.
void LoadSlot(const IniDocument &file, QStringView section, GameState &state);

// The raw readers, for whoever reads a saved party for other ends (the duel): values as the
// file holds them, nothing mended. The fighter's Nimi is the slot's "Nimi" key.
[[nodiscard]] TGameCharacter ReadFighter(const IniDocument &file, QStringView section, int slot,
                                         qint32 defaultMaxHenki = 0);
// List k (1..ListCount) of the slot: the entries its section holds, numbered from 1 up to the
// slot's count, in the order of their numbers. A number the section lacks is no entry.
[[nodiscard]] QStringList ReadList(const IniDocument &file, QStringView section, int k);
// Whether the caster of the slot last ended a turn with the weapon; true when absent.
[[nodiscard]] bool ReadWeaponLast(const IniDocument &file, QStringView section, int casterSlot);
void EraseSlot(IniDocument &file, QStringView section);
// Slot `section` of `from` as section `as` of `to`, as the raw readers above see it: each key
// of the slot as its text reads (an absent key stays absent), each list as ReadList gives it.
void CopySlot(const IniDocument &from, QStringView section, IniDocument &to, QStringView as);

// What the menu shows for a slot that holds no game (in the player's language: see
// ShownSlotName), and its first slot name, which a save keeps as the player's own.
inline constexpr QStringView EmptySlotName = GAME_TEXT("SaveGame", "(Tyhjä)");
inline constexpr QStringView DefaultSlotName = u"Tallennus1";

struct SlotListing
{
    std::array<QString, SaveSlotCount + 1> names; // [1..10]: "TNimi", or "(Tyhjä)"
    QString lastName;                             // the menu's slot name when it last closed
    qint32 lastNumber = 1;                        // the slot selected when it last closed
};
[[nodiscard]] SlotListing ListSlots(const IniDocument &file);
// A slot's name from the listing as the player reads it.
[[nodiscard]] inline QString ShownSlotName(const QString &listed)
{
    return listed == EmptySlotName ? Translated("SaveGame", EmptySlotName) : listed;
}
void RememberMenu(IniDocument &file, const QString &slotName, int slotNumber);
