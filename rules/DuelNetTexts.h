#pragma once

#include "DuelProtocol.h"
#include "NetFrames.h"

#include <QString>

// What a player reads about a duel between two machines: every text in one place, each
// through Qt's translation system (context "DuelNet").

// Why the duel or the joining ended, as this machine saw it or as the other machine told it
// (byPeer). Empty for a duel that came to its end: the duel's own message says who won.
[[nodiscard]] QString LinkEndMessage(LinkEnd reason, bool byPeer);
// Why the player's party cannot be offered.
[[nodiscard]] QString OfferFaultMessage(OfferFault fault);
// Why the host cannot wait on the port: another program holds it, or it cannot be had.
[[nodiscard]] QString ListenFailedMessage(bool portInUse, quint16 port);
// Why there is no duel across the network at all: the game's network module is missing.
[[nodiscard]] QString NoNetworkMessage();
