/*
 * The campaign's state changes (reset, new game, end of a load) and the status texts and level
 * rules that go with them. StartNewGame builds on ResetGame, while FinishLoad expects fighters and
 * name edits already filled in and derives the town's flags from them. A name is held twice, in
 * NameEdits and in the fighter's Nimi; the two may differ until StoreHeroNames copies the edits
 * over.
 */
#include "GameState.h"

#include "Catalogues.h"
#include "SlotRoles.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsArcher(const TGameCharacter &hero, int slot)
{
    return SlotRoles[slot].archerSlot && hero.Tyyppi == u"Jousimies";
}

// A template so that both forms of GameList share one switch: State is deduced with its constness,
// and auto & passes that on to the list.
template <class State>
auto &ListOf(State &state, int k)
{
    Q_ASSERT(k >= 1 && k <= ListCount);
    switch (k) {
    case 1: return state.Tavarat;
    case 2: return state.Taiat4;
    case 3: return state.Taiat6;
    case 4: return state.Taiat7;
    // k = 5 gives slot 1 and k = 11 slot 7. Keeping k within 1..ListCount is the caller's duty, as
    // any other value lands here too.
    default: return state.Hyokkaykset[k - 4];
    }
}

} // namespace

GameState::GameState()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Hyokkaykset[slot] = QStringList{DefaultAttack.toString()};
        NameEdits[slot] = SlotRoles[slot].initialName.toString();
    }
}

QStringList &GameList(GameState &state, int k)
{
    return ListOf(state, k);
}

const QStringList &GameList(const GameState &state, int k)
{
    return ListOf(state, k);
}

bool IsGameRunning(const GameState &state)
{
    // The hero alone decides: at 0 Henki the game is over even while hirelings live.
    return state.Heroes[HeroSlot].Henki > 0;
}

bool IsOccupiedByAnyHireling(const GameState &state)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (slot != HeroSlot && state.Occupied[slot])
            return true;
    return false;
}

void ResetGame(GameState &state)
{
    state.Taso = 1;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        state.Occupied[slot] = false;
        state.LevelUpMark[slot] = false;
        // The player's own hero keeps the name he was given.
        if (slot != HeroSlot)
            state.NameEdits[slot] = SlotRoles[slot].initialName.toString();
        TGameCharacter &hero = state.Heroes[slot];
        // Put aside because the next line wipes the whole fighter. A hireling thus keeps his old
        // Nimi until StoreHeroNames runs, though his name edit is already reset.
        const QString nimi = hero.Nimi;
        hero = TGameCharacter{};
        hero.Nimi = nimi;
        hero.Tyyppi = SlotRoles[slot].resetType.toString();
        state.Viimeksi[slot].clear();
    }
    for (int k = 1; k <= ListCount; ++k)
        GameList(state, k).clear();
    // Only after the clearing loop: lists 5 to 11 are these same attack lists, and the other order
    // would wipe the default attack again.
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Hyokkaykset[slot].append(DefaultAttack.toString());
    state.ViimeksiTaika4.clear();
    state.ViimeksiTaika6.clear();
    state.ViimeksiTaika7.clear();
    state.ViimeksiH4 = state.ViimeksiH6 = state.ViimeksiH7 = true;
    state.Rahat = 0;
    state.GameBegun = false;
}

void StartNewGame(GameState &state)
{
    // First, as it empties the hero, the money and the flags that the lines below fill in.
    ResetGame(state);
    state.Rahat = NewGameHero.rahat;
    state.Occupied[HeroSlot] = true;
    TGameCharacter &hero = state.Heroes[HeroSlot];
    hero.Henki = NewGameHero.henki;
    hero.MaxHenki = NewGameHero.henki;
    hero.Voima = NewGameHero.voima;
    hero.Suojaus = NewGameHero.suojaus;
    hero.Leveli = NewGameHero.leveli;
    state.GameBegun = true;
}

void StoreHeroNames(GameState &state)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Heroes[slot].Nimi = state.NameEdits[slot];
}

QString HeroStatusText(const GameState &state, int slot)
{
    const TGameCharacter &hero = state.Heroes.at(slot);
    return u": Henki %1/%2, Kokemus: %3, Level %4"_s.arg(hero.Henki).arg(hero.MaxHenki).arg(hero.Kokemus).arg(hero.Leveli);
}

QString SlotStatusLine(const GameState &state, int slot)
{
    QString line = state.NameEdits.at(slot) + HeroStatusText(state, slot);
    const TGameCharacter &hero = state.Heroes[slot];
    if (IsArcher(hero, slot))
        line += u",Ampuminen: "_s + QString::number(hero.Ampuminen);
    return line;
}

std::int64_t LevelThreshold(int level)
{
    const std::int64_t l = level;
    // Level 1 needs 20 + 200 = 220 and level 2 needs 80 + 400 = 480. For the largest level a
    // quint16 holds, the square alone would overflow a 32-bit int, hence the wider copy.
    return 20 * l * l + 200 * l;
}

bool CanLevelUp(const TGameCharacter &hero)
{
    // Leveli 0 must be ruled out by itself: its threshold is 0, so an empty slot with no Kokemus
    // would pass.
    return hero.Leveli != 0 && hero.Leveli < MaxLevel && hero.Kokemus >= LevelThreshold(hero.Leveli);
}

void FinishLoad(GameState &state)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Occupied[slot] = state.Heroes[slot].Henki > 0;
    RefreshLevelUpMarks(state);
    state.GameBegun = true;
    // LoadSlot fills NameEdits but not Nimi, so the loaded names reach the fighters only here.
    StoreHeroNames(state);
}

void RefreshLevelUpMarks(GameState &state)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TGameCharacter &hero = state.Heroes[slot];
        // CanLevelUp does not look at Henki, so life is asked for here. The flag is assigned
        // either way, which also puts out an old mark.
        state.LevelUpMark[slot] = hero.Henki > 0 && CanLevelUp(hero);
    }
}
