#pragma once

#include "FormBase.h"

class Campaign;

class TForm4 : public TModalForm
{
    Q_OBJECT

public:
    explicit TForm4(Campaign &campaign);

private:
    Campaign &m_campaign;
};
