#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

// How a box shows what the rules keep: the game keeps its names in one language, and the player
// may read them in another. Either left empty shows and keeps a text as it is.
struct TEntryNames
{
    std::function<QString(const QString &)> shown; // as kept -> as shown
    std::function<QString(const QString &)> kept;  // as shown or typed -> as kept
};

// A box for a list of items, attacks or spells. The rules own the entries and the text; the
// box only shows them, each as its entry names say. Entries and text go in and come out as the
// rules keep them. Qt's own conveniences would change that text behind the rules' back
// (replacing the entries, completing, inserting on Enter), so this box does none of that.
// Its drop-down list is made only when the box first has entries or is opened: the windows
// make fifteen boxes at start, whose list views would add more than a megabyte to it.
class TItemComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum class Mode { Editable, SelectionOnly };
    Q_ENUM(Mode)

    explicit TItemComboBox(Mode mode, QWidget *parent = nullptr);

    // Before the box has entries or a text.
    void SetEntryNames(TEntryNames names);

    // Replaces the entries; the text shown stays, and a selection-only box selects nothing.
    void SetItems(const QStringList &items);
    // Replaces the entries only when they differ, so that a redraw keeps the entry the player
    // is looking at. Says whether it replaced them.
    bool ShowItems(const QStringList &items);
    // As ShowItems, and the player's choice outlives new entries while an entry of its name is
    // left, and goes with the last of them. A typed text that named no entry stays as it is.
    bool ShowItemsKeepingChoice(const QStringList &items);
    [[nodiscard]] QStringList Items() const;
    [[nodiscard]] QString EntryAt(int index) const;
    // The first entry that is the whole name, letter case ignored; -1 if none is.
    [[nodiscard]] int IndexOf(const QString &name) const;
    // Removes the first entry IndexOf finds. The text shown stays, unless it was the
    // selected entry of a selection-only box: then nothing is selected.
    void RemoveFirst(const QString &name);

    // Editable: the edit text. Selection-only: the selected entry, empty when none is.
    [[nodiscard]] QString Text() const;
    // Selection-only: selects the first entry IndexOf finds, or nothing.
    void SetText(const QString &text);
    // Shown by a selection-only box while nothing is selected.
    void SetPlaceholder(const QString &text);

    void showPopup() override;

Q_SIGNALS:
    // The player typed or picked an entry. Never sent for the calls above, so a window can
    // mirror the rules into the box without hearing its own changes back.
    void TextEdited(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void PrepareDropDown();
    void KeepEditText(const QString &text);
    [[nodiscard]] QString Shown(const QString &kept) const;
    [[nodiscard]] QString Kept(const QString &shown) const;

    TEntryNames FNames;
    // The edit's text as kept, worked out once for each text the edit shows.
    mutable QString FShownText;
    mutable QString FKeptText;
    bool FProgramChange = false;
    bool FSettingOwnFont = false;
    bool FDropDownPrepared = false;
};
