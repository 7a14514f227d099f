#include "Unit7.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm7::TForm7(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form7"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Kauppa"_s, {663, 453});
}
