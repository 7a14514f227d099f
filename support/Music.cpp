#include "Music.h"

#include "MediaPlayer.h"
#include "PathMap.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QTimer>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMusic, "rilmavos.music")

// Stands in for the real player when there is none: every track stays silent and closed, so
// the loop never restarts one. The player is told with the first track only, not at every
// battle and town change after it.
class SilentPlayer final : public TMediaPlayer
{
public:
    void Open() override
    {
        if (!std::exchange(m_told, true) && Unplayable)
            Unplayable(FileName);
    }
    void Close() override {}
    void Play() override {}
    void Stop() override {}
    [[nodiscard]] bool IsOpen() const override { return false; }
    [[nodiscard]] bool IsPlaying() const override { return false; }
    [[nodiscard]] qint64 Length() const override { return 0; }
    [[nodiscard]] qint64 Position() const override { return 0; }

private:
    bool m_told = false;
};

// The game's media module lies at the same place from the program in the build tree as once
// installed; cleaned, the path in a warning names the real folder.
std::unique_ptr<TMediaPlayer> LoadGameMediaPlayer()
{
    return LoadMediaPlayer(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(RILMAVOS_MEDIA_MODULE_PATH)));
}

} // namespace

std::unique_ptr<TMediaPlayer> LoadMediaPlayer(const QString &modulePath)
{
    QPluginLoader loader(modulePath);
    QObject *const instance = loader.instance();
    if (const auto *module = qobject_cast<MediaPlayerModule *>(instance))
        return module->CreatePlayer();
    const QString reason = instance ? u"it is not this version's media module"_s : loader.errorString();
    qCWarning(lcMusic).noquote() << u"No music: cannot load %1: %2"_s.arg(modulePath, reason);
    return std::make_unique<SilentPlayer>();
}

MusicPlayback::MusicPlayback(QTimer &timer1, PlayerFactory factory)
    : m_timer1(timer1)
    , m_factory(factory ? std::move(factory) : PlayerFactory(LoadGameMediaPlayer))
{
    m_timer1.setInterval(LoopCheckInterval);
}

MusicPlayback::~MusicPlayback() = default;

TMediaPlayer &MusicPlayback::Player()
{
    if (!m_player) {
        m_player = m_factory();
        m_player->Unplayable = [this](const QString &fileName) {
            if (m_onUnplayable)
                m_onUnplayable(fileName);
        };
    }
    return *m_player;
}

void MusicPlayback::UsePlayerFactory(PlayerFactory factory)
{
    Q_ASSERT(!m_player);
    m_factory = std::move(factory);
}

void MusicPlayback::OnUnplayable(std::function<void(const QString &)> handler)
{
    m_onUnplayable = std::move(handler);
}

void MusicPlayback::PlayTrack(const QString &file)
{
    TMediaPlayer &player = Player();
    if (player.IsPlaying())
        player.Stop();
    player.FileName = file;
    player.DeviceType = TMPDeviceTypes::dtAutoSelect;
    OpenMediaDevice(player);
    player.Play();
    m_stopped = false;
    // Enabling a running timer leaves its countdown alone.
    if (!m_timer1.isActive())
        m_timer1.start();
}

void MusicPlayback::PlayIfExists(bool musicOn, const QString &file)
{
    if (musicOn && IsRegularFile(MapPathForReading(file)))
        PlayTrack(file);
}

void MusicPlayback::StopIfPlaying()
{
    // Also when the track had stopped by itself: a battle without a track of its own is silent,
    // and the loop must not bring back the town's.
    m_stopped = true;
    if (m_player && m_player->IsPlaying())
        m_player->Stop();
}

void MusicPlayback::StopMusic()
{
    StopIfPlaying();
    m_timer1.stop();
}

QString MusicPlayback::TrackFile() const
{
    return m_player ? m_player->FileName : QString();
}

void MusicPlayback::Timer1Timer()
{
    // The player loops a track by itself. What is left here is a track that has stopped
    // without the game asking, at its end or wherever the back end let it go: it is opened
    // again and played from the beginning. A playing track is never touched, even at the very
    // moment its position reads as its end, nor one that never loaded.
    if (!m_player || m_stopped || !m_player->IsOpen() || m_player->IsPlaying() || m_player->Length() <= 0)
        return;
    OpenMediaDevice(*m_player);
    m_player->Play();
}
