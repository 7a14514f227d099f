#pragma once

#include "Roles.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What the campaign battle and the duel share: the fighter numbers and their columns, the
// bars and boxes their windows show, the game's chance roll and the messages both give.

// What a fight asks of its window; the rest the window reads from the fight's fields.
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

// The columns stand 104 pixels apart in both rows; each window puts the first where it likes.
inline constexpr int ColumnStep = 104;
inline constexpr int BattleFirstColumn = 8;

[[nodiscard]] constexpr int ColumnLeft(int column, int firstColumnLeft = BattleFirstColumn)
{
    return firstColumnLeft + ColumnStep * (column - 1);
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

// What the item and spell boxes show while nothing is chosen.
inline constexpr QStringView NoItemChosen = u"(Valitse tavara)";
inline constexpr QStringView NoSpellChosen = u"(Valitse taika)";

// The game's one kind of chance roll: a draw of 0..9 that comes up 9.
[[nodiscard]] bool OneInTen();

// The messages both kinds of fight give.
inline constexpr QStringView AlreadyDead = u"Se on jo kuollut!";
inline constexpr QStringView UnknownAttack = u"Et osaa valitsemaasi hyökkäystä!";
inline constexpr QStringView SpellNotChosen = u"Et ole valinnut taikaa!";
inline constexpr QStringView SpellFailed = u"Taika epäonnistui! Ei vahinkoa!";
inline constexpr QStringView Defends = u" puolustautuu ja saa +2 suojausta!";
inline constexpr quint16 DefenceBonus = 2;
