#include "MPDeviceUnit.h"
#include "Music.h"
#include "PathMap.h"

#include "FakePlayer.h"
#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// A MusicPlayback over one fake player that the test can look at.
struct Fixture
{
    QTimer timer1;
    FakePlayer *player = nullptr;
    int playersMade = 0;
    bool unplayable = false; // every track the player is given fails
    MusicPlayback music{timer1, [this] {
                            ++playersMade;
                            auto made = std::make_unique<FakePlayer>();
                            made->unplayable = unplayable;
                            player = made.get();
                            return std::unique_ptr<TMediaPlayer>(std::move(made));
                        }};

    // The track has played to its end.
    void EndTrack()
    {
        // The end means not playing, with position equal to a length above zero. The open flag is
        // left alone, and the call list is emptied so that a test sees just what follows.
        player->playing = false;
        player->length = player->position = 1000;
        player->calls.clear();
    }
};

} // namespace

class TestMusic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UseTemporaryUserFolders(); }
    void deviceChoice_data();
    void deviceChoice();
    void playTrackReplacesTheTrack_data();
    void playTrackReplacesTheTrack();
    void loopRestartsOnlyAStoppedTrack_data();
    void loopRestartsOnlyAStoppedTrack();
    void unplayableCdTrackIsNotRetried();
    void nothingHappensBeforeTheFirstTrack();
    void stopping();
    void playIfExists_data();
    void playIfExists();
    void battleTrackGoesOnInTownWithoutATownTrack();
};

void TestMusic::deviceChoice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("wasOpen");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("cd track") << u"D:\\Track02.cda"_s << false << QStringList{u"Open D:\\Track02.cda cd"_s};
    QTest::newRow("upper case") << u"D:\\Music.CDA"_s << false << QStringList{u"Open D:\\Music.CDA cd"_s};
    QTest::newRow("four characters") << u".cda"_s << false << QStringList{u"Open .cda cd"_s};
    QTest::newRow("three characters") << u"cda"_s << false << QStringList{u"Open cda auto"_s};
    QTest::newRow("short name") << u"a.c"_s << false << QStringList{u"Open a.c auto"_s};
    QTest::newRow("empty") << QString() << false << QStringList{u"Open  auto"_s};
    QTest::newRow("a.cd") << u"a.cd"_s << false << QStringList{u"Open a.cd auto"_s};
    QTest::newRow("wave") << u"x.wav"_s << false << QStringList{u"Open x.wav auto"_s};
    QTest::newRow("cda folder")
        << u"D:\\a.cda\\x.wav"_s << false << QStringList{u"Open D:\\a.cda\\x.wav auto"_s};
    QTest::newRow("no dot")
        << u"D:\\Musiikki\\cda"_s << false << QStringList{u"Open D:\\Musiikki\\cda auto"_s};
    QTest::newRow("open player closed first")
        << u"x.wav"_s << true << QStringList{u"Close"_s, u"Open x.wav auto"_s};
}

void TestMusic::deviceChoice()
{
    QFETCH(QString, file);
    QFETCH(bool, wasOpen);
    QFETCH(QStringList, calls);

    FakePlayer player;
    player.open = wasOpen;
    player.FileName = file;
    OpenMediaDevice(player);
    QCOMPARE(player.calls, calls);
    QVERIFY(player.IsOpen());
}

void TestMusic::playTrackReplacesTheTrack_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QStringList>("calls");

    const QString opened = u"Open C:\\Musiikki\\kaupunki.wav auto"_s;
    // Stop is expected just for a playing track and Close just for an open player, in that order,
    // before the new file is opened.
    QTest::newRow("playing") << true << true << QStringList{u"Stop"_s, u"Close"_s, opened, u"Play"_s};
    QTest::newRow("ended") << true << false << QStringList{u"Close"_s, opened, u"Play"_s};
    QTest::newRow("closed") << false << false << QStringList{opened, u"Play"_s};
}

void TestMusic::playTrackReplacesTheTrack()
{
    QFETCH(bool, open);
    QFETCH(bool, playing);
    QFETCH(QStringList, calls);

    Fixture f;
    f.music.PlayTrack(u"D:\\Track02.cda"_s); // leaves the CD device chosen
    // Overrides the state the first track left behind, so the row alone decides which calls the
    // second track needs.
    f.player->open = open;
    f.player->playing = playing;
    f.player->calls.clear();

    f.music.PlayTrack(u"C:\\Musiikki\\kaupunki.wav"_s);
    QCOMPARE(f.player->calls, calls);
    QVERIFY(f.player->IsPlaying());
    QVERIFY(f.timer1.isActive());
    QCOMPARE(f.timer1.interval(), 5000);
    // The second track reuses the first player: the factory ran once for two tracks.
    QCOMPARE(f.playersMade, 1);
}

// How the track stands when the loop check comes, what the check asks of the player, and
// whether the track plays afterwards.
void TestMusic::loopRestartsOnlyAStoppedTrack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("stoppedByGame");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("plays");

    const QString cd = u"D:\\Track02.cda"_s;
    const QString wave = u"C:\\Musiikki\\kaupunki.wav"_s;
    const QStringList none;
    const QStringList cdAgain{u"Close"_s, u"Open %1 cd"_s.arg(cd), u"Play"_s};
    const QStringList waveAgain{u"Close"_s, u"Open %1 auto"_s.arg(wave), u"Play"_s};
    // The player loops by itself: a playing track is left alone wherever it is, also at the
    // moment its position reads as its end while it turns.
    QTest::newRow("looping, at its end")
        << wave << true << true << qint64(1000) << qint64(1000) << false << none << true;
    QTest::newRow("looping, half way")
        << wave << true << true << qint64(1000) << qint64(500) << false << none << true;
    QTest::newRow("cd track looping")
        << cd << true << true << qint64(1000) << qint64(1000) << false << none << true;
    // Stopped without the game asking (played out, or let go by the back end): opened again
    // on its own device.
    QTest::newRow("stopped at its end")
        << wave << true << false << qint64(1000) << qint64(1000) << false << waveAgain << true;
    QTest::newRow("stopped half way")
        << wave << true << false << qint64(1000) << qint64(500) << false << waveAgain << true;
    QTest::newRow("cd track stopped")
        << cd << true << false << qint64(1000) << qint64(1000) << false << cdAgain << true;
    QTest::newRow("not loaded") << wave << true << false << qint64(0) << qint64(0) << false << none << false;
    // A battle or a duel began: the game wants silence, whether or not the track still played.
    QTest::newRow("stopped by the game")
        << wave << true << true << qint64(1000) << qint64(500) << true << QStringList{u"Stop"_s} << false;
    QTest::newRow("stopped by itself, then by the game")
        << wave << true << false << qint64(1000) << qint64(1000) << true << none << false;
}

void TestMusic::loopRestartsOnlyAStoppedTrack()
{
    QFETCH(QString, file);
    QFETCH(bool, open);
    QFETCH(bool, playing);
    QFETCH(qint64, length);
    QFETCH(qint64, position);
    QFETCH(bool, stoppedByGame);
    QFETCH(QStringList, calls);
    QFETCH(bool, plays);

    Fixture f;
    f.music.PlayTrack(file);
    f.player->calls.clear();
    f.player->open = open;
    f.player->playing = playing;
    f.player->length = length;
    f.player->position = position;
    if (stoppedByGame)
        f.music.StopIfPlaying();

    // Checks come every five seconds: a playing track is never reopened, a stopped one once.
    for (int tick = 0; tick < 3; ++tick)
        f.music.Timer1Timer();
    QCOMPARE(f.player->calls, calls);
    QCOMPARE(f.player->IsPlaying(), plays);
}

// Linux has no CD track files to hand to a player, so the real one cannot open a ".cda" name.
// The player is told once, and the loop does not try the track again every five seconds.
void TestMusic::unplayableCdTrackIsNotRetried()
{
    Fixture f;
    f.unplayable = true;
    QStringList told;
    f.music.OnUnplayable([&told](const QString &fileName) { told << fileName; });
    f.music.PlayTrack(u"D:\\Track02.cda"_s);
    QCOMPARE(f.player->calls, (QStringList{u"Open D:\\Track02.cda cd"_s, u"Play"_s}));
    QVERIFY(!f.player->IsOpen());

    f.player->calls.clear();
    for (int tick = 0; tick < 3; ++tick)
        f.music.Timer1Timer();
    QCOMPARE(f.player->calls, QStringList());
    QCOMPARE(told, QStringList{u"D:\\Track02.cda"_s});
}

void TestMusic::nothingHappensBeforeTheFirstTrack()
{
    Fixture f;
    f.music.Timer1Timer();
    f.music.StopIfPlaying();
    f.music.StopMusic();
    // The player is made for the first track, so the loop check and both ways of stopping must
    // cope with having none.
    QCOMPARE(f.playersMade, 0);
    QVERIFY(!f.timer1.isActive());
}

void TestMusic::stopping()
{
    Fixture f;
    f.music.PlayTrack(u"x.wav"_s);
    f.player->calls.clear();

    // Entering a battle or a duel stops the track; the loop timer runs on.
    f.music.StopIfPlaying();
    QCOMPARE(f.player->calls, QStringList{u"Stop"_s});
    QVERIFY(f.timer1.isActive());
    f.music.Timer1Timer();
    // The list still holds the one Stop: the loop check must not bring back a track that was
    // stopped before its end.
    QCOMPARE(f.player->calls, QStringList{u"Stop"_s});

    // "Off" stops the timer as well, and stops nothing that is not playing.
    f.music.StopMusic();
    QCOMPARE(f.player->calls, QStringList{u"Stop"_s});
    QVERIFY(!f.timer1.isActive());

    // "Off" during a track stops it.
    f.music.PlayTrack(u"y.wav"_s);
    f.player->calls.clear();
    f.music.StopMusic();
    QCOMPARE(f.player->calls, QStringList{u"Stop"_s});
    QVERIFY(!f.timer1.isActive());
}

void TestMusic::playIfExists_data()
{
    QTest::addColumn<bool>("musicOn");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("plays");

    const QString track = u"C:\\Musiikki\\kaupunki.wav"_s; // made by the test
    QTest::newRow("on, file there") << true << track << true;
    QTest::newRow("on, in a system data folder") << true << u"C:\\Musiikki\\yhteinen.wav"_s << true;
    QTest::newRow("off") << false << track << false;
    QTest::newRow("missing") << true << u"C:\\Musiikki\\taistelu.wav"_s << false;
    QTest::newRow("empty name") << true << QString() << false;
    QTest::newRow("folder") << true << u"C:\\Musiikki"_s << false;
}

void TestMusic::playIfExists()
{
    QFETCH(bool, musicOn);
    QFETCH(QString, file);
    QFETCH(bool, plays);

    const DataFolders folders;
    QVERIFY(folders.Put(folders.Player(), u"C:\\Musiikki\\kaupunki.wav"_s, {}));
    QVERIFY(folders.Put(folders.System(2), u"C:\\Musiikki\\yhteinen.wav"_s, {}));

    Fixture f;
    f.music.PlayIfExists(musicOn, file);
    if (plays) {
        // The player gets the name as the settings hold it.
        QCOMPARE(f.player->calls, (QStringList{u"Open %1 auto"_s.arg(file), u"Play"_s}));
        QVERIFY(f.timer1.isActive());
    } else {
        QCOMPARE(f.playersMade, 0);
        QVERIFY(!f.timer1.isActive());
    }
}

// PlayIfExists with an empty name leaves the current track alone instead of stopping it. The loop
// must then restart the battle track, so its file name has to survive the call.
void TestMusic::battleTrackGoesOnInTownWithoutATownTrack()
{
    QTemporaryDir dir;
    const QString battle = dir.filePath(u"taistelu.wav"_s);
    QFile made(battle);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();

    Fixture f;
    f.music.StopIfPlaying();                // battle window activated
    f.music.PlayIfExists(true, battle);     // battle set up
    f.music.PlayIfExists(true, QString());  // battle window closed, no town track
    QVERIFY(f.player->IsPlaying());
    QCOMPARE(f.player->FileName, battle);

    f.EndTrack();
    f.music.Timer1Timer();
    QCOMPARE(f.player->calls, (QStringList{u"Close"_s, u"Open %1 auto"_s.arg(battle), u"Play"_s}));
}

QTEST_GUILESS_MAIN(TestMusic)
#include "tst_music.moc"
