#pragma once

#include "Battle.h"
#include "Duel.h"

// What a test sets that no click of the players can: a value an earlier action left behind,
// a fighter felled or an enemy weakened off stage, the turn handed to a fighter at once.
struct BattleTestAccess
{
    static BattleState &State(Battle &battle) { return battle; }
};

struct DuelTestAccess
{
    static DuelState &State(Duel &duel) { return duel; }
    // As if the turns had come round to fighter `number`: he acts in the mode he starts in.
    static void GiveTurn(Duel &duel, int number)
    {
        duel.CurrentFighter = quint8(number);
        duel.ShowFighterChoices();
    }
};

[[nodiscard]] inline BattleState &MutableState(Battle &battle)
{
    return BattleTestAccess::State(battle);
}

[[nodiscard]] inline DuelState &MutableState(Duel &duel)
{
    return DuelTestAccess::State(duel);
}
