#pragma once

#include "FormBase.h"

class TForm8 : public TModalForm
{
    Q_OBJECT

public:
    TForm8();

    int ShownSlot = 0;
    int LevelUpSlot = 0;

protected:
    void FormKeyPress(QChar key) override;
};
