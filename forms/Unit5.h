#pragma once

#include "FormBase.h"

class TForm5 : public TServiceForm
{
    Q_OBJECT

public:
    TForm5();
};
