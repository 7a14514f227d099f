#pragma once

#include "MPDeviceUnit.h"

#include <QSet>

#include <memory>

class QMediaPlayer;

// The real player over Qt Multimedia. The media back end is started on the first Open, so
// a game that never plays music never loads it. A track that cannot be played (missing,
// damaged, unsupported, no audio device, a CD track) leaves the player closed and silent;
// Unplayable hears of it and the reason goes to the log, once per file name.
class QtMediaPlayer final : public TMediaPlayer
{
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    void Open() override;
    void Close() override;
    void Play() override;
    void Stop() override;
    [[nodiscard]] bool IsOpen() const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] qint64 Length() const override;   // milliseconds; 0 until the media has loaded
    [[nodiscard]] qint64 Position() const override; // equals Length() once the end is reached

private:
    void Fail(const QString &reason);
    QMediaPlayer &BackEnd();

    QSet<QString> m_reported;
    bool m_open = false;
    std::unique_ptr<QMediaPlayer> m_backEnd; // last: goes first, before what its signals touch
};
