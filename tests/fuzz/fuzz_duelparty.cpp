// Feeds arbitrary bytes to the duel's party loader, then fights a short duel between what it
// read: hand-edited lives, strengths and lists must neither overflow nor read past a bound.
// Aborts when a list grows beyond its cap or a turn goes to a fighter who cannot act.
#include "Duel.h"
#include "FuzzChecks.h"
#include "SaveGame.h"

#include <cstdint>

namespace {

constexpr int DuelSteps = 200;

struct NoWindow final : FightOutput
{
    void ShowMessage(const QString &) override {}
    void RequestClose() override {}
};

int FirstStandingOpponent(const Duel &duel)
{
    const int first = Duel::PlayerOf(duel.CurrentFighter) == 1 ? FirstEnemyNumber : 1;
    for (int number = first; number < first + SlotCount; ++number)
        if (duel.Fighter(number).Henki > 0)
            return number;
    return first;
}

// Every fighter strikes, casts or, when that is refused, defends; the duel must end or go on
// with someone standing on each side.
void Fight(Duel &duel)
{
    duel.StartDuel();
    for (int step = 0; step < DuelSteps && !duel.DuelOver; ++step) {
        Require(duel.Fighter(duel.CurrentFighter).Henki > 0);
        const int acting = duel.CurrentFighter;
        if (step % 3 == 2)
            duel.TaikaKuvaClick();
        duel.ImageClick(FirstStandingOpponent(duel));
        if (!duel.DuelOver && duel.CurrentFighter == acting)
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
    for (int number = 1; number <= SaveSlotCount; ++number) {
        bool loaded = true;
        for (int player = 1; player <= 2; ++player)
            loaded = LoadParty(file, number, DefaultMaxHenki[player], duel.Side(player)) && loaded;
        if (!loaded)
            continue;
        for (int player = 1; player <= 2; ++player)
            for (int slot = 1; slot <= SlotCount; ++slot)
                Require(duel.Side(player).HyokkaysBox[slot].Items.size() <= MaxListEntries);
        Fight(duel);
    }
    return 0;
}
