#include "Unit12.h"

using namespace Qt::Literals::StringLiterals;

TForm12::TForm12() : TModalForm(u"Rilmavos - Kaksintaistelu"_s, {792, 573})
{
    setObjectName(u"Form12"_s);
}
