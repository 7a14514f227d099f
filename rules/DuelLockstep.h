#pragma once

#include "Duel.h"
#include "DuelProtocol.h"
#include "DuelSession.h"

#include <optional>

// The duel window's inputs by name: what a click, or a box's text, does to the duel. A box's
// text goes to the box the window shows, the acting fighter's; for any other slot nothing.
void ApplyDuelAction(Duel &duel, const DuelAction &action);

// What two machines compare of a duel, with the draws it has made: the fighters, the turn and
// its mode, and everything that decides a later turn (the effects waiting for a hand-over, the
// shields, the casters' flags and the boxes' texts).
[[nodiscard]] DuelStateView StateOf(const DuelState &duel, quint64 draws);

// One machine's half of a duel between two: the duel window's engine, started with the two
// parties read as their save slots are, drawing from the host's seed alone. Its draws are its
// own: the generator is put in place only while the duel starts or acts, and whatever was in
// place before comes back after.
class DuelLockstep final : public LockstepDuel
{
public:
    explicit DuelLockstep(Duel &duel) : m_duel(duel) {}

    void Start(const DuelStart &start) override;
    [[nodiscard]] int PlayerToAct() const override;
    void Apply(const DuelAction &action) override;
    [[nodiscard]] QByteArray Digest() const override;

private:
    Duel &m_duel;
    std::optional<LockstepRandom> m_random; // from the start on
};
