/*
 * Registers a factory with Qt's accessibility layer that picks a description for a control by its
 * class name. Qt hands DescribeControl the name and the object; the interface it returns then
 * answers a screen reader's queries by reading the live widget, so no text or state is copied here
 * that could go stale. A press from a screen reader goes through TClickLabel::Press, the same path
 * as mouse and keys.
 */
#include "AccessibleControls.h"

#include "ClickLabel.h"
#include "MessagePanel.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

using namespace Qt::Literals::StringLiterals;

namespace {

class ClickLabelAccessible final : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(TClickLabel *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        // Asked anew on each query, so a label turns from button to image once ShowPicture has
        // been called.
        return Label().IsPicture() ? QAccessible::Graphic : QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; the label's own text is only the fallback.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label().text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled label offers no press. Should one be requested all the same, Press checks
        // isEnabled() itself and emits nothing.
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Label().Press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    [[nodiscard]] TClickLabel &Label() const { return *static_cast<TClickLabel *>(widget()); }
};

// Qt's labels show no text to a screen reader beyond their name; a message line is read and
// followed as text, so that a change is told as the text it put in place of the old one.
class MessageLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MessageLineAccessible(TMessageLine *line) : QAccessibleWidget(line, QAccessible::StaticText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast must come first: the text interface is the
        // second base, and a plain this would point at the wrong part of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Text();
        return QAccessibleWidget::text(kind);
    }

    // Read only: no caret, no selection.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: offsets 2 and 5 give the three characters 2, 3 and 4.
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(widget()->font());
        const QString before = Text().left(offset);
        const QRect line = widget()->contentsRect();
        // The left edge is the width of all text before the offset, so offset 0 starts at the left
        // of the contents; the height is that of the whole contents area.
        const QRect local(line.left() + metrics.horizontalAdvance(before), line.top(),
                          metrics.horizontalAdvance(Text().mid(offset, 1)), line.height());
        // Screen readers expect screen coordinates; only the corner needs mapping, as the size
        // stays the same.
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as one run without attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] QString Text() const { return static_cast<const QLabel *>(widget())->text(); }
};

QAccessibleInterface *DescribeControl(const QString &className, QObject *object)
{
    if (className == u"TClickLabel"_s)
        return new ClickLabelAccessible(static_cast<TClickLabel *>(object));
    if (className == u"TMessageLine"_s)
        return new MessageLineAccessible(static_cast<TMessageLine *>(object));
    if (className == u"TMessagePanel"_s)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    // Null leaves any other class to Qt's own handling.
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // A static local is initialised once, so every control's constructor may call this.
    static const bool installed = [] {
        QAccessible::installFactory(&DescribeControl);
        return true;
    }();
    (void)installed;
}
