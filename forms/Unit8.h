#pragma once

#include "FormBase.h"

class TForm8 : public TServiceForm
{
    Q_OBJECT

public:
    TForm8();

    int ShownSlot = 0;
    int LevelUpSlot = 0;
};
