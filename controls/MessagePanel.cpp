/*
 * Builds a raised frame with a fixed stack of plain-text labels; the constructor makes them all,
 * and SetLines only changes the text of the first two.
 */
#include "MessagePanel.h"

#include "ControlLook.h"

#include <QLabel>

namespace {

constexpr int LineMargin = 8;
constexpr int SmallLineHeight = 21;
// Room for the descenders of the window's larger font.
constexpr int WindowLineHeight = 24;

} // namespace

TMessagePanel::TMessagePanel(QWidget *parent, const QRect &geometry, int lineCount, LineFont font,
                             int firstLineTop, int lineStep)
    : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setGeometry(geometry);
    const int lineHeight = font == LineFont::Small ? SmallLineHeight : WindowLineHeight;
    for (int i = 0; i < lineCount; ++i) {
        auto *line = new QLabel(this);
        line->setGeometry(LineMargin, firstLineTop + i * lineStep, geometry.width() - 2 * LineMargin, lineHeight);
        line->setTextFormat(Qt::PlainText);
        if (font == LineFont::Small)
            line->setFont(ControlLook::SmallFont());
        FLines.push_back(line);
    }
}

void TMessagePanel::SetLines(const QString &first, const QString &second)
{
    if (!FLines.empty())
        FLines[0]->setText(first);
    // Runs for an omitted second text too, which blanks that line.
    if (FLines.size() > 1)
        FLines[1]->setText(second);
}
