#include "Unit11.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm11::TForm11()
{
    setObjectName(u"Form11"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Kaksintaistelu - Asetukset"_s, {772, 482});
}
