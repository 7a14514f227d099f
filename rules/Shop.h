#pragma once

#include "Catalogues.h"
#include "GameState.h"
#include "Hiring.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

inline constexpr qint32 HealPricePerHp = 5;
inline constexpr qint32 ResurrectionPrice = 9000;

// ": Henki 45/50, Tyyppi: Soturi, Voima: 10", after the fighter's name.
[[nodiscard]] QString ShopStatusText(const GameState &state, int slot);

// Healing: alive and short of full health. The cost is computed in 64 bits, as hand-edited
// hit points can make it larger than any sum of money.
[[nodiscard]] bool IsWounded(const TGameCharacter &hero);
[[nodiscard]] std::int64_t HealCost(const TGameCharacter &hero);
// The money must be strictly more than the cost.
[[nodiscard]] bool CanPayHealing(const GameState &state, int slot);
// Only after CanPayHealing allowed it.
void Heal(GameState &state, int slot);

// A hireling who once stood in the slot and has no life left. A dismissed one has no
// maximum life either: bringing him back would buy a fighter at 0/0 HP.
[[nodiscard]] bool IsFallen(const GameState &state, int slot);
[[nodiscard]] bool AnyFallen(const GameState &state);
[[nodiscard]] bool CanPayResurrection(const GameState &state);
// Only for a fallen fighter, after CanPayResurrection allowed it.
void Resurrect(GameState &state, int slot);

// The potions sold at a difficulty, in the catalogue's order. The items found in battle are
// never sold.
[[nodiscard]] bool IsOffered(Item item, quint8 taso);
[[nodiscard]] QStringList PotionsOffered(quint8 taso);
[[nodiscard]] bool IsUnique(Item item);

enum class BuyCheck { Allowed, NotOffered, TooPoor };
[[nodiscard]] BuyCheck CheckBuy(const GameState &state, Item item);
// Only after CheckBuy allowed it.
void Buy(GameState &state, Item item);

enum class SaleCheck { Allowed, NotOwned, Unique, Unknown };
// entry: the text of an inventory entry, as the player chose it.
[[nodiscard]] SaleCheck CheckSale(const GameState &state, const QString &entry);
// Only after CheckSale allowed it: the first entry of that text goes.
void Sell(GameState &state, const QString &entry);
