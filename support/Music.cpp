#include "Music.h"

#include "MediaPlayer.h"
#include "PathMap.h"

#include <QTimer>

namespace {

std::unique_ptr<TMediaPlayer> MakeQtMediaPlayer()
{
    return std::make_unique<QtMediaPlayer>();
}

} // namespace

MusicPlayback::MusicPlayback(QTimer &timer1, PlayerFactory factory)
    : m_timer1(timer1)
    , m_factory(factory ? std::move(factory) : PlayerFactory(MakeQtMediaPlayer))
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
    // Enabling a running timer leaves its countdown alone.
    if (!m_timer1.isActive())
        m_timer1.start();
}

void MusicPlayback::PlayIfExists(bool musicOn, const QString &file)
{
    if (musicOn && FileExists(file))
        PlayTrack(file);
}

void MusicPlayback::StopIfPlaying()
{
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
    if (!m_player || !m_player->IsOpen())
        return;
    if (m_player->Length() > 0 && m_player->Position() == m_player->Length()) {
        OpenMediaDevice(*m_player);
        m_player->Play();
    }
}
