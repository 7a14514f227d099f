/*
 * Drives the game's windows with simulated keys and compares where the focus goes, what
 * QAccessible tells a screen reader and what changes in the game. A new fixture with a fixed party
 * is built before each test or data row, and the expected texts and sums follow from that party.
 * WhileOpen opens a window and runs a test's steps in it; for a modal window the scripted host
 * must be given the steps first, because the opening call runs them. TabChain turns a walk through
 * a window into a list of spoken texts. The message box test swaps in the real host meanwhile.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "FocusMark.h"
#include "Forms.h"
#include "Hiring.h"
#include "ItemComboBox.h"
#include "ScriptedModalHost.h"
#include "StateAccess.h"
#include "TownFighters.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// A new value needs either a case of its own in WhileOpen or an entry in the map of forms there.
enum class Window { Town, Menu, QuestBoard, Hiring, Dismissal, Shop, Skills, Confirmation, Settings, DuelSetup };

// Qt keeps the interface in its own cache, so callers use the pointer and don't delete it.
QAccessibleInterface *Described(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString RoleName(QAccessible::Role role)
{
    static const std::map<QAccessible::Role, QString> Names{
        {QAccessible::Button, u"button"_s},   {QAccessible::Graphic, u"picture"_s},
        {QAccessible::EditableText, u"edit"_s}, {QAccessible::RadioButton, u"radio"_s},
        {QAccessible::CheckBox, u"check"_s},  {QAccessible::ComboBox, u"box"_s}};
    // A role without a name here is spelled as its number, so an unexpected one shows up in the
    // failed comparison as text.
    const auto named = Names.find(role);
    return named != Names.end() ? named->second : u"role %1"_s.arg(int(role));
}

// What a screen reader says of the control that has the focus: "role: name".
QString Spoken(QWidget *control)
{
    QAccessibleInterface *described = Described(control);
    return RoleName(described->role()) + u": "_s + described->text(QAccessible::Name);
}

QWidget *Focused()
{
    return QApplication::focusWidget();
}

// The focus is looked up anew for every press, so a key that moves it sends the next key to the
// new control.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), Qt::Key(key), modifiers);
}

// Activation arrives through the event loop, hence the wait: without it the first key could come
// before the window has the keyboard. A failed QVERIFY returns from this helper only, and the
// caller's steps still run.
void Activate(QWidget &window)
{
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Every control Tab reaches from the window itself, in turn, until it comes round again; each
// must be announced as focused and framed by the window's focus mark.
QStringList TabChain(QWidget &window, int key)
{
    // Starting from the window itself makes the walk independent of which control had the focus,
    // so Tab begins at the first control and Backtab at the last.
    window.setFocus();
    const auto *mark = window.findChild<TFocusMark *>();
    QStringList spoken;
    QList<QWidget *> seen;
    for (int step = 0; step < 60; ++step) {
        Key(key);
        QWidget *control = Focused();
        // Compares widgets, not texts: the two "Selaa" buttons of one window are different stops
        // and don't end the walk.
        if (!control || seen.contains(control))
            break;
        seen.append(control);
        const bool announced = Described(control)->state().focused;
        const bool framed = mark && mark->Target() == control && mark->isVisible();
        // What is missing goes into the text itself, as in "button: Myy (no frame)", so the list
        // comparison also checks the focus state and the frame and names the control that lacks
        // one. A window without a focus mark gets "(no frame)" on each entry.
        spoken.append(Spoken(control) + (announced ? u""_s : u" (not focused)"_s) + (framed ? u""_s : u" (no frame)"_s));
    }
    return spoken;
}

QStringList Reversed(QStringList list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

// Lets Window be a column of test data. The macro has to stand outside the unnamed namespace,
// after the enum.
Q_DECLARE_METATYPE(Window)

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test finds the rows by name: a test's data function is its own name with "_data", so the
    // two are renamed together.
    void tabGoesThroughEveryWindowInReadingOrder_data();
    void tabGoesThroughEveryWindowInReadingOrder();
    void disabledControlsAreToldAndSkipped();
    void confirmationAnswersToTheKeys_data();
    void confirmationAnswersToTheKeys();
    void messageBoxAnswersToTheKeys_data();
    void messageBoxAnswersToTheKeys();
    void townPlaysByKeys();
    void hiringAndDismissalByKeys();
    void shopByKeys();
    void skillsKeepTheirDigits();
    void messageLinesAreReadAsText();

private:
    // Usable only between init and cleanup, while m_game holds a fixture.
    Campaign &campaign() { return m_game->campaign(); }
    // The hero wounded and due a level, a warrior, an archer, and a barbarian who fell.
    void SetUpParty();
    // Runs the steps while the window is shown and has the keyboard.
    void WhileOpen(Window window, const std::function<void(QWidget &)> &steps);

    std::unique_ptr<GameFixture> m_game;
};

void TestAccessibility::init()
{
    // The assignment below would build the new fixture before destroying the old one; the reset
    // keeps two from existing at once.
    m_game.reset();
    m_game = std::make_unique<GameFixture>();
    Form10->CheckBox1->setChecked(false); // no hints between the keys and the windows
    SetUpParty();
}

void TestAccessibility::cleanup()
{
    // Checked before the reset, since the host belongs to the fixture.
    VerifyNothingUnexpected(m_game->host);
    m_game.reset();
}

void TestAccessibility::SetUpParty()
{
    // Comes before the edit, which changes single fields of the game begun here and relies on the
    // rest, such as the hero's full life of 70.
    campaign().NewGame();
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 1, 50, 50);
        PutFighter(state, 5, 40, 40);
        // Life 0 leaves slot 7 unoccupied, while the maximum of 30 marks him as fallen rather than
        // dismissed. So the town doesn't stop at him and his place can be hired for, yet the
        // skills window still lists him.
        PutFighter(state, 7, 0, 30, 2);
        state.Heroes[HeroSlot].Henki = 35;
        // Enough for the hero's "lvl +" button to appear in the town.
        state.Heroes[HeroSlot].Kokemus = 220;
        state.Rahat = 10000;
    });
}

void TestAccessibility::WhileOpen(Window window, const std::function<void(QWidget &)> &steps)
{
    // Holds the steps by reference, which suffices because a modal window opens and closes before
    // WhileOpen returns.
    const auto run = [&steps](TModalForm &form) {
        Activate(form);
        steps(form);
    };
    switch (window) {
    case Window::Town:
        // The town is not modal, so no host runs the steps: it is shown, activated and hidden here
        // by hand.
        Form1->show();
        Activate(*Form1);
        steps(*Form1);
        Form1->hide();
        return;
    case Window::Menu:
        // Queued before the window opens, because Open comes back only when the steps are over.
        // The menu and the confirmation have opening calls of their own; the others share
        // ShowModal below.
        m_game->host.ExpectModal(run);
        Form2->Open();
        return;
    case Window::Confirmation:
        m_game->host.ExpectModal(run);
        (void)Form9->Ask(u"Haluatko varmasti poistua pelistä?"_s);
        return;
    default:
        break;
    }
    // Not static, unlike the role names: the form pointers are read again on each call, as the
    // fixture is rebuilt between tests.
    const std::map<Window, TModalForm *> forms{{Window::QuestBoard, Form3}, {Window::Hiring, Form5},
                                               {Window::Dismissal, Form6}, {Window::Shop, Form7},
                                               {Window::Skills, Form8},     {Window::Settings, Form10},
                                               {Window::DuelSetup, Form11}};
    m_game->host.ExpectModal(run);
    // A window with neither a case nor an entry makes at() throw instead of passing unnoticed.
    forms.at(window)->ShowModal();
}

// Each entry is written as Spoken builds it, "role: name", in the order Tab gives. The lists
// depend on SetUpParty: a change to a fighter's life, experience or slot changes them too.
void TestAccessibility::tabGoesThroughEveryWindowInReadingOrder_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("order");

    // Only slots 1, 3 and 5 are occupied, so only they have a name field and a picture here.
    QTest::newRow("town") << Window::Town
                          << QStringList{u"edit: Sotilaan 1 nimi"_s, u"picture: Soturi, 50/50"_s,
                                         u"edit: Sotilaan 3 nimi"_s, u"picture: Sankari, 35/70"_s,
                                         u"button: Sankari: lvl +"_s, u"edit: Sotilaan 5 nimi"_s,
                                         u"picture: Jousimies, 40/40"_s, u"button: Valikko"_s,
                                         u"button: Palkkaa"_s, u"button: Erota"_s, u"button: Kauppa"_s,
                                         u"button: Taidot"_s, u"button: Tehtävät"_s};
    // One radio entry stands for the whole group of save slots, because Tab stops once in a group.
    QTest::newRow("menu") << Window::Menu
                          << QStringList{u"radio: 1: (Tyhjä)"_s, u"button: Lataa"_s, u"button: Poista"_s,
                                         u"edit: Tallenna nimellä:"_s, u"button: Asetukset..."_s,
                                         u"button: Uusi peli"_s, u"button: Kaksintaistelu"_s, u"button: Tietoja"_s,
                                         u"button: Tallenna"_s};
    QTest::newRow("quest board") << Window::QuestBoard
                                 << QStringList{u"button: Örkkejä vastaan, 100"_s,
                                                u"button: Luolapeikkoa vastaan, 500"_s,
                                                u"button: Maageja vastaan, 2000"_s,
                                                u"button: Metsänhenkiä vastaan, 1000"_s,
                                                u"button: Hirviöitä vastaan, 1000"_s,
                                                u"button: Aaveita vastaan, 3000"_s,
                                                u"button: Kyklooppia vastaan, 5000"_s,
                                                u"button: Taistelu karhuja vastaan, 2000"_s,
                                                u"button: Taistelu susia vastaan, 4000"_s,
                                                u"button: Voita Hanarud, 50000"_s};
    // Only the free places' options: slots 1 and 5 are taken.
    QTest::newRow("hiring") << Window::Hiring
                            << QStringList{u"button: Soturi, 800"_s, u"button: Velho, 1000"_s,
                                           u"button: Parantaja, 800"_s, u"button: jousimies, 800"_s,
                                           u"button: Velho, 1000"_s, u"button: barbaari, 1000"_s,
                                           u"button: Palkkaa"_s};
    // Neither the hero nor the fallen barbarian is offered for dismissal.
    QTest::newRow("dismissal") << Window::Dismissal
                               << QStringList{u"picture: Soturi, 50/50"_s, u"picture: Jousimies, 40/40"_s,
                                              u"button: Erota"_s};
    // The hero is the only living fighter below full life, so his is the only healing button; the
    // one for reviving is there because of the barbarian.
    QTest::newRow("shop") << Window::Shop
                          << QStringList{u"picture: Soturi, 50/50"_s, u"picture: Sankari, 35/70"_s,
                                         u"picture: Jousimies, 40/40"_s, u"button: Paranna Sankari, hinta 175"_s,
                                         u"button: +Herätä henkiin"_s, u"button: Myy"_s, u"box: Tavarasi"_s,
                                         u"button: Tutki"_s, u"button: Osta"_s, u"box: Ostettavat pullot"_s};
    QTest::newRow("skills") << Window::Skills
                            << QStringList{u"box: Hyökkäykset"_s, u"button: 1: Soturi"_s, u"button: 3: Sankari"_s,
                                           u"button: 5: Jousimies"_s, u"button: 7: Barbaari"_s,
                                           u"button: Näytä Tiedot"_s, u"button: Hyväksy lvl up"_s};
    // "Kyllä" comes first because the walk starts from the window. Opened normally, the window has
    // its focus on "En", which the next test relies on.
    QTest::newRow("confirmation") << Window::Confirmation << QStringList{u"button: Kyllä"_s, u"button: En"_s};
    QTest::newRow("settings") << Window::Settings
                              << QStringList{u"check: Näytä vihjeitä"_s, u"box: Työpöydän kieli"_s,
                                             u"edit: Tallennustiedosto:"_s,
                                             u"button: Selaa..."_s, u"edit: Kuva1:"_s, u"button: Selaa..."_s,
                                             u"radio: On"_s, u"edit: Kaupungissa"_s, u"button: Selaa..."_s,
                                             u"edit: Taistelussa"_s, u"button: Selaa..."_s,
                                             u"edit: Kaksintaistelussa"_s, u"button: Selaa..."_s,
                                             u"edit: Tallennus1:"_s, u"button: Selaa..."_s, u"edit: Tallennus2:"_s,
                                             u"button: Selaa..."_s};
    // Equal neighbours belong to the two players, whose controls have the same names.
    QTest::newRow("duel set-up") << Window::DuelSetup
                                 << QStringList{u"edit: Tallennuspolku1:"_s, u"button: Selaa"_s,
                                                u"edit: Tallennuspolku2:"_s, u"button: Selaa"_s,
                                                u"radio: 1: (Tyhjä)"_s, u"radio: 1: (Tyhjä)"_s, u"edit: Nimesi:"_s,
                                                u"edit: Nimesi:"_s, u"button: Lataa..."_s,
                                                u"button: Verkko..."_s};
}

void TestAccessibility::tabGoesThroughEveryWindowInReadingOrder()
{
    QFETCH(Window, window);
    QFETCH(QStringList, order);
    WhileOpen(window, [&order](QWidget &shown) {
        QCOMPARE(TabChain(shown, Qt::Key_Tab), order);
        // Going back from the window meets the last control first, so the same row serves
        // mirrored. If the forward walk differs, QCOMPARE leaves the lambda and this one is
        // skipped, but WhileOpen still finishes.
        QCOMPARE(TabChain(shown, Qt::Key_Backtab), Reversed(order));
    });
}

void TestAccessibility::disabledControlsAreToldAndSkipped()
{
    WhileOpen(Window::Hiring, [](QWidget &) {
        // The warrior of slot 1, which SetUpParty filled, so this option can't be chosen.
        TClickLabel *taken = Form5->OptionLabel[RowIndex(HireOption::Soturi1)];
        QVERIFY(Described(taken)->state().disabled);
        // Being marked as disabled isn't enough: a screen reader must not be offered a press
        // either.
        QVERIFY(!Described(taken)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    });
    // Takes the game away while no window is open, so the town is then shown without one.
    campaign().ResetGame();
    WhileOpen(Window::Town, [](QWidget &town) {
        QVERIFY(Described(Form1->Button2)->state().disabled);
        // With no game only "Valikko" can be reached.
        QCOMPARE(TabChain(town, Qt::Key_Tab), QStringList{u"button: Valikko"_s});
    });
}

void TestAccessibility::confirmationAnswersToTheKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("yes");

    // The focus starts on "En", so a key pressed without looking never confirms.
    QTest::newRow("Enter at once: En") << QList<int>{Qt::Key_Return} << false;
    QTest::newRow("Space at once: En") << QList<int>{Qt::Key_Space} << false;
    QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << false;
    QTest::newRow("Left, Enter: Kyllä") << QList<int>{Qt::Key_Left, Qt::Key_Return} << true;
    QTest::newRow("Up, Space: Kyllä") << QList<int>{Qt::Key_Up, Qt::Key_Space} << true;
    // "En" is the last of the two buttons, so Tab comes round to "Kyllä".
    QTest::newRow("Tab, keypad Enter: Kyllä") << QList<int>{Qt::Key_Tab, Qt::Key_Enter} << true;
    QTest::newRow("Left, Right, Enter: En") << QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Return} << false;
    // Esc means no even while "Kyllä" has the focus.
    QTest::newRow("Left, Esc: En") << QList<int>{Qt::Key_Left, Qt::Key_Escape} << false;
}

void TestAccessibility::confirmationAnswersToTheKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, yes);
    // Tells a "no" given by a key from a window that was merely left without an answer: both could
    // make Ask return false.
    bool answered = false;
    // WhileOpen doesn't serve here, as it throws away what Ask returns. The focus is left where
    // the window puts it, since the first key's effect depends on that.
    m_game->host.ExpectModal([&](TModalForm &form) {
        Activate(form);
        for (int key : keys)
            Key(key);
        answered = form.CloseRequested();
    });
    QCOMPARE(Form9->Ask(u"Haluatko varmasti poistaa tämän tallennuksen?"_s), yes);
    QVERIFY(answered);
}

void TestAccessibility::messageBoxAnswersToTheKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("an arrow") << int(Qt::Key_Right) << false; // one button: nowhere to go
}

void TestAccessibility::messageBoxAnswersToTheKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    // The real message box, as the game shows it.
    ModalHost::Install(nullptr);
    bool closedByKey = false;
    // Set before ShowMessage, which blocks in an event loop of its own; the timer fires inside
    // that loop, when the box is already the active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        Activate(*box);
        Key(key);
        // Lets the closing that the key set off happen before the box's visibility is read.
        QCoreApplication::processEvents();
        closedByKey = !box->isVisible();
        // After a key that doesn't close the box, such as the arrow, it is closed here, or
        // ShowMessage would never return.
        if (!closedByKey)
            box->close();
    });
    ModalHost::Instance().ShowMessage(Form1, u"Rahasi eivät riitä!"_s);
    // Put back before the comparison, because a failed QCOMPARE returns at once and would leave
    // the real host installed.
    ModalHost::Install(&m_game->host);
    QCOMPARE(closedByKey, closes);
}

void TestAccessibility::townPlaysByKeys()
{
    WhileOpen(Window::Town, [this](QWidget &town) {
        town.setFocus();
        // Four stops: name and picture of slot 1, then name and picture of slot 3, the hero.
        for (int n = 0; n < 4; ++n)
            Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Form1->Image[HeroSlot]);
        Key(Qt::Key_Space);
        QCOMPARE(Form1->Label1->text(), u"Sankari: Henki 35/70, Kokemus: 220, Level 1"_s);
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Form1->LVLUpLBL[HeroSlot]);
        // Must be queued before Return is pressed, because that press opens the skills window at
        // once. It has to open on the hero, whose button was pressed.
        m_game->host.ExpectModal([](TModalForm &) { QCOMPARE(Form8->ShownSlot, HeroSlot); });
        Key(Qt::Key_Return);
        // The town itself isn't shown through the host, so the skills window is the only entry.
        QCOMPARE(m_game->host.shownForms, QStringList{u"Form8"_s});
    });
}

void TestAccessibility::hiringAndDismissalByKeys()
{
    WhileOpen(Window::Hiring, [](QWidget &hiring) {
        QCOMPARE(Focused(), &hiring); // Enter and Esc are the window's at once
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space); // the first free place's warrior
        // Slot 1 is taken and its option skipped, so the first stop is the warrior for slot 2.
        QCOMPARE(Form5->HireChoice, HireOption::Soturi2);
        Key(Qt::Key_Backtab); // round to "Palkkaa"
        QCOMPARE(Focused(), Form5->StaticText1);
        Key(Qt::Key_Return);
    });
    QCOMPARE(m_game->host.messages, QStringList{u"Soturi palkattu"_s});
    QVERIFY(campaign().State().Occupied[2]);

    WhileOpen(Window::Dismissal, [](QWidget &) {
        Key(Qt::Key_Tab);
        Key(Qt::Key_Return); // on a picture Enter chooses it, as a click does
        QCOMPARE(Form6->DismissChoice, 1);
        QCOMPARE(Form6->Label8->text(), u"Soturi: Henki 50/50, Kokemus: 0, Level 1"_s);
        // Choosing alone dismisses nobody. The town is not on screen now, so isVisibleTo asks
        // whether the picture would show if it were; isVisible would be false in either case.
        QVERIFY(Form1->Image[1]->isVisibleTo(Form1));
        // From the first picture Backtab comes round to the last control, "Erota".
        Key(Qt::Key_Backtab);
        QCOMPARE(Focused(), Form6->StaticText1);
        Key(Qt::Key_Space);
        QVERIFY(Form6->Image[1]->isHidden());
    });
    QVERIFY(!campaign().State().Occupied[1]);
}

void TestAccessibility::shopByKeys()
{
    WhileOpen(Window::Shop, [](QWidget &shop) {
        // Three pictures come first, those of slots 1, 3 and 5, and the hero's healing button is
        // fourth.
        for (int n = 0; n < 4; ++n)
            Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Form7->HealCross[HeroSlot]);
        Key(Qt::Key_Return);
        QCOMPARE(Form7->Label10->text(), u"Sankari: Henki 70/70, Tyyppi: Sankari, Voima: 10"_s);
        // At 70/70 nothing is left to heal, so the button that had the focus disappears; the walk
        // therefore starts again from the window below.
        QVERIFY(Form7->HealCross[HeroSlot]->isHidden());
        // The potions' box opens and picks with the keys, as any box does; the keys are its
        // own while it has the focus, and Esc leaves the shop open.
        shop.setFocus();
        // Backwards from the window, the potions' box is the first stop and "Osta" the second.
        Key(Qt::Key_Backtab);
        QCOMPARE(Focused(), Form7->ComboBox1);
        Key(Qt::Key_Down);
        QCOMPARE(Form7->ComboBox1->Text(), u"Parannuspullo"_s);
        QCOMPARE(Form7->Label32->text(), u"500"_s);
        Key(Qt::Key_Escape);
        QVERIFY(!Form7->CloseRequested());
        Key(Qt::Key_Backtab);
        QCOMPARE(Focused(), Form7->StaticText2);
        Key(Qt::Key_Space);
        QCOMPARE(Form7->Label10->text(), u"Parannuspullo ostettu!"_s);
        // The same key that left the shop open from the box closes it now that a button has the
        // focus.
        Key(Qt::Key_Escape);
        QVERIFY(Form7->CloseRequested());
    });
    QCOMPARE(campaign().State().Tavarat, QStringList{u"Parannuspullo"_s});
    // The healing and the potion are each paid once, which leaves 9325.
    QCOMPARE(campaign().State().Rahat, 10000 - 175 - 500);
}

void TestAccessibility::skillsKeepTheirDigits()
{
    WhileOpen(Window::Skills, [](QWidget &) {
        QCOMPARE(Form8->ShownSlot, HeroSlot);
        Key(Qt::Key_5);
        QCOMPARE(Form8->ShownSlot, 5);
        // The attack box that Tab reaches is the one of the fighter shown, here slot 5 after the
        // digit.
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Form8->Hyokkaykset[5]);
        Key(Qt::Key_1); // the box's own while it has the focus
        QCOMPARE(Form8->ShownSlot, 5);
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), Form8->Label[1]);
        Key(Qt::Key_Space);
        QCOMPARE(Form8->ShownSlot, 1);
        // The picture's name has to follow the fighter shown, or a screen reader would still
        // describe the previous one.
        QCOMPARE(Described(Form8->Image1)->text(QAccessible::Name), u"Soturi, 50/50"_s);
    });
}

void TestAccessibility::messageLinesAreReadAsText()
{
    WhileOpen(Window::Town, [](QWidget &) {
        QAccessibleInterface *panel = Described(Form1->Panel1);
        QCOMPARE(panel->role(), QAccessible::StatusBar);
        // The line must be the panel's only child, so a reader that finds the status bar gets to
        // the text directly.
        QCOMPARE(panel->childCount(), 1);
        QAccessibleInterface *line = panel->child(0);
        QCOMPARE(line->object(), Form1->Label1);
        Form1->Image1Click(1);
        QAccessibleTextInterface *text = line->textInterface();
        // The pointer is null for a control that doesn't offer its content as text, so it is
        // checked before use.
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), u"Soturi: Henki 50/50, Kokemus: 0, Level 1"_s);
    });
}

// The include below brings in the moc output, which a Q_OBJECT class defined in a .cpp file needs
// in order to link.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
