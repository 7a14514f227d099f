#include "Random.h"

#include <QDateTime>

quint32 LinearCongruentialRandom::Random(quint32 n)
{
    m_state = m_state * 134775813u + 1u; // unsigned: wraps modulo 2^32 by definition
    return quint32((quint64(m_state) * n) >> 32);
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

void SetRandomSource(RandomSource *source)
{
    g_source = source;
}
