#pragma once

#include "FormBase.h"

class Campaign;

class TForm6 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm6(Campaign &campaign);

private:
    Campaign &m_campaign;
};
