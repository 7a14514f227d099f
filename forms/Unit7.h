#pragma once

#include "FormBase.h"

class Campaign;

class TForm7 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm7(Campaign &campaign);

private:
    Campaign &m_campaign;
};
