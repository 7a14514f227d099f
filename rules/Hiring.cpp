/*
 * Hires and dismisses fighters by changing the campaign state, and words the hiring window's texts
 * from the same rows that Hire applies, so the two agree. CheckHire comes before Hire and
 * CanDismiss before Dismiss; inside they are only asserted, so the caller must ask first.
 */
#include "Hiring.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

void ApplyNameRule(QString &nameEdit, const HireRow &row)
{
    // With a healer hired into slot 6, an edit reading "Jousimies" becomes "Parantaja", while
    // "Sampo" or "jousimies" stays.
    if (row.renamesFrom && nameEdit == TypeName(*row.renamesFrom))
        nameEdit = TypeName(row.kind);
}

} // namespace

QString NotEnoughMoneyMessage()
{
    return QCoreApplication::translate("Hiring", "Rahasi eivät riitä!");
}

StatLines HireStatLines(HireOption option)
{
    const HireRow &row = RowOf(option);
    QString first = QCoreApplication::translate("Hiring", "%1: %2 HP, Voima: %3")
                        .arg(ShownTypeName(row.kind), QString::number(row.henki), QString::number(row.voima));
    if (row.ampuminen)
        first += QCoreApplication::translate("Hiring", ", Ampuminen: %1").arg(*row.ampuminen);
    return {first, QCoreApplication::translate("Hiring", "Suojaus: %1, Palkka: %2")
                       .arg(QString::number(row.suojaus), QString::number(row.price))};
}

QString HiredMessage(HireOption option)
{
    return QCoreApplication::translate("Hiring", "%1 palkattu").arg(ShownTypeName(RowOf(option).kind));
}

HireCheck CheckHire(const GameState &state, HireOption option)
{
    const HireRow &row = RowOf(option);
    // Tested before the money, so a taken slot is reported even to a player who is also too poor.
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
    // Must precede StoreHeroNames, which copies the edit into Nimi.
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
    // Hiding him is not enough: ShowLivingFighters and WriteBackBattle would show him again if he
    // had life left.
    hero.Henki = 0;
    hero.MaxHenki = 0;
    state.Occupied[slot] = false;
}
