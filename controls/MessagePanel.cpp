#include "MessagePanel.h"

#include "ControlLook.h"

#include <QLabel>

namespace {

constexpr int LineMargin = 8;
constexpr int LineHeight = 21;

} // namespace

TMessagePanel::TMessagePanel(QWidget *parent, const QRect &geometry, int lineCount, int firstLineTop,
                             int lineStep)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setGeometry(geometry);
    for (int i = 0; i < lineCount; ++i) {
        auto *line = new QLabel(this);
        line->setGeometry(LineMargin, firstLineTop + i * lineStep, geometry.width() - 2 * LineMargin, LineHeight);
        line->setTextFormat(Qt::PlainText);
        line->setFont(ControlLook::SmallFont());
        FLines.push_back(line);
    }
}

void TMessagePanel::SetLines(const QString &first, const QString &second)
{
    if (!FLines.empty())
        FLines[0]->setText(first);
    if (FLines.size() > 1)
        FLines[1]->setText(second);
}
