#pragma once

// The checks every fuzz target makes: a broken rule aborts, so libFuzzer keeps the input.
#include "IniFile.h"

#include <cstdlib>

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

inline IniDocument Reread(const IniDocument &document, IniEncoding encoding)
{
    IniDocument again(encoding);
    again.parse(document.serialize());
    return again;
}

// Whatever we write must come back unchanged through another read.
inline void RequireStable(const IniDocument &document, IniEncoding encoding)
{
    const QByteArray once = document.serialize();
    Require(Reread(document, encoding).serialize() == once);
}
