/*
 * Builds, resets and updates one campaign's state, which the caller owns and passes in. A new game
 * is a reset followed by the hero's starting values; a load ends in FinishLoad, and a won battle
 * comes home through WriteBackBattle. Being shown (Occupied) and being alive (Henki) are separate
 * fields, as are the name edits and the names in the roster, so the functions here bring each pair
 * into step at set moments.
 */
#include "GameState.h"

#include "Arithmetic.h"
#include "Names.h"

#include <QCoreApplication>

namespace {

// A template, so that both forms of GameList share one mapping. For example, k = 3 gives
// CasterSlots[1], the spells of slot 6, while k = 5 gives the attacks of slot 1 and k = 11 those
// of slot 7.
template <class State>
auto &ListOf(State &state, int k)
{
    Q_ASSERT(k >= 1 && k <= ListCount);
    if (k == InventoryList)
        return state.Tavarat;
    if (k < FirstAttackList)
        return state.Taiat[CasterSlots[k - FirstSpellList]];
    return state.Hyokkaykset[k - FirstAttackList + 1];
}

} // namespace

GameState::GameState()
{
    // Fills only the attacks and the name edits: the roster's own names stay empty until
    // StoreHeroNames copies them over.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Hyokkaykset[slot] = QStringList{NameOf(DefaultAttack)};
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

QString NoHeroMessage()
{
    return QCoreApplication::translate(
        "GameState", "Sinulla ei ole sankaria! Lataa vanha peli tai aloita uusi Asetukset-valikosta!");
}

bool IsGameRunning(const GameState &state)
{
    // Looks at life alone, whereas HeroCanFight also wants the hero shown.
    return state.Heroes[HeroSlot].Henki > 0;
}

bool HeroCanFight(const GameState &state)
{
    return state.Occupied[HeroSlot] && state.Heroes[HeroSlot].Henki > 0;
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
        // The player's own hero keeps the name he was given.
        if (slot != HeroSlot)
            state.NameEdits[slot] = SlotRoles[slot].initialName.toString();
        TGameCharacter &hero = state.Heroes[slot];
        // The whole record is replaced, which also clears any stat added to it later; the name is
        // carried across and may differ from the name edit until StoreHeroNames runs.
        const QString nimi = hero.Nimi;
        hero = TGameCharacter{};
        hero.Nimi = nimi;
        hero.SetTyyppi(TypeName(SlotRoles[slot].resetKind));
        state.Viimeksi[slot].clear();
    }
    for (int k = 1; k <= ListCount; ++k)
        GameList(state, k).clear();
    // Must follow the loop above, which emptied the attack lists along with the others.
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Hyokkaykset[slot].append(NameOf(DefaultAttack));
    for (int slot : CasterSlots) {
        state.ViimeksiTaika[slot].clear();
        state.ViimeksiH[slot] = true;
    }
    state.Rahat = 0;
    state.GameBegun = false;
}

void StartNewGame(GameState &state)
{
    // Has to come first: it zeroes the money and the hero's record, and gives him the type and the
    // default attack that the lines below don't set.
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
    return QCoreApplication::translate("GameState", ": Henki %1/%2, Kokemus: %3, Level %4")
        .arg(QString::number(hero.Henki), QString::number(hero.MaxHenki), QString::number(hero.Kokemus),
             QString::number(hero.Leveli));
}

QString FightStatusText(qint32 henki, qint32 maxHenki, const QString &tyyppi, int voima)
{
    // In one pass: a type text from a hand-edited file may hold "%4" itself.
    return QCoreApplication::translate("GameState", ": Henki %1/%2, Tyyppi: %3, Voima: %4")
        .arg(QString::number(henki), QString::number(maxHenki), ShownName(tyyppi), QString::number(voima));
}

QString SlotStatusLine(const GameState &state, int slot)
{
    QString line = state.NameEdits.at(slot) + HeroStatusText(state, slot);
    const TGameCharacter &hero = state.Heroes[slot];
    if (IsArcher(slot, hero.Kind))
        line += QCoreApplication::translate("GameState", ",Ampuminen: %1").arg(hero.Ampuminen);
    return line;
}

std::int64_t LevelThreshold(int level)
{
    // Widened before multiplying, since a quint16 level near 65535 would take 20 * l * l past 32
    // bits. Level 1 needs 220 experience, level 2 needs 480.
    const std::int64_t l = level;
    return 20 * l * l + 200 * l;
}

bool CanLevelUp(const TGameCharacter &hero)
{
    // Level 0 is ruled out by itself because its threshold is 0, which a fighter without
    // experience would already meet.
    return hero.Leveli != 0 && hero.Leveli < MaxLevel && hero.Kokemus >= LevelThreshold(hero.Leveli);
}

bool ShowsLevelUpMark(const GameState &state, int slot)
{
    return state.Occupied.at(slot) && CanLevelUp(state.Heroes[slot]);
}

void ShowLivingFighters(GameState &state)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Occupied[slot] = state.Heroes[slot].Henki > 0;
}

void FinishLoad(GameState &state)
{
    ShowLivingFighters(state);
    state.GameBegun = true;
    // Overwrites each Nimi, so the name edits must hold the loaded names before this call.
    StoreHeroNames(state);
}

void WriteBackBattle(GameState &state, const BattleSpoils &spoils)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.Heroes[slot].Henki = spoils.henki[slot];
    state.Rahat = SaturatedAdd(state.Rahat, spoils.reward);
    // Reads the lives copied in above: a hireling at 0 is hidden, one at 1 is still shown.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (slot != HeroSlot)
            state.Occupied[slot] = state.Heroes[slot].Henki >= 1;
    state.Tavarat = spoils.carried;
}

void StepUpDifficulty(GameState &state, quint8 next)
{
    // Only the present value is checked; `next` is stored as given, so its range is up to the
    // caller.
    if (state.Taso < HighestDifficulty)
        state.Taso = next;
}
