#pragma once

#include "FormBase.h"

class TForm7 : public TServiceForm
{
    Q_OBJECT

public:
    TForm7();

    // Whether the fighter of a slot may take a level-up.
    [[nodiscard]] bool CanLevelUp(int slot) const;
};
