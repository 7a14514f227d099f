/*
 * Turns the rows of the hire table into window texts and into changes of the campaign. CheckHire
 * and CanDismiss only look; Hire and Dismiss change the state and merely assert that those agreed,
 * so callers must ask first.
 */
#include "Hiring.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

void ApplyNameRule(QString &nameEdit, const HireRow &row)
{
    // In slot 6, hiring a Parantaja turns the text "Jousimies" into "Parantaja"; any other text
    // stays.
    if (row.renamesFrom && nameEdit == TypeName(*row.renamesFrom))
        nameEdit = TypeName(row.kind);
}

} // namespace

StatLines HireStatLines(HireOption option)
{
    const HireRow &row = RowOf(option);
    QString first = u"%1: %2 HP, Voima: %3"_s.arg(TypeName(row.kind)).arg(row.henki).arg(row.voima);
    if (row.ampuminen)
        first += u", Ampuminen: "_s + QString::number(*row.ampuminen);
    return {first, u"Suojaus: %1, Palkka: %2"_s.arg(row.suojaus).arg(row.price)};
}

QString HiredMessage(HireOption option)
{
    return TypeName(RowOf(option).kind) + u" palkattu"_s;
}

HireCheck CheckHire(const GameState &state, HireOption option)
{
    const HireRow &row = RowOf(option);
    // Tested before the money, so a taken slot is reported as such even to a poor player.
    if (state.Occupied[row.slot])
        return HireCheck::SlotTaken;
    if (state.Rahat < row.price)
        return HireCheck::TooPoor;
    return HireCheck::Allowed;
}

void Hire(GameState &state, HireOption option)
{
    Q_ASSERT(CheckHire(state, option) == HireCheck::Allowed);
    const HireRow &row = RowOf(option);
    state.Rahat -= row.price; // at least the price: no overflow
    state.Occupied[row.slot] = true;
    TGameCharacter &hero = state.Heroes[row.slot];
    hero.Henki = row.henki;
    hero.MaxHenki = row.henki;
    hero.Voima = row.voima;
    if (row.ampuminen)
        hero.Ampuminen = *row.ampuminen;
    hero.Suojaus = row.suojaus;
    hero.SetTyyppi(TypeName(row.kind));
    hero.Leveli = HiredLevel;
    hero.Kokemus = 0;
    // The edit changes first, because StoreHeroNames then copies it into the fighter's Nimi.
    ApplyNameRule(state.NameEdits[row.slot], row);
    StoreHeroNames(state);
}

bool CanDismiss(const GameState &state, int slot)
{
    return std::ranges::find(HirelingSlots, slot) != HirelingSlots.end() && state.Occupied[slot];
}

void Dismiss(GameState &state, int slot)
{
    Q_ASSERT(CanDismiss(state, slot));
    TGameCharacter &hero = state.Heroes[slot];
    // With life left, the next ShowLivingFighters would bring him back.
    hero.Henki = 0;
    hero.MaxHenki = 0;
    state.Occupied[slot] = false;
}
