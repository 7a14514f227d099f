/*
 * Drives the game's menu, Form2, as a player would and checks what it does to the game, the town
 * window and the save file. Before each test init builds a new temporary folder and game and
 * points the settings at a save file that does not exist yet. OpenMenu then runs a script inside
 * the open menu and returns after the menu has closed, so scripts leave what they saw in local
 * variables and the test checks them afterwards. Closing the menu writes too: it stores the name
 * and slot last chosen, and several tests arrange their steps around that.
 */
#include "ClickLabel.h"
#include "Forms.h"
#include "IniFile.h"
#include "PathMap.h"
#include "SaveGame.h"
#include "ScriptedModalHost.h"
#include "SettingsStore.h"
#include "Roles.h"
#include "StateAccess.h"

#include "TestFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// init and cleanup run around each test, and around each row of a table, so no test sees the files
// or the game of another.
class TestMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newGameFromNothingAsksNothing();
    void newGameWhileRunningAsks_data();
    void newGameWhileRunningAsks();
    void exampleSlotThroughTheWindows();
    void saveOverUsedSlotAnsweredNoWritesNothing();
    void loadRestoresTheGameAndTheTown();
    void loadWhileRunningAnsweredNoKeepsEverything();
    void withoutAHeroNothingToSaveAndLoadAsksNothing();
    void enterInTheNameEditPressesNoButton();
    void slotNamesShowAsTyped();
    void loadOrDeleteAnEmptySlot_data();
    void loadOrDeleteAnEmptySlot();
    void deleteRemovesTheSlotAndItsLists();
    void rememberedChoices_data();
    void rememberedChoices();
    void failedSaveIsReported();
    void pipeOrFolderAsSaveFileIsNeverReplaced_data();
    void pipeOrFolderAsSaveFileIsNeverReplaced();
    void settingsChangeRelistsTheSlots();
    void creditsSlideInRestAndOut();
    void duelSetupOpensBeforeTheMenuCloses();
    void townMusicStartsOnCloseOnlyWithAHero();

private:
    // The menu opened from the town, running the script while it is shown.
    void OpenMenu(std::function<void()> script);
    // False when the store could not be written: check it with QVERIFY.
    [[nodiscard]] bool UseSaveFile(const QString &path);
    void StartGameThroughTheMenu();

    // Declared before the game, and members are destroyed in reverse order, so the folder outlives
    // the windows that write into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_savePath;
    std::unique_ptr<GameFixture> m_game;
};

void TestMenu::init()
{
    // The old game has to go first: the assignment below would build the new fixture before it
    // dropped the old one, and two would be alive at once. It also has to go before its folder is
    // replaced.
    m_game.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_savePath = m_dir->filePath(u"peli.rmv"_s);
    m_game = std::make_unique<GameFixture>();
    // The path is stored before the town window is activated. A failed check in init makes QtTest
    // skip the test itself.
    QVERIFY(UseSaveFile(m_savePath));
    Form1->FormActivate();
    Form10->CheckBox1->setChecked(false);
}

void TestMenu::cleanup()
{
    // Needs the host, which belongs to the game, so it comes before the reset.
    VerifyNothingUnexpected(m_game->host);
    m_game.reset();
}

bool TestMenu::UseSaveFile(const QString &path)
{
    // Read, changed and written back whole, so the other settings stay as they were. Tests also
    // call it in the middle of a game to move the save file.
    Settings settings = SettingsStore().ReadAll();
    settings.SavePath = path;
    settings.ShowHints = false;
    return SettingsStore().WriteAll(settings);
}

void TestMenu::OpenMenu(std::function<void()> script)
{
    // Queued before the click, because the click opens the menu and comes back only when it has
    // closed. That is also why scripts may capture the test's locals by reference. A QVERIFY that
    // fails inside a script leaves the script, not the test.
    m_game->host.ExpectModal([script = std::move(script)](TModalForm &) { script(); });
    Form1->Button3Click();
}

void TestMenu::StartGameThroughTheMenu()
{
    OpenMenu([] { Form2->Button4Click(); });
}

void TestMenu::newGameFromNothingAsksNothing()
{
    StartGameThroughTheMenu();
    QVERIFY(m_game->host.confirmations.isEmpty());
    QVERIFY(!Form2->IsShowing());
    QVERIFY(!Form1->Image[HeroSlot]->isHidden());
    QVERIFY(!Form1->NameEdit[HeroSlot]->isHidden());
    // A new game starts with 200, the sum later tests compare with to see whether the game was
    // started again.
    QCOMPARE(Form1->Label9->text(), u"200"_s);
    QVERIFY(!Form1->Label8->isHidden() && !Form1->Label9->isHidden());
    for (QPushButton *button : {Form1->Button1, Form1->Button2, Form1->Button4, Form1->Button5, Form1->Button6})
        QVERIFY(button->isEnabled());
    // Closing the menu remembered its choices in the save file.
    const IniDocument file = [&] { IniDocument f; f.load(m_savePath); return f; }();
    // There was no file before and nothing was picked, so these are the defaults: the name
    // Tallennus1 and slot 1.
    QCOMPARE(file.readString(u"Tallennus", u"nimi", {}), u"Tallennus1"_s);
    QCOMPARE(file.readInteger(u"TallennusV", u"Numero", 0), 1);
}

void TestMenu::newGameWhileRunningAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Kyllä") << true;
    QTest::newRow("En") << false;
}

void TestMenu::newGameWhileRunningAsks()
{
    QFETCH(bool, yes);
    StartGameThroughTheMenu();
    // Any sum other than 200 will do: afterwards 200 means a new game was started and 5000 that
    // the old one went on.
    EditState(m_game->campaign(), [](GameState &state) { state.Rahat = 5000; });
    bool menuStayedOpen = false;
    OpenMenu([&] {
        // The answer has to be waiting before the click that asks.
        m_game->host.ExpectConfirmation(yes);
        Form2->Button4Click();
        // Read inside the script, since the menu is closed in any case by the time OpenMenu
        // returns. Yes closes it, no leaves it open.
        menuStayedOpen = !Form2->CloseRequested();
    });
    QCOMPARE(m_game->host.confirmations,
             QStringList{u"Sinulla on jo peli käynnissä,|haluatko varmasti aloittaa uuden pelin?"_s});
    QCOMPARE(m_game->campaign().State().Rahat, yes ? 200 : 5000);
    QCOMPARE(menuStayedOpen, !yes);
}

void TestMenu::exampleSlotThroughTheWindows()
{
    // Closing the menu after the new game writes the remembered choices. Sending them to another
    // file keeps the real one untouched until the save, so it can match the example byte for byte.
    QVERIFY(UseSaveFile(m_dir->filePath(u"toinen.rmv"_s)));
    StartGameThroughTheMenu();
    QVERIFY(UseSaveFile(m_savePath));
    OpenMenu([] {
        QVERIFY(!Form2->Button2->isHidden());
        Form2->Edit1->setText(u"Eka peli"_s);
        // A real mouse click on the label chooses the slot, where other tests call Label1Click
        // directly.
        QTest::mouseClick(Form2->Label[2], Qt::LeftButton);
        Form2->Button2Click();
    });
    QCOMPARE(ReadAll(m_savePath), ReadAll(QStringLiteral(RILMAVOS_TEST_DATA "/example_slot2.rmv")));
}

void TestMenu::saveOverUsedSlotAnsweredNoWritesNothing()
{
    StartGameThroughTheMenu();
    OpenMenu([] { Form2->Button2Click(); });
    const QByteArray saved = ReadAll(m_savePath);
    // Makes the running game differ from the saved one, so a save in spite of the no would show in
    // the bytes.
    EditState(m_game->campaign(), [](GameState &state) { state.Rahat = 12345; });
    bool closed = false;
    OpenMenu([&] {
        m_game->host.ExpectConfirmation(false);
        // Closing writes the name in the edit as well. It is set to the one already in the file,
        // since another name would change the bytes even though no game was saved.
        Form2->Edit1->setText(u"Tallennus1"_s);
        Form2->Button2Click();
        closed = Form2->CloseRequested();
    });
    QCOMPARE(m_game->host.confirmations,
             QStringList{u"Tämä tallennuspaikka on jo käytössä, |haluatko tallentaa tämän tallennuksen päälle?"_s});
    // A refused save closes the menu, unlike a refused new game or load, which leave it open.
    QVERIFY(closed);
    QCOMPARE(ReadAll(m_savePath), saved);
}

void TestMenu::loadRestoresTheGameAndTheTown()
{
    StartGameThroughTheMenu();
    Campaign &campaign = m_game->campaign();
    // A reference to the campaign's state, not a copy, so the checks after the load read the
    // loaded values through it.
    const GameState &state = campaign.State();
    EditState(campaign, [](GameState &state) {
        state.Heroes[5] = TGameCharacter{{30, 30, 6, 12, 3, 4, u"Jousimies"_s, {}, FighterKind::Jousimies}, 1120};
        state.Heroes[6] = TGameCharacter{{0, 40, 4, 0, 2, 2, u"Parantaja"_s, {}, FighterKind::Parantaja}, 50}; // fallen
        state.Occupied[5] = state.Occupied[6] = true;
        state.Rahat = 777;
    });
    // The town's edits differ from the names in the state, Jousimies for slot 5, and the edits are
    // what gets saved. The letters Ä and Ö must also survive the trip through the file.
    Form1->NameEdit[5]->setText(u"Ärjy"_s);
    Form1->NameEdit[3]->setText(u"Öljynen"_s);
    OpenMenu([] {
        Form2->Label1Click(4);
        Form2->Button2Click();
    });

    // Something else happens, then the slot comes back.
    Form1->NameEdit[3]->setText(u"Muu"_s);
    // Everything changed here has to be undone by the load: the money, the name in slot 3 and the
    // new fighter in slot 7, who was not there when the game was saved.
    EditState(campaign, [](GameState &state) {
        state.Rahat = 1;
        state.Occupied[7] = true;
        state.Heroes[7] = TGameCharacter{{50, 50, 9, 0, 5, 1, u"Barbaari"_s, {}, FighterKind::Barbaari}, 0};
    });
    OpenMenu([this] {
        m_game->host.ExpectConfirmation(true);
        Form2->Label1Click(4);
        Form2->Button1Click();
    });

    QCOMPARE(state.Rahat, 777);
    QCOMPARE(Form1->Label9->text(), u"777"_s);
    QCOMPARE(Form1->NameEdit[3]->text(), u"Öljynen"_s);
    QCOMPARE(state.Heroes[3].Nimi, u"Öljynen"_s); // a battle would show the loaded names
    QCOMPARE(state.Heroes[5].Nimi, u"Ärjy"_s);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slot 3 is from the new game and slot 5 was alive when saved. Slot 6 was occupied but
        // fallen, with 0 health, and so stays hidden after the load; slot 7 was empty in the save.
        const bool shown = slot == 3 || slot == 5;
        QCOMPARE(Form1->Image[slot]->isHidden(), !shown);
        QCOMPARE(Form1->NameEdit[slot]->isHidden(), !shown);
        QCOMPARE(Form1->LVLUpLBL[slot]->isHidden(), slot != 5); // 1120 experience at level 4 is not enough
    }
    QCOMPARE(state.Heroes[7].Tyyppi, u"Barbaari"_s);
    // The fighter put into slot 7 after the save had 50 health; the load takes it to 0, so he no
    // longer counts as alive.
    QCOMPARE(state.Heroes[7].Henki, 0);
    for (QPushButton *button : {Form1->Button1, Form1->Button2, Form1->Button4, Form1->Button5, Form1->Button6})
        QVERIFY(button->isEnabled());
}

void TestMenu::loadWhileRunningAnsweredNoKeepsEverything()
{
    StartGameThroughTheMenu();
    // The slot must hold a game first. Loading an empty one ends in a message without asking
    // anything.
    OpenMenu([] { Form2->Button2Click(); });
    EditState(m_game->campaign(), [](GameState &state) { state.Rahat = 4242; });
    // A copy this time: a reference would follow the campaign, and the comparison at the end would
    // hold whatever happened.
    const GameState before = m_game->campaign().State();
    bool menuStayedOpen = false;
    OpenMenu([&] {
        m_game->host.ExpectConfirmation(false);
        Form2->Button1Click();
        menuStayedOpen = !Form2->CloseRequested();
    });
    QVERIFY(menuStayedOpen);
    QCOMPARE(m_game->host.confirmations,
             QStringList{u"Sinulla on jo peli käynnissä,|haluatko varmasti ladata tämän tallennuksen?"_s});
    QVERIFY(m_game->campaign().State() == before);
}

void TestMenu::withoutAHeroNothingToSaveAndLoadAsksNothing()
{
    StartGameThroughTheMenu();
    OpenMenu([] { Form2->Button2Click(); });
    // Takes the running game away but not the file, so there is a slot to load and no hero to
    // save.
    m_game->campaign().ResetGame();
    bool saveButtonHidden = false;
    OpenMenu([&] {
        saveButtonHidden = Form2->Button2->isHidden();
        Form2->Button1Click();
    });
    QVERIFY(saveButtonHidden);
    QVERIFY(m_game->host.confirmations.isEmpty());
    // The load went through without a question, as there was no game to lose.
    QVERIFY(IsGameRunning(m_game->campaign().State()));
}

void TestMenu::enterInTheNameEditPressesNoButton()
{
    StartGameThroughTheMenu();
    bool menuStayedOpen = false;
    OpenMenu([&] {
        Form2->Edit1->setFocus();
        // In a Qt dialog Enter in a line edit can press a default button. Such a press would show
        // here as a closed menu, a message or a question, and each is checked.
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        menuStayedOpen = !Form2->CloseRequested();
    });
    QVERIFY(menuStayedOpen);
    QVERIFY(m_game->host.messages.isEmpty());
    QVERIFY(m_game->host.confirmations.isEmpty());
}

void TestMenu::slotNamesShowAsTyped()
{
    // Holds both a tag and an entity, so it would change visibly if the label took it for rich
    // text.
    const QString typed = u"<b>Eka</b> &amp;"_s;
    StartGameThroughTheMenu();
    OpenMenu([&] {
        Form2->Edit1->setText(typed);
        Form2->Button2Click();
    });
    int shownWidth = 0;
    // Opened again so that the label is filled from the file. The width is measured while the menu
    // is shown.
    OpenMenu([&] { shownWidth = Form2->Label[1]->sizeHint().width(); });
    QCOMPARE(Form2->Label[1]->text(), typed);
    // Taken for markup, the text would show as a bold "Eka &", far narrower.
    QVERIFY(shownWidth >= QFontMetrics(Form2->Label[1]->font()).horizontalAdvance(typed));
}

void TestMenu::loadOrDeleteAnEmptySlot_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("message");
    QTest::newRow("load") << true << u"Tallennusta ei löydy!"_s;
    QTest::newRow("delete") << false
                            << u"Tallennusta ei löydy! Tarkista, että olet valinnut oikean tallennuspaikan!"_s;
}

void TestMenu::loadOrDeleteAnEmptySlot()
{
    QFETCH(bool, load);
    QFETCH(QString, message);
    // Keys without "Olemassa" do not make a slot.
    QVERIFY(WriteAll(m_savePath, "[Tallennus1]\r\nTNimi=Haamu\r\nRahat=99\r\n"));
    bool menuStayedOpen = false;
    OpenMenu([&] {
        // Both buttons leave the menu open and ask nothing; they differ in the message, which for
        // deleting also tells the player to check the chosen slot.
        load ? Form2->Button1Click() : Form2->Button5Click();
        menuStayedOpen = !Form2->CloseRequested();
    });
    QVERIFY(menuStayedOpen);
    QCOMPARE(m_game->host.messages, QStringList{message});
    QVERIFY(m_game->host.confirmations.isEmpty());
    QVERIFY(!IsGameRunning(m_game->campaign().State()));
}

void TestMenu::deleteRemovesTheSlotAndItsLists()
{
    StartGameThroughTheMenu();
    EditState(m_game->campaign(), [](GameState &state) { state.Tavarat = QStringList{u"Voimapullo"_s}; });
    // Two slots with the same list of items: slot 4 is deleted, and slot 3 shows whether the
    // deletion took more than it should. Neither is in use yet, so saving asks nothing.
    for (int slot : {3, 4})
        OpenMenu([slot] {
            Form2->Label1Click(slot);
            Form2->Edit1->setText(u"Peli %1"_s.arg(slot));
            Form2->Button2Click();
        });
    QString labelAfter;
    OpenMenu([&] {
        m_game->host.ExpectConfirmation(true);
        Form2->Label1Click(4);
        Form2->Button5Click();
        // Read before the menu closes: the label has to change at once, not at the next opening.
        labelAfter = Form2->Label[4]->text();
    });
    QCOMPARE(m_game->host.confirmations, QStringList{u"Haluatko varmasti poistaa tämän tallennuksen?|"_s});
    QCOMPARE(labelAfter, u"(Tyhjä)"_s);
    IniDocument file;
    QVERIFY(file.load(m_savePath));
    QVERIFY(!file.hasSection(u"Tallennus4"));
    // A slot's lists are kept in sections of their own, Tallennus4C1 and so on up to ListCount,
    // and would be left behind if just the slot's section were removed.
    for (int k = 1; k <= ListCount; ++k)
        QVERIFY(!file.hasSection(u"Tallennus4C%1"_s.arg(k)));
    QVERIFY(SlotExists(file, u"Tallennus3"));
    QCOMPARE(file.readString(u"Tallennus3C1", u"Line1", {}), u"Voimapullo"_s);
}

void TestMenu::rememberedChoices_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("checked");
    // Slot 3 is checked before the menu opens. A number out of range, such as 11 or 0, leaves it
    // checked, and $A is read as hexadecimal 10. Without a file the choice goes to slot 1 instead
    // of staying at 3. A missing name becomes Tallennus1 whatever the slot.
    QTest::newRow("remembered") << QByteArray("[Tallennus]\r\nnimi=Oma\r\n[TallennusV]\r\nNumero=7\r\n") << u"Oma"_s << 7;
    QTest::newRow("Numero 11 keeps the selection") << QByteArray("[TallennusV]\r\nNumero=11\r\n") << u"Tallennus1"_s << 3;
    QTest::newRow("Numero 0 keeps the selection") << QByteArray("[TallennusV]\r\nNumero=0\r\n") << u"Tallennus1"_s << 3;
    QTest::newRow("hex Numero") << QByteArray("[TallennusV]\r\nNumero=$A\r\n") << u"Tallennus1"_s << 10;
    QTest::newRow("no file: slot 1") << QByteArray() << u"Tallennus1"_s << 1;
}

void TestMenu::rememberedChoices()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(int, checked);
    // An empty array stands for no file at all, which is not the same case as an empty file.
    if (!file.isEmpty())
        QVERIFY(WriteAll(m_savePath, file));
    Form2->RadioButton[3]->setChecked(true);
    QString shownName;
    int shownChecked = 0;
    OpenMenu([&] {
        shownName = Form2->Edit1->text();
        for (int n = 1; n <= SaveSlotCount; ++n)
            if (Form2->RadioButton[n]->isChecked())
                shownChecked = n;
    });
    QCOMPARE(shownName, name);
    QCOMPARE(shownChecked, checked);
}

void TestMenu::failedSaveIsReported()
{
    // The game is started while the path still works, since closing the menu writes to it.
    StartGameThroughTheMenu();
    // A regular file where the save file's folder should be.
    const QString blocked = m_dir->filePath(u"tiedosto"_s);
    QVERIFY(WriteAll(blocked, "x"));
    // A path that goes through a regular file cannot be opened or created by any user, so the save
    // fails whatever rights the test runs with.
    QVERIFY(UseSaveFile(blocked + u"/peli.rmv"_s));
    bool closed = false;
    OpenMenu([&] {
        // Drops what opening the menu may have reported, so the first message left is the save's
        // own.
        m_game->host.messages.clear();
        Form2->Button2Click();
        closed = Form2->CloseRequested();
    });
    // A failed save is reported, but the menu closes all the same.
    QVERIFY(closed);
    QVERIFY(!m_game->host.messages.isEmpty());
    QVERIFY2(m_game->host.messages.constFirst().contains(blocked + u"/peli.rmv"_s),
             qPrintable(m_game->host.messages.join(u'\n')));
    QCOMPARE(ReadAll(blocked), QByteArray("x"));
}

void TestMenu::pipeOrFolderAsSaveFileIsNeverReplaced_data()
{
    // The rows come from a shared helper, which also names the column "kind" that the test
    // fetches.
    AddNoRegularFileRows();
}

// It lists as a file that is not there, without waiting for a writer, and a save is refused
// rather than put in its place.
void TestMenu::pipeOrFolderAsSaveFileIsNeverReplaced()
{
    QFETCH(QString, kind);
    // Put in place before the game starts, so closing the first menu already meets it and must not
    // replace it either.
    QVERIFY(MakeNoRegularFile(m_savePath, kind));
    StartGameThroughTheMenu();
    QStringList listed;
    OpenMenu([&] {
        for (int n = 1; n <= SaveSlotCount; ++n)
            listed.append(Form2->Label[n]->text());
        m_game->host.messages.clear();
        Form2->Button2Click();
    });
    QCOMPARE(listed, QStringList(SaveSlotCount, EmptySlotName.toString()));
    QVERIFY(!m_game->host.messages.isEmpty());
    // Saving and then closing the menu may each report a failure, so the number of messages is
    // left open and each one is held to the same text.
    for (const QString &message : std::as_const(m_game->host.messages))
        QCOMPARE(message, u"Tiedostoon \"%1\" ei voitu kirjoittaa."_s.arg(m_savePath));
    // Something still stands at the path and it is no regular file, so nothing was put in its
    // place.
    QVERIFY(QFileInfo::exists(m_savePath) && !QFileInfo(m_savePath).isFile());
}

void TestMenu::settingsChangeRelistsTheSlots()
{
    const QString other = m_dir->filePath(u"muu.rmv"_s);
    // Only slot 5 is in use in the other file, and Olemassa=1 is what makes it count as a slot.
    QVERIFY(WriteAll(other, "[Tallennus5]\r\nOlemassa=1\r\nTNimi=Toisaalla\r\n"));
    QString listed;
    OpenMenu([&] {
        // Button3Click opens the settings window over the menu, so its script is queued from
        // inside the menu's own. The label is read afterwards with the menu still open, which
        // shows that the slots were listed again.
        m_game->host.ExpectModal([&](TModalForm &) { Form10->Edit1->setText(other); });
        Form2->Button3Click();
        listed = Form2->Label[5]->text();
    });
    QCOMPARE(listed, u"Toisaalla"_s);
}

void TestMenu::creditsSlideInRestAndOut()
{
    QLabel *credits = Form2->Label14;
    Form2->Button7Click();
    QVERIFY(!credits->isHidden());
    QCOMPARE(credits->x(), -498);
    QVERIFY(Form2->Timer1->isActive());
    QCOMPARE(Form2->Timer1->interval(), 100);
    // Calls the timer's handler directly, so the test waits for nothing. No event loop runs in
    // between, so the real timer adds no ticks of its own.
    auto tick = [](int times) {
        for (int i = 0; i < times; ++i)
            Form2->Timer1Timer();
    };
    // Ten pixels a tick: 65 ticks take the label from -498 to 152.
    tick(65);
    QCOMPARE(credits->x(), 152);
    tick(9);
    QCOMPARE(credits->x(), 152); // resting for a second
    // Nine ticks pass at rest and the tenth moves the label again, which at 100 ms a tick makes
    // the second.
    tick(1);
    QCOMPARE(credits->x(), 142);
    // Another 65 ticks lead from 142 to -508. The label is still shown there; the next tick hides
    // it, puts it back at 152 and stops the timer.
    tick(65);
    QCOMPARE(credits->x(), -508);
    QVERIFY(!credits->isHidden());
    tick(1);
    QVERIFY(credits->isHidden());
    QCOMPARE(credits->x(), 152);
    QVERIFY(!Form2->Timer1->isActive());
}

void TestMenu::duelSetupOpensBeforeTheMenuCloses()
{
    bool menuOpenBehindDuel = false;
    // Starts as true, and the flag above as false, so the test fails if the duel window never
    // opens and its script never runs.
    bool rememberedBeforeDuelClosed = true;
    OpenMenu([&] {
        Form2->Label1Click(6);
        m_game->host.ExpectModal([&](TModalForm &) {
            menuOpenBehindDuel = Form2->IsShowing();
            // The folder is new, so the file can exist only if the menu has already stored its
            // choices. It must not have while the duel window is open.
            rememberedBeforeDuelClosed = QFile::exists(m_savePath);
        });
        Form2->Button6Click();
    });
    QCOMPARE(m_game->host.shownForms, (QStringList{u"Form2"_s, u"Form11"_s}));
    QVERIFY(menuOpenBehindDuel);
    QVERIFY(!rememberedBeforeDuelClosed);
    QVERIFY(!Form2->IsShowing());
    IniDocument file;
    QVERIFY(file.load(m_savePath));
    // After both windows have closed, the slot picked before the duel is in the file.
    QCOMPARE(file.readInteger(u"TallennusV", u"Numero", 0), 6);
}

void TestMenu::townMusicStartsOnCloseOnlyWithAHero()
{
    const QString track = u"C:\\Musiikki\\kaupunki.wav"_s;
    QVERIFY(PrepareFolderForWriting(track));
    // The setting keeps the Windows path as it is, and MapPath gives the place on disk. The
    // contents need not play: the test looks at the loop timer and the track's name, not at sound.
    QVERIFY(WriteAll(MapPath(track), "not really a wave file"));
    Form10->Edit3->setText(track);
    Form10->RadioButton1->setChecked(true);

    const QTimer &loop = m_game->campaign().MusicLoopTimer();
    // An empty script: the menu opens and closes again, which is the moment the music may start.
    OpenMenu([] {});
    QVERIFY(!loop.isActive()); // no hero: nothing starts

    StartGameThroughTheMenu();
    QVERIFY(loop.isActive());
    QCOMPARE(m_game->campaign().Music().TrackFile(), track);

    // click() rather than setChecked(), so that the button's clicked signal is sent as it is for a
    // player. The loop must stop at once, without waiting for the menu.
    Form10->RadioButton2->click();
    QVERIFY(!loop.isActive());
    OpenMenu([] {});
    QVERIFY(!loop.isActive()); // music off
}

// Supplies main with a QApplication; the moc output below belongs to the Q_OBJECT class defined
// above.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
