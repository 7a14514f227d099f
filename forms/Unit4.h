#pragma once

#include "FormBase.h"

#include "Pictures.h"

#include <QImage>

#include <array>

class TForm4 : public TModalForm
{
    Q_OBJECT

public:
    TForm4();

    // The enemy kinds' pictures, filled by the town window from the picture files.
    QImage EnemyBitmap;
    QImage FallenEnemyBitmap;
    std::array<QImage, EnemyKindCount + 1> EnemyPictures;
    std::array<QImage, EnemyKindCount + 1> FallenEnemyPictures;
};
