// The network module: the host's wait, the joiner's connection and the lockstep session over
// Qt Network, behind the game's DuelMeeting.
#include "DuelNetwork.h"
#include "DuelSession.h"
#include "NetLink.h"

#include <QObject>
#include <QPointer>

namespace {

// One duel over the network, from waiting or connecting to its end. Host or Join makes a child
// that delivers a FramedLink, Meet builds the session on that link, and from then on Act and Leave
// go to the session. Until then LocalPlayer gives 0, and MayAct and Act give false.
class Meeting final : public QObject, public DuelMeeting
{
public:
    Meeting(LockstepDuel &duel, PartyOffer own, const LinkTimings &timings, Events events)
        : m_duel(duel)
        , m_own(std::move(own))
        , m_timings(timings)
        , m_events(std::move(events))
    {
    }

    // Left to the QObject base, the children would be deleted only after m_events and the other
    // members were gone, since members are destroyed before bases.
    ~Meeting() override
    {
        // The host, the joiner and the session go before the events they would tell.
        const QObjectList owned = children();
        // Works on a copy of the list, because each deleted child takes itself out of the parent's
        // own.
        qDeleteAll(owned);
    }

    bool Host(quint16 port, bool &portInUse) override
    {
        // The unique_ptr owns the host until it listens: the early return deletes it, which also
        // removes it from its parent. After release() the meeting, as parent, is left as the
        // owner.
        auto host = std::make_unique<NetHost>(m_timings, this);
        connect(host.get(), &NetHost::Joined, this, [this](FramedLink *link) { Meet(DuelSession::Role::Host, link); });
        connect(host.get(), &NetHost::JoinerTurnedAway, this, [this](LinkEnd reason) { m_events.turnedAway(reason); });
        connect(host.get(), &NetHost::WaitingEnded, this, [this](LinkEnd reason) { m_events.ended(reason, false); });
        if (!host->Listen(QHostAddress::Any, port)) {
            // Written only on failure; on success the caller's value stays as it was.
            portInUse = host->ListenError() == QAbstractSocket::AddressInUseError;
            return false;
        }
        m_host = host.release();
        return true;
    }

    bool Join(const QString &hostName, quint16 port, const QString &code) override
    {
        // No member keeps the joiner; as a child it goes with the meeting at the latest. Its
        // signals are connected before Join, so one sent during that call is not missed.
        auto *joiner = new NetJoiner(m_timings, this);
        connect(joiner, &NetJoiner::Joined, this, [this](FramedLink *link) { Meet(DuelSession::Role::Joiner, link); });
        connect(joiner, &NetJoiner::Failed, this, [this](LinkEnd reason, bool byPeer) { m_events.ended(reason, byPeer); });
        return joiner->Join(hostName, port, code);
    }

    quint16 Port() const override { return m_host ? m_host->Port() : 0; }
    QString JoinCode() const override { return m_host ? m_host->JoinCode() : QString(); }
    int LocalPlayer() const override { return m_session ? m_session->LocalPlayer() : 0; }
    bool MayAct() const override { return m_session && m_session->MayAct(); }
    bool Act(const DuelAction &action) override { return m_session && m_session->Act(action); }

    void Leave() override
    {
        if (m_session)
            m_session->Leave();
    }

private:
    void Meet(DuelSession::Role role, FramedLink *link)
    {
        m_session = new DuelSession(role, link, m_duel, m_own, this);
        connect(m_session, &DuelSession::Started, this, [this] { m_events.started(); });
        connect(m_session, &DuelSession::RemoteActed, this, [this] { m_events.remoteActed(); });
        connect(m_session, &DuelSession::Ended, this, [this](LinkEnd reason, bool byPeer) { m_events.ended(reason, byPeer); });
    }

    LockstepDuel &m_duel;
    PartyOffer m_own;
    LinkTimings m_timings;
    Events m_events;
    // A QPointer turns null when its object is deleted, so the null tests above also cover a host
    // or session that has gone.
    QPointer<NetHost> m_host;         // a child, once it waits
    QPointer<DuelSession> m_session;  // a child, once the two have met
};

class NetworkModule final : public QObject, public DuelNetModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RILMAVOS_DUEL_NET_MODULE_IID)
    Q_INTERFACES(DuelNetModule)

public:
    // The caller owns the meeting, which keeps only a reference to duel, so duel must outlive it.
    std::unique_ptr<DuelMeeting> CreateMeeting(LockstepDuel &duel, PartyOffer own, const LinkTimings &timings,
                                               DuelMeeting::Events events) const override
    {
        return std::make_unique<Meeting>(duel, std::move(own), timings, std::move(events));
    }
};

} // namespace

#include "DuelNetModule.moc"
