/*
 * Checks the town window, Form1, by calling its handlers or sending it input and comparing what
 * its widgets, the campaign state and the settings file hold afterwards. A GameFixture supplies
 * the campaign, the windows and a scripted modal host. The host stands in for the player: a test
 * announces an expected window or answer first, then acts, then reads the recorded messages,
 * confirmations and window names. The forms are reached through global pointers, so one fixture
 * has to be gone before the next is built. Tests change the game through EditState and expect the
 * town to have followed by the time it returns.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "ScriptedModalHost.h"
#include "IniFile.h"
#include "SettingsStore.h"
#include "TestFiles.h"
#include "Roles.h"
#include "StateAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

using Handler = void (TForm1::*)();

} // namespace

// QtTest runs each private slot as a test, in order of declaration, except init() and the _data
// slots. init() runs before every test and again before every data row, so no row sees state left
// by another.
class TestTown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startShowsNoGame();
    void activationReadsTheStoreAndMarksItUsed();
    void unreadableStoreIsToldOverTheTownWithTheDefaultsInForce();
    void townIsShownBeforeTheOtherWindowsAreMade();
    void buttonsShowHintsThenAct_data();
    void buttonsShowHintsThenAct();
    void buttonsWithoutHero_data();
    void buttonsWithoutHero();
    void dismissalOpensOnlyWithSomebodyHired();
    void statusLineAndItsPersistence();
    void leavingAnyNameEditStoresAllNames();
    void levelUpMarkOpensSkillsAtItsSlot();
    void resetHidesEveryMarkAndTheSaveButton();
    void closingAsksFirst();
    void enterOpensTheQuestBoardFromANameEdit();
    void enterPressesTheFocusedButton();
    void picturesComeFromTheStoredPathUntilRestart();
    void campaignChangesRedrawTheTown();
    void unplayableTrackIsToldOnceTheStepIsOver();

private:
    // Owns the campaign, host and windows used by the running test. It is replaced in init(), so
    // nothing may keep a pointer into it from one test to the next.
    std::unique_ptr<GameFixture> m_game;
};

void TestTown::init()
{
    m_game.reset(); // the old windows must be gone before the new ones take the references
    m_game = std::make_unique<GameFixture>();
}

void TestTown::startShowsNoGame()
{
    QCOMPARE(Form1->windowTitle(), u"Rilmavos"_s);
    QCOMPARE(Form1->size(), QSize(752, 453));
    // Slots are numbered from 1 to SlotCount inclusive. isHidden() reads a widget's own hidden
    // flag, whereas isVisible() is also false for each child of a window that has not been shown
    // and would prove nothing here.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        QVERIFY(Form1->Image[slot]->isHidden());
        QVERIFY(Form1->NameEdit[slot]->isHidden());
        QVERIFY(Form1->LVLUpLBL[slot]->isHidden());
        QCOMPARE(Form1->NameEdit[slot]->text(), SlotRoles[slot].initialName.toString());
        QCOMPARE(Form1->NameEdit[slot]->maxLength(), 9);
    }
    // Without a game only Button3, which opens the menu window, can be used; the other five wait
    // for a game to act on.
    QVERIFY(Form1->Button3->isEnabled());
    for (QPushButton *button : {Form1->Button1, Form1->Button2, Form1->Button4, Form1->Button5, Form1->Button6})
        QVERIFY(!button->isEnabled());
    QVERIFY(Form1->Label8->isHidden() && Form1->Label9->isHidden());
    QVERIFY(!Form1->TerminateRequested()); // the offscreen screen is exactly 800 x 600
}

void TestTown::activationReadsTheStoreAndMarksItUsed()
{
    // QFile::open() does not create missing directories, so the path has to exist before the store
    // is written.
    QDir().mkpath(QFileInfo(SettingsStore::DefaultFilePath()).absolutePath());
    QFile store(SettingsStore::DefaultFilePath());
    QVERIFY(store.open(QIODevice::WriteOnly));
    // The escapes spell ä in UTF-8. The file leaves most settings out, which lets one pass check
    // three cases: a value taken from the file, with 0x1 counting as on, a malformed value
    // replaced by its default, and absent keys that get theirs.
    store.write("[Musiikki]\nON/OFF=0x1\nKaupunki=C:\\M\\k.wav\n[Vihjeet]\nN\xc3\xa4yt\xc3\xa4=abc\n");
    // Closing flushes the buffered bytes to disk; the form reads the file by itself and would
    // otherwise find it empty or cut short.
    store.close();
    // A leftover text in the status line, so that the empty label checked below is the work of
    // ShowAtStart().
    Form1->Label1->setText(u"vanha"_s);

    Form1->ShowAtStart();

    QVERIFY(Form10->RadioButton1->isChecked());
    QVERIFY(Form10->CheckBox1->isChecked()); // "abc" is no number: the default
    QCOMPARE(Form10->Edit3->text(), u"C:\\M\\k.wav"_s);
    QCOMPARE(Form10->Edit1->text(), u"C:\\Rilmavos\\Rilmavos.rmv"_s);
    QVERIFY(Form10->Edit5->text().isEmpty());
    QVERIFY(Form1->Label1->text().isEmpty());
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(store.readAll()).contains(u"[Ohjelma]\nkäytetty=1"_s));
    QVERIFY(m_game->host.messages.isEmpty());
}

void TestTown::unreadableStoreIsToldOverTheTownWithTheDefaultsInForce()
{
    QDir().mkpath(QFileInfo(SettingsStore::DefaultFilePath()).absolutePath());
    // One byte over the limit is the smallest file that has to be refused, so this also pins the
    // boundary.
    const QByteArray oversized(IniDocument::MaxFileSize + 1, 'x');
    QFile store(SettingsStore::DefaultFilePath());
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write(oversized);
    store.close();
    bool townShown = false;
    Settings inForce;
    // Runs while the message is up. Looking only after ShowAtStart() returns could not tell
    // whether the town was shown and the defaults were in force before the player was told.
    m_game->host.whileMessageShows = [&](const QString &) {
        townShown = Form1->isVisible();
        inForce = m_game->campaign().settings();
    };

    Form1->ShowAtStart();

    QCOMPARE(m_game->host.messages.size(), 1);
    QVERIFY2(m_game->host.messages.constFirst().contains(u"Asetuksia ei voi tallentaa"_s),
             qPrintable(m_game->host.messages.constFirst()));
    QVERIFY(townShown);
    QCOMPARE(inForce.PicturePath, u"C:\\Rilmavos\\Kuva1.bmp"_s);
    QVERIFY(inForce.ShowHints && !inForce.MusicOn && inForce.DuelPath1.isEmpty());
    // The refused file must stay byte for byte as it was: starting on defaults must not write them
    // over the player's store.
    QCOMPARE(ReadAll(SettingsStore::DefaultFilePath()), oversized);
}

void TestTown::townIsShownBeforeTheOtherWindowsAreMade()
{
    // The old windows are destroyed first. Assigning the new set directly would build it while the
    // old one still existed, and the global form pointers tested below would not be null.
    m_game->windows.reset();
    bool shownAlone = false;
    m_game->windows = std::make_unique<GameWindows>([&shownAlone] {
        Form1->ShowFirstPicture();
        // isExposed() asks whether the window system has put the window on screen, which is
        // stricter than isVisible(). The null pointers show that the callback runs before those
        // other forms are made.
        shownAlone = Form1->windowHandle()->isExposed() && !Form2 && !Form9 && !Form12;
    });
    QVERIFY(shownAlone);
    QVERIFY(Form10->CheckBox1->isChecked());
    // The store is changed after the windows were built. The check box going from checked to
    // unchecked therefore proves that activation reads the store again.
    Settings stored = SettingsStore().ReadAll();
    stored.ShowHints = false;
    QVERIFY(SettingsStore().WriteAll(stored));

    Form1->ShowAtStart(); // the activation, now that every window is there

    QVERIFY(!Form10->CheckBox1->isChecked());
    QVERIFY(m_game->host.shownForms.isEmpty() && m_game->host.messages.isEmpty());
}

void TestTown::buttonsShowHintsThenAct_data()
{
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("hintStarts");
    QTest::addColumn<QString>("opens");
    // Each entry holds the row name, the handler, the first words of each hint in order, and the
    // name of the window that must open. Five entries, each with hints on and off, give ten rows.
    const std::array<std::tuple<const char *, Handler, QStringList, QString>, 5> buttons{{
        {"Palkkaa", &TForm1::Button4Click, {u"Voit palkata"_s}, u"Form5"_s},
        {"Kauppa", &TForm1::Button5Click, {u"Kaupasta voit"_s, u"Voit parantaa"_s}, u"Form7"_s},
        {"Taidot", &TForm1::Button6Click, {u"Taidoista näet"_s}, u"Form8"_s},
        {"Valikko", &TForm1::Button3Click, {u"Asetukset-valikosta"_s}, u"Form2"_s},
        {"Tehtävät", &TForm1::Button2Click, {u"Voit valita"_s, u"Palkkatyöt ovat"_s}, u"Form3"_s},
    }};
    for (const auto &[name, handler, hintStarts, opens] : buttons) {
        // With hints off the same window must open with no message before it, hence the empty list
        // in the second row.
        QTest::addRow("%s, hints on", name) << handler << true << hintStarts << opens;
        QTest::addRow("%s, hints off", name) << handler << false << QStringList() << opens;
    }
}

void TestTown::buttonsShowHintsThenAct()
{
    QFETCH(Handler, handler);
    QFETCH(bool, hints);
    QFETCH(QStringList, hintStarts);
    QFETCH(QString, opens);
    m_game->campaign().NewGame();
    // The menu reads the hints setting again from the store.
    Settings settings = SettingsStore().ReadAll();
    settings.ShowHints = hints;
    QVERIFY(SettingsStore().WriteAll(settings));
    // The town's own handlers follow this check box, as buttonsWithoutHero shows by setting
    // nothing else. The store was written too so that opening the menu does not bring back the old
    // value.
    Form10->CheckBox1->setChecked(hints);
    QStringList messagesWhenOpened;
    // Copies the messages at the moment the window opens. A hint shown after it would make this
    // copy shorter than the final list.
    m_game->host.ExpectModal([&](TModalForm &) { messagesWhenOpened = m_game->host.messages; });

    (Form1->*handler)();

    QCOMPARE(m_game->host.shownForms, QStringList{opens});
    QCOMPARE(messagesWhenOpened, m_game->host.messages); // every hint comes before the window
    // Also guards the loop below: a failed QCOMPARE leaves the function, so the index never runs
    // past the recorded messages.
    QCOMPARE(m_game->host.messages.size(), hintStarts.size());
    for (qsizetype i = 0; i < hintStarts.size(); ++i)
        QVERIFY2(m_game->host.messages[i].startsWith(hintStarts[i]), qPrintable(m_game->host.messages[i]));
    QVERIFY(m_game->host.unexpected.isEmpty());
}

void TestTown::buttonsWithoutHero_data()
{
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("hintStarts");
    QTest::newRow("Erota") << Handler(&TForm1::Button1Click) << false << QStringList();
    QTest::newRow("Erota, hints on") << Handler(&TForm1::Button1Click) << true << QStringList{u"Voit erottaa"_s};
    QTest::newRow("Kauppa") << Handler(&TForm1::Button5Click) << false << QStringList();
    QTest::newRow("Kauppa, hints on") << Handler(&TForm1::Button5Click) << true
                                      << QStringList{u"Kaupasta voit"_s, u"Voit parantaa"_s};
}

// A dead hero must stop the action but not the hints. For the shop with hints on, that makes three
// messages: two hints and then the refusal, with no window opened.
void TestTown::buttonsWithoutHero()
{
    QFETCH(Handler, handler);
    QFETCH(bool, hints);
    QFETCH(QStringList, hintStarts);
    m_game->campaign().NewGame();
    // Only Henki is changed, so zero health alone has to count as having no hero.
    EditState(m_game->campaign(), [](GameState &state) { state.Heroes[HeroSlot].Henki = 0; }); // fallen
    Form10->CheckBox1->setChecked(hints);
    (Form1->*handler)();
    QStringList &messages = m_game->host.messages;
    QCOMPARE(messages.size(), hintStarts.size() + 1);
    for (qsizetype i = 0; i < hintStarts.size(); ++i)
        QVERIFY2(messages[i].startsWith(hintStarts[i]), qPrintable(messages[i]));
    QCOMPARE(messages.constLast(), u"Sinulla ei ole sankaria! Lataa vanha peli tai aloita uusi Asetukset-valikosta!"_s);
    QVERIFY(m_game->host.shownForms.isEmpty());
}

// A new game has a hero but nobody hired, so the hero must not count as someone to dismiss.
// Marking slot 7 as occupied is enough to open the window.
void TestTown::dismissalOpensOnlyWithSomebodyHired()
{
    m_game->campaign().NewGame();
    Form10->CheckBox1->setChecked(false);
    Form1->Button1Click();
    QCOMPARE(m_game->host.messages, QStringList{u"Et ole palkannut ketään!"_s});

    EditState(m_game->campaign(), [](GameState &state) { state.Occupied[7] = true; });
    m_game->host.ExpectModal([](TModalForm &) {});
    Form1->Button1Click();
    QCOMPARE(m_game->host.shownForms, QStringList{u"Form6"_s});
}

void TestTown::statusLineAndItsPersistence()
{
    m_game->campaign().NewGame();
    EditState(m_game->campaign(), [](GameState &state) {
        // The fourth number, 10, is the one expected after Ampuminen in the status line. The
        // comparison is exact, punctuation and spacing included.
        state.Heroes[5] = TGameCharacter{{30, 30, 5, 10, 2, 1, u"Jousimies"_s, {}, FighterKind::Jousimies}, 0};
        state.Occupied[5] = true;
    });
    QTest::mouseClick(Form1->Image[5], Qt::LeftButton);
    QCOMPARE(Form1->Label1->text(), u"Jousimies: Henki 30/30, Kokemus: 0, Level 1,Ampuminen: 10"_s);

    Form10->CheckBox1->setChecked(false);
    m_game->host.ExpectModal([](TModalForm &) {});
    Form1->Button4Click(); // another screen and back
    QCOMPARE(Form1->Label1->text(), u"Jousimies: Henki 30/30, Kokemus: 0, Level 1,Ampuminen: 10"_s);
}

void TestTown::leavingAnyNameEditStoresAllNames()
{
    m_game->campaign().NewGame();
    Form1->NameEdit[1]->setText(u"Yksi"_s);
    Form1->NameEdit[3]->setText(u"Äijä"_s);
    // Nine letters, exactly the maximum length of a name edit, so the longest allowed name is
    // stored whole.
    Form1->NameEdit[7]->setText(u"Seitsemän"_s);
    QCOMPARE(m_game->campaign().State().Heroes[3].Nimi, u"Sankari"_s); // not yet: only on leaving an edit
    // Leaving an edit whose text the player did not touch stores the names all the same.
    Form1->show();
    // Qt delivers focus events only within the active window. Without activation, the setFocus()
    // calls below would not make the edit lose focus and nothing would be stored.
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // Gaining focus must store nothing; the names are taken when focus moves on to Button3. The
    // edit left here is the hero's, while the checked names include slots 1 and 7, so one
    // departure has to store them all.
    Form1->NameEdit[HeroSlot]->setFocus();
    QCOMPARE(m_game->campaign().State().Heroes[3].Nimi, u"Sankari"_s);
    Form1->Button3->setFocus();
    QCOMPARE(m_game->campaign().State().Heroes[1].Nimi, u"Yksi"_s);
    QCOMPARE(m_game->campaign().State().Heroes[3].Nimi, u"Äijä"_s);
    QCOMPARE(m_game->campaign().State().Heroes[7].Nimi, u"Seitsemän"_s);

    // What Windows-1252 cannot hold never gets into a name.
    Form1->NameEdit[2]->setText({});
    // Sent as a key event because setText() does not go through a validator; the character has to
    // arrive as typed input.
    QTest::sendKeyEvent(QTest::Click, Form1->NameEdit[2], Qt::Key_unknown, u"Ж"_s, Qt::NoModifier);
    // The accepted ö shows that typing works at all, so the missing Ж was refused and not merely
    // lost.
    QTest::sendKeyEvent(QTest::Click, Form1->NameEdit[2], Qt::Key_unknown, u"ö"_s, Qt::NoModifier);
    QCOMPARE(Form1->NameEdit[2]->text(), u"ö"_s);
}

void TestTown::levelUpMarkOpensSkillsAtItsSlot()
{
    m_game->campaign().NewGame();
    EditState(m_game->campaign(), [](GameState &state) { state.Heroes[3].Kokemus = 220; });
    QVERIFY(!Form1->LVLUpLBL[3]->isHidden());
    // Zero is no valid slot, so a callback that never ran cannot pass for the right answer.
    int shownSlot = 0;
    // The slot is read while the window is open, from inside the announced modal call, since the
    // click returns only after that call is over.
    m_game->host.ExpectModal([&](TModalForm &) { shownSlot = Form8->ShownSlot; });
    QTest::mouseClick(Form1->LVLUpLBL[3], Qt::LeftButton);
    QCOMPARE(m_game->host.shownForms, QStringList{u"Form8"_s});
    QCOMPARE(shownSlot, 3);
}

void TestTown::resetHidesEveryMarkAndTheSaveButton()
{
    m_game->campaign().NewGame();
    EditState(m_game->campaign(), [](GameState &state) {
        // Fills every slot with enough experience to raise its mark. The marks are checked as
        // showing first; otherwise finding them hidden after the reset would mean little.
        for (int slot = 1; slot <= SlotCount; ++slot)
            state.Heroes[slot] = TGameCharacter{{50, 50, 5, 0, 2, 1, u"Soturi"_s, {}, FighterKind::Soturi}, 500};
        state.Occupied.fill(true);
    });
    for (int slot = 1; slot <= SlotCount; ++slot)
        QVERIFY(!Form1->LVLUpLBL[slot]->isHidden());
    // Shown by hand for the same reason: the reset has to be what hides it.
    Form2->Button2->show();
    m_game->campaign().ResetGame();
    for (int slot = 1; slot <= SlotCount; ++slot)
        QVERIFY2(Form1->LVLUpLBL[slot]->isHidden(), qPrintable(QString::number(slot)));
    QVERIFY(Form2->Button2->isHidden());
    QVERIFY(Form1->Label9->isHidden());
    QCOMPARE(Form1->Label9->text(), u"0"_s);
    QVERIFY(!Form1->Button2->isEnabled());
}

void TestTown::closingAsksFirst()
{
    // The window has to be on screen first, or its staying visible after a refused close could not
    // be seen.
    Form1->ShowAtStart();
    m_game->campaign().NewGame();
    m_game->host.ExpectConfirmation(false);
    // close() returns false when the close event is refused. A refusal must also leave the running
    // game alone, which the hero's 70 Henki confirms.
    QVERIFY(!Form1->close());
    QVERIFY(Form1->isVisible());
    QCOMPARE(m_game->campaign().State().Heroes[HeroSlot].Henki, 70);
    QCOMPARE(m_game->host.confirmations, QStringList{u"Haluatko varmasti poistua pelistä?|"_s});

    m_game->host.ExpectConfirmation(true);
    QVERIFY(Form1->close());
    QVERIFY(!Form1->isVisible());
}

void TestTown::enterOpensTheQuestBoardFromANameEdit()
{
    QTest::keyClick(Form1, Qt::Key_Return); // no game: the button is disabled
    QVERIFY(m_game->host.shownForms.isEmpty());

    m_game->campaign().NewGame();
    Form10->CheckBox1->setChecked(false);
    m_game->host.ExpectModal([](TModalForm &) {});
    // The edit has no use of its own for Return, so the key ends up pressing the quest button, the
    // same one that is disabled without a game.
    QTest::keyClick(Form1->NameEdit[HeroSlot], Qt::Key_Return);
    QCOMPARE(m_game->host.shownForms, QStringList{u"Form3"_s});
}

void TestTown::enterPressesTheFocusedButton()
{
    m_game->campaign().NewGame();
    Form10->CheckBox1->setChecked(false);
    // The focused button takes precedence: Return now opens the menu, Form2, and not the quest
    // board, Form3, as it does from a name edit.
    Form1->Button3->setFocus();
    m_game->host.ExpectModal([](TModalForm &) {});
    QTest::keyClick(Form1->Button3, Qt::Key_Return);
    QCOMPARE(m_game->host.shownForms, QStringList{u"Form2"_s});
}

void TestTown::picturesComeFromTheStoredPathUntilRestart()
{
    QTemporaryDir dir;
    // Solid colours make the check independent of scaling, since the middle pixel stays the same
    // at any size. BMP stores them without loss, so they can be compared exactly.
    const auto solid = [](QColor colour) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    QVERIFY(solid(Qt::red).save(dir.filePath(u"Oma2.bmp"_s), "BMP"));  // the hero, slot 3
    QVERIFY(solid(Qt::blue).save(dir.filePath(u"Oma13.bmp"_s), "BMP")); // enemy kind 1
    Settings settings = SettingsStore().ReadAll();
    // The setting names picture 1 only; the others are found beside it by their number. Oma1.bmp
    // thus leads to Oma2.bmp and Oma13.bmp, and Oma1.bmp itself need not exist here.
    settings.PicturePath = dir.filePath(u"Oma1.bmp"_s);
    QVERIFY(SettingsStore().WriteAll(settings));

    Form1->FormActivate();
    const auto heroColour = [] { return Form1->Image[HeroSlot]->pixmap().toImage().pixelColor(32, 32); };
    QCOMPARE(heroColour(), QColor(Qt::red));
    QCOMPARE(m_game->campaign().Pictures().EnemyPictures[1].pixelColor(32, 32), QColor(Qt::blue));

    // A new path is read at the next start only.
    Form10->Edit2->setText(u"C:\\Muualla\\Kuva1.bmp"_s);
    m_game->campaign().NewGame();
    // Neither a new game nor an explicit redraw may pick up the edited path; both keep using the
    // pictures already loaded.
    Form1->RefreshSlotPictures();
    QCOMPARE(heroColour(), QColor(Qt::red));
}

void TestTown::campaignChangesRedrawTheTown()
{
    Campaign &campaign = m_game->campaign();
    campaign.NewGame();
    // No refresh is called in this test. The money, picture and name below must follow from the
    // state change alone.
    EditState(campaign, [](GameState &state) {
        state.Rahat = 4321;
        state.Heroes[7] = TGameCharacter{{25, 25, 20, 0, 3, 1, u"Barbaari"_s, {}, FighterKind::Barbaari}, 0};
        state.Occupied[7] = true;
        state.NameEdits[7] = u"Conan"_s;
    });
    QCOMPARE(Form1->Label9->text(), u"4321"_s);
    QVERIFY(!Form1->Image[7]->isHidden());
    QCOMPARE(Form1->NameEdit[7]->text(), u"Conan"_s);
    // The label's pixmap may come back in another pixel format, and images of different formats do
    // not compare equal, so the expected one is converted first.
    QCOMPARE(Form1->Image[7]->pixmap().toImage(), campaign.Pictures().BarbarianBitmap.convertToFormat(
                                                      Form1->Image[7]->pixmap().toImage().format()));

    EditState(campaign, [](GameState &state) { state.Occupied[7] = false; }); // dismissed
    QVERIFY(Form1->Image[7]->isHidden() && Form1->NameEdit[7]->isHidden() && Form1->LVLUpLBL[7]->isHidden());
}

void TestTown::unplayableTrackIsToldOnceTheStepIsOver()
{
    const QString track = u"/musiikki/rikki.wav"_s;
    Campaign &campaign = m_game->campaign();
    campaign.Music().PlayTrack(track);
    // The signal is emitted directly, so no sound device or file is needed. The message must not
    // appear during the emission, only once control is back in the event loop, which
    // processEvents() stands in for.
    Q_EMIT campaign.trackUnplayable(track); // as the player reports from inside its handling
    QVERIFY(m_game->host.messages.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(m_game->host.messages.size(), 1);
    QVERIFY2(m_game->host.messages.constFirst().contains(track), qPrintable(m_game->host.messages.constFirst()));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTown)
#include "tst_town.moc"
