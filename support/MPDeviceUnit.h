#pragma once

#include <QString>

#include <functional>

enum class TMPDeviceTypes { dtAutoSelect, dtCDAudio };

// The game's one media player (`MediaPlayer1`). Play starts the track from its beginning and
// the player loops it by itself, without reopening it, until Stop. Length and Position are in
// the device's own units; a track that has played to its end and stopped there reports
// Position() == Length().
class TMediaPlayer
{
public:
    virtual ~TMediaPlayer() = default;

    QString FileName; // as the settings hold it; a player maps it to a local path itself
    TMPDeviceTypes DeviceType = TMPDeviceTypes::dtAutoSelect;
    // Told, once per file name, that a track cannot be played; the player stays closed.
    std::function<void(const QString &fileName)> Unplayable;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    [[nodiscard]] virtual qint64 Length() const = 0;
    [[nodiscard]] virtual qint64 Position() const = 0;
};

// A name ending in ".cda" (any case) is an audio CD track and goes to the CD-audio device.
// An open player is closed first; then the player is opened on its file name.
void OpenMediaDevice(TMediaPlayer &player);
