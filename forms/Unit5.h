#pragma once

#include "FormBase.h"

class Campaign;

class TForm5 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm5(Campaign &campaign);

private:
    Campaign &m_campaign;
};
