/*
 * Ties a DuelMeeting from the network module to the local duel engine and passes the meeting's
 * events on as Qt signals. Host and Join both build the meeting through Meet; until one has done
 * so, the queries answer 0, false or an empty string. Engine messages are queued here and handed
 * over in one batch.
 */
#include "NetDuel.h"

#include "DuelNetTexts.h"

#include <QScopedValueRollback>

NetDuel::NetDuel(Duel &engine, PartyOffer own, QObject *parent)
    : QObject(parent)
    , m_lockstep(engine)
    , m_own(std::move(own))
{
}

NetDuel::~NetDuel() = default;

bool NetDuel::Meet(const LinkTimings &timings, QString &failure)
{
    const DuelNetModule *module = LoadDuelNetModule();
    if (!module) {
        failure = NoNetworkMessage();
        return false;
    }
    DuelMeeting::Events events;
    events.turnedAway = [this](LinkEnd reason) { emit TurnedAway(reason); };
    events.started = [this] { emit Started(); };
    events.remoteActed = [this] { emit RemoteActed(); };
    // The reason is stored before the signal goes out, so a slot on Ended can already ask HasEnded
    // and EndMessage.
    events.ended = [this](LinkEnd reason, bool byPeer) {
        m_end.emplace(reason, byPeer);
        emit Ended();
    };
    m_meeting = module->CreateMeeting(m_lockstep, m_own, timings, std::move(events));
    return true;
}

bool NetDuel::Host(quint16 port, const LinkTimings &timings, QString &failure)
{
    if (!Meet(timings, failure))
        return false;
    bool inUse = false;
    if (m_meeting->Host(port, inUse))
        return true;
    failure = ListenFailedMessage(inUse, port);
    return false;
}

bool NetDuel::Join(const QString &hostName, quint16 port, const QString &code, const LinkTimings &timings,
                   QString &failure)
{
    return Meet(timings, failure) && m_meeting->Join(hostName, port, code);
}

quint16 NetDuel::Port() const
{
    return m_meeting ? m_meeting->Port() : 0;
}

QString NetDuel::JoinCode() const
{
    return m_meeting ? m_meeting->JoinCode() : QString();
}

int NetDuel::LocalPlayer() const
{
    return m_meeting ? m_meeting->LocalPlayer() : 0;
}

bool NetDuel::MayAct() const
{
    return m_meeting && m_meeting->MayAct();
}

bool NetDuel::Act(const DuelAction &action)
{
    // Raised for the length of this call only and put back on every way out, so EngineMessage can
    // tell what the local action caused from what a remote one did.
    const QScopedValueRollback acting(m_acting, true);
    return m_meeting && m_meeting->Act(action);
}

void NetDuel::Leave()
{
    if (m_meeting)
        m_meeting->Leave();
}

void NetDuel::EngineMessage(const QString &text, bool duelOver)
{
    if (m_acting || duelOver)
        m_messages.append(text);
}

QStringList NetDuel::TakeMessages()
{
    return std::exchange(m_messages, {});
}

QString NetDuel::EndMessage() const
{
    // Left with the flag false is the player's own leaving; Left with it true still gets a text.
    if (!m_end || (m_end->first == LinkEnd::Left && !m_end->second))
        return {};
    return LinkEndMessage(m_end->first, m_end->second);
}
