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

// The source the game draws from; SetRandomSource(nullptr) restores the generator.
[[nodiscard]] RandomSource &GameRandom();
void SetRandomSource(RandomSource *source);

// Puts a source in place for its own lifetime, as tests do with scripted draws.
class ScopedRandomSource
{
public:
    explicit ScopedRandomSource(RandomSource &source) { SetRandomSource(&source); }
    ~ScopedRandomSource() { SetRandomSource(nullptr); }
    ScopedRandomSource(const ScopedRandomSource &) = delete;
    ScopedRandomSource &operator=(const ScopedRandomSource &) = delete;
};
