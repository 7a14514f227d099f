/*
 * Supplies the game's chance from a replaceable source, falling back on one shared generator when
 * none is set.
 */
#include "Random.h"

#include <QDateTime>

#include <utility>

int LinearCongruentialRandom::Random(int n)
{
    m_state = m_state * 134775813u + 1u; // unsigned: wraps modulo 2^32 by definition
    if (n <= 0)
        return 0;
    // The high half of the 64-bit product scales the state to the range: state 0x80000000 with n =
    // 6 gives 3.
    return int((quint64(m_state) * quint32(n)) >> 32);
}

void LinearCongruentialRandom::Randomize()
{
    m_state = quint32(QDateTime::currentMSecsSinceEpoch());
}

namespace {

LinearCongruentialRandom &Generator()
{
    static LinearCongruentialRandom generator;
    return generator;
}

RandomSource *g_source = nullptr;

} // namespace

RandomSource &GameRandom()
{
    return g_source ? *g_source : Generator();
}

RandomSource *SetRandomSource(RandomSource *source)
{
    return std::exchange(g_source, source);
}
