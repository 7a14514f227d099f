#include "MPDeviceUnit.h"
#include "Music.h"

#include "ToneWave.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int WaitMs = 20000;

// What the game logs when its media module does not load.
const QRegularExpression NoModuleReport(u"^No music: cannot load "_s);

// Long enough for the back end to settle between turns, short enough for a few of them.
constexpr int ToneMs = 500;
constexpr int TurnsWatched = 3;

bool WriteGarbage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x5a')) == 4096;
}

std::unique_ptr<TMediaPlayer> RealPlayer()
{
    return LoadMediaPlayer(QStringLiteral(RILMAVOS_MEDIA_MODULE));
}

// Follows a playing track through its loop: each time its position goes back, a turn.
class LoopWatch
{
public:
    explicit LoopWatch(const TMediaPlayer &player) : m_player(player) {}

    // True once enough turns were seen, or the player stopped playing on the way.
    bool Look()
    {
        if (!m_player.IsPlaying()) {
            m_stopped = true;
            return true;
        }
        const qint64 position = m_player.Position();
        if (position < m_last)
            ++m_turns;
        m_last = position;
        return m_turns >= TurnsWatched;
    }
    [[nodiscard]] int Turns() const { return m_turns; }
    [[nodiscard]] bool Stopped() const { return m_stopped; }

private:
    const TMediaPlayer &m_player;
    qint64 m_last = 0;
    int m_turns = 0;
    bool m_stopped = false;
};

} // namespace

// The real Qt Multimedia player, from the media module this build made. Whether a sound device
// exists depends on the machine, so a playable file either plays to its end or fails quietly;
// it never blocks.
class TestMpDevice : public QObject
{
    Q_OBJECT

private slots:
    // A module that fails to load would leave these to the silent stand-in.
    void init() { QTest::failOnWarning(NoModuleReport); }
    void waveLoopsOrFailsQuietly();
    void unplayableTrackIsReportedOnce_data();
    void unplayableTrackIsReportedOnce();
    void withoutTheModuleThePlayerIsToldOnce_data();
    void withoutTheModuleThePlayerIsToldOnce();

private:
    QTemporaryDir m_dir;
};

void TestMpDevice::waveLoopsOrFailsQuietly()
{
    const std::unique_ptr<TMediaPlayer> real = RealPlayer();
    TMediaPlayer &player = *real;
    player.FileName = m_dir.filePath(u"tone.wav"_s);
    QVERIFY(WriteToneWave(player.FileName, ToneMs));
    OpenMediaDevice(player);
    QCOMPARE(player.DeviceType, TMPDeviceTypes::dtAutoSelect);
    QVERIFY(player.IsOpen());
    player.Play();
    QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 0 || !player.IsOpen(), WaitMs);
    if (!player.IsOpen())
        QSKIP("This machine cannot play wave files; the player closed quietly.");
    QCOMPARE(player.Length(), qint64(ToneMs));

    // The track goes round by itself, on the same opening, and plays all the while: the
    // town's loop check, which sees only a track that is not playing, never reopens it.
    LoopWatch watch(player);
    QTRY_VERIFY_WITH_TIMEOUT(watch.Look(), WaitMs);
    QVERIFY2(!watch.Stopped(), qPrintable(u"stopped after %1 turns"_s.arg(watch.Turns())));
    QVERIFY(player.IsOpen());

    // Stop ends the loop for good: the track neither goes on nor starts again by itself.
    player.Stop();
    QVERIFY(!player.IsPlaying());
    const qint64 stoppedAt = player.Position();
    QTest::qWait(2 * ToneMs);
    QVERIFY(!player.IsPlaying());
    QCOMPARE(player.Position(), stoppedAt);

    // Opened again, it plays and loops from the start.
    OpenMediaDevice(player);
    player.Play();
    LoopWatch again(player);
    QTRY_VERIFY_WITH_TIMEOUT(again.Look(), WaitMs);
    QVERIFY(!again.Stopped());
}

void TestMpDevice::unplayableTrackIsReportedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("garbage");

    QTest::newRow("damaged") << u"damaged.wav"_s << true;
    QTest::newRow("missing") << u"missing.mp3"_s << false;
    QTest::newRow("cd track") << u"Track02.cda"_s << false;
}

void TestMpDevice::unplayableTrackIsReportedOnce()
{
    QFETCH(QString, name);
    QFETCH(bool, garbage);

    const std::unique_ptr<TMediaPlayer> real = RealPlayer();
    TMediaPlayer &player = *real;
    player.FileName = m_dir.filePath(name);
    if (garbage)
        QVERIFY(WriteGarbage(player.FileName));
    const QRegularExpression report(u"^Cannot play .*%1"_s.arg(QRegularExpression::escape(name)));
    QTest::ignoreMessage(QtWarningMsg, report);
    QTest::failOnWarning(report);

    // The same bad track is tried again, as after every battle; it is reported once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenMediaDevice(player);
        player.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!player.IsOpen(), WaitMs);
        QVERIFY(!player.IsPlaying());
        QCOMPARE(player.Length(), qint64(0));
    }
}

void TestMpDevice::withoutTheModuleThePlayerIsToldOnce_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("garbage");

    QTest::newRow("missing") << m_dir.filePath(u"missing.so"_s) << false;
    QTest::newRow("damaged") << m_dir.filePath(u"damaged.so"_s) << true;
    // A Qt plug-in of another kind, as a misplaced file would be (Qt's own gif reader).
    QTest::newRow("another plug-in")
        << QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/imageformats/libqgif.so"_s << false;
}

void TestMpDevice::withoutTheModuleThePlayerIsToldOnce()
{
    QFETCH(QString, module);
    QFETCH(bool, garbage);

    if (garbage)
        QVERIFY(WriteGarbage(module));
    QTimer timer1;
    MusicPlayback music(timer1, [&module] { return LoadMediaPlayer(module); });
    QStringList told;
    music.OnUnplayable([&told](const QString &fileName) { told << fileName; });
    QTest::ignoreMessage(QtWarningMsg, NoModuleReport);

    // Town, battle, town again, and the loop's checks: one message, with the first track.
    const QString town = m_dir.filePath(u"kaupunki.wav"_s);
    QVERIFY(WriteToneWave(town, ToneMs));
    music.PlayTrack(town);
    music.PlayTrack(m_dir.filePath(u"taistelu.wav"_s));
    music.Timer1Timer();
    music.PlayTrack(town);
    music.Timer1Timer();
    QCOMPARE(told, QStringList{town});
    QCOMPARE(music.TrackFile(), town);
}

QTEST_GUILESS_MAIN(TestMpDevice)
#include "tst_mpdevice.moc"
