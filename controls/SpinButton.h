#pragma once

#include <QWidget>

class QToolButton;

// An up arrow over a down arrow, each half of the control. A disabled one does not react.
class TSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit TSpinButton(QWidget *parent = nullptr);

Q_SIGNALS:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *const FUpButton;
    QToolButton *const FDownButton;
};
