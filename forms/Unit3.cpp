#include "Unit3.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm3::TForm3(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form3"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Tehtävät"_s, {632, 453});
}
