#pragma once

#include "DuelProtocol.h"
#include "NetFrames.h"
#include "NetLinkTimings.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

// The duel between two machines as the game sees it. The network itself lives in a module of
// its own, loaded when a player first hosts or joins: a game that never does maps neither Qt
// Network nor the libraries it brings (Kerberos, the proxy resolver), at start or ever.

// What a duel between two machines asks of the duel it carries. The duel window's engine
// fills it; the session knows whose turn it is only through it.
class LockstepDuel
{
public:
    virtual ~LockstepDuel() = default;
    // Both parties as the host sent them, their saves already read and found in use.
    virtual void Start(const DuelStart &start) = 0;
    // 1 or 2; 0 once the duel is over.
    [[nodiscard]] virtual int PlayerToAct() const = 0;
    // The acting player's input, which IsWindowAction has passed.
    virtual void Apply(const DuelAction &action) = 0;
    // StateDigest of the duel as it stands.
    [[nodiscard]] virtual QByteArray Digest() const = 0;
};

// One machine's way to the other and the duel between them: the host's wait on a port, or the
// joiner's connection, and from the meeting on the session over the duel it was given. The
// events come from the event loop, but for the end that Leave tells at once; never delete the
// meeting inside one.
class DuelMeeting
{
public:
    struct Events
    {
        std::function<void(LinkEnd reason)> turnedAway; // the host sent one away and waits on
        std::function<void()> started;                  // both machines hold the same duel
        std::function<void()> remoteActed;              // the other player's action changed it
        // Once: the waiting or the joining came to nothing, or the duel ended. byPeer: the
        // other machine gave the reason.
        std::function<void(LinkEnd reason, bool byPeer)> ended;
    };

    virtual ~DuelMeeting() = default;
    // Waits on every address of this machine; false, and `portInUse` says whether another
    // program holds the port, when it cannot. Port 0 takes any free port.
    [[nodiscard]] virtual bool Host(quint16 port, bool &portInUse) = 0;
    // False, and nothing begun, when the code is not six digits.
    [[nodiscard]] virtual bool Join(const QString &hostName, quint16 port, const QString &code) = 0;
    [[nodiscard]] virtual quint16 Port() const = 0;      // the host's, once he waits
    [[nodiscard]] virtual QString JoinCode() const = 0;  // the host's, once he waits
    [[nodiscard]] virtual int LocalPlayer() const = 0;   // the host is player 1
    [[nodiscard]] virtual bool MayAct() const = 0;       // the duel runs and it is this player's turn
    // This machine's player's input, applied to the duel and sent; false when he may not act
    // or the window could not have made it.
    virtual bool Act(const DuelAction &action) = 0;
    // The window closed: the other machine hears it.
    virtual void Leave() = 0;
};

// The module's side of the bargain. The version in the identifier changes with these classes,
// and the loader refuses a module built against another.
class DuelNetModule
{
public:
    virtual ~DuelNetModule() = default;
    // A meeting over `duel`, which must outlive it, offering the player's own party.
    [[nodiscard]] virtual std::unique_ptr<DuelMeeting> CreateMeeting(LockstepDuel &duel, PartyOffer own,
                                                                     const LinkTimings &timings,
                                                                     DuelMeeting::Events events) const = 0;
};

#define RILMAVOS_DUEL_NET_MODULE_IID "rilmavos.DuelNetModule/1"
Q_DECLARE_INTERFACE(DuelNetModule, RILMAVOS_DUEL_NET_MODULE_IID)

// The game's network module, loaded the first time and kept for the run; nothing (and the
// reason logged) when it cannot be loaded.
[[nodiscard]] const DuelNetModule *LoadDuelNetModule();
