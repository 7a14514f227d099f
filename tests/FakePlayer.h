#pragma once

#include "MPDeviceUnit.h"
#include "Music.h"

#include <QStringList>

// Records what the rules ask of the player; state is set by the test.
class FakePlayer final : public TMediaPlayer
{
public:
    QStringList calls;
    bool open = false;
    bool playing = false;
    qint64 length = 0;
    qint64 position = 0;
    bool unplayable = false; // every track fails at once, as a damaged file does

    void Open() override
    {
        const auto device = DeviceType == TMPDeviceTypes::dtCDAudio ? QStringLiteral("cd") : QStringLiteral("auto");
        calls << QStringLiteral("Open %1 %2").arg(FileName, device);
        open = !unplayable;
        position = 0;
        if (unplayable && Unplayable)
            Unplayable(FileName);
    }
    void Close() override
    {
        calls << QStringLiteral("Close");
        open = playing = false;
    }
    void Play() override
    {
        calls << QStringLiteral("Play");
        playing = open;
    }
    void Stop() override
    {
        calls << QStringLiteral("Stop");
        playing = false;
    }
    bool IsOpen() const override { return open; }
    bool IsPlaying() const override { return playing; }
    qint64 Length() const override { return length; }
    qint64 Position() const override { return position; }
};

// The rules make their player themselves, on the first track: from now on it is a fake, and
// `player` points at it for the test to look at. `player` must still be there when it is made.
inline void WatchPlayer(MusicPlayback &music, FakePlayer *&player)
{
    music.UsePlayerFactory([&player] {
        auto made = std::make_unique<FakePlayer>();
        player = made.get();
        return made;
    });
}
