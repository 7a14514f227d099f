#include "NetDuel.h"

#include "DuelNetTexts.h"

#include <QScopedValueRollback>

NetDuel::NetDuel(DuelSession::Role role, FramedLink *link, Duel &engine, PartyOffer own, QObject *parent)
    : QObject(parent)
    , m_lockstep(engine)
    , m_session(new DuelSession(role, link, m_lockstep, std::move(own), this))
{
    connect(m_session, &DuelSession::Started, this, &NetDuel::Started);
    connect(m_session, &DuelSession::RemoteActed, this, &NetDuel::RemoteActed);
    connect(m_session, &DuelSession::Ended, this, [this](LinkEnd reason, bool byPeer) {
        m_end.emplace(reason, byPeer);
        emit Ended();
    });
}

bool NetDuel::Act(const DuelAction &action)
{
    const QScopedValueRollback acting(m_acting, true);
    return m_session->Act(action);
}

void NetDuel::Leave()
{
    m_session->Leave();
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
    if (!m_end || (m_end->first == LinkEnd::Left && !m_end->second))
        return {};
    return LinkEndMessage(m_end->first, m_end->second);
}
