/*
 * Plays quests through the real windows with mouse clicks and checks what the player sees:
 * pictures, life bars, labels, icons, hints and music. Each test gets a new ScriptedGameFixture,
 * whose host stands in for modal showing: a callback registered with ExpectModal runs while the
 * window is open. Quest nests two of these, the board in Form3 and the battle in Form4, so checks
 * on the open battle belong in its callback and checks on the outcome after it. Messages are
 * collected by the host, and cleanup lets it report anything unexpected.
 */
#include "BattleFixture.h"
#include "Campaign.h"
#include "ClickLabel.h"
#include "FakePlayer.h"
#include "Forms.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "PathMap.h"
#include "ScriptedModalHost.h"
#include "ScriptedRandom.h"
#include "TestFiles.h"

#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Lets a test close the battle window once it has seen what it came for.
struct BattleWindowTestAccess
{
    // Writes the flag straight into the engine's state, so it works at any point of a fight,
    // provided Form4 exists.
    static void EndBattle() { MutableState(Form4->m_battle).BattleOver = true; }
};

namespace {

// Where the sword, the shield, the bag and the flask stand, in this order.
QList<QPoint> ActionIconPlaces()
{
    QList<QPoint> places;
    // The order matters: the hint test compares these positions with fixed lists, entry by entry.
    for (const QWidget *icon : {Form4->MiekkaKuva, Form4->KilpiKuva, Form4->TavaraKuva, Form4->TaikaKuva})
        places.append(icon->pos());
    return places;
}

} // namespace

class TestBattleWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void boardShowsTheQuests();
    void noHeroNoBattle_data();
    void noHeroNoBattle();
    void questFightsToTheEndAndComesBackToTown();
    void nextQuestEmptiesEverySlot();
    void closeIsRefusedUntilTheBattleIsOver();
    void hintsComeBeforeTheFirstTurn();
    void itemsAndSpellsThroughTheWindow();
    void musicOfABattle();
    void unplayableTrackWaitsForTheSetUp();
    void picturesTellWhoAndEnemyBlowsAreMarked();
    void casterAfterASpellIsToldToChoose();

private:
    // Opens the board and picks a quest; `inBattle` runs while the battle window is open.
    void Quest(const QString &label, std::function<void()> inBattle);
    // Valid from init to cleanup; outside that span there is no fixture to dereference.
    [[nodiscard]] Campaign &campaign() { return m_fixture->game.campaign(); }

    // Owns the whole game for one test, so gold, fighters and settings do not leak into the next.
    std::unique_ptr<ScriptedGameFixture> m_fixture;
};

void TestBattleWindow::init()
{
    // Emptied first because make_unique builds the new fixture before the assignment would destroy
    // the old one, and two games would then exist at once.
    m_fixture.reset();
    m_fixture = std::make_unique<ScriptedGameFixture>();
}

void TestBattleWindow::cleanup()
{
    // Has to precede the reset, since the host it examines belongs to the fixture.
    VerifyNothingUnexpected(m_fixture->game.host);
    m_fixture.reset();
}

// The label is the object name of a clickable label on the board, not its caption. A failed
// QVERIFY or QCOMPARE in the callback leaves just the callback, and the test goes on after Quest.
void TestBattleWindow::Quest(const QString &label, std::function<void()> inBattle)
{
    // Both callbacks are registered before the step that opens their window: the outer one before
    // ShowModal, the inner one before the click that starts the quest. The references they capture
    // stay good because ShowModal returns after they have run.
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        m_fixture->game.host.ExpectModal([&](TModalForm &) { inBattle(); });
        QTest::mouseClick(Form3->findChild<TClickLabel *>(label), Qt::LeftButton);
    });
    Form3->ShowModal();
}

void TestBattleWindow::boardShowsTheQuests()
{
    QCOMPARE(Form3->windowTitle(), u"Rilmavos - Tehtävät"_s);
    QCOMPARE(Form3->size(), QSize(632, 453));
    const std::array<std::pair<const char *, const char *>, 3> expected{
        {{"Label2", "Örkkejä vastaan"}, {"Label10", "Taistelu susia vastaan"}, {"Label11", "Voita Hanarud"}}};
    // The captions hold non-ASCII letters and are decoded as UTF-8; the object names are plain
    // ASCII.
    for (const auto &[name, caption] : expected)
        QCOMPARE(Form3->findChild<QLabel *>(QString::fromLatin1(name))->text(), QString::fromUtf8(caption));
    QCOMPARE(Form3->findChild<QLabel *>(u"Label23"_s)->text(), u"50000"_s);
    QCOMPARE(Form3->findChild<QLabel *>(u"Label13"_s)->y(), 200);
    QCOMPARE(Form3->findChild<QLabel *>(u"Label11"_s)->y(), 352);
}

void TestBattleWindow::noHeroNoBattle_data()
{
    QTest::addColumn<bool>("newGame");
    QTest::newRow("no game") << false;
    QTest::newRow("a hero at no life") << true;
}

void TestBattleWindow::noHeroNoBattle()
{
    QFETCH(bool, newGame);
    if (newGame) {
        NewGameWithoutHints(campaign());
        // A hero at 0 life has to count as no hero, with the same message as when no game was
        // started.
        EditState(campaign(), [](GameState &state) { state.Heroes[HeroSlot].Henki = 0; });
    }
    bool boardStayedOpen = false;
    m_fixture->game.host.ExpectModal([&](TModalForm &) {
        QTest::mouseClick(Form3->findChild<TClickLabel *>(u"Label2"_s), Qt::LeftButton);
        // Read while the board is still showing; once ShowModal has returned, the board is closed
        // in either case.
        boardStayedOpen = !Form3->CloseRequested();
    });
    Form3->ShowModal();
    QVERIFY(boardStayedOpen);
    QCOMPARE(m_fixture->game.host.messages,
             QStringList{u"Sinulla ei ole sankaria! Lataa vanha peli tai aloita uusi Asetukset-valikosta!"_s});
    // Form3 alone in the list shows that the battle window was never opened.
    QCOMPARE(m_fixture->game.host.shownForms, QStringList{u"Form3"_s});
}

void TestBattleWindow::questFightsToTheEndAndComesBackToTown()
{
    NewGameWithoutHints(campaign());
    // Starts as true so that the check after Quest fails if the callback never ran or left before
    // the fight was half done.
    bool closedDuringTheFight = true;
    Quest(u"Label9"_s, [&] { // two bears, 50 life each
        QVERIFY(Form4->Image[3]->isVisible() && !Form4->Image[1]->isVisible());
        // Enemy pictures follow the own side's seven, so enemy slot n is Image[7 + n]: the bears
        // in slots 1 and 3 are Image[8] and Image[10].
        QVERIFY(Form4->Image[8]->isVisible() && !Form4->Image[9]->isVisible() && Form4->Image[10]->isVisible());
        QCOMPARE(Form4->HPline[8]->MaxHP(), 50);
        QCOMPARE(Form4->ComboBox3->Text(), u"Normaali"_s);
        QVERIFY(Form4->Bevel1->isVisible()); // the hero starts ready to attack
        QCOMPARE(Form4->MiekkaKuva->x(), 216);
        QTest::mouseClick(Form4->Image[8], Qt::LeftButton);
        QCOMPARE(Form4->Label29->text(), u"Teit 10 vahinkoa!"_s);
        QCOMPARE(Form4->HPline[8]->HP(), 40);
        // With the blow above this makes five, and 5 * 10 is the first bear's 50 life.
        for (int blow = 0; blow < 4; ++blow)
            QTest::mouseClick(Form4->Image[8], Qt::LeftButton);
        QCOMPARE(Form4->Label30->text(), u"Vihollinen kuoli!"_s);
        // Asked while the second bear still stands, so one fallen enemy must not end the battle.
        closedDuringTheFight = Form4->CloseRequested();
        for (int blow = 0; blow < 5; ++blow)
            QTest::mouseClick(Form4->Image[10], Qt::LeftButton);
        QVERIFY(Form4->CloseRequested());
    });
    QVERIFY(!closedDuringTheFight);
    QVERIFY(!Form4->IsShowing() && !Form3->IsShowing()); // back in the town
    // Just the first two messages are compared; later ones do not matter here.
    QCOMPARE(m_fixture->game.host.messages.mid(0, 2), (QStringList{Victory, u"2000 kultaa!"_s}));
    // The 2000 won come on top of 200 already there.
    QCOMPARE(Form1->Label9->text(), u"2200"_s);
    QCOMPARE(campaign().State().Heroes[HeroSlot].Kokemus, 100);
}

void TestBattleWindow::nextQuestEmptiesEverySlot()
{
    NewGameWithoutHints(campaign());
    // Opened and left at once, just to fill the enemy slots that the next quest has to clear.
    Quest(u"Label2"_s, [] {});
    Quest(u"Label3"_s, [] {
        // The second quest has a single enemy in slot 3. Anything left from the first would show
        // as another visible picture, or as a kind other than 0 in the engine's slot 1.
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(Form4->Image[SlotCount + slot]->isVisible(), slot == 3);
        QCOMPARE(Form4->Engine().EnemyKind(1), 0);
    });
}

void TestBattleWindow::closeIsRefusedUntilTheBattleIsOver()
{
    NewGameWithoutHints(campaign());
    Quest(u"Label2"_s, [] {
        Form4->close();
        QTest::keyClick(Form4, Qt::Key_Escape);
        // Handles whatever the two attempts may have posted, so a delayed close would be noticed
        // as well.
        QCoreApplication::processEvents();
        QVERIFY(Form4->IsShowing());
    });
    QVERIFY(!Form4->IsShowing()); // the test's own host ends the showing
}

void TestBattleWindow::hintsComeBeforeTheFirstTurn()
{
    NewGameWithoutHints(campaign());
    // Hints are off after NewGameWithoutHints, so they are turned on afterwards.
    campaign().EditSettings([](Settings &settings) { settings.ShowHints = true; });
    // The action icons behind the hints stand at the window's design place.
    QList<QPoint> iconsBehindHints;
    // Runs for each message and adds four positions, so two hints give eight entries: the design
    // place twice.
    m_fixture->game.host.whileMessageShows = [&iconsBehindHints](const QString &) { iconsBehindHints += ActionIconPlaces(); };
    QList<QPoint> iconsOnTheHerosTurn;
    Quest(u"Label2"_s, [&iconsOnTheHerosTurn] { iconsOnTheHerosTurn = ActionIconPlaces(); });
    QCOMPARE(m_fixture->game.host.messages.size(), 2);
    QVERIFY(m_fixture->game.host.messages[0].startsWith(u"Olet nyt taistelussa."_s));
    QVERIFY(m_fixture->game.host.messages[1].startsWith(u"Voit käyttää tavaroita"_s));
    const QList<QPoint> designPlace{{208, 104}, {256, 104}, {208, 152}, {256, 152}};
    QCOMPARE(iconsBehindHints, designPlace + designPlace);
    // Then a 2 x 2 block under the hero's picture, 40 apart.
    QCOMPARE(iconsOnTheHerosTurn, (QList<QPoint>{{216, 104}, {256, 104}, {216, 152}, {256, 152}}));
}

void TestBattleWindow::itemsAndSpellsThroughTheWindow()
{
    NewGameWithoutHints(campaign());
    EditState(campaign(), [](GameState &state) {
        state.Heroes[HeroSlot].Henki = 50;
        state.Tavarat = QStringList{u"Parannuspullo"_s};
        TGameCharacter &wizard = state.Heroes[4];
        // Replaces the whole record, so the type has to be set after it. The slot also gets its
        // Occupied mark and a spell list.
        wizard = TGameCharacter{{20, 20, 5, 0, 2, 5}, 0};
        wizard.SetTyyppi(u"Velho"_s);
        state.Occupied[4] = true;
        state.Taiat[4] = QStringList{u"Tulipallo"_s};
    });
    Quest(u"Label3"_s, [&] { // one cave troll
        QVERIFY(!Form4->TaikaKuva->isVisible() && !Form4->ComboBox2->isVisible()); // the hero casts nothing
        // The potion is the sole item, hence index 0. Picking it does not use it; the click on the
        // bag does.
        Form4->ComboBox1->setCurrentIndex(0); // the player picks the potion
        QTest::mouseClick(Form4->TavaraKuva, Qt::LeftButton);
        QCOMPARE(Form4->Label29->text(), u"Parannuspullo käytetty."_s);
        QVERIFY(Form4->ComboBox1->Items().isEmpty());
        QCOMPARE(Form4->ComboBox1->Text(), u"(Valitse tavara)"_s);

        // Drinking used up the hero's turn, and slot 4 is the next one occupied.
        QCOMPARE(Form4->Engine().View().CurrentFighter, quint8(4));
        QVERIFY(Form4->TaikaKuva->isVisible() && Form4->ComboBox2->isVisible());
        // The icons move with the fighter. The wizard's column starts at 320, which is 104 right
        // of the hero's 216, and the flask stands 40 further in.
        QCOMPARE(Form4->TaikaKuva->x(), 320 + 40);
        Form4->ComboBox2->setCurrentIndex(0);
        QTest::mouseClick(Form4->TaikaKuva, Qt::LeftButton);
        // Choosing a spell switches attack mode off, so the next click on an enemy casts instead
        // of striking.
        QVERIFY(!Form4->Bevel1->isVisible());
        QCOMPARE(Form4->Label29->text(), u"Keneen haluat käyttää taian?"_s);
        QTest::mouseClick(Form4->Image[10], Qt::LeftButton);
        QCOMPARE(Form4->HPline[10]->HP(), 200 - 20);

        // The spell is spent by now, so clicking an own fighter shows his values.
        QTest::mouseClick(Form4->Image[4], Qt::LeftButton);
        QCOMPARE(Form4->Label29->text(), u"Velho: Henki 20/20, Tyyppi: Velho, Voima: 5"_s);
        BattleWindowTestAccess::EndBattle();
    });
    // Kept in the campaign and not in the battle, so it can still be read after the window has
    // closed.
    QCOMPARE(campaign().State().ViimeksiTaika[4], u"Tulipallo"_s);
}

void TestBattleWindow::musicOfABattle()
{
    const QString town = u"C:\\Musiikki\\kaupunki.wav"_s;
    const QString battle = u"C:\\Musiikki\\taistelu.wav"_s;
    // Both tracks need a file at the mapped path before the music starts; four bytes of header are
    // enough for the scripted player.
    for (const QString &track : {town, battle}) {
        QVERIFY(PrepareFolderForWriting(track));
        QVERIFY(WriteAll(MapPath(track), "RIFF"));
    }
    NewGameWithoutHints(campaign());
    campaign().EditSettings([&](Settings &settings) {
        settings.MusicOn = true;
        settings.TownTrack = town;
        settings.BattleTrack = battle;
    });
    // Town music has to be playing before the quest, or there would be no track to come back to.
    campaign().PlayIfMusicOn(town);
    QString playingInBattle;
    Quest(u"Label2"_s, [&] {
        // Noted during the fight, because by the time Quest returns the town track is back.
        playingInBattle = campaign().Music().TrackFile();
        QVERIFY(m_fixture->game.player->playing);
        BattleWindowTestAccess::EndBattle(); // as a victory would
    });
    QCOMPARE(playingInBattle, battle);
    QCOMPARE(campaign().Music().TrackFile(), town); // again from its beginning
    // One opening each for the town, the battle and the town again; carrying on with a town track
    // left open would give two.
    QCOMPARE(m_fixture->game.player->calls.filter(u"Open"_s).size(), 3);
}

void TestBattleWindow::unplayableTrackWaitsForTheSetUp()
{
    const QString battle = u"C:\\Musiikki\\rikki.wav"_s;
    QVERIFY(PrepareFolderForWriting(battle));
    QVERIFY(WriteAll(MapPath(battle), "not a wave"));
    NewGameWithoutHints(campaign());
    campaign().EditSettings([&](Settings &settings) {
        settings.MusicOn = true;
        settings.BattleTrack = battle;
    });
    campaign().Music().PlayTrack(battle); // the player is made; from now on every track fails
    m_fixture->game.player->unplayable = true;
    // Fighter slots start at 1, so 0 would mean that the callback never ran.
    int turn = 0;
    Quest(u"Label2"_s, [&] { turn = Form4->Engine().View().CurrentFighter; });
    QCOMPARE(turn, HeroSlot); // the set-up ran on to the first turn
    // Lets a postponed report come through before counting, so both a missing and a repeated
    // message would show.
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture->game.host.messages.filter(battle).size(), 1);
}

void TestBattleWindow::picturesTellWhoAndEnemyBlowsAreMarked()
{
    NewGameWithoutHints(campaign());
    campaign().SetNameEdit(HeroSlot, u"Sampo"_s);
    Quest(u"Label9"_s, [&] { // two bears, 50 life each, in slots 1 and 3
        QCOMPARE(Form4->Image[3]->toolTip(), u"Sampo, oma sotilas, 70/70"_s);
        QCOMPARE(Form4->Image[8]->toolTip(), u"Karhu, vihollinen, 50/50"_s);
        QVERIFY(Form4->Image[9]->toolTip().isEmpty()); // nobody stands there
        // Nobody has been struck yet, so no mark may show on the own side.
        for (int slot = 1; slot <= SlotCount; ++slot)
            QVERIFY(!Form4->LostHpMark[slot]->isVisible());

        // The hero strikes; each bear strikes him back for the least a blow does.
        QTest::mouseClick(Form4->Image[8], Qt::LeftButton);
        QLabel *mark = Form4->LostHpMark[3];
        QVERIFY(mark->isVisible());
        // Each bear takes 1 life, and the mark adds both blows up: 70 goes to 68.
        QCOMPARE(mark->text(), u"-2"_s);
        QCOMPARE(mark->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(mark->font().family(), Form4->font().family());
        // Beside his bar, in the gap before the next column, clear of every picture.
        const QRect bar = Form4->HPline[3]->geometry();
        // Columns are 104 apart, so the next one begins at bar.left() + 104, and the mark has to
        // end before it.
        QVERIFY(mark->x() > bar.right() && mark->geometry().right() < bar.left() + 104);
        QVERIFY(mark->geometry().top() <= bar.top() && mark->geometry().bottom() >= bar.bottom());
        QVERIFY(!mark->geometry().intersects(Form4->Image[3]->geometry()));
        QVERIFY(!mark->geometry().intersects(Form4->Image[4]->geometry()));
        // Nothing of the blows in the message lines: they still tell the hero's own.
        QCOMPARE(Form4->Label29->text(), u"Teit 10 vahinkoa!"_s);
        QCOMPARE(Form4->Label30->text(), QString());
        QCOMPARE(Form4->Image[3]->toolTip(), u"Sampo, oma sotilas, 68/70"_s);
        QCOMPARE(Form4->Image[8]->toolTip(), u"Karhu, vihollinen, 40/50"_s);

        // Any click takes the mark away, a look at his own values too.
        QTest::mouseClick(Form4->Image[3], Qt::LeftButton);
        QVERIFY(!mark->isVisible());
        BattleWindowTestAccess::EndBattle();
    });
}

void TestBattleWindow::casterAfterASpellIsToldToChoose()
{
    NewGameWithoutHints(campaign());
    campaign().EditSettings([](Settings &settings) { settings.ShowHints = true; });
    EditState(campaign(), [](GameState &state) {
        TGameCharacter &wizard = state.Heroes[4];
        wizard = TGameCharacter{{20, 20, 5, 0, 2, 5}, 0};
        wizard.SetTyyppi(u"Velho"_s);
        state.Occupied[4] = true;
        state.Taiat[4] = QStringList{u"Tulipallo"_s};
        // Without this the wizard would begin his turn ready to attack, and neither the rings nor
        // the third hint would appear.
        state.ViimeksiH[4] = false; // his last turn ended with a spell
    });
    bool ringsBehindTheHint = false;
    // Looks at the rings while the hint is still up, which shows that they are drawn before the
    // message and not after it.
    m_fixture->game.host.whileMessageShows = [&](const QString &text) {
        if (text.contains(u"teki viimeksi taian"_s))
            ringsBehindTheHint = Form4->MiekkaRing->isVisible() && Form4->TaikaRing->isVisible();
    };
    Quest(u"Label3"_s, [&] { // one cave troll
        QVERIFY(!Form4->MiekkaRing->isVisible()); // the hero is ready to attack
        // The shield passes the hero's turn, which brings up the wizard in slot 4.
        QTest::mouseClick(Form4->KilpiKuva, Qt::LeftButton);
        QCOMPARE(Form4->Engine().View().CurrentFighter, quint8(4));
        QVERIFY(!Form4->Bevel1->isVisible());
        QVERIFY(Form4->MiekkaRing->isVisible() && Form4->TaikaRing->isVisible());
        // The rings sit on the icons, whose clicks they let through.
        QCOMPARE(Form4->MiekkaRing->parentWidget(), Form4->MiekkaKuva);
        QCOMPARE(Form4->MiekkaRing->geometry(), Form4->MiekkaKuva->rect());
        // The sword turns attack mode on. With the choice made, both rings go and the frame comes
        // back.
        QTest::mouseClick(Form4->MiekkaKuva, Qt::LeftButton);
        QVERIFY(Form4->Bevel1->isVisible());
        QVERIFY(!Form4->MiekkaRing->isVisible() && !Form4->TaikaRing->isVisible());
        BattleWindowTestAccess::EndBattle();
    });
    QVERIFY(ringsBehindTheHint);
    const QStringList &messages = m_fixture->game.host.messages;
    QCOMPARE(messages.size(), 3); // the battle's two hints, then this one
    QVERIFY(messages[2].startsWith(u"Velho teki viimeksi taian, joten miekka ei ole valittuna"_s));
}

// These tests create real widgets, so they need the full application object that QTEST_MAIN sets
// up.
QTEST_MAIN(TestBattleWindow)
#include "tst_battlewindow.moc"
