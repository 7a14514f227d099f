#pragma once

#include "FormBase.h"

class TForm6 : public TModalForm
{
    Q_OBJECT

public:
    TForm6();

protected:
    void FormKeyPress(QChar key) override;
};
