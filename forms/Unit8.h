#pragma once

#include "FormBase.h"

class Campaign;

class TForm8 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm8(Campaign &campaign);

    int ShownSlot = 0;
    int LevelUpSlot = 0;

private:
    Campaign &m_campaign;
};
