/*
 * Answers Acceptable or Invalid, never Intermediate, so a line edit refuses unfit input outright.
 */
#include "Win1252Validator.h"

#include "Win1252.h"

QValidator::State Win1252Validator::validate(QString &input, int &) const
{
    return IsPrintableWin1252(input) ? Acceptable : Invalid;
}
