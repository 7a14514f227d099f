#pragma once

#include "FormBase.h"

class TForm5 : public TModalForm
{
    Q_OBJECT

public:
    TForm5();

protected:
    void FormKeyPress(QChar key) override;
};
