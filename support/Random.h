#pragma once

#include <QtGlobal>

// The game's one source of chance. Tests substitute a scripted source.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Uniform in 0 .. n - 1; 0 when n is 0 or less.
    [[nodiscard]] virtual int Random(int n) = 0;
    virtual void Randomize() = 0;
};

// The classic 32-bit linear congruential generator: a run is reproducible from its fixed
// initial state until the first re-seed from the clock.
class LinearCongruentialRandom final : public RandomSource
{
public:
    explicit LinearCongruentialRandom(quint32 seed = 0) : m_state(seed) {}
    int Random(int n) override;
    void Randomize() override;

private:
    quint32 m_state;
};

// The source the game draws from; SetRandomSource(nullptr) restores the generator. Gives the
// source that was in place before.
[[nodiscard]] RandomSource &GameRandom();
RandomSource *SetRandomSource(RandomSource *source);

// Puts a source in place for its own lifetime, as tests do with scripted draws, and then puts
// back whatever was in place before it: a duel between two machines draws from its own source
// only while it acts, whoever else has put one in place.
class ScopedRandomSource
{
public:
    explicit ScopedRandomSource(RandomSource &source) : m_previous(SetRandomSource(&source)) {}
    ~ScopedRandomSource() { SetRandomSource(m_previous); }
    ScopedRandomSource(const ScopedRandomSource &) = delete;
    ScopedRandomSource &operator=(const ScopedRandomSource &) = delete;

private:
    RandomSource *m_previous;
};
