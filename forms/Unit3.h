#pragma once

#include "FormBase.h"

class TForm3 : public TModalForm
{
    Q_OBJECT

public:
    TForm3();

protected:
    void FormKeyPress(QChar key) override;
};
