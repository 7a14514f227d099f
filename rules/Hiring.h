#pragma once

#include "Catalogues.h"
#include "GameState.h"
#include "Roles.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The places a hired fighter fills: every slot but the player's own hero's, who can be
// neither hired nor dismissed nor bought back to life.
inline constexpr std::array<int, 6> HirelingSlots{1, 2, 4, 5, 6, 7};

// What the hiring window and the shop say to a player short of money.
[[nodiscard]] QString NotEnoughMoneyMessage();

// What the hiring window offers, one option per clickable type; slots 6 and 7 offer two.
enum class HireOption { Soturi1, Soturi2, Velho4, Jousimies5, Parantaja6, Jousimies6, Velho7, Barbaari7, Count };

struct HireRow
{
    int slot;
    FighterKind kind;
    qint32 price; // the least money that hires, and what the hire takes
    qint32 henki; // both Henki and MaxHenki
    quint16 voima;
    std::optional<quint16> ampuminen; // archers only: anyone else keeps the slot's old skill
    quint16 suojaus;
    // In the slots of two types the name edit follows the type while it still reads the
    // other type's name; a name the player typed stays.
    std::optional<FighterKind> renamesFrom;
};

inline constexpr auto HireOptions = MakeTable<HireOption, HireRow>({
    {1, FighterKind::Soturi, 800, 50, 10, std::nullopt, 8, std::nullopt},
    {2, FighterKind::Soturi, 800, 50, 10, std::nullopt, 8, std::nullopt},
    {4, FighterKind::Velho, 1000, 20, 5, std::nullopt, 2, std::nullopt},
    {5, FighterKind::Jousimies, 800, 40, 5, 10, 2, std::nullopt},
    {6, FighterKind::Parantaja, 800, 100, 3, std::nullopt, 2, FighterKind::Jousimies},
    {6, FighterKind::Jousimies, 800, 40, 5, 10, 2, FighterKind::Parantaja},
    {7, FighterKind::Velho, 1000, 20, 5, std::nullopt, 2, FighterKind::Barbaari},
    {7, FighterKind::Barbaari, 1000, 25, 20, std::nullopt, 3, FighterKind::Velho},
});

// Every hire starts from the bottom, whatever the slot's earlier fighter had reached.
inline constexpr quint16 HiredLevel = 1;

[[nodiscard]] inline const HireRow &RowOf(HireOption option) { return RowOf(HireOptions, option); }

// The two lines the hiring window shows for an option: the fighter, then defence and price.
struct StatLines
{
    QString first;
    QString second;
};
[[nodiscard]] StatLines HireStatLines(HireOption option);
[[nodiscard]] QString HiredMessage(HireOption option);

enum class HireCheck { Allowed, SlotTaken, TooPoor };
// A slot whose fighter is shown is never hired over, whatever option is still chosen.
[[nodiscard]] HireCheck CheckHire(const GameState &state, HireOption option);
// Only after CheckHire allowed it. The slot keeps what its earlier fighter learned: attacks,
// spells and the battle's remembered choices; the names are stored so a battle shows them.
void Hire(GameState &state, HireOption option);

// Only a shown fighter other than the hero can be dismissed.
[[nodiscard]] bool CanDismiss(const GameState &state, int slot);
// Free and final: the fighter leaves with no life, keeping level, experience and lists.
void Dismiss(GameState &state, int slot);
