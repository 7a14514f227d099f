#pragma once

#include "Catalogues.h"
#include "GameState.h"
#include "Roles.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <variant>

// The two tables below have one row per fighter class, in the order FighterClass lists them.

// What one level-up gives. A stat rises by one when the new level is a multiple of its step;
// a step of 0 means it never rises this way.
struct LevelGainsRow
{
    qint32 henki; // added to Henki and MaxHenki alike
    quint16 voimaStep;
    quint16 suojausStep;
    quint16 ampuminenStep;
};

inline constexpr auto LevelGains = MakeTable<FighterClass, LevelGainsRow>({
    {10, 5, 5, 0},   // Warrior
    {4, 10, 10, 0},  // Wizard
    {10, 10, 10, 5}, // Archer
    {10, 10, 10, 0}, // Healer
    {5, 5, 10, 0},   // Barbarian
});

// A new attack or spell on reaching a level.
struct Lesson
{
    quint16 level = 0; // 0: an unused place in its class's row
    std::variant<Attack, Spell> skill;
};

inline constexpr std::size_t MaxLessonsPerClass = 4;

inline constexpr auto Lessons = MakeTable<FighterClass, std::array<Lesson, MaxLessonsPerClass>>({
    {{{20, Attack::Charge}, {30, Attack::Berserk}, {50, Attack::Kamikaze}}},
    {{{5, Spell::Tulipallo}, {20, Spell::Lieskat}, {45, Spell::Meteoriitti}}},
    {{{20, Attack::FastArrow}, {30, Attack::PoisonCloudArrow}, {50, Attack::MultiArrow}}},
    {{{5, Spell::Parannus}, {10, Spell::SuurempiParannus}, {20, Spell::MielenKilpi}, {40, Spell::Sumu}}},
    {{{20, Attack::HeavyHit}, {30, Attack::MultiHit}, {50, Attack::WhirlingDeath}}},
});

// The fighter's class decides his gains; the slot's role rule says which class he is.
[[nodiscard]] const LevelGainsRow &GainsOf(int slot, const TGameCharacter &hero);

// The experience this fighter needs for his next level, in decimal.
[[nodiscard]] QString LevelThresholdText(const TGameCharacter &hero);
// "Kokemus/threshold", such as 0/220 for a fresh fighter of level 1.
[[nodiscard]] QString ExperienceText(const TGameCharacter &hero);
// The skills window's experience value: at the top level there is no threshold left to show.
[[nodiscard]] QString ExperienceLine(const TGameCharacter &hero);
// "Henki/MaxHenkiHP", such as 50/50HP.
[[nodiscard]] QString HpText(const TGameCharacter &hero);

inline constexpr int HpBarFullWidth = 256;
// The red part of the skills window's HP strip, 0..HpBarFullWidth.
[[nodiscard]] int HpBarWidth(const TGameCharacter &hero);

// Whether the level after this one (before a level-up), or this one (after it), is a
// multiple of step; never at the top level, never for a step of 0.
[[nodiscard]] bool NextLevelIsMultiple(const TGameCharacter &hero, int step);
[[nodiscard]] bool NewLevelIsMultiple(const TGameCharacter &hero, int step);

// What the next level-up will give, as the skills window shows it in red.
struct LevelUpPreview
{
    bool voima = false;
    bool ampuminen = false;
    bool suojaus = false;
    QString henki; // "+10"
};
[[nodiscard]] LevelUpPreview PreviewLevelUp(int slot, const TGameCharacter &hero);

// How the skills window came to its shown slot. A slot picked in the window offers its
// fighter's level-up even when he is fallen, who is then refused it; one remembered from the
// last showing counts only while the town shows his mark, as the marks themselves do.
enum class ShownSlotChoice { Picked, Remembered };

// The slot whose level-up the skills window offers: the shown slot when its fighter may rise,
// else the highest slot whose town mark shows, else 0.
[[nodiscard]] int LevelUpSlotFor(const GameState &state, int shownSlot, ShownSlotChoice choice);

// A fallen fighter's level-up is shown, but he must be revived before he can take it.
[[nodiscard]] bool CanTakeLevelUp(const TGameCharacter &hero);

// Raises the slot's fighter one level when he can take it (else changes nothing): his HP and
// stats grow. Returns the lesson of his class at the new level, not yet learned: the player
// reads the news before the new attack or spell joins the list.
[[nodiscard]] std::optional<Lesson> RaiseLevel(GameState &state, int slot);
[[nodiscard]] QString LessonMessage(const Lesson &lesson);
void Learn(GameState &state, int slot, const Lesson &lesson);
