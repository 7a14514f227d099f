#pragma once

#include "MPDeviceUnit.h"

#include <QtPlugin>

#include <memory>

// The media module's side of the bargain: it makes the real player over Qt Multimedia. The
// module is loaded on the first track, so a game that plays no music never maps Qt Multimedia
// and the twenty libraries it brings. The version in the identifier changes with this class,
// and the loader refuses a module built against another.
class MediaPlayerModule
{
public:
    virtual ~MediaPlayerModule() = default;
    [[nodiscard]] virtual std::unique_ptr<TMediaPlayer> CreatePlayer() const = 0;
};

#define RILMAVOS_MEDIA_PLAYER_MODULE_IID "rilmavos.MediaPlayerModule/1"
Q_DECLARE_INTERFACE(MediaPlayerModule, RILMAVOS_MEDIA_PLAYER_MODULE_IID)
