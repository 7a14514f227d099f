#pragma once

#include "MPDeviceUnit.h"

#include <QString>

#include <functional>
#include <memory>

class QTimer;

// The real player, from the media module at modulePath. When the module cannot be loaded the
// log says why and a silent player stands in: the game goes on without music, and Unplayable
// hears of it once, with the first track opened.
[[nodiscard]] std::unique_ptr<TMediaPlayer> LoadMediaPlayer(const QString &modulePath);

// Background music: one track at a time on the game's one player, which loops it. The town
// window's Timer1 starts a track again that has stopped without the game asking.
class MusicPlayback
{
public:
    using PlayerFactory = std::function<std::unique_ptr<TMediaPlayer>()>;

    static constexpr int LoopCheckInterval = 5000; // ms

    // An empty factory gives the real player from the game's media module. The player is made,
    // and the module loaded, on the first PlayTrack.
    // Sets timer1's interval; the caller connects its timeout to Timer1Timer.
    explicit MusicPlayback(QTimer &timer1, PlayerFactory factory = {});
    ~MusicPlayback();
    MusicPlayback(const MusicPlayback &) = delete;
    MusicPlayback &operator=(const MusicPlayback &) = delete;

    // Puts another kind of player in place; only before the first track.
    void UsePlayerFactory(PlayerFactory factory);
    // Told once per file name that a track cannot be played.
    void OnUnplayable(std::function<void(const QString &fileName)> handler);

    void PlayTrack(const QString &file);
    void PlayIfExists(bool musicOn, const QString &file);
    void StopIfPlaying();
    void StopMusic();
    void Timer1Timer();
    // The track last given to the player; empty before the first.
    [[nodiscard]] QString TrackFile() const;

private:
    TMediaPlayer &Player();

    QTimer &m_timer1;
    PlayerFactory m_factory;
    std::function<void(const QString &)> m_onUnplayable;
    std::unique_ptr<TMediaPlayer> m_player;
    // The game has asked for silence since the last track started: the loop leaves it be.
    bool m_stopped = false;
};
