#pragma once

#include "FormBase.h"

class TForm6 : public TServiceForm
{
    Q_OBJECT

public:
    TForm6();
};
