// A whole campaign battle: the hero and six fighters against seven orcs at the highest
// difficulty, played to the end by a simple policy (every fighter strikes the first enemy
// still standing). Once through the battle alone, once through the battle window with its
// painting, offscreen. Reported per full turn cycle: every fighter and every enemy once.
#include "Campaign.h"
#include "ClickLabel.h"
#include "FightBench.h"
#include "SaveGame.h"
#include "Unit4.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Loaded as a saved game is, since a battle starts from the town's state.
void GatherParty(Campaign &campaign)
{
    GameState state;
    StartNewGame(state);
    state.Taso = 3;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter &fighter = state.Heroes[slot];
        fighter.Henki = fighter.MaxHenki = 500;
        fighter.Voima = fighter.Ampuminen = 12;
        fighter.Suojaus = 4;
        fighter.Leveli = 1;
        fighter.SetTyyppi(TypeName(SlotRoles[slot].resetKind));
    }
    IniDocument save;
    SaveSlot(save, SlotSection(1), state, u"Penkki"_s);
    campaign.LoadGame(save, SlotSection(1));
    campaign.EditSettings([](Settings &settings) { settings.ShowHints = false; });
}

int FirstStanding(const BattleState &battle)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (battle.EnemyPresent[slot] && battle.Enemies[slot].Henki > 0)
            return slot;
    return 0;
}

// Plays the battle to its end through `strike`; returns the number of full turn cycles.
int PlayToTheEnd(const Battle &battle, const std::function<void(int)> &strike)
{
    int cycles = 0;
    while (!battle.View().BattleOver) {
        if (battle.View().CurrentFighter == HeroSlot)
            ++cycles; // the hero acts once in every cycle
        strike(FirstStanding(battle.View()));
    }
    return cycles;
}

void BattleEngineAlone(benchmark::State &state)
{
    Campaign campaign;
    NoWindow output;
    Battle battle(campaign, output);
    std::int64_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GatherParty(campaign);
        battle.LoadQuest(Quest::Orkit);
        battle.SetUp();
        battle.FirstTurn();
        state.ResumeTiming();
        cycles += PlayToTheEnd(battle, [&battle](int slot) {
            battle.ComboBox3Change(u"Normaali"_s);
            battle.EnemyClick(slot);
        });
    }
    ReportPer(state, "per_cycle", "cycles_per_battle", cycles);
}

void BattleThroughTheWindow(benchmark::State &state)
{
    InstantHost host;
    ModalHost::Install(&host);
    Campaign campaign;
    TForm4 window(campaign);
    std::int64_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GatherParty(campaign);
        window.ShowQuest(Quest::Orkit); // sets the battle up and returns at once
        window.show();
        state.ResumeTiming();
        cycles += PlayToTheEnd(window.Engine(), [&window](int slot) {
            Q_EMIT window.Image[SlotCount + slot]->clicked(slot);
            window.repaint();
        });
    }
    ModalHost::Install(nullptr);
    ReportPer(state, "per_cycle", "cycles_per_battle", cycles);
}

} // namespace

BENCHMARK(BattleEngineAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleThroughTheWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return RunOffscreen(argc, argv);
}
