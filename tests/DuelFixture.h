#pragma once

#include "BattleFixture.h" // RecordingOutput
#include "Duel.h"
#include "EngineAccess.h"
#include "ScriptedRandom.h"

#include <QStringList>

// A duel drawing from a script, between sides with fighters put in place one by one.
struct DuelFixture
{
    DuelFixture()
    {
        Side(1).Name = QStringLiteral("Aino");
        Side(2).Name = QStringLiteral("Ville");
    }

    // The side of player 1 or 2 as the set-up brings it, before the duel starts.
    [[nodiscard]] DuelSide &Side(int player) { return sides.at(std::size_t(player - 1)); }

    // Fighter `number` (1..14) of the kind his slot usually holds, knowing `attacks`.
    TGameCharacter2 &Put(int number, qint32 henki, quint16 voima = 10, quint16 suojaus = 0,
                         const QString &tyyppi = {}, QStringList attacks = {QStringLiteral("Normaali")})
    {
        const int slot = SlotOfNumber(number);
        DuelSide &side = Side(Duel::PlayerOf(number));
        TGameCharacter2 &fighter = side.Party[slot];
        fighter.Henki = fighter.MaxHenki = henki;
        fighter.Voima = voima;
        fighter.Suojaus = suojaus;
        fighter.Leveli = 1;
        fighter.SetTyyppi(tyyppi.isEmpty() ? TypeName(SlotRoles[slot].resetKind) : tyyppi);
        fighter.Nimi = QStringLiteral("F%1").arg(number);
        side.HyokkaysBox[slot] = {attacks, QStringLiteral("Normaali")};
        return fighter;
    }

    void Spells(int number, QStringList spells)
    {
        Side(Duel::PlayerOf(number)).TaikaBox[SlotOfNumber(number)] = {spells, QStringLiteral("(Valitse taika)")};
    }

    void Start() { duel.Start(sides[0], sides[1]); }

    [[nodiscard]] const DuelState &View() const { return duel.View(); }

    // Clicks the icons until the acting fighter is in `mode`, as a player would.
    void Choose(DuelMode mode)
    {
        if (View().mode == mode)
            return;
        const bool sword = mode == DuelMode::Attack || (mode == DuelMode::Neither && View().mode == DuelMode::Attack);
        sword ? duel.MiekkaKuvaClick() : duel.TaikaKuvaClick();
    }

    // Gives the turn to `number` in the mode the test needs, as if the turns had come round.
    void Acting(int number, DuelMode mode = DuelMode::Attack)
    {
        DuelTestAccess::GiveTurn(duel, number);
        Choose(mode);
    }

    void Attack(int target, const QString &attack)
    {
        duel.HyokkaysBoxChange(View().CurrentFighter, attack);
        Choose(DuelMode::Attack);
        duel.ImageClick(target);
    }

    void Cast(int target, const QString &spell)
    {
        duel.TaikaBoxChange(View().CurrentFighter, spell);
        Choose(DuelMode::Spell);
        duel.ImageClick(target);
    }

    // The acting fighter defends until `number` has the turn.
    void PassTurnsUntil(int number)
    {
        for (int step = 0; step < 2 * FighterNumbers && View().CurrentFighter != number; ++step)
            duel.KilpiKuvaClick();
    }

    std::array<DuelSide, 2> sides;
    ScriptedRandom random;
    ScopedRandomSource inPlace{random};
    RecordingOutput output;
    Duel duel{output};
};
