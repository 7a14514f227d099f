#include "FocusMark.h"

#include "ControlLook.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int LineWidth = 2;
constexpr int Gap = 1; // between the control and the frame

// What the player sees of a control: a label's text or picture, any other control whole.
QRect ShownPart(const QWidget &control)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    if (!label)
        return control.rect();
    QSize shown;
    if (const QPixmap pixmap = label->pixmap(); !pixmap.isNull())
        shown = pixmap.deviceIndependentSize().toSize();
    else if (!label->text().isEmpty())
        shown = QSize(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
    if (shown.isEmpty())
        return control.rect();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), shown.boundedTo(label->contentsRect().size()),
                               label->contentsRect());
}

} // namespace

TFocusMark::TFocusMark(QWidget &window) : QWidget(&window)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Drawn only for the eye: a screen reader hears the focus itself.
    setAccessibleName(QString());
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { Follow(now); });
}

void TFocusMark::Follow(QWidget *focused)
{
    QWidget *window = parentWidget();
    QWidget *target = focused && focused != window && focused->window() == window ? focused : nullptr;
    if (target == m_target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    Place();
}

bool TFocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
        case QEvent::Paint: // a label drawing a new text or picture
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusMark::Place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const QRect shown = ShownPart(*m_target).translated(m_target->mapTo(parentWidget(), QPoint()));
    const int margin = LineWidth + Gap;
    // At the window's edge the frame stays inside, over the control's own edge.
    const QRect frame = shown.adjusted(-margin, -margin, margin, margin).intersected(parentWidget()->rect());
    if (geometry() != frame)
        setGeometry(frame);
    raise();
    show();
}

void TFocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(ControlLook::FocusMarkColour, LineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(LineWidth / 2.0, LineWidth / 2.0, -LineWidth / 2.0, -LineWidth / 2.0));
}
