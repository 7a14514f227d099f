#pragma once

#include "FormBase.h"

class Campaign;

class TForm3 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm3(Campaign &campaign);

private:
    Campaign &m_campaign;
};
