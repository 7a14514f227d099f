/*
 * Builds a raised panel whose text lines sit at fixed places, and reports each changed text to
 * assistive technology. The constructor makes the lines as children of the panel, so Qt deletes
 * them with it, and FLines only refers to them. SetLines writes through the line's own setText,
 * which sends the accessibility event.
 */
#include "MessagePanel.h"

#include "AccessibleControls.h"
#include "ControlLook.h"

#include <QAccessible>

namespace {

constexpr int LineMargin = 8;
constexpr int SmallLineHeight = 21;
// Room for the descenders of the window's larger font.
constexpr int WindowLineHeight = 24;

} // namespace

TMessageLine::TMessageLine(QWidget *parent) : QLabel(parent)
{
    InstallAccessibleControls();
    setTextFormat(Qt::PlainText);
}

void TMessageLine::setText(const QString &text)
{
    const QString old = QLabel::text();
    // Writing the same text again stops here, so a repeated message is not announced twice.
    if (old == text)
        return;
    QLabel::setText(text);
    QAccessibleTextUpdateEvent event(this, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

TMessagePanel::TMessagePanel(QWidget *parent, const QRect &geometry, int lineCount, LineFont font,
                             int firstLineTop, int lineStep)
    : QFrame(parent)
{
    InstallAccessibleControls();
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setGeometry(geometry);
    const int lineHeight = font == LineFont::Small ? SmallLineHeight : WindowLineHeight;
    for (int i = 0; i < lineCount; ++i) {
        auto *line = new TMessageLine(this);
        // With a top of 8 and a step of 24, the line at index 1 starts at y = 32.
        line->setGeometry(LineMargin, firstLineTop + i * lineStep, geometry.width() - 2 * LineMargin, lineHeight);
        if (font == LineFont::Small)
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
