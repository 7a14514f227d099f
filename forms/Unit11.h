#pragma once

#include "FormBase.h"

class TForm11 : public TModalForm
{
    Q_OBJECT

public:
    TForm11();
};
