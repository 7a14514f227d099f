#pragma once

#include <QPointer>
#include <QWidget>

// The frame that shows which control of a window holds the keyboard focus: one for the
// window, laid over its controls, following the focus wherever it goes in the window. Round a
// text or picture it hugs what is shown, not the whole box the window gave it.
class TFocusMark : public QWidget
{
    Q_OBJECT

public:
    explicit TFocusMark(QWidget &window);

    // The control the frame is round; null while the focus is elsewhere or on the window.
    [[nodiscard]] QWidget *Target() const { return m_target; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Follow(QWidget *focused);
    void Place();

    QPointer<QWidget> m_target;
};
