#include "Unit6.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm6::TForm6(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form6"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Erottaminen"_s, {632, 453});
}
