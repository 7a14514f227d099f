/*
 * Drives a Campaign without a window and counts the signals it sends back: one per command, one at
 * the end of a grouped action, none when a value stays the same. The command table pairs a
 * callable with a reset flag per row, and a single body runs each row against the same prepared
 * game. The remaining tests swap in a fake music player, or write one-colour pictures to disk and
 * read a pixel back. User folders are redirected before the first test, because pictures are
 * written and a folder is deleted.
 */
#include "Campaign.h"
#include "FakePlayer.h"
#include "PathMap.h"
#include "SaveGame.h"
#include "StateAccess.h"
#include "TestFiles.h"
#include "TownFighters.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves both as the setting given to the campaign and as the base for the numbered file names, so
// the two must stay the same path. MapPath turns it into the place on disk.
const QString PicturePath = u"C:\\Kampanja\\Kuva1.bmp"_s;

[[nodiscard]] bool WritePicture(int number, Qt::GlobalColor colour)
{
    // One flat colour per picture lets a single pixel tell later which file a slot shows. The
    // result is false if the folder cannot be prepared, in which case no save is tried, or if the
    // save fails.
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(colour);
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    return PrepareFolderForWriting(file) && image.save(MapPath(file), "BMP");
}

using Command = std::function<void(Campaign &)>;

// A running game with something for every command to work on: money for anything, a
// wounded warrior in slot 1, a fallen archer in slot 5, a potion, and a hero due a level.
void GameForEveryCommand(Campaign &campaign)
{
    campaign.NewGame();
    // The whole state is replaced first, so the edits below must follow it or they would be lost.
    // Fighter 1 stands at 20 of 50 so that Heal has work, and fighter 5 at 0 so that Resurrect
    // has.
    EditState(campaign, [](GameState &state) {
        state = NewGame(50000);
        PutFighter(state, 1, 20, 50);
        PutFighter(state, 5, 0, 40);
        state.Heroes[HeroSlot].Kokemus = 220;
        state.Tavarat = QStringList{u"Parannuspullo"_s};
        state.NameEdits[1] = u"Boromir"_s; // typed, not yet stored
    });
}

// The game as it stands, with other money.
IniDocument SavedGame(const Campaign &campaign)
{
    // A copy, so the running campaign is untouched. Money of 7 against the prepared 50000 makes
    // the loaded game differ; with equal money the final comparison in everyCommandIsOneChange
    // could fail.
    GameState state = campaign.State();
    state.Rahat = 7;
    IniDocument file;
    SaveSlot(file, SlotSection(1), state, u"Peli"_s);
    return file;
}

} // namespace

// Lets the test table hold a std::function in a QVariant. It must stand outside any namespace and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Command)

class TestCampaign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTemporaryUserFolders(); }
    void changesAreAnnouncedOnce();
    void everyCommandIsOneChange_data();
    void everyCommandIsOneChange();
    void oneActionIsOneChange();
    void unchangedValuesAnnounceNothing();
    void musicOffStopsTheLoop();
    void slotPicturesFollowTheFighterKind();
    void unplayableTrackIsAnnounced();
};

void TestCampaign::changesAreAnnouncedOnce()
{
    Campaign campaign;
    QSignalSpy changed(&campaign, &Campaign::stateChanged);
    QSignalSpy reset(&campaign, &Campaign::gameReset);

    campaign.NewGame();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 1); // a new game begins with a reset
    QCOMPARE(campaign.State().Heroes[HeroSlot].Henki, 70);

    EditState(campaign, [](GameState &state) { state.Rahat = 5000; });
    QCOMPARE(changed.count(), 2);
    QCOMPARE(reset.count(), 1);

    campaign.SetNameEdit(1, u"Boromir"_s);
    campaign.StoreHeroNames();
    QCOMPARE(campaign.State().Heroes[1].Nimi, u"Boromir"_s);
    // The reset must undo the stored name, so "Boromir" gives way to "Soturi".
    campaign.ResetGame();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(campaign.State().Heroes[1].Nimi, u"Soturi"_s); // names stored again after a reset
}

void TestCampaign::everyCommandIsOneChange_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("resets"); // a new game and a reset say so as well
    const auto row = [](const char *name, Command command, bool resets = false) {
        QTest::newRow(name) << command << resets;
    };
    row("ResetGame", [](Campaign &c) { c.ResetGame(); }, true);
    row("NewGame", [](Campaign &c) { c.NewGame(); }, true);
    // The saved game is built when the row runs, from the campaign already prepared, not when the
    // table is filled.
    row("LoadGame", [](Campaign &c) { c.LoadGame(SavedGame(c), SlotSection(1)); });
    row("SetNameEdit", [](Campaign &c) { c.SetNameEdit(2, u"Gimli"_s); });
    row("StoreHeroNames", [](Campaign &c) { c.StoreHeroNames(); });
    row("Hire", [](Campaign &c) { c.Hire(HireOption::Velho4); });
    row("Dismiss", [](Campaign &c) { c.Dismiss(1); });
    row("Heal", [](Campaign &c) { c.Heal(1); });
    row("Resurrect", [](Campaign &c) { c.Resurrect(5); });
    row("Buy", [](Campaign &c) { c.Buy(Item::Parannuspullo); });
    row("Sell", [](Campaign &c) { c.Sell(u"Parannuspullo"_s); });
    // QVERIFY returns from the lambda only, so after a failure here the test body still goes on to
    // its own checks. The row expects a false result together with a changed state.
    row("RaiseLevel", [](Campaign &c) { QVERIFY(!c.RaiseLevel(HeroSlot)); });
    row("Learn", [](Campaign &c) { c.Learn(1, Lessons[0][0]); });
    row("RememberAttack", [](Campaign &c) { c.RememberAttack(1, u"Charge"_s); });
    row("RememberSpell", [](Campaign &c) { c.RememberSpell(4, u"Tulipallo"_s); });
    row("RememberAttackMode", [](Campaign &c) { c.RememberAttackMode(4, false); });
    row("GainExperience", [](Campaign &c) { c.GainExperience(1, 12); });
    row("WriteBackBattle", [](Campaign &c) { c.WriteBackBattle(BattleSpoils{{}, 100, {}}); });
    row("StepUpDifficulty", [](Campaign &c) { c.StepUpDifficulty(2); });
    row("AddFoundItem", [](Campaign &c) { c.AddFoundItem(Item::FaradinKilpi); });
}

void TestCampaign::everyCommandIsOneChange()
{
    QFETCH(Command, command);
    QFETCH(bool, resets);
    Campaign campaign;
    GameForEveryCommand(campaign);
    // Taken after the preparation, and the spies are attached after it too, so only the command's
    // own effect is measured. The last check rules out a signal sent for a command that did
    // nothing.
    const GameState before = campaign.State();
    QSignalSpy changed(&campaign, &Campaign::stateChanged);
    QSignalSpy reset(&campaign, &Campaign::gameReset);
    command(campaign);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), resets ? 1 : 0);
    QVERIFY(!(campaign.State() == before));
}

void TestCampaign::oneActionIsOneChange()
{
    Campaign campaign;
    GameForEveryCommand(campaign);
    QSignalSpy changed(&campaign, &Campaign::stateChanged);
    {
        // The braces set the end of the action: the signal comes when the outer scope is
        // destroyed. Closing the inner one must stay silent, so three commands in two nested
        // scopes add up to one signal.
        const Campaign::ActionScope action(campaign);
        {
            const Campaign::ActionScope inner(campaign); // a command's own action inside the window's
            campaign.GainExperience(1, 5);
            campaign.RememberAttack(1, u"Charge"_s);
        }
        QCOMPARE(changed.count(), 0); // told once the action is over
        campaign.Heal(1);
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(campaign.State().Heroes[1].Kokemus, 5);
    {
        const Campaign::ActionScope action(campaign); // an action that changes nothing
    }
    QCOMPARE(changed.count(), 1);
    campaign.Buy(Item::Parannuspullo); // and a command alone is an action of its own
    QCOMPARE(changed.count(), 2);
}

void TestCampaign::unchangedValuesAnnounceNothing()
{
    Campaign campaign;
    QSignalSpy changed(&campaign, &Campaign::stateChanged);
    QSignalSpy settingsChanged(&campaign, &Campaign::settingsChanged);
    // Relies on slot 3 of a fresh campaign already having this name; any other text would count as
    // a change.
    campaign.SetNameEdit(3, u"Sankari"_s);
    campaign.SetSettings(campaign.settings());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(settingsChanged.count(), 0);

    campaign.EditSettings([](Settings &settings) { settings.BattleTrack = u"/m/taistelu.wav"_s; });
    QCOMPARE(settingsChanged.count(), 1);
    QCOMPARE(campaign.settings().BattleTrack, u"/m/taistelu.wav"_s);
}

void TestCampaign::musicOffStopsTheLoop()
{
    Campaign campaign;
    FakePlayer *player = nullptr;
    // Must come before PlayTrack: the pointer starts out null and is dereferenced right after the
    // track is started.
    WatchPlayer(campaign.Music(), player);
    campaign.EditSettings([](Settings &settings) { settings.MusicOn = true; });
    campaign.Music().PlayTrack(u"/m/kaupunki.wav"_s);
    QVERIFY(campaign.MusicLoopTimer().isActive());
    QVERIFY(player->playing);

    campaign.EditSettings([](Settings &settings) { settings.MusicOn = false; });
    QVERIFY(!campaign.MusicLoopTimer().isActive());
    QVERIFY(!player->playing);
}

void TestCampaign::slotPicturesFollowTheFighterKind()
{
    // Removes pictures left by an earlier run, which could otherwise hide a failed write or load.
    QDir(MapPath(u"C:\\Kampanja"_s)).removeRecursively();
    QVERIFY(WritePicture(1, Qt::yellow)); // warriors
    QVERIFY(WritePicture(3, Qt::red));    // wizard
    QVERIFY(WritePicture(4, Qt::green));  // archer
    QVERIFY(WritePicture(5, Qt::cyan));   // healer
    QVERIFY(WritePicture(6, Qt::blue));   // barbarian
    Campaign campaign;
    QSignalSpy picturesChanged(&campaign, &Campaign::picturesChanged);
    // The path has to be set before LoadPictures. The spy is already attached, so setting the path
    // and loading together may give one signal only.
    campaign.EditSettings([](Settings &settings) { settings.PicturePath = PicturePath; });
    campaign.LoadPictures();
    QCOMPARE(picturesChanged.count(), 1);
    const auto colour = [&campaign](int slot) { return campaign.SlotPicture(slot).pixelColor(0, 0); };

    QCOMPARE(colour(2), QColor(Qt::yellow)); // slot 2 always shows the warriors' picture
    const auto hire = [&campaign](int slot, const QString &tyyppi) {
        // Changes the type and nothing else, so the picture must follow without another
        // LoadPictures.
        EditState(campaign, [&](GameState &state) { state.Heroes[slot].SetTyyppi(tyyppi); });
    };
    hire(6, u"Parantaja"_s);
    hire(7, u"Velho"_s);
    QCOMPARE(colour(6), QColor(Qt::cyan));
    QCOMPARE(colour(7), QColor(Qt::red));
    hire(6, u"Jousimies"_s);
    hire(7, u"Barbaari"_s);
    QCOMPARE(colour(6), QColor(Qt::green));
    QCOMPARE(colour(7), QColor(Qt::blue));
    // Slot 6 was last an archer, so it stays green; a comparison that ignored case would turn it
    // cyan.
    hire(6, u"parantaja"_s); // types are compared exactly
    QCOMPARE(colour(6), QColor(Qt::green));
}

void TestCampaign::unplayableTrackIsAnnounced()
{
    Campaign campaign;
    FakePlayer *player = nullptr;
    WatchPlayer(campaign.Music(), player);
    QSignalSpy unplayable(&campaign, &Campaign::trackUnplayable);
    campaign.Music().PlayTrack(u"/m/rikki.wav"_s);
    player->Unplayable(player->FileName); // as the real player does once per file
    QCOMPARE(unplayable.count(), 1);
    QCOMPARE(unplayable.constFirst().constFirst().toString(), u"/m/rikki.wav"_s);
}

// No GUI application is needed, since QImage works without one.
QTEST_GUILESS_MAIN(TestCampaign)
#include "tst_campaign.moc"
