#include "HPlines.h"

#include <QPainter>

#include <algorithm>

QColor ToQColor(TColor color)
{
    // The high byte marks system and palette colours on the forms' home platform; a bar
    // only ever uses plain RGB, so it is ignored.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

namespace {

// However small his share of the maximum, a fighter still standing shows a bar.
constexpr int LeastLivingWidth = 2;

// The classic rectangle primitive: right and bottom edges exclusive, a 1-pixel outline in
// the pen colour, the inside in the brush colour. Filled rectangles instead of a stroked
// QRect keep every pixel exact regardless of pen alignment.
void DrawRectangle(QPainter &canvas, int right, int bottom, const QColor &pen, const QColor &brush)
{
    if (right <= 0 || bottom <= 0)
        return;
    canvas.fillRect(0, 0, right, bottom, pen);
    if (right > 2 && bottom > 2)
        canvas.fillRect(1, 1, right - 2, bottom - 2, brush);
}

} // namespace

THPline::THPline(QWidget *owner)
    : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(50, 20);
}

void THPline::SetBGcolor(TColor value)
{
    FBGcolor = value;
    update();
}

void THPline::SetHP(qint32 value)
{
    FHP = std::clamp(value, 0, FMaxHP);
    update();
}

void THPline::SetHPcolor(TColor value)
{
    FHPcolor = value;
    update();
}

void THPline::SetMaxHP(qint32 value)
{
    FMaxHP = std::max(value, 1);
    update();
}

void THPline::SetOutLineOn(bool value)
{
    FOutLineOn = value;
    update();
}

void THPline::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}

void THPline::Paint(QPainter &canvas) const
{
    const int w = width();
    const int h = height();
    const QColor background = ToQColor(FBGcolor);
    const QColor fill = ToQColor(FHPcolor);
    DrawRectangle(canvas, w, h, background, background);

    // HP can exceed MaxHP when MaxHP was lowered after HP was written: show a full bar.
    // The product is taken in 64 bits: large HP values on a wide bar overflow 32 bits.
    int filled = FHP > FMaxHP ? w : int(qint64(FHP) * w / FMaxHP);
    if (FHP > 0)
        filled = std::max(filled, std::min(LeastLivingWidth, w));
    DrawRectangle(canvas, filled, h, FOutLineOn ? background : fill, fill);
}
