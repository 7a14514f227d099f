#include "ClickLabel.h"

#include "AccessibleControls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

TClickLabel::TClickLabel(const QString &text, QWidget *parent, int tag) : QLabel(parent), Tag(tag)
{
    InstallAccessibleControls();
    // Slot names come from the player and from save files: never markup to follow.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void TClickLabel::ShowPicture(const QImage &picture)
{
    FIsPicture = true;
    if (picture.cacheKey() == FShownPicture)
        return;
    FShownPicture = picture.cacheKey();
    setPixmap(QPixmap::fromImage(picture));
}

void TClickLabel::TakeKeyboardFocus()
{
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::Press()
{
    if (isEnabled())
        Q_EMIT clicked(Tag);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Press();
    QLabel::mouseReleaseEvent(event);
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                          || event->key() == Qt::Key_Space;
    if (!pressKey || event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore(); // the window's own keys
        return;
    }
    // A held key acts once, as one click does.
    if (!event->isAutoRepeat())
        Press();
}

void TClickLabel::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}
