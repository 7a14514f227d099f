#include "SpinButton.h"

#include <QToolButton>

namespace {

constexpr QSize DefaultSize{17, 33};

QToolButton *MakeArrow(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Held down, it keeps stepping, as a spin button does.
    button->setAutoRepeat(true);
    // Clicking must not take the focus from the window, whose Enter key presses a button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TSpinButton::TSpinButton(QWidget *parent)
    : QWidget(parent)
    , FUpButton(MakeArrow(Qt::UpArrow, this))
    , FDownButton(MakeArrow(Qt::DownArrow, this))
{
    connect(FUpButton, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(FDownButton, &QToolButton::clicked, this, &TSpinButton::DownClick);
    resize(DefaultSize);
}

void TSpinButton::resizeEvent(QResizeEvent *)
{
    // Laid out by hand: a layout would not squeeze the arrows below their size hints.
    const int upHeight = height() / 2;
    FUpButton->setGeometry(0, 0, width(), upHeight);
    FDownButton->setGeometry(0, upHeight, width(), height() - upHeight);
}
