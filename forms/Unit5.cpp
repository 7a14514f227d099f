#include "Unit5.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm5::TForm5(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form5"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Palkkaaminen"_s, {632, 453});
}
