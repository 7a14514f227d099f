#include "Unit11.h"

using namespace Qt::Literals::StringLiterals;

TForm11::TForm11() : TModalForm(u"Rilmavos - Kaksintaistelu - Asetukset"_s, {772, 482})
{
    setObjectName(u"Form11"_s);
}
