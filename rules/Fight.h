#pragma once

#include "Arithmetic.h"
#include "Roles.h"
#include "Translation.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// What the campaign battle and the duel share: the fighter numbers, the bars and boxes their
// windows show, the game's chance roll, the weakening of a row and the messages both give.

// What a fight asks of its window; the rest the window reads from the fight's state.
class FightOutput
{
public:
    virtual ~FightOutput() = default;
    // A message box, shown over the fight as it stands; returns when the player has answered.
    virtual void ShowMessage(const QString &text) = 0;
    // The fight is over: the window closes once the click that ended it has run its course.
    virtual void RequestClose() = 0;
};

// The fighter numbers: 1..7 the top row's slots, 8..14 the bottom row's slots 1..7.
inline constexpr int FighterNumbers = 2 * SlotCount;
inline constexpr int FirstEnemyNumber = SlotCount + 1;

[[nodiscard]] constexpr int SlotOfNumber(int number)
{
    return number <= SlotCount ? number : number - SlotCount;
}

[[nodiscard]] constexpr bool InTopRow(int number)
{
    return number <= SlotCount;
}

// The number of a slot in row 1 (the top) or row 2.
[[nodiscard]] constexpr int NumberOf(int row, int slot)
{
    return row == 1 ? slot : slot + SlotCount;
}

// An HP bar as the window shows it: the value is kept within 0 .. MaxHP when written, and
// MaxHP never falls below 1.
struct BarState
{
    qint32 MaxHP = 1;
    qint32 HP = 1;

    void SetMaxHP(qint32 value) { MaxHP = value < 1 ? 1 : value; }
    void SetHP(qint32 value) { HP = value > MaxHP ? MaxHP : value < 0 ? 0 : value; }
};

// A drop-down box of a fight: the entries the rules put there and the text shown, which
// the player may also type.
struct ChoiceBox
{
    QStringList Items;
    QString Text;

    // Whole names, letter case ignored, as every list of the game is searched.
    [[nodiscard]] bool Contains(QStringView name) const;
    void RemoveFirst(QStringView name);
};

// What the item and spell boxes show while nothing is chosen: the boxes' texts as the rules
// keep and compare them, shown in the player's language.
inline constexpr QStringView NoItemChosen = GAME_TEXT("Fight", "(Valitse tavara)");
inline constexpr QStringView NoSpellChosen = GAME_TEXT("Fight", "(Valitse taika)");

// The texts of this file in the player's language.
[[nodiscard]] inline QString FightText(QStringView text)
{
    return Translated("Fight", text);
}

// A fighter's picture told in words, for its tooltip and for screen readers alike: his name,
// his side and his life, as "Sampo, pelaaja 1, 45/70".
[[nodiscard]] QString FighterSummaryText(const QString &name, const QString &side, qint32 henki, qint32 maxHenki);

// The game's one kind of chance roll: a draw of 0..9 that comes up 9.
[[nodiscard]] bool OneInTen();

// Who in a row a weakening reaches: all above its threshold, or only those of them still
// standing.
enum class WeakenWhom { All, Standing };

// Every fighter of the row whose strength is above the weakening's threshold loses its
// amount; `weakened` hears of each slot. True when anyone lost strength.
template <class Record>
bool WeakenRow(SlotArray<Record> &row, Weakening weakening, WeakenWhom whom,
               const std::function<void(int slot)> &weakened = {})
{
    bool any = false;
    for (int slot = 1; slot <= SlotCount && weakening.by > 0; ++slot) {
        FighterRecord &fighter = row[slot];
        if (fighter.Voima <= weakening.above || (whom == WeakenWhom::Standing && fighter.Henki <= 0))
            continue;
        fighter.Voima = Wrapped16(fighter.Voima - weakening.by);
        any = true;
        if (weakened)
            weakened(slot);
    }
    return any;
}

// The messages both kinds of fight give.
inline constexpr QStringView AlreadyDead = GAME_TEXT("Fight", "Se on jo kuollut!");
inline constexpr QStringView UnknownAttack = GAME_TEXT("Fight", "Et osaa valitsemaasi hyökkäystä!");
inline constexpr QStringView SpellNotChosen = GAME_TEXT("Fight", "Et ole valinnut taikaa!");
inline constexpr QStringView SpellFailed = GAME_TEXT("Fight", "Taika epäonnistui! Ei vahinkoa!");
inline constexpr quint16 DefenceBonus = 2;
// "Sampo puolustautuu ja saa +2 suojausta!"
[[nodiscard]] QString DefendsLine(const QString &name);
