#pragma once

#include "FormBase.h"

class TForm3 : public TServiceForm
{
    Q_OBJECT

public:
    TForm3();
};
