#include "Unit12.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm12::TForm12()
{
    setObjectName(u"Form12"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Kaksintaistelu"_s, {792, 573});
}
