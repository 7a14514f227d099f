#include "Unit6.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm6::TForm6()
{
    setObjectName(u"Form6"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Erottaminen"_s, {632, 453});
}
