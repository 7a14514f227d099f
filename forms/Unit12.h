#pragma once

#include "FormBase.h"

class TForm12 : public TModalForm
{
    Q_OBJECT

public:
    TForm12();
};
