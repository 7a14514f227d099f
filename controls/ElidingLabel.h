#pragma once

#include <QLabel>

// A line whose text may run past its end, as a reason told by another machine may: drawn cut
// there with an ellipsis, and shown whole when hovered. The text itself stays whole, for the
// program and for screen readers alike.
class TElidingLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the line shows of its text.
    [[nodiscard]] QString ShownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
