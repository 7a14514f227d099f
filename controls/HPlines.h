#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A colour as the forms store it: bytes 00 BB GG RR from high to low.
using TColor = quint32;
[[nodiscard]] QColor ToQColor(TColor color);

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clRed = 0x000000FF;

// A horizontal hit-point bar: the background over the whole control and, on top of it,
// a filled part HP / MaxHP of the width, at least 2 pixels while HP is above 0.
class THPline : public QWidget
{
    Q_OBJECT

public:
    explicit THPline(QWidget *owner = nullptr);

    [[nodiscard]] TColor BGcolor() const { return FBGcolor; }
    [[nodiscard]] qint32 HP() const { return FHP; }
    [[nodiscard]] TColor HPcolor() const { return FHPcolor; }
    [[nodiscard]] qint32 MaxHP() const { return FMaxHP; }
    [[nodiscard]] bool OutLineOn() const { return FOutLineOn; }

    void SetBGcolor(TColor value);
    void SetHP(qint32 value);     // kept within 0 .. MaxHP
    void SetHPcolor(TColor value);
    void SetMaxHP(qint32 value);  // never below 1; HP is left as it is
    void SetOutLineOn(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void Paint(QPainter &canvas) const;

private:
    TColor FBGcolor = clBlack;
    qint32 FHP = 0;
    TColor FHPcolor = clBlue;
    qint32 FMaxHP = 1;
    bool FOutLineOn = false;
};
