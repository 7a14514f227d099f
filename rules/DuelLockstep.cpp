/*
 * Runs a duel so that two machines can stay in step: the same parties, seed and sequence of
 * actions go into the engine, and a digest of the outcome is compared. Start loads both sides and
 * creates the generator, Apply feeds one named input to the engine, and Digest flattens the duel
 * through StateOf and AddSide. Start has to come first, because Apply draws from the generator it
 * creates.
 */
#include "DuelLockstep.h"

#include "IniFile.h"

namespace {

void AddText(std::vector<qint32> &values, const QString &text)
{
    // The length goes first so that neighbouring texts can't run together: "ab" then "c" gives 2,
    // 97, 98, 1, 99, while "a" then "bc" gives 1, 97, 2, 98, 99.
    values.push_back(qint32(text.size()));
    for (const QChar character : text)
        values.push_back(character.unicode());
}

// The sequence of the pushed values is part of what is compared, so both machines must push the
// same fields in the same order. The count of effects goes first because that list varies in
// length.
void AddSide(std::vector<qint32> &values, const DuelPlayer &side)
{
    values.push_back(qint32(side.Effects.size()));
    for (const EffectRecord &record : side.Effects) {
        values.push_back(record.slot);
        values.push_back(qint32(record.effect));
        values.push_back(record.amount);
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        values.push_back(side.MindShieldTurns[slot]);
        values.push_back(side.MindShieldOn[slot]);
        values.push_back(side.mindShieldAdded[slot]);
        AddText(values, side.HyokkaysBox[slot].Text);
    }
    for (const int slot : CasterSlots) {
        values.push_back(side.WeaponLast[slot]);
        AddText(values, side.TaikaBox[slot].Text);
    }
}

} // namespace

void ApplyDuelAction(Duel &duel, const DuelAction &action)
{
    const int acting = duel.View().CurrentFighter;
    // For a text, action.number is a slot, while for a picture it is a fighter number. The text
    // goes to the fighter acting now, and only if the slot is his.
    const bool actingBox = action.number == SlotOfNumber(acting);
    switch (action.input) {
    case DuelInput::Picture:
        return duel.ImageClick(action.number);
    case DuelInput::Sword:
        return duel.MiekkaKuvaClick();
    case DuelInput::Spell:
        return duel.TaikaKuvaClick();
    case DuelInput::Shield:
        return duel.KilpiKuvaClick();
    case DuelInput::AttackText:
        if (actingBox)
            duel.HyokkaysBoxChange(acting, action.text);
        return;
    case DuelInput::SpellText:
        if (actingBox && duel.IsCasterNumber(acting))
            duel.TaikaBoxChange(acting, action.text);
        return;
    }
}

DuelStateView StateOf(const DuelState &duel, quint64 draws)
{
    DuelStateView view;
    for (int number = 1; number <= FighterNumbers; ++number) {
        const TGameCharacter2 &fighter = duel.Fighter(number);
        view.fighters[std::size_t(number - 1)] = {fighter.Henki, fighter.MaxHenki, fighter.Voima, fighter.Suojaus,
                                                  fighter.Leveli};
    }
    view.currentFighter = duel.CurrentFighter;
    view.mode = int(duel.mode);
    view.duelOver = duel.DuelOver;
    view.draws = draws;
    AddSide(view.pending, duel.Player1);
    AddSide(view.pending, duel.Player2);
    return view;
}

void DuelLockstep::Start(const DuelStart &start)
{
    std::array<DuelSide, 2> sides;
    for (int player = 1; player <= 2; ++player) {
        const PartyOffer &offer = start.Player(player);
        DuelSide &side = sides[std::size_t(player - 1)];
        // The session took only saves whose slot holds a game.
        if (const std::optional<IniDocument> save = ReadOfferedSave(offer.save))
            (void)LoadParty(*save, OfferedSlot, DefaultMaxHenki[player], side);
        side.Name = offer.name;
    }
    m_random.emplace(start.seed);
    // Named, so that it lasts to the end of the function; an unnamed temporary would be gone
    // before the duel starts.
    const ScopedRandomSource inPlace(*m_random);
    m_duel.Start(sides[0], sides[1]);
}

int DuelLockstep::PlayerToAct() const
{
    const DuelState &duel = m_duel.View();
    return duel.DuelOver ? 0 : Duel::PlayerOf(duel.CurrentFighter);
}

void DuelLockstep::Apply(const DuelAction &action)
{
    // Before a start there is no generator to put in place, so the action is dropped.
    if (!m_random)
        return;
    const ScopedRandomSource inPlace(*m_random);
    ApplyDuelAction(m_duel, action);
}

QByteArray DuelLockstep::Digest() const
{
    return StateDigest(StateOf(m_duel.View(), m_random ? m_random->Draws() : 0));
}
