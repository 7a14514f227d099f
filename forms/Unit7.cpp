#include "Unit7.h"

#include "Forms.h"
#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm7::TForm7()
{
    setObjectName(u"Form7"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Kauppa"_s, {663, 453});
}

bool TForm7::CanLevelUp(int slot) const
{
    return ::CanLevelUp(Form1->State.Heroes.at(slot));
}
