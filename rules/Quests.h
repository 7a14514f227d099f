#pragma once

#include "Catalogues.h"
#include "Translation.h"

#include <QStringView>

#include <initializer_list>

// Enemy slots 1..7 as bits, so a quest's group reads as the list of its slots.
class EnemySlots
{
public:
    constexpr EnemySlots(std::initializer_list<int> list)
    {
        for (int slot : list)
            m_bits = quint8(m_bits | (1u << slot));
    }
    [[nodiscard]] constexpr bool Contains(int slot) const { return (m_bits >> slot) & 1u; }

private:
    quint8 m_bits = 0;
};

enum class QuestGroup { Battle, PaidJob, HeroicDeed, Count };

// The quest board's ten fixed quests: each fills the listed enemy slots with one kind of
// enemy, all with the same base values; the battle scales them by the difficulty.
enum class Quest { Orkit, Luolapeikko, Maagit, Metsanhenget, Hirviot, Aaveet, Kyklooppi, Karhut, Sudet, Hanarud, Count };

struct QuestRow
{
    int label;       // the board's clickable label, Label<n>
    int rewardLabel; // and the yellow reward beside it
    QStringView caption;
    QuestGroup group;
    EnemyType enemy;
    qint32 henki;
    quint16 voima;
    EnemySlots enemySlots;
    qint32 reward;     // gold
    qint32 findChance; // percent chance of a unique item
};

inline constexpr auto Quests = MakeTable<Quest, QuestRow>({
    {2, 14, GAME_TEXT("Quests", "Örkkejä vastaan"),
     QuestGroup::Battle, EnemyType::Orkki, 25, 2, {1, 2, 3, 4, 5, 6, 7}, 100, 1},
    {3, 15, GAME_TEXT("Quests", "Luolapeikkoa vastaan"),
     QuestGroup::Battle, EnemyType::Luolapeikko, 200, 20, {3}, 500, 2},
    {4, 16, GAME_TEXT("Quests", "Maageja vastaan"),
     QuestGroup::Battle, EnemyType::Maagi, 50, 5, {1, 4, 7}, 2000, 5},
    {5, 17, GAME_TEXT("Quests", "Metsänhenkiä vastaan"),
     QuestGroup::Battle, EnemyType::Metsanhenki, 75, 4, {1, 2, 4, 6, 7}, 1000, 3},
    {6, 18, GAME_TEXT("Quests", "Hirviöitä vastaan"),
     QuestGroup::Battle, EnemyType::Hirvio, 50, 15, {1, 3, 5, 7}, 1000, 3},
    {7, 19, GAME_TEXT("Quests", "Aaveita vastaan"),
     QuestGroup::Battle, EnemyType::Aave, 200, 4, {1, 2, 4, 6, 7}, 3000, 7},
    {13, 20, GAME_TEXT("Quests", "Kyklooppia vastaan"),
     QuestGroup::Battle, EnemyType::Kyklooppi, 500, 10, {3}, 5000, 10},
    {9, 21, GAME_TEXT("Quests", "Taistelu karhuja vastaan"),
     QuestGroup::PaidJob, EnemyType::Karhu, 50, 5, {1, 3}, 2000, 0},
    {10, 22, GAME_TEXT("Quests", "Taistelu susia vastaan"),
     QuestGroup::PaidJob, EnemyType::Susi, 30, 3, {1, 2, 3, 4, 5, 6}, 4000, 0},
    {11, 23, GAME_TEXT("Quests", "Voita Hanarud"),
     QuestGroup::HeroicDeed, EnemyType::Hanarud, 1500, 35, {3}, 50000, 30},
});

inline constexpr QStringView VictoryMessageText =
    GAME_TEXT("Quests", "Voitit taistelun! Pääset takaisin kaupunkiin, jossa voit hoitaa sotilaitasi ja käyttää "
                        "palkkiorahojasi.");

// A quest's caption, or the victory message, in the player's language.
[[nodiscard]] inline QString QuestText(QStringView text)
{
    return Translated("Quests", text);
}
