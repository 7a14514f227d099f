#pragma once

#include "GameState.h"
#include "Roles.h"

// A game just begun, as the game's own new game leaves it, with the money the test needs.
inline GameState NewGame(qint32 rahat)
{
    GameState state;
    StartNewGame(state);
    StoreHeroNames(state);
    state.Rahat = rahat;
    return state;
}

// A fighter standing in a slot of the town with the slot's usual type: alive when henki > 0,
// else fallen (or dismissed, with maxHenki 0).
inline void PutFighter(GameState &state, int slot, qint32 henki, qint32 maxHenki, quint16 leveli = 1,
                       qint32 kokemus = 0)
{
    TGameCharacter &hero = state.Heroes[slot];
    hero.Henki = henki;
    hero.MaxHenki = maxHenki;
    hero.Leveli = leveli;
    hero.Kokemus = kokemus;
    hero.Voima = 10;
    hero.SetTyyppi(TypeName(SlotRoles[slot].resetKind));
    state.Occupied[slot] = henki > 0;
}
