// Feeds arbitrary bytes to the duel's party loader, then fights a short duel between what it
// read: hand-edited lives, strengths and lists must neither overflow nor read past a bound.
// Aborts when a list grows beyond its cap or a turn goes to a fighter who cannot act.
#include "Duel.h"
#include "FuzzChecks.h"
#include "SaveGame.h"

#include <array>
#include <cstdint>

namespace {

constexpr int DuelSteps = 200;

struct NoWindow final : FightOutput
{
    void ShowMessage(const QString &) override {}
    void RequestClose() override {}
};

int FirstStandingOpponent(const DuelState &duel)
{
    const int first = Duel::PlayerOf(duel.CurrentFighter) == 1 ? FirstEnemyNumber : 1;
    for (int number = first; number < first + SlotCount; ++number)
        if (duel.Fighter(number).Henki > 0)
            return number;
    return first;
}

// Every fighter strikes, casts or, when that is refused, defends; the duel must end or go on
// with someone standing on each side.
void Fight(Duel &duel, const std::array<DuelSide, 2> &sides)
{
    duel.Start(sides[0], sides[1]);
    const DuelState &view = duel.View();
    for (int step = 0; step < DuelSteps && !view.DuelOver; ++step) {
        Require(view.Fighter(view.CurrentFighter).Henki > 0);
        const int acting = view.CurrentFighter;
        if (step % 3 == 2)
            duel.TaikaKuvaClick();
        duel.ImageClick(FirstStandingOpponent(view));
        if (!view.DuelOver && view.CurrentFighter == acting)
            duel.KilpiKuvaClick();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    IniDocument file;
    file.parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    NoWindow output;
    Duel duel(output);
    std::array<DuelSide, 2> sides;
    for (int number = 1; number <= SaveSlotCount; ++number) {
        bool loaded = true;
        for (int player = 1; player <= 2; ++player)
            loaded = LoadParty(file, number, DefaultMaxHenki[player], sides[std::size_t(player - 1)]) && loaded;
        if (!loaded)
            continue;
        for (const DuelSide &side : sides)
            for (int slot = 1; slot <= SlotCount; ++slot)
                Require(side.HyokkaysBox[slot].Items.size() <= MaxListEntries);
        Fight(duel, sides);
    }
    return 0;
}
