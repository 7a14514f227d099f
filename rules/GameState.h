#pragma once

#include "Catalogues.h"
#include "Roles.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Every fighter can attack this way: an attack list starts with it and is never left empty.
inline constexpr Attack DefaultAttack = Attack::Normaali;
// A name edit holds at most this many characters, so a fighter's name never has more.
inline constexpr int HeroNameLength = 9;
// Taso, the difficulty: beating HANARUD raises it up to this.
inline constexpr int HighestDifficulty = 3;

// A fighter of the roster, with the experience that only the roster keeps.
struct TGameCharacter : FighterRecord
{
    qint32 Kokemus = 0;

    friend bool operator==(const TGameCharacter &, const TGameCharacter &) = default;
};

// One campaign: the party, its money and belongings, the battle's remembered choices and
// what the town window shows of them.
struct GameState
{
    SlotArray<TGameCharacter> Heroes{};
    qint32 Rahat = 0;
    quint8 Taso = 0;

    QStringList Tavarat;           // inventory
    SlotArray<QStringList> Taiat;  // spells of the casters' slots (CasterSlots); others stay empty
    SlotArray<QStringList> Hyokkaykset; // attacks per slot; never empty in a running game

    // The battle's remembered last choices: the attack per slot, and for the casters' slots
    // the spell and whether the turn ended with the weapon rather than a spell.
    SlotArray<QString> Viimeksi;
    SlotArray<QString> ViimeksiTaika;
    SlotArray<bool> ViimeksiH{};

    // What the town window shows. A slot is occupied exactly when its picture is shown.
    SlotArray<bool> Occupied{};
    SlotArray<QString> NameEdits; // the texts of the name edits; Heroes[i].Nimi follows them
    bool GameBegun = false;       // money shown and the five game buttons enabled

    GameState();

    friend bool operator==(const GameState &, const GameState &) = default;
};

// The eleven lists of a save slot, in save-file order: inventory, the spell lists of the
// caster slots 4, 6 and 7, then the attack lists of slots 1..7. k runs from 1 to ListCount.
inline constexpr int InventoryList = 1;
inline constexpr int FirstSpellList = 2;
inline constexpr int FirstAttackList = FirstSpellList + int(CasterSlots.size());
inline constexpr int ListCount = FirstAttackList + SlotCount - 1;
static_assert(ListCount == 11);
[[nodiscard]] QStringList &GameList(GameState &state, int k);
[[nodiscard]] const QStringList &GameList(const GameState &state, int k);

// What the town and the quest board say when there is no hero to go on with.
[[nodiscard]] QString NoHeroMessage();

[[nodiscard]] bool IsGameRunning(const GameState &state);
// A hero at 0 would start a battle in which no one can act.
[[nodiscard]] bool HeroCanFight(const GameState &state);
[[nodiscard]] bool IsOccupiedByAnyHireling(const GameState &state);

void ResetGame(GameState &state);
void StartNewGame(GameState &state);
void StoreHeroNames(GameState &state);

// ": Henki 45/50, Kokemus: 100, Level 2", after the fighter's name.
[[nodiscard]] QString HeroStatusText(const GameState &state, int slot);
// ": Henki 45/50, Tyyppi: Soturi, Voima: 10", as the shop and the battle show it after a name;
// the type as the player reads it.
[[nodiscard]] QString FightStatusText(qint32 henki, qint32 maxHenki, const QString &tyyppi, int voima);
// The town's status line for a clicked picture.
[[nodiscard]] QString SlotStatusLine(const GameState &state, int slot);

[[nodiscard]] std::int64_t LevelThreshold(int level);
[[nodiscard]] bool CanLevelUp(const TGameCharacter &hero);
// The town's "lvl +" mark: only under a fighter who is shown and may rise a level, so a
// dismissed or fallen fighter never leaves a mark under an empty place.
[[nodiscard]] bool ShowsLevelUpMark(const GameState &state, int slot);

// The town after a load or a won battle: exactly the living fighters are shown.
void ShowLivingFighters(GameState &state);
// After a load: the living shown, the money and buttons on, the names stored.
void FinishLoad(GameState &state);

// What a won battle brings home: each fighter's life as the battle left it, the reward, and
// the inventory the battle carried, without the potions drunk.
struct BattleSpoils
{
    SlotArray<qint32> henki{};
    qint32 reward = 0;
    QStringList carried;
};
// The fallen hirelings are no longer shown in the town; the hero's fate is the battle's.
void WriteBackBattle(GameState &state, const BattleSpoils &spoils);
// The heroic deed takes the difficulty to `next`, and a hand-edited one above the last
// difficulty stays as it is.
void StepUpDifficulty(GameState &state, quint8 next);
