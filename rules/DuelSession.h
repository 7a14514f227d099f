#pragma once

#include "DuelNetwork.h"
#include "DuelProtocol.h"
#include "NetFrames.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class FramedLink;

// One duel between two machines, over a link whose handshake is done. Both machines run the
// same duel on the same inputs: the host draws the seed and sends it with both parties, and
// each action goes across with the digest of the state it left, which the other machine must
// match after the same action. Anything else ends the duel on both machines with a reason.
//
// The joiner:  party    his name and save
// The host:    start    the seed, then player 1's (the host's) and player 2's name and save
// The joiner:  confirm  0 and his digest after the start
// Either:      move     n, the action, the digest after it (only the side whose turn it is)
// The other:   confirm  n and its digest after the same action
// Then farewell "finished" once the duel is over and every action is confirmed.
class DuelSession final : public QObject
{
    Q_OBJECT

public:
    enum class Role { Host, Joiner };

    // Takes the link, as the host or the joiner handed it on, as its child and resumes it.
    // The host waits for the joiner's party; the joiner sends his own at once.
    DuelSession(Role role, FramedLink *link, LockstepDuel &duel, PartyOffer own, QObject *parent = nullptr);
    ~DuelSession() override;

    [[nodiscard]] int LocalPlayer() const { return m_role == Role::Host ? 1 : 2; }
    [[nodiscard]] bool IsRunning() const { return m_stage == Stage::Playing; }
    // The duel runs and it is this machine's player's turn.
    [[nodiscard]] bool MayAct() const;
    // This machine's player's input: applied to the duel and sent. False, and nothing done,
    // when he may not act or the window could not have made it.
    bool Act(const DuelAction &action);
    // The window closed: the other machine hears it.
    void Leave();

    // Where the host's seed comes from; the game keeps the system's secure source.
    void SetSeedSource(std::function<quint32()> source) { m_seedSource = std::move(source); }

Q_SIGNALS:
    // Both machines hold the same duel from its start.
    void Started();
    // The other player's action changed the duel.
    void RemoteActed();
    // Once. byPeer: the other machine gave the reason. Let the session go with deleteLater,
    // never inside a handler of its signals.
    void Ended(LinkEnd reason, bool byPeer);

private:
    enum class Stage { AwaitParty, AwaitStart, AwaitStartConfirm, Playing, Ended };

    struct Sent
    {
        quint32 index;
        QByteArray digest;
    };

    void TakeFrame(const Frame &frame);
    void TakeParty(const Frame &frame);
    void TakeStart(const Frame &frame);
    void TakeMove(const Frame &frame);
    void TakeConfirm(const Frame &frame);
    void AwaitConfirm(quint32 index, QByteArray digest);
    void FinishWhenSettled();
    void End(LinkEnd reason);
    void LinkEnded(LinkEnd reason, bool byPeer);
    void Stop(LinkEnd reason, bool byPeer);

    Role m_role;
    QPointer<FramedLink> m_link;
    LockstepDuel &m_duel;
    PartyOffer m_own;
    Stage m_stage;
    quint32 m_applied = 0;     // actions applied here, both players'
    std::deque<Sent> m_unconfirmed; // what this machine sent, oldest first
    std::function<quint32()> m_seedSource;
};
