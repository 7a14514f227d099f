#include "Unit4.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm4::TForm4(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form4"_s);
    Look::SetUpWindow(*this, u"Rilmavos"_s, {752, 453}, Look::TitleButtons::MinimiseOnly);
}
