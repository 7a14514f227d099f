// A whole duel, seven against seven, played to the end by a simple policy: a caster casts his
// first attack spell and everyone else strikes with his widest attack, always at the first
// opponent still standing. Once through the duel alone, once through the duel window with its
// painting, offscreen. Reported per hand-over: each time the turns pass to the other player.
#include "Campaign.h"
#include "ClickLabel.h"
#include "FightBench.h"
#include "Random.h"
#include "Unit12.h"

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList Attacks{u"Normaali"_s, u"Multi Hit"_s, u"Whirling Death"_s};
const QStringList Spells{u"Tulipallo"_s, u"Meteoriitti"_s, u"Parannus"_s, u"Sumu"_s};

std::array<DuelSide, 2> GatherParties()
{
    std::array<DuelSide, 2> sides;
    for (DuelSide &side : sides) {
        for (int slot = 1; slot <= SlotCount; ++slot) {
            TGameCharacter2 &fighter = side.Party[slot];
            fighter.Henki = fighter.MaxHenki = 300;
            fighter.Voima = 12;
            fighter.Suojaus = 4;
            fighter.Leveli = 10;
            fighter.SetTyyppi(slot == 6 ? u"Parantaja"_s : TypeName(SlotRoles[slot].resetKind));
            fighter.Nimi = fighter.Tyyppi;
            side.HyokkaysBox[slot] = {Attacks, Attacks.last()};
        }
        for (int slot : CasterSlots) {
            side.TaikaBox[slot] = {Spells, slot == 6 ? u"Sumu"_s : Spells.first()};
            side.WeaponLast[slot] = false;
        }
    }
    return sides;
}

int FirstStanding(const DuelState &duel)
{
    const int first = Duel::PlayerOf(duel.CurrentFighter) == 1 ? FirstEnemyNumber : 1;
    for (int number = first; number < first + SlotCount; ++number)
        if (duel.Fighter(number).Henki > 0)
            return number;
    return 0;
}

// Plays the duel to its end through `click`; returns the number of hand-overs.
int PlayToTheEnd(const Duel &duel, const std::function<void(int)> &click)
{
    int handOvers = 0;
    const DuelState &view = duel.View();
    while (!view.DuelOver) {
        const int player = Duel::PlayerOf(view.CurrentFighter);
        click(FirstStanding(view));
        if (!view.DuelOver && Duel::PlayerOf(view.CurrentFighter) != player)
            ++handOvers;
    }
    return handOvers;
}

// The duel re-seeds from the clock; here every duel starts from the same seed instead, so
// each iteration plays the same duel.
class FixedSeed final : public RandomSource
{
public:
    int Random(int n) override { return m_random.Random(n); }
    void Randomize() override { m_random = LinearCongruentialRandom(); }

private:
    LinearCongruentialRandom m_random;
};

void DuelEngineAlone(benchmark::State &state)
{
    FixedSeed random;
    ScopedRandomSource inPlace(random);
    NoWindow output;
    Duel duel(output);
    std::int64_t handOvers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<DuelSide, 2> sides = GatherParties();
        duel.Start(sides[0], sides[1]);
        state.ResumeTiming();
        handOvers += PlayToTheEnd(duel, [&duel](int target) { duel.ImageClick(target); });
    }
    ReportPer(state, "per_hand_over", "hand_overs_per_duel", handOvers);
}

void DuelThroughTheWindow(benchmark::State &state)
{
    FixedSeed random;
    ScopedRandomSource inPlace(random);
    InstantHost host;
    ModalHost::Install(&host);
    Campaign campaign;
    TForm12 window(campaign);
    std::int64_t handOvers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<DuelSide, 2> sides = GatherParties();
        window.ShowDuel(sides[0], sides[1]); // starts the duel and returns at once
        window.show();
        state.ResumeTiming();
        handOvers += PlayToTheEnd(window.Engine(), [&window](int target) {
            Q_EMIT window.Image[target]->clicked(SlotOfNumber(target));
            window.repaint();
        });
    }
    ModalHost::Install(nullptr);
    ReportPer(state, "per_hand_over", "hand_overs_per_duel", handOvers);
}

} // namespace

BENCHMARK(DuelEngineAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(DuelThroughTheWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return RunOffscreen(argc, argv);
}
