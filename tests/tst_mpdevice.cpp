#include "MPDeviceUnit.h"
#include "Music.h"

#include <QDataStream>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int WaitMs = 20000;

// What the game logs when its media module does not load.
const QRegularExpression NoModuleReport(u"^No music: cannot load "_s);

// A quarter second of a 440 Hz tone, 8 kHz mono 16-bit PCM.
bool WriteWave(const QString &path)
{
    constexpr qint32 rate = 8000;
    constexpr qint32 samples = rate / 4;
    constexpr qint32 dataBytes = samples * 2;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << qint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << qint16(1) << rate << qint32(rate * 2) << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
    return out.status() == QDataStream::Ok;
}

bool WriteGarbage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x5a')) == 4096;
}

std::unique_ptr<TMediaPlayer> RealPlayer()
{
    return LoadMediaPlayer(QStringLiteral(RILMAVOS_MEDIA_MODULE));
}

bool AtEnd(const TMediaPlayer &player)
{
    return player.Length() > 0 && player.Position() == player.Length();
}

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
    void waveEndsOrFailsQuietly();
    void unplayableTrackIsReportedOnce_data();
    void unplayableTrackIsReportedOnce();
    void withoutTheModuleThePlayerIsToldOnce_data();
    void withoutTheModuleThePlayerIsToldOnce();

private:
    QTemporaryDir m_dir;
};

void TestMpDevice::waveEndsOrFailsQuietly()
{
    const std::unique_ptr<TMediaPlayer> real = RealPlayer();
    TMediaPlayer &player = *real;
    player.FileName = m_dir.filePath(u"tone.wav"_s);
    QVERIFY(WriteWave(player.FileName));
    OpenMediaDevice(player);
    QCOMPARE(player.DeviceType, TMPDeviceTypes::dtAutoSelect);
    QVERIFY(player.IsOpen());
    player.Play();
    QTRY_VERIFY_WITH_TIMEOUT(AtEnd(player) || !player.IsOpen(), WaitMs);
    if (!player.IsOpen())
        QSKIP("This machine cannot play wave files; the player closed quietly.");

    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), WaitMs); // the stop may follow the last position change
    // Opening again starts over: the loop must not see an end straight away.
    OpenMediaDevice(player);
    player.Play();
    QVERIFY(!AtEnd(player));
    QTRY_VERIFY_WITH_TIMEOUT(AtEnd(player) || !player.IsOpen(), WaitMs);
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
        QVERIFY(!AtEnd(player));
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
    QVERIFY(WriteWave(town));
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
