/*
 * Accepts only printable characters that Windows-1252 can hold; empty text passes, since all_of is
 * true for no characters.
 */
#include "Win1252Validator.h"

#include "Win1252.h"

#include <algorithm>

QValidator::State Win1252Validator::validate(QString &input, int &) const
{
    const bool representable = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return c.isPrint() && IsWin1252Representable(c);
    });
    return representable ? Acceptable : Invalid;
}
