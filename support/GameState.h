#pragma once

#include "Catalogues.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int SlotCount = 7;
// Every fighter can attack this way: an attack list starts with it and is never left empty.
inline constexpr QStringView DefaultAttack = AttackNames[0];
// A name edit holds at most this many characters, so a fighter's name never has more.
inline constexpr int HeroNameLength = 9;

// Indexed by slot number 1..7 so that code reads like the rules; element 0 is unused.
template <class T>
using SlotArray = std::array<T, SlotCount + 1>;

struct TGameCharacter
{
    qint32 Henki = 0;
    qint32 MaxHenki = 0;
    qint32 Kokemus = 0;
    quint16 Voima = 0;
    quint16 Ampuminen = 0;
    quint16 Suojaus = 0;
    quint16 Leveli = 0; // 0: no fighter has held the slot since the last reset
    QString Tyyppi;
    QString Nimi;

    friend bool operator==(const TGameCharacter &, const TGameCharacter &) = default;
};

// One campaign. The windows show it; the rules below change it.
struct GameState
{
    SlotArray<TGameCharacter> Heroes{};
    qint32 Rahat = 0;
    quint8 Taso = 0;

    QStringList Tavarat; // inventory
    QStringList Taiat4, Taiat6, Taiat7; // spells of the casters in slots 4, 6, 7
    SlotArray<QStringList> Hyokkaykset; // attacks per slot; never empty in a running game

    // The battle window's remembered last choices.
    SlotArray<QString> Viimeksi;
    QString ViimeksiTaika4, ViimeksiTaika6, ViimeksiTaika7;
    bool ViimeksiH4 = false, ViimeksiH6 = false, ViimeksiH7 = false;

    // What the town window shows. A slot is occupied exactly when its picture is shown.
    SlotArray<bool> Occupied{};
    SlotArray<QString> NameEdits;  // the texts of the name edits; Heroes[i].Nimi follows them
    SlotArray<bool> LevelUpMark{}; // the "lvl +" marks
    bool GameBegun = false;        // money shown and the five game buttons enabled

    GameState();

    friend bool operator==(const GameState &, const GameState &) = default;
};

// The eleven lists of a save slot, in save-file order: inventory, the three spell
// lists, then the attack lists of slots 1..7. k runs from 1 to ListCount.
inline constexpr int ListCount = 11;
[[nodiscard]] QStringList &GameList(GameState &state, int k);
[[nodiscard]] const QStringList &GameList(const GameState &state, int k);

[[nodiscard]] bool IsGameRunning(const GameState &state);
[[nodiscard]] bool IsOccupiedByAnyHireling(const GameState &state);

void ResetGame(GameState &state);
void StartNewGame(GameState &state);
void StoreHeroNames(GameState &state);

[[nodiscard]] QString HeroStatusText(const GameState &state, int slot);
// The town's status line for a clicked picture.
[[nodiscard]] QString SlotStatusLine(const GameState &state, int slot);

[[nodiscard]] std::int64_t LevelThreshold(int level);
[[nodiscard]] bool CanLevelUp(const TGameCharacter &hero);

// The town after a load: exactly the living fighters are shown, with their marks and
// names, so nothing of the previous game stays on screen.
void FinishLoad(GameState &state);

// After a load or a won battle: the marks of the living fighters that may rise a level.
void RefreshLevelUpMarks(GameState &state);
