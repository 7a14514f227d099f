/*
 * Puts the game's own controls through mouse clicks, key presses and direct calls, then reads back
 * their text, geometry, signals and accessibility data. Much of it concerns the item box: SetItems
 * and RemoveFirst leave the text alone in editable mode but clear a stale selection in
 * selection-only mode, while ShowItemsKeepingChoice follows the chosen name in both. The rest
 * covers the spin button, message panel, picture row, clickable label and focus frame. A test with
 * a _data partner runs once per row. Tests that depend on keyboard focus activate their window
 * first.
 */
#include "ClickLabel.h"
#include "FocusMark.h"
#include "ItemComboBox.h"
#include "MessagePanel.h"
#include "SlotPictureRow.h"
#include "SpinButton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace Qt::Literals::StringLiterals;

using Mode = TItemComboBox::Mode;
using LineFont = TMessagePanel::LineFont;

namespace {

// Tests refer to these by position, 0 to 2, so the order matters, and no name appears twice.
const QStringList Weapons{u"Miekka"_s, u"Kirves"_s, u"Jousi"_s};

// The rows of a test that holds for both kinds of item box.
void BothModes()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("editable") << Mode::Editable;
    QTest::newRow("selection only") << Mode::SelectionOnly;
}

// Shown so that key presses and the drop-down behave as in a window.
[[nodiscard]] bool Show(QWidget &widget)
{
    // The wait gives false if the window is not exposed in time, so callers wrap it in QVERIFY and
    // stop there.
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// As the player does it: open the drop-down and click the entry.
void PickFromDropDown(TItemComboBox &box, int index)
{
    // The popup has to be open first, so that the view has laid out its rows. The click goes to
    // the viewport because visualRect gives coordinates within it.
    box.showPopup();
    QAbstractItemView *view = box.view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
}

// Tells whether anything was drawn: each pixel is compared with the top left one, so an evenly
// filled image gives false.
[[nodiscard]] bool HasMoreThanOneColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

// Shown and given the keyboard, as the window the player is in.
[[nodiscard]] bool ShowActive(QWidget &window)
{
    window.show();
    // A widget has the keyboard focus only while its window is active, so being visible is not
    // enough for the focus tests.
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// A key pressed on a control, as the keyboard sends it.
void Press(QWidget &control, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    // Built by hand so that the auto-repeat flag can be set. It is delivered at once and straight
    // to the control, whether or not that has the focus, and no release follows.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? u" "_s : QString(), autoRepeat);
    QApplication::sendEvent(&control, &event);
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editableKeepsTextWhenItemsReplaced_data();
    void editableKeepsTextWhenItemsReplaced();
    void editableKeepsTextWhenEntryRemoved_data();
    void editableKeepsTextWhenEntryRemoved();
    void typingChangesOnlyTheText_data();
    void typingChangesOnlyTheText();
    void indexOfMatchesWholeNamesIgnoringCase_data();
    void indexOfMatchesWholeNamesIgnoringCase();
    void removeFirstRemovesOnlyTheFirst();
    void selectionOnlyNeverKeepsAStaleSelection();
    void choiceOutlivesNewEntriesUntilItsLast_data();
    void choiceOutlivesNewEntriesUntilItsLast();
    void typedTextThatNamesNoEntryStays();
    void textEditedOnlyForThePlayer_data();
    void textEditedOnlyForThePlayer();
    void itemBoxFollowsTheWindowFont();
    void spinButtonArrows();
    void messagePanelLayouts_data();
    void messagePanelLayouts();
    void messagePanelShowsMarkupAsText();
    void slotPictureRowPlacesNames();
    void pressKeysActAsOneClick_data();
    void pressKeysActAsOneClick();
    void clickLabelTakesTheFocusOnlyByTheKeyboard();
    void clickLabelIsAButtonOrAPicture();
    void focusMarkFollowsTheFocus();
    void messageLineTellsItsChange();
};

void TestControls::editableKeepsTextWhenItemsReplaced_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("empty box gets entries") << QStringList() << -1 << u"Keihäs"_s << Weapons;
    // Left to itself, Qt moves an empty box to the first entry it is given, which would put
    // "Miekka" into the text.
    QTest::newRow("empty text stays empty") << QStringList() << -1 << QString() << Weapons;
    QTest::newRow("shown entry gone") << Weapons << 0 << u"Miekka"_s << QStringList{u"Kirves"_s};
    // Index 1 shows "Kirves", then the text is cut to "Kirv". Replacing the list must not bring
    // the full name back.
    QTest::newRow("typed over a picked entry") << Weapons << 1 << u"Kirv"_s << Weapons;
    QTest::newRow("all entries gone") << Weapons << 2 << u"Jousi"_s << QStringList();
}

void TestControls::editableKeepsTextWhenItemsReplaced()
{
    QFETCH(QStringList, before);
    QFETCH(int, picked);
    QFETCH(QString, text);
    QFETCH(QStringList, after);

    TItemComboBox box(Mode::Editable);
    box.SetItems(before);
    // The index goes before the text, because choosing an entry rewrites the text of an editable
    // box.
    box.setCurrentIndex(picked);
    box.SetText(text);
    box.SetItems(after);
    QCOMPARE(box.Items(), after);
    QCOMPARE(box.Text(), text);
}

void TestControls::editableKeepsTextWhenEntryRemoved_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("after");

    const QStringList noMiekka{u"Kirves"_s, u"Jousi"_s};
    QTest::newRow("the shown entry") << 0 << u"Miekka"_s << u"Miekka"_s << noMiekka;
    // Two cases in one: the name is given in another case, and no entry follows the removed one to
    // take its place.
    QTest::newRow("the last, shown entry") << 2 << u"Jousi"_s << u"jousi"_s << QStringList{u"Miekka"_s, u"Kirves"_s};
    // Removing entry 0 moves "Kirves" from index 1 to 0, and the text must not move with the
    // numbers.
    QTest::newRow("an entry before the picked one") << 1 << u"Kirves"_s << u"Miekka"_s << noMiekka;
    QTest::newRow("typed over a picked entry") << 1 << u"Kir"_s << u"Miekka"_s << noMiekka;
    // "Miekk" is only the start of a name, so the list stays whole.
    QTest::newRow("no such entry") << 0 << u"Miekka"_s << u"Miekk"_s << Weapons;
}

void TestControls::editableKeepsTextWhenEntryRemoved()
{
    QFETCH(int, picked);
    QFETCH(QString, text);
    QFETCH(QString, removed);
    QFETCH(QStringList, after);

    TItemComboBox box(Mode::Editable);
    box.SetItems(Weapons);
    box.setCurrentIndex(picked);
    box.SetText(text);
    box.RemoveFirst(removed);
    QCOMPARE(box.Items(), after);
    QCOMPARE(box.Text(), text);
}

void TestControls::typingChangesOnlyTheText_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("a new name") << u"Keihas"_s;
    // The completer of a plain editable QComboBox would fill this up to "Kirves" while it is
    // typed.
    QTest::newRow("prefix of an entry") << u"Kir"_s;
    QTest::newRow("prefix in other case") << u"kir"_s;
    // Completion that ignores case could swap the typed text for the entry's own spelling,
    // "Miekka".
    QTest::newRow("an entry in other case") << u"miekka"_s;
    QTest::newRow("an entry") << u"Jousi"_s;
}

void TestControls::typingChangesOnlyTheText()
{
    QFETCH(QString, typed);

    TItemComboBox box(Mode::Editable);
    box.SetItems(Weapons);
    QVERIFY(Show(box));
    QSignalSpy edited(&box, &TItemComboBox::TextEdited);
    QTest::keyClicks(box.lineEdit(), typed);
    // On Return a plain editable QComboBox may add the typed text to its list or select a matching
    // entry. Comparing both text and items afterwards shows that neither happened.
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);

    QCOMPARE(box.Text(), typed);
    QCOMPARE(box.Items(), Weapons);
    // One signal per typed character and none for Return: "Keihas" gives six, the last carrying
    // the whole word.
    QCOMPARE(edited.count(), typed.size());
    QCOMPARE(edited.last().at(0).toString(), typed);
}

void TestControls::indexOfMatchesWholeNamesIgnoringCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");

    QTest::newRow("same") << u"Parannuspullo"_s << 1;
    QTest::newRow("lower case") << u"parannuspullo"_s << 1;
    QTest::newRow("upper case") << u"PARANNUSPULLO"_s << 1;
    // Needs case folding beyond ASCII, as the entry is spelt "Äänikivi".
    QTest::newRow("Finnish letters") << u"äänikivi"_s << 2;
    // The list below holds this name at 0 and at 3, and the lower index wins.
    QTest::newRow("first of two") << u"miekka"_s << 0;
    QTest::newRow("start of a name") << u"Parannus"_s << -1;
    QTest::newRow("end of a name") << u"pullo"_s << -1;
    QTest::newRow("longer") << u"Parannuspullot"_s << -1;
    // An empty name matches no entry, although every name could be said to start with it.
    QTest::newRow("empty") << QString() << -1;
}

void TestControls::indexOfMatchesWholeNamesIgnoringCase()
{
    QFETCH(QString, name);
    QFETCH(int, index);

    for (const Mode mode : {Mode::Editable, Mode::SelectionOnly}) {
        TItemComboBox box(mode);
        box.SetItems({u"Miekka"_s, u"Parannuspullo"_s, u"Äänikivi"_s, u"Miekka"_s});
        QCOMPARE(box.IndexOf(name), index);
    }
}

void TestControls::removeFirstRemovesOnlyTheFirst()
{
    TItemComboBox box(Mode::Editable);
    box.SetItems({u"Miekka"_s, u"Kirves"_s, u"Miekka"_s});
    box.RemoveFirst(u"MIEKKA"_s);
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    QCOMPARE(box.Items(), (QStringList{u"Kirves"_s, u"Miekka"_s}));
    // A name cut short by one letter removes nothing, so the list is the same as before.
    box.RemoveFirst(u"Kirve"_s);
    QCOMPARE(box.Items(), (QStringList{u"Kirves"_s, u"Miekka"_s}));
}

void TestControls::selectionOnlyNeverKeepsAStaleSelection()
{
    const QString placeholder = u"(Tavarasi)"_s;
    TItemComboBox box(Mode::SelectionOnly);
    // Without a placeholder Qt would select the first entry of a box that was empty.
    box.SetItems(Weapons);
    QVERIFY(box.Text().isEmpty());
    box.SetPlaceholder(placeholder);
    // What the player sees with nothing selected: the placeholder.
    const auto showsPlaceholder = [&box, &placeholder] {
        // All three parts are needed: the index could be -1 while text lingers, or the text be
        // empty while the placeholder has been lost.
        return box.currentIndex() == -1 && box.Text().isEmpty() && box.placeholderText() == placeholder;
    };

    box.SetItems(Weapons);
    QVERIFY(showsPlaceholder());

    // The search ignores case, but the box then shows the entry's own spelling.
    box.SetText(u"kirves"_s);
    QCOMPARE(box.Text(), u"Kirves"_s);
    // SetItems clears the selection even when the new list equals the old one. ShowItems, further
    // down, differs in exactly this.
    box.SetItems(Weapons);
    QVERIFY(showsPlaceholder());

    box.SetText(u"Jousi"_s);
    // "Jousi" moves from index 2 to 1 and must stay selected; only the removal of the selected
    // entry clears it.
    box.RemoveFirst(u"Miekka"_s);
    QCOMPARE(box.Text(), u"Jousi"_s);
    box.RemoveFirst(u"Jousi"_s);
    QVERIFY(showsPlaceholder());

    // Another entry of the same name is still not the one that was selected.
    box.SetItems({u"Miekka"_s, u"Miekka"_s});
    // Selects the first of the two. Once that one is removed, an entry with the same text stands
    // at index 0 and must not look selected.
    box.SetText(u"Miekka"_s);
    box.RemoveFirst(u"Miekka"_s);
    QVERIFY(showsPlaceholder());

    box.setCurrentIndex(0);
    // Naming an entry that is not in the list clears the selection instead of leaving the old one.
    box.SetText(u"Keihäs"_s);
    QVERIFY(showsPlaceholder());

    // A redraw with the same entries keeps the selection; new entries clear it.
    box.SetItems(Weapons);
    box.SetText(u"Jousi"_s);
    // The result says whether the entries were replaced: false for an equal list, true for a new
    // one.
    QVERIFY(!box.ShowItems(Weapons));
    QCOMPARE(box.Text(), u"Jousi"_s);
    QVERIFY(box.ShowItems({u"Jousi"_s}));
    QVERIFY(showsPlaceholder());
}

void TestControls::choiceOutlivesNewEntriesUntilItsLast_data()
{
    BothModes();
}

void TestControls::choiceOutlivesNewEntriesUntilItsLast()
{
    QFETCH(Mode, mode);
    TItemComboBox box(mode);
    box.SetItems(Weapons);
    box.setCurrentIndex(box.IndexOf(u"Jousi"_s));

    QVERIFY(!box.ShowItemsKeepingChoice(Weapons));
    // The choice is kept by name, not by position: "Jousi" was at 2 and may now be found at 0 or
    // 2. Next, one of the two goes and the choice still holds.
    QVERIFY(box.ShowItemsKeepingChoice({u"Jousi"_s, u"Keihäs"_s, u"Jousi"_s}));
    QCOMPARE(box.Text(), u"Jousi"_s);
    QVERIFY(box.ShowItemsKeepingChoice({u"Keihäs"_s, u"Jousi"_s}));
    QCOMPARE(box.Text(), u"Jousi"_s);
    QVERIFY(box.ShowItemsKeepingChoice({u"Keihäs"_s}));
    // Here the editable box gives up its text as well, unlike under SetItems, because the text was
    // the name of an entry that is now gone.
    QCOMPARE(box.currentIndex(), -1);
    QVERIFY(box.Text().isEmpty()); // gone with the last of its name, not passed to a neighbour
}

void TestControls::typedTextThatNamesNoEntryStays()
{
    TItemComboBox box(Mode::Editable);
    box.SetItems(Weapons);
    // Set on the line edit itself, as typing would. "Kilpi" names no entry of the old list, so it
    // is no choice that could vanish with the entries.
    box.lineEdit()->setText(u"Kilpi"_s);
    QVERIFY(box.ShowItemsKeepingChoice({u"Miekka"_s}));
    QCOMPARE(box.Text(), u"Kilpi"_s);
}

void TestControls::textEditedOnlyForThePlayer_data()
{
    BothModes();
}

void TestControls::textEditedOnlyForThePlayer()
{
    QFETCH(Mode, mode);

    TItemComboBox box(mode);
    QVERIFY(Show(box));
    QSignalSpy edited(&box, &TItemComboBox::TextEdited);
    box.SetItems(Weapons);
    box.SetText(u"Miekka"_s);
    box.RemoveFirst(u"Miekka"_s);
    box.SetItems(Weapons);
    // Leaves "Jousi" selected, so that picking row 1 below is a real change of entry. The five
    // calls up to here come from code and must stay silent.
    box.SetText(u"Jousi"_s);
    QCOMPARE(edited.count(), 0);

    PickFromDropDown(box, 1);
    QCOMPARE(box.Text(), u"Kirves"_s);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), u"Kirves"_s);
}

void TestControls::itemBoxFollowsTheWindowFont()
{
    QWidget window;
    // The family only has to differ from the default; QFont reports the requested name even where
    // no such font is installed.
    QFont windowFont(u"Z003"_s);
    windowFont.setPixelSize(19);
    window.setFont(windowFont);
    // Made before it has a parent, as a window's member may be.
    auto *box = new TItemComboBox(Mode::SelectionOnly);
    // Taking a parent brings the window's font with it. Only the family may come through: the box
    // keeps its own 16 pixels and bold instead of the window's 19. From here on the window owns
    // the box.
    box->setParent(&window);
    box->SetItems(Weapons);

    QCOMPARE(box->font().family(), windowFont.family());
    QCOMPARE(box->font().pixelSize(), 16);
    QVERIFY(box->font().bold());
    QCOMPARE(box->palette().color(QPalette::Button), QColor(0, 128, 0));
    QCOMPARE(box->view()->sizeHintForRow(0), 21);
}

void TestControls::spinButtonArrows()
{
    TSpinButton spin;
    QCOMPARE(spin.size(), QSize(17, 33));
    QVERIFY(Show(spin));
    QSignalSpy up(&spin, &TSpinButton::UpClick);
    QSignalSpy down(&spin, &TSpinButton::DownClick);
    // The control is 33 pixels high, so 4 and 28 fall well inside the upper and the lower arrow.
    // The check below also guards the clicks against a null pointer.
    QWidget *upper = spin.childAt(8, 4);
    QWidget *lower = spin.childAt(8, 28);
    QVERIFY(upper && lower && upper != lower);

    QTest::mouseClick(upper, Qt::LeftButton);
    QCOMPARE(up.count(), 1);
    QCOMPARE(down.count(), 0);
    QTest::mouseClick(lower, Qt::LeftButton);
    QCOMPARE(up.count(), 1);
    QCOMPARE(down.count(), 1);

    // Disabling the whole control must reach both arrows, so the counts stay at one each.
    spin.setEnabled(false);
    QTest::mouseClick(upper, Qt::LeftButton);
    QTest::mouseClick(lower, Qt::LeftButton);
    QCOMPARE(up.count(), 1);
    QCOMPARE(down.count(), 1);
}

void TestControls::messagePanelLayouts_data()
{
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("firstLineTop");
    QTest::addColumn<LineFont>("font");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QList<QRect>>("lines");

    // In each row the lines are 16 narrower than the panel and start 8 in, here 737 - 16 = 721. A
    // second line starts 24 below the first, 8 + 24 = 32. Lines are 21 high in the 16 pixel font
    // and 24 in the 19 pixel one.
    QTest::newRow("town") << QRect(8, 416, 737, 33) << 1 << 6 << LineFont::Small << 16
                          << QList<QRect>{{8, 6, 721, 21}};
    QTest::newRow("battle") << QRect(8, 384, 737, 65) << 2 << 8 << LineFont::Small << 16
                            << QList<QRect>{{8, 8, 721, 21}, {8, 32, 721, 21}};
    QTest::newRow("dismissal") << QRect(8, 412, 616, 33) << 1 << 6 << LineFont::Window << 19
                               << QList<QRect>{{8, 6, 600, 24}};
    QTest::newRow("shop") << QRect(8, 380, 647, 65) << 2 << 8 << LineFont::Window << 19
                          << QList<QRect>{{8, 8, 631, 24}, {8, 32, 631, 24}};
}

void TestControls::messagePanelLayouts()
{
    QFETCH(QRect, panel);
    QFETCH(int, lineCount);
    QFETCH(int, firstLineTop);
    QFETCH(LineFont, font);
    QFETCH(int, pixelSize);
    QFETCH(QList<QRect>, lines);

    QWidget window;
    QFont windowFont = window.font();
    // The size that LineFont::Window has to pick up; LineFont::Small stays at 16 whatever the
    // window has. The font is set before the panel is made.
    windowFont.setPixelSize(19);
    windowFont.setBold(true);
    window.setFont(windowFont);
    const TMessagePanel messages(&window, panel, lineCount, font, firstLineTop);
    QCOMPARE(messages.geometry(), panel);
    QCOMPARE(messages.frameShadow(), QFrame::Raised);
    for (int i = 0; i < lineCount; ++i) {
        QCOMPARE(messages.Line(i)->geometry(), lines.at(i));
        QCOMPARE(messages.Line(i)->font().pixelSize(), pixelSize);
        QVERIFY(messages.Line(i)->font().bold());
    }
}

void TestControls::messagePanelShowsMarkupAsText()
{
    QWidget window;
    // Declared after the window, so it is destroyed first and leaves the window's list of
    // children. The other way round, the window would delete an object that lives on the stack.
    TMessagePanel messages(&window, {8, 384, 737, 65}, 2, LineFont::Small);
    // Followed as markup, these would draw nothing at all.
    const QString first = u"<b></b>"_s;
    const QString second = u"<img src=\"x\">"_s;
    messages.SetLines(first, second);
    for (int i = 0; i < 2; ++i) {
        QLabel *line = messages.Line(i);
        // grab paints the label without the window being shown. Text taken as markup would leave
        // one even colour, and the check would fail and print the text.
        QVERIFY2(HasMoreThanOneColour(line->grab().toImage()), qPrintable(line->text()));
    }
}

void TestControls::slotPictureRowPlacesNames()
{
    QWidget window;
    constexpr std::array<SlotPlace, 3> places{{
        {1, {16, 32}, NamePlace::Above},
        {2, {120, 96}, NamePlace::Below},
        {3, {224, 32}, NamePlace::None},
    }};
    // The row comes back in the order of the places, which the comparisons by index rely on.
    const std::vector<SlotPicture> row = MakeSlotPictureRow(&window, places);
    QCOMPARE(row.size(), places.size());

    const std::array<QRect, 3> pictures{{{16, 32, 64, 64}, {120, 96, 64, 64}, {224, 32, 64, 64}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        QCOMPARE(row[i].picture->parentWidget(), &window);
        QCOMPARE(row[i].picture->Tag, places[i].tag);
        QCOMPARE(row[i].picture->geometry(), pictures[i]);
        QCOMPARE(row[i].picture->alignment(), Qt::AlignCenter);
        QVERIFY(!row[i].picture->hasScaledContents());
    }
    // Names are 156 by 24 and centred on their 64 wide picture: 16 + 32 - 78 = -30, so a name may
    // start left of the window. Above means 32 - 24 = 8 from the top; the next one, below, starts
    // at 96 + 64 = 160.
    QCOMPARE(row[0].name->geometry(), QRect(-30, 8, 156, 24));
    QCOMPARE(row[1].name->geometry(), QRect(74, 160, 156, 24));
    // A place without a name has a null label, so users of the row must check before using it.
    QVERIFY(!row[2].name);
    QCOMPARE(row[0].name->textFormat(), Qt::PlainText);
}

void TestControls::pressKeysActAsOneClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats"); // auto-repeated presses after the first, as a held key sends
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0 << true << 1;
    // Keypad keys arrive with a modifier of their own, which must not block the click as Ctrl
    // does.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << true << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0 << true << 1;
    // One press and three repeats make four events but a single click; otherwise a held key would
    // run the command again and again.
    QTest::newRow("Space held") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 3 << true << 1;
    QTest::newRow("Enter held") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 3 << true << 1;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << true << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("disabled") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0 << false << 0;
}

void TestControls::pressKeysActAsOneClick()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    QWidget window;
    // The 7 is the label's tag, which the clicked signal hands on as its argument.
    TClickLabel command(u"Myy"_s, &window, 7);
    command.TakeKeyboardFocus();
    QVERIFY(ShowActive(window));
    command.setFocus();
    // Disabled only after it got the focus. Press still delivers the key to it directly, so the
    // label has to ignore the key by itself.
    command.setEnabled(enabled);
    const QSignalSpy clicked(&command, &TClickLabel::clicked);
    Press(command, key, modifiers);
    for (int n = 0; n < repeats; ++n)
        Press(command, key, modifiers, true);
    QCOMPARE(clicked.count(), clicks);
    // With no click expected the spy is empty, and first() may not be called on an empty list.
    if (clicks)
        QCOMPARE(clicked.first().first().toInt(), 7);
}

void TestControls::clickLabelTakesTheFocusOnlyByTheKeyboard()
{
    QWidget window;
    // Tab goes by order of creation: this edit, then the command, then the plain text.
    QLineEdit before(&window);
    TClickLabel command(u"Tutki"_s, &window);
    TClickLabel plain(u"Rahaa:"_s, &window);
    command.setGeometry(0, 40, 80, 24);
    command.TakeKeyboardFocus();
    QVERIFY(ShowActive(window));
    before.setFocus();
    QTest::mouseClick(&command, Qt::LeftButton);
    QVERIFY(before.hasFocus()); // a click leaves the focus where it was
    QTest::keyClick(&before, Qt::Key_Tab);
    QVERIFY(command.hasFocus());
    // From the command, Tab passes over the plain label and wraps round to the edit.
    QTest::keyClick(&command, Qt::Key_Tab);
    QVERIFY(before.hasFocus()); // a text without a command is no stop
    command.setEnabled(false);
    // With the command disabled the edit is the only stop left, so Tab comes back to where it
    // began.
    QTest::keyClick(&before, Qt::Key_Tab);
    QVERIFY(before.hasFocus()); // nor a disabled command
}

void TestControls::clickLabelIsAButtonOrAPicture()
{
    QWidget window;
    // The role follows the content: a label with text is a button named by that text, while one
    // showing a picture is a graphic and needs its name set separately.
    TClickLabel command(u"+Herätä henkiin"_s, &window);
    TClickLabel picture({}, &window, 3);
    QImage face(64, 64, QImage::Format_RGB32);
    face.fill(Qt::green);
    picture.ShowPicture(face);
    picture.setAccessibleName(u"Sankari, 45/70"_s);
    command.TakeKeyboardFocus();

    // Qt owns and caches these interfaces, so they must not be deleted here. They are asked afresh
    // after each change of the widget.
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(&command);
    QCOMPARE(text->role(), QAccessible::Button);
    QCOMPARE(text->text(QAccessible::Name), u"+Herätä henkiin"_s);
    QVERIFY(text->state().focusable);
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(&picture);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), u"Sankari, 45/70"_s);
    QVERIFY(!image->state().focusable); // until its window lets the keyboard reach it

    // Pressing through the accessibility interface must give the same signal as a mouse click,
    // even though this picture does not take the keyboard focus.
    const QSignalSpy clicked(&picture, &TClickLabel::clicked);
    QVERIFY(image->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    picture.setEnabled(false);
    QVERIFY(image->state().disabled);
    QVERIFY(!image->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The action is no longer offered, yet a client may still call it by name; the count must stay
    // at one.
    image->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1); // a disabled control does not react
}

void TestControls::focusMarkFollowsTheFocus()
{
    QWidget window;
    window.resize(300, 200);
    // Made before the controls it marks, so by order of creation alone it would lie beneath them.
    auto *mark = new TFocusMark(window);
    QLineEdit edit(&window);
    edit.setGeometry(10, 10, 100, 24);
    TClickLabel command(u"Osta"_s, &window);
    command.setGeometry(10, 100, 200, 28); // the text is far narrower than its box
    command.TakeKeyboardFocus();
    QVERIFY(ShowActive(window));

    edit.setFocus();
    QCOMPARE(mark->Target(), &edit);
    QVERIFY(mark->isVisible());
    QVERIFY(mark->geometry().contains(edit.geometry()));
    QTest::keyClick(&edit, Qt::Key_Tab);
    QCOMPARE(mark->Target(), &command);
    // The area of the word itself, in window coordinates like those of the frame: as wide as the
    // text, but as high as the whole label.
    const QRect text(command.pos(), QSize(command.fontMetrics().horizontalAdvance(command.text()), command.height()));
    QVERIFY(mark->geometry().left() < text.left() && mark->geometry().right() > text.right());
    // The box is 200 wide, so the frame must stay under 100.
    QVERIFY(mark->geometry().width() < command.width() / 2); // round the word, not its whole box
    // Drawn over the other controls, and never in the way of a click.
    QCOMPARE(window.childAt(mark->geometry().topLeft() + QPoint(1, 1)), nullptr);
    // The focus does not change here, so the frame has to notice the move by itself. The strip
    // tested is one pixel high, at the label's middle, and as wide as the word.
    command.move(10, 140);
    QVERIFY(mark->geometry().contains(QRect(command.x(), command.geometry().center().y(), text.width(), 1)));
    command.hide(); // the focus goes on to the edit, and the frame with it
    QCOMPARE(mark->Target(), &edit);
    // The window itself now has the focus and no control does, so there is nothing to mark and the
    // frame hides.
    window.setFocus();
    QCOMPARE(mark->Target(), nullptr);
    QVERIFY(!mark->isVisible());
}

void TestControls::messageLineTellsItsChange()
{
    QWidget window;
    TMessagePanel messages(&window, {8, 384, 737, 65}, 2, LineFont::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&messages)->role(), QAccessible::StatusBar);
    TMessageLine *line = messages.Line(0);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(read->role(), QAccessible::StaticText);
    // Checked before use, as the reads below go through this pointer.
    QVERIFY(read->textInterface());

    // What a screen reader reads after each change. (The change itself reaches it through
    // Qt's bridge, which only a real desktop session has: the AT-SPI test hears it.)
    for (const QString &text : {u"Soturi palkattu"_s, u"Rahasi eivät riitä!"_s, QString()}) {
        // The same interface is kept throughout and must give the current text each time. The last
        // round sets an empty text, where the count is 0 and the range read is empty.
        line->setText(text);
        QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), text);
    }
    line->setText(u"Henkiinherätys suoritettu."_s);
    // Positions count characters, not bytes: the "ä" is one of the 26. The end of a range is
    // exclusive, so 0 to 12 stops after the first "t".
    QCOMPARE(read->textInterface()->characterCount(), 26);
    QCOMPARE(read->textInterface()->text(0, 12), u"Henkiinherät"_s);
    QCOMPARE(read->text(QAccessible::Name), u"Henkiinherätys suoritettu."_s);
}

// Widgets, fonts and focus need a full QApplication, which this macro creates.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
