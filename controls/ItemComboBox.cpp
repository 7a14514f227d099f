#include "ItemComboBox.h"

#include "ControlLook.h"

#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace {

constexpr int ItemHeight = 21;

// The drop-down rows at the game's fixed height, whatever the style would make them.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

void SetGreenBackground(QWidget &widget)
{
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, ControlLook::Green);
    widget.setPalette(palette);
}

} // namespace

TItemComboBox::TItemComboBox(Mode mode, QWidget *parent)
    : QComboBox(parent)
{
    if (mode == Mode::Editable) {
        // setEditable() would make the drop-down list at once; a line edit of the box's own
        // makes it just as editable.
        setLineEdit(new QLineEdit(this));
        // Made with the line edit; it would complete case-insensitively while the player types.
        setCompleter(nullptr);
    }
    // Enter would otherwise add the typed text as a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    {
        const QScopedValueRollback ownFont(FSettingOwnFont, true);
        setFont(ControlLook::SmallFont());
    }
    SetGreenBackground(*this);
    // Both modes report through currentTextChanged, and only when the text really changed.
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (!FProgramChange)
            Q_EMIT TextEdited(Text());
    });
}

void TItemComboBox::SetEntryNames(TEntryNames names)
{
    FNames = std::move(names);
}

QString TItemComboBox::Shown(const QString &kept) const
{
    return FNames.shown ? FNames.shown(kept) : kept;
}

QString TItemComboBox::Kept(const QString &shown) const
{
    return FNames.kept ? FNames.kept(shown) : shown;
}

void TItemComboBox::SetItems(const QStringList &items)
{
    PrepareDropDown();
    const QScopedValueRollback programChange(FProgramChange, true);
    const QString editText = currentText();
    clear();
    for (const QString &item : items)
        addItem(Shown(item), item);
    // Qt selects the first entry of a box that was empty.
    setCurrentIndex(-1);
    KeepEditText(editText);
}

bool TItemComboBox::ShowItems(const QStringList &items)
{
    if (Items() == items)
        return false;
    SetItems(items);
    return true;
}

bool TItemComboBox::ShowItemsKeepingChoice(const QStringList &items)
{
    const QString text = Text();
    const bool chosen = IndexOf(text) >= 0;
    if (!ShowItems(items))
        return false;
    if (chosen)
        SetText(IndexOf(text) >= 0 ? text : QString());
    return true;
}

QStringList TItemComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(EntryAt(i));
    return items;
}

QString TItemComboBox::EntryAt(int index) const
{
    return itemData(index).toString();
}

int TItemComboBox::IndexOf(const QString &name) const
{
    // A fixed string without MatchCaseSensitive: the whole text, letter case ignored.
    return findData(name, Qt::UserRole, Qt::MatchFixedString);
}

void TItemComboBox::RemoveFirst(const QString &name)
{
    const int index = IndexOf(name);
    if (index < 0)
        return;
    const QScopedValueRollback programChange(FProgramChange, true);
    const QString editText = currentText();
    const bool removesCurrent = index == currentIndex();
    removeItem(index);
    // Qt would move on to a neighbouring entry and show it.
    if (removesCurrent)
        setCurrentIndex(-1);
    KeepEditText(editText);
}

QString TItemComboBox::Text() const
{
    if (!isEditable())
        return currentIndex() >= 0 ? EntryAt(currentIndex()) : QString();
    const QString shown = currentText();
    if (shown != FShownText || FKeptText.isNull()) {
        FShownText = shown;
        FKeptText = Kept(shown);
    }
    return FKeptText;
}

void TItemComboBox::SetText(const QString &text)
{
    const QScopedValueRollback programChange(FProgramChange, true);
    if (isEditable()) {
        FShownText = Shown(text);
        FKeptText = text;
        setEditText(FShownText);
    } else {
        setCurrentIndex(IndexOf(text));
    }
}

void TItemComboBox::SetPlaceholder(const QString &text)
{
    setPlaceholderText(text);
    // The box draws its own placeholder only while the player cannot type.
    if (isEditable())
        lineEdit()->setPlaceholderText(text);
}

void TItemComboBox::showPopup()
{
    PrepareDropDown();
    QComboBox::showPopup();
}

void TItemComboBox::changeEvent(QEvent *event)
{
    // QComboBox hands a new font on to its drop-down list, making the list if there is none
    // yet. The box's own font is set while the box is made, with no list and no size hint to
    // update; a list made later takes its font from the box.
    if (event->type() == QEvent::FontChange && FSettingOwnFont) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void TItemComboBox::PrepareDropDown()
{
    if (FDropDownPrepared)
        return;
    FDropDownPrepared = true;
    setItemDelegate(new FixedHeightDelegate(this));
}

void TItemComboBox::KeepEditText(const QString &text)
{
    // Whenever the current entry moves, Qt copies its text into the edit.
    if (isEditable())
        setEditText(text);
}
