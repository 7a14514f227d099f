#pragma once

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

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

    // Windows redraw from the game's state often; a picture already on show is not converted
    // and repainted again.
    void ShowPicture(const QImage &picture)
    {
        if (picture.cacheKey() == FShownPicture)
            return;
        FShownPicture = picture.cacheKey();
        setPixmap(QPixmap::fromImage(picture));
    }

Q_SIGNALS:
    void clicked(int tag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked(Tag);
        QLabel::mouseReleaseEvent(event);
    }

private:
    qint64 FShownPicture = 0;
};
