#pragma once

#include <QtGlobal>

#include <chrono>

// What the game and its links agree on without the network itself, which is loaded only for
// a duel between two machines.

// The port a host waits on unless the player names another: registered to no common service
// and below the range Linux hands out for outgoing connections (32768 and up).
inline constexpr quint16 DefaultDuelPort = 28470;

// How long a link waits. The game keeps the defaults; tests give milliseconds.
struct LinkTimings
{
    std::chrono::milliseconds handshake{10'000}; // from the connection to the proven code
    std::chrono::milliseconds reply{10'000};     // for each answer that is due
    std::chrono::milliseconds heartbeat{2'000};  // a ping goes this often, whatever else does
    std::chrono::milliseconds silence{10'000};   // nothing heard this long: the peer is gone
};
