#pragma once

#include "BattleFixture.h" // RecordingOutput
#include "Duel.h"
#include "ScriptedRandom.h"

#include <QStringList>

// A duel drawing from a script, with fighters put in place one by one.
struct DuelFixture
{
    DuelFixture()
    {
        duel.Player1.Name = QStringLiteral("Aino");
        duel.Player2.Name = QStringLiteral("Ville");
    }

    // Fighter `number` (1..14) of the kind his slot usually holds, knowing `attacks`.
    TGameCharacter2 &Put(int number, qint32 henki, quint16 voima = 10, quint16 suojaus = 0,
                         const QString &tyyppi = {}, QStringList attacks = {QStringLiteral("Normaali")})
    {
        const int slot = SlotOfNumber(number);
        TGameCharacter2 &fighter = duel.Fighter(number);
        fighter.Henki = fighter.MaxHenki = henki;
        fighter.Voima = voima;
        fighter.Suojaus = suojaus;
        fighter.Leveli = 1;
        fighter.Tyyppi = tyyppi.isEmpty() ? TypeName(SlotRoles[slot].resetKind) : tyyppi;
        fighter.Kind = KindOfType(fighter.Tyyppi);
        fighter.Nimi = QStringLiteral("F%1").arg(number);
        duel.Side(Duel::PlayerOf(number)).HyokkaysBox[slot] = {attacks, QStringLiteral("Normaali")};
        return fighter;
    }

    void Spells(int number, QStringList spells)
    {
        duel.Side(Duel::PlayerOf(number)).TaikaBox[SlotOfNumber(number)] = {spells, QStringLiteral("(Valitse taika)")};
    }

    // Gives the turn to `number` in the mode the test needs, as if the turns had come round.
    void Acting(int number, DuelMode mode = DuelMode::Attack)
    {
        duel.CurrentFighter = quint8(number);
        duel.Mode = mode;
    }

    void Attack(int target, const QString &attack)
    {
        duel.Side(Duel::PlayerOf(duel.CurrentFighter)).HyokkaysBox[SlotOfNumber(duel.CurrentFighter)].Text = attack;
        duel.Mode = DuelMode::Attack;
        duel.ImageClick(target);
    }

    void Cast(int target, const QString &spell)
    {
        duel.Side(Duel::PlayerOf(duel.CurrentFighter)).TaikaBox[SlotOfNumber(duel.CurrentFighter)].Text = spell;
        duel.Mode = DuelMode::Spell;
        duel.ImageClick(target);
    }

    // The acting fighter defends until `number` has the turn.
    void PassTurnsUntil(int number)
    {
        for (int step = 0; step < 2 * FighterNumbers && duel.CurrentFighter != number; ++step)
            duel.KilpiKuvaClick();
    }

    ScriptedRandom random;
    ScopedRandomSource inPlace{random};
    RecordingOutput output;
    Duel duel{output};
};
