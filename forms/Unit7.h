#pragma once

#include "FormBase.h"

class TForm7 : public TModalForm
{
    Q_OBJECT

public:
    TForm7();

    // Whether the fighter of a slot may take a level-up.
    [[nodiscard]] bool CanLevelUp(int slot) const;

protected:
    void FormKeyPress(QChar key) override;
};
