#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A check box or radio button that reacts to a click anywhere in its bounds, as the game's
// have always done. Qt's react only on the mark and the caption, which in the calligraphic
// font leaves much of a fixed-width box dead.
template <class Button>
class TWholeAreaButton : public Button
{
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using TCheckBox = TWholeAreaButton<QCheckBox>;
using TRadioButton = TWholeAreaButton<QRadioButton>;
