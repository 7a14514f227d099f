#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <limits>

// Hit points, gold, experience and damage are signed 32-bit. A hand-edited save file can
// hold any of them at its limit, so every sum and product that could leave the range is
// taken in 64 bits and held at the limit instead of overflowing.
[[nodiscard]] constexpr qint32 Saturated(std::int64_t value)
{
    return qint32(std::clamp<std::int64_t>(value, std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max()));
}

// A gain held at the field's limit, for any of the game's number fields.
template <class Field>
[[nodiscard]] constexpr Field SaturatedAdd(Field value, std::int64_t gain)
{
    using Limits = std::numeric_limits<Field>;
    return Field(std::clamp<std::int64_t>(std::int64_t(value) + gain, Limits::min(), Limits::max()));
}

[[nodiscard]] constexpr qint32 SaturatedMul(qint32 a, std::int64_t b)
{
    return Saturated(std::int64_t(a) * b);
}

// Strength, shooting, defence and level are 16-bit fields that wrap, as they always have.
[[nodiscard]] constexpr quint16 Wrapped16(int value)
{
    return quint16(value); // conversion to unsigned is modular by definition
}
