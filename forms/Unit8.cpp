#include "Unit8.h"

#include "Look.h"

using namespace Qt::Literals::StringLiterals;

TForm8::TForm8(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form8"_s);
    Look::SetUpWindow(*this, u"Rilmavos - Sankarien taidot"_s, {632, 453});
}
