/*
 * The town's shop rules: healing, reviving, buying and selling, as plain functions over a
 * GameState. The caller asks first (CanPayHealing, IsFallen, CheckBuy, CheckSale) and acts after;
 * an action only asserts the answer, and a release build drops the assertion. Money moves through
 * Rahat, goods through the names in Tavarat, and an item's prices come from its catalogue row.
 */
#include "Shop.h"

#include "Arithmetic.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString ShopStatusText(const GameState &state, int slot)
{
    const TGameCharacter &hero = state.Heroes.at(slot);
    return FightStatusText(hero.Henki, hero.MaxHenki, hero.Tyyppi, hero.Voima);
}

bool IsWounded(const TGameCharacter &hero)
{
    return hero.Henki > 0 && hero.Henki < hero.MaxHenki;
}

std::int64_t HealCost(const TGameCharacter &hero)
{
    // MaxHenki 50 and Henki 45 cost 5 * 5 = 25. The cast is on the first operand so that the
    // subtraction itself already runs in 64 bits.
    return (std::int64_t(hero.MaxHenki) - hero.Henki) * HealPricePerHp;
}

bool CanPayHealing(const GameState &state, int slot)
{
    // At a cost of 25, a purse of 25 is refused and 26 is enough, so a healing leaves at least 1.
    return state.Rahat > HealCost(state.Heroes.at(slot));
}

void Heal(GameState &state, int slot)
{
    Q_ASSERT(IsWounded(state.Heroes.at(slot)) && CanPayHealing(state, slot));
    TGameCharacter &hero = state.Heroes[slot];
    // Less than the money, which is a 32-bit sum: what is left fits.
    state.Rahat = qint32(state.Rahat - HealCost(hero));
    // Last, because HealCost reads the old Henki: raised any earlier, the healing would cost 0.
    hero.Henki = hero.MaxHenki;
}

bool IsFallen(const GameState &state, int slot)
{
    const TGameCharacter &hero = state.Heroes.at(slot);
    // The player's own hero never counts as fallen, so Resurrect is not meant for him.
    return slot != HeroSlot && hero.Henki <= 0 && hero.Leveli != 0 && hero.MaxHenki > 0;
}

bool AnyFallen(const GameState &state)
{
    return std::ranges::any_of(HirelingSlots, [&state](int slot) { return IsFallen(state, slot); });
}

bool CanPayResurrection(const GameState &state)
{
    return state.Rahat >= ResurrectionPrice;
}

void Resurrect(GameState &state, int slot)
{
    Q_ASSERT(IsFallen(state, slot) && CanPayResurrection(state));
    TGameCharacter &hero = state.Heroes[slot];
    hero.Henki = hero.MaxHenki;
    // Henki alone does not bring his picture back: outside a load, Occupied has to be set by hand.
    state.Occupied[slot] = true;
    state.Rahat -= ResurrectionPrice;
}

bool IsOffered(Item item, quint8 taso)
{
    const std::optional<TasoRange> range = RowOf(item).offeredAt;
    // Both ends count: a range from 2 to 3 covers the difficulties 2 and 3.
    return range && taso >= range->from && taso <= range->to;
}

QStringList PotionsOffered(quint8 taso)
{
    QStringList names;
    // The row number doubles as the Item value, so Items and the enum must keep the same order.
    for (std::size_t row = 0; row < Items.size(); ++row)
        if (IsOffered(Item(row), taso))
            names.append(Items[row].name.toString());
    return names;
}

bool IsUnique(Item item)
{
    return !RowOf(item).offeredAt;
}

BuyCheck CheckBuy(const GameState &state, Item item)
{
    if (!IsOffered(item, state.Taso))
        return BuyCheck::NotOffered;
    // Equal money is enough here, unlike for healing, and leaves 0.
    if (state.Rahat < RowOf(item).buyPrice)
        return BuyCheck::TooPoor;
    return BuyCheck::Allowed;
}

void Buy(GameState &state, Item item)
{
    Q_ASSERT(CheckBuy(state, item) == BuyCheck::Allowed);
    state.Rahat -= RowOf(item).buyPrice;
    state.Tavarat.append(NameOf(item));
}

SaleCheck CheckSale(const GameState &state, const QString &entry)
{
    // Compared exactly, letter case included, as removeOne compares in Sell.
    if (!state.Tavarat.contains(entry))
        return SaleCheck::NotOwned;
    const std::optional<Item> item = FindItem(entry);
    if (!item)
        return SaleCheck::Unknown;
    return IsUnique(*item) ? SaleCheck::Unique : SaleCheck::Allowed;
}

void Sell(GameState &state, const QString &entry)
{
    Q_ASSERT(CheckSale(state, entry) == SaleCheck::Allowed);
    state.Tavarat.removeOne(entry);
    // Hand-edited money may stand near the limit: the purse is full there, never negative.
    state.Rahat = SaturatedAdd(state.Rahat, RowOf(*FindItem(entry)).salePrice);
}
