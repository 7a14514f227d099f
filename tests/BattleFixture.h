#pragma once

#include "Battle.h"
#include "Campaign.h"
#include "EngineAccess.h"
#include "ScriptedRandom.h"
#include "StateAccess.h"

#include <QStringList>

// The window's side of the battle: what it was asked to show, and whether to close.
struct RecordingOutput final : FightOutput
{
    void ShowMessage(const QString &text) override { messages.append(text); }
    void RequestClose() override { ++closeRequests; }
    QStringList messages;
    int closeRequests = 0;
};

inline TGameCharacter Fighter(qint32 henki, quint16 voima, quint16 suojaus, const QString &tyyppi, quint16 ampuminen = 0)
{
    TGameCharacter fighter;
    fighter.Henki = fighter.MaxHenki = henki;
    fighter.Voima = voima;
    fighter.Ampuminen = ampuminen;
    fighter.Suojaus = suojaus;
    fighter.Leveli = 1;
    fighter.SetTyyppi(tyyppi);
    return fighter;
}

// Hints off: a battle would begin with two hint messages ahead of the ones a test checks.
inline void NewGameWithoutHints(Campaign &campaign)
{
    campaign.NewGame();
    campaign.EditSettings([](Settings &settings) { settings.ShowHints = false; });
}

// A campaign with the hero alone, hints off, and a battle over it drawing from a script.
struct BattleFixture
{
    BattleFixture() { NewGameWithoutHints(campaign); }

    void Hire(int slot, const TGameCharacter &fighter, QStringList attacks = {QStringLiteral("Normaali")})
    {
        EditState(campaign, [&](GameState &state) {
            state.Heroes[slot] = fighter;
            state.Occupied[slot] = true;
            state.Hyokkaykset[slot] = attacks;
        });
    }

    // One enemy group of the same kind in the listed slots, paying 100 gold.
    static EnemyGroup Group(const QList<int> &enemySlots, qint32 henki, quint16 voima)
    {
        EnemyGroup group;
        for (int slot : enemySlots)
            group.Place(slot, QStringLiteral("Örkki"), henki, voima);
        group.reward = 100;
        group.victoryMessage = VictoryMessageText.toString();
        return group;
    }

    void Enemies(const QList<int> &enemySlots, qint32 henki, quint16 voima) { battle.LoadGroup(Group(enemySlots, henki, voima)); }

    void Begin()
    {
        battle.SetUp();
        battle.FirstTurn();
    }

    // Every fighter before `slot` defends, so that `slot` has the turn.
    void PassTurnsUntil(int slot)
    {
        while (View().CurrentFighter != slot)
            battle.KilpiKuvaClick();
    }

    void Attack(const QString &attack, int enemySlot)
    {
        battle.ComboBox3Change(attack);
        if (!View().attackMode)
            battle.MiekkaKuvaClick();
        battle.EnemyClick(enemySlot);
    }

    void UseItem(const QString &item)
    {
        battle.ComboBox1Change(item);
        battle.TavaraKuvaClick();
    }

    void ChooseSpell(const QString &spell)
    {
        battle.ComboBox2Change(spell);
        battle.TaikaKuvaClick();
    }

    // Queued after the action's own draws: in the next enemy phase every enemy able to act
    // idles, so the party's values stay as the action left them.
    void EnemiesIdle()
    {
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (View().EnemyPresent[slot] && View().Enemies[slot].Henki > 0)
                random.Queue(10, {9});
    }

    [[nodiscard]] const BattleState &View() const { return battle.View(); }
    [[nodiscard]] const GameState &State() const { return campaign.State(); }

    ScriptedRandom random;
    ScopedRandomSource inPlace{random};
    Campaign campaign;
    RecordingOutput output;
    Battle battle{campaign, output};
};

// Written out, not taken from the rules, so that a changed message fails.
inline const QString Victory = QStringLiteral("Voitit taistelun! Pääset takaisin kaupunkiin, "
                                              "jossa voit hoitaa sotilaitasi ja käyttää palkkiorahojasi.");

