/*
 * Checks the Campaign object without any window: what it announces, when its music stops and which
 * picture a slot shows. Signal spies are attached before the calls under test and their counts
 * compared afterwards, so a missing signal and a doubled one both fail. Each test makes its own
 * Campaign, and the user folders are redirected once, before the first of them.
 */
#include "Campaign.h"
#include "FakePlayer.h"
#include "PathMap.h"
#include "TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString PicturePath = u"C:\\Kampanja\\Kuva1.bmp"_s;

// Fills the whole picture with one colour, so a single pixel is enough to tell later which file
// was loaded. The folder is made first; false means that either step failed.
[[nodiscard]] bool WritePicture(int number, Qt::GlobalColor colour)
{
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(colour);
    const QString file = PictureFileName(PictureBase(PicturePath), number);
    return PrepareFolderForWriting(file) && image.save(MapPath(file), "BMP");
}

} // namespace

class TestCampaign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UseTemporaryUserFolders(); }
    void changesAreAnnouncedOnce();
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

    // Resets the game and then sets it up, yet the two steps together must announce a single state
    // change.
    campaign.NewGame();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(reset.count(), 1); // a new game begins with a reset
    QCOMPARE(campaign.State().Heroes[HeroSlot].Henki, 70);

    campaign.Update([](GameState &state) { state.Rahat = 5000; });
    QCOMPARE(changed.count(), 2);
    QCOMPARE(reset.count(), 1);

    // The edited name reaches the hero's Nimi through StoreHeroNames. The reset below puts slot 1
    // back to "Soturi".
    campaign.SetNameEdit(1, u"Boromir"_s);
    campaign.StoreHeroNames();
    QCOMPARE(campaign.State().Heroes[1].Nimi, u"Boromir"_s);
    campaign.ResetGame();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(campaign.State().Heroes[1].Nimi, u"Soturi"_s); // names stored again after a reset
}

void TestCampaign::unchangedValuesAnnounceNothing()
{
    Campaign campaign;
    QSignalSpy changed(&campaign, &Campaign::stateChanged);
    QSignalSpy settingsChanged(&campaign, &Campaign::settingsChanged);
    // Slot 3 holds "Sankari" from the start, so this sets the value it already has.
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
    // `player` is filled in when the music makes its player, which PlayTrack brings about, so it
    // must not be used before that call.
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
    QDir(MapPath(u"C:\\Kampanja"_s)).removeRecursively();
    QVERIFY(WritePicture(1, Qt::yellow)); // warriors
    QVERIFY(WritePicture(3, Qt::red));    // wizard
    QVERIFY(WritePicture(4, Qt::green));  // archer
    QVERIFY(WritePicture(5, Qt::cyan));   // healer
    QVERIFY(WritePicture(6, Qt::blue));   // barbarian
    Campaign campaign;
    QSignalSpy picturesChanged(&campaign, &Campaign::picturesChanged);
    campaign.EditSettings([](Settings &settings) { settings.PicturePath = PicturePath; });
    campaign.LoadPictures();
    QCOMPARE(picturesChanged.count(), 1);
    const auto colour = [&campaign](int slot) { return campaign.SlotPicture(slot).pixelColor(0, 0); };

    // No picture 2 was written: slot 2 shares picture 1 with slot 1, so yellow also shows that the
    // gap in the numbers does no harm.
    QCOMPARE(colour(2), QColor(Qt::yellow)); // slot 2 always shows the warriors' picture
    const auto hire = [&campaign](int slot, const QString &tyyppi) {
        campaign.Update([&](GameState &state) { state.Heroes[slot].SetTyyppi(tyyppi); });
    };
    hire(6, u"Parantaja"_s);
    hire(7, u"Velho"_s);
    QCOMPARE(colour(6), QColor(Qt::cyan));
    QCOMPARE(colour(7), QColor(Qt::red));
    hire(6, u"Jousimies"_s);
    hire(7, u"Barbaari"_s);
    QCOMPARE(colour(6), QColor(Qt::green));
    QCOMPARE(colour(7), QColor(Qt::blue));
    // The lower-case name matches no type, so slot 6 shows the archer's green; a comparison that
    // ignored case would give the healer's cyan.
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
    // Calls the fake player's callback directly, so the test covers the way from the player to the
    // campaign's signal and needs no file.
    player->Unplayable(player->FileName); // as the real player does once per file
    QCOMPARE(unplayable.count(), 1);
    QCOMPARE(unplayable.constFirst().constFirst().toString(), u"/m/rikki.wav"_s);
}

QTEST_GUILESS_MAIN(TestCampaign)
#include "tst_campaign.moc"
