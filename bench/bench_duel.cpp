// A whole duel, seven against seven, played to the end by a simple policy: a caster casts his
// first attack spell and everyone else strikes with his widest attack, always at the first
// opponent still standing. Once through the duel alone, once through the duel window with its
// painting, offscreen. Reported per hand-over: each time the turns pass to the other player.
//
// Then a hero against a hero, so that every click hands the turn over: at one machine, through
// one window, and across two machines, two duel windows in one program over 127.0.0.1, from
// the click in one window until the other window has shown it and both have painted.
#include "Campaign.h"
#include "ClickLabel.h"
#include "FightBench.h"
#include "IniFile.h"
#include "NetDuel.h"
#include "Random.h"
#include "Unit12.h"

#include <QCoreApplication>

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

// The duel window offscreen, drawing from the fixed seed, its message boxes answered at once.
struct OneWindow
{
    OneWindow() { ModalHost::Install(&host); }
    ~OneWindow() { ModalHost::Install(nullptr); }
    OneWindow(const OneWindow &) = delete;
    OneWindow &operator=(const OneWindow &) = delete;

    // Starts the duel; the host returns at once.
    void Show(const DuelSide &first, const DuelSide &second)
    {
        window.ShowDuel(first, second);
        window.show();
    }
    void Click(int target)
    {
        Q_EMIT window.Image[target]->clicked(SlotOfNumber(target));
        window.repaint();
    }

    FixedSeed random;
    ScopedRandomSource inPlace{random};
    InstantHost host;
    Campaign campaign;
    TForm12 window{campaign};
};

void DuelThroughTheWindow(benchmark::State &state)
{
    OneWindow one;
    std::int64_t handOvers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<DuelSide, 2> sides = GatherParties();
        one.Show(sides[0], sides[1]);
        state.ResumeTiming();
        handOvers += PlayToTheEnd(one.window.Engine(), [&one](int target) { one.Click(target); });
    }
    ReportPer(state, "per_hand_over", "hand_overs_per_duel", handOvers);
}

// A hero with life enough never to fall within the benchmark, as his save file holds him.
constexpr QByteArrayView HeroSlot = "[Tallennus1]\r\nOlemassa=1\r\nHenki3=100000000\r\nMaxHenki3=100000000\r\n"
                                    "Voima3=3\r\nComboM7=1\r\n[Tallennus1C7]\r\nLine1=Normaali\r\n";

PartyOffer Hero(const QString &name)
{
    IniDocument save;
    save.parse(HeroSlot);
    return MakeOffer(save, OfferedSlot, name).offer;
}

DuelSide HeroSide(const QString &name)
{
    IniDocument save;
    save.parse(HeroSlot);
    DuelSide side;
    (void)LoadParty(save, OfferedSlot, 1, side);
    side.Name = name;
    return side;
}

// The other row's hero, whoever acts.
int Opponent(const Duel &duel)
{
    return Duel::PlayerOf(duel.View().CurrentFighter) == 1 ? NumberOf(2, 3) : NumberOf(1, 3);
}

// A click on the other row's hero; the window paints what it changed as the event loop comes
// round, as on screen.
void ClickTheOpponent(TForm12 &window)
{
    const int target = Opponent(window.Engine());
    Q_EMIT window.Image[target]->clicked(SlotOfNumber(target));
}

void HeroHandOverAtOneMachine(benchmark::State &state)
{
    OneWindow one;
    one.Show(HeroSide(u"Aino"_s), HeroSide(u"Ville"_s));
    for (auto _ : state) {
        ClickTheOpponent(one.window);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

// Runs what the test gives while the window is on screen, as a modal showing would.
class WhileShownHost final : public ModalHost
{
public:
    std::function<void()> whileShown;

protected:
    void RunModal(TModalForm &form) override
    {
        form.show();
        RunActivationOf(form);
        QCoreApplication::processEvents();
        if (whileShown)
            std::exchange(whileShown, {})();
    }
    void RunMessage(QWidget *, const QString &) override {}
    QString RunOpenFileDialog(QWidget *, const FileDialogRequest &) override { return {}; }
    QString RunSaveFileDialog(QWidget *, const FileDialogRequest &) override { return {}; }
};

template <class Done>
bool SpinUntil(Done done)
{
    for (int round = 0; round < 100'000 && !done(); ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return done();
}

void HeroMoveAcrossTwoMachines(benchmark::State &state)
{
    WhileShownHost host;
    ModalHost::Install(&host);
    Campaign campaign;
    std::array<std::unique_ptr<TForm12>, 2> windows{std::make_unique<TForm12>(campaign),
                                                    std::make_unique<TForm12>(campaign)};
    std::array<std::unique_ptr<NetDuel>, 2> duels{windows[0]->NetworkDuel(Hero(u"Aino"_s)),
                                                   windows[1]->NetworkDuel(Hero(u"Ville"_s))};
    QString failure;
    // The host waits on a free port; the joiner comes to it over 127.0.0.1.
    if (!duels[0]->Host(0, {}, failure) || !duels[1]->Join(u"127.0.0.1"_s, duels[0]->Port(), duels[0]->JoinCode(), {}, failure)
        || !SpinUntil([&] { return duels[0]->MayAct(); })) {
        state.SkipWithError("the two machines did not meet over 127.0.0.1");
        ModalHost::Install(nullptr);
        return;
    }
    // Both windows on screen, each with its duel, while the moves are timed.
    host.whileShown = [&] {
        host.whileShown = [&] {
            for (auto _ : state) {
                const std::size_t acting = duels[0]->MayAct() ? 0 : 1;
                ClickTheOpponent(*windows[acting]);
                if (!SpinUntil([&] { return duels[1 - acting]->MayAct(); })) {
                    state.SkipWithError("the move did not come across");
                    break;
                }
                QCoreApplication::processEvents(); // the other window paints what came
            }
        };
        windows[1]->ShowNetworkDuel(*duels[1]);
    };
    windows[0]->ShowNetworkDuel(*duels[0]);
    ModalHost::Install(nullptr);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(DuelEngineAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(DuelThroughTheWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeroHandOverAtOneMachine)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeroMoveAcrossTwoMachines)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return RunOffscreen(argc, argv);
}
