#pragma once

#include <QImage>
#include <QLabel>

// A text or picture that reacts to a click, as the game's commands do. A disabled one does
// not react. Tag tells apart the controls that share one handler.
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TClickLabel(const QString &text = {}, QWidget *parent = nullptr, int tag = 0);

    const int Tag;

    // Windows redraw from the game's state often; a picture already on show is not converted
    // and repainted again.
    void ShowPicture(const QImage &picture);
    // Shows a fighter's picture rather than a command, as a screen reader says: set by the first
    // ShowPicture, also of a picture that failed to load.
    [[nodiscard]] bool IsPicture() const { return FIsPicture; }
    // Tab reaches it and Enter or Space then acts as a click. A click of the mouse still leaves
    // the focus where it was, as it always has.
    void TakeKeyboardFocus();
    // What a click does, when the control is enabled: the keys and screen readers press it so.
    void Press();

Q_SIGNALS:
    void clicked(int tag);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A label makes a text control of its own when it takes the focus: not for a command.
    void focusInEvent(QFocusEvent *event) override;

private:
    qint64 FShownPicture = 0;
    bool FIsPicture = false;
};
