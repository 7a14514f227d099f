#pragma once

#include <QLabel>
#include <QMouseEvent>

// A text or picture that reacts to a click, as the game's commands do. A disabled one does
// not react. Tag tells apart the controls that share one handler.
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(const QString &text = {}, QWidget *parent = nullptr, int tag = 0)
        : QLabel(parent), Tag(tag)
    {
        // Slot names come from the player and from save files: never markup to follow.
        setTextFormat(Qt::PlainText);
        setText(text);
    }

    const int Tag;

Q_SIGNALS:
    void clicked(int tag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked(Tag);
        QLabel::mouseReleaseEvent(event);
    }
};
