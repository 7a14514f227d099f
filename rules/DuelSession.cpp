#include "DuelSession.h"

#include "NetLink.h"

#include <QRandomGenerator>

DuelSession::DuelSession(Role role, FramedLink *link, LockstepDuel &duel, PartyOffer own, QObject *parent)
    : QObject(parent)
    , m_role(role)
    , m_link(link)
    , m_duel(duel)
    , m_own(std::move(own))
    , m_stage(role == Role::Host ? Stage::AwaitParty : Stage::AwaitStart)
    , m_seedSource([] { return QRandomGenerator::system()->generate(); })
{
    link->setParent(this);
    connect(link, &FramedLink::FrameReceived, this, &DuelSession::TakeFrame);
    connect(link, &FramedLink::Ended, this, &DuelSession::LinkEnded);
    if (role == Role::Joiner)
        link->Send(PartyFrame(m_own));
    link->ExpectReply();
    link->Resume();
}

DuelSession::~DuelSession()
{
    // A window that goes without a word still says farewell.
    if (m_stage != Stage::Ended && m_link)
        m_link->End(LinkEnd::Left);
}

bool DuelSession::MayAct() const
{
    return m_stage == Stage::Playing && m_duel.PlayerToAct() == LocalPlayer();
}

bool DuelSession::Act(const DuelAction &action)
{
    if (!MayAct() || !IsWindowAction(action))
        return false;
    // The duel may show a message box; what the peer sends meanwhile waits until all is sent.
    const FramedLink::Hold hold(*m_link);
    m_duel.Apply(action);
    ++m_applied;
    const QByteArray digest = m_duel.Digest();
    m_link->Send(MoveFrame({m_applied, action, digest}));
    AwaitConfirm(m_applied, digest);
    return true;
}

void DuelSession::Leave()
{
    End(LinkEnd::Left);
}

void DuelSession::TakeFrame(const Frame &frame)
{
    if (m_stage == Stage::Ended)
        return;
    switch (KindOf(frame)) {
    case DuelFrameKind::Party:
        return m_stage == Stage::AwaitParty ? TakeParty(frame) : End(LinkEnd::Unexpected);
    case DuelFrameKind::Start:
        return m_stage == Stage::AwaitStart ? TakeStart(frame) : End(LinkEnd::Unexpected);
    case DuelFrameKind::Move:
        return m_stage == Stage::Playing ? TakeMove(frame) : End(LinkEnd::Unexpected);
    case DuelFrameKind::Confirm:
        return m_stage == Stage::Playing || m_stage == Stage::AwaitStartConfirm ? TakeConfirm(frame)
                                                                                 : End(LinkEnd::Unexpected);
    case DuelFrameKind::Other:
        break;
    }
    End(LinkEnd::Malformed);
}

void DuelSession::TakeParty(const Frame &frame)
{
    std::optional<PartyOffer> joiner = DecodeParty(frame);
    if (!joiner)
        return End(LinkEnd::Malformed);
    const DuelStart start{m_seedSource(), {m_own, std::move(*joiner)}};
    m_link->Send(StartFrame(start));
    m_duel.Start(start);
    m_stage = Stage::AwaitStartConfirm;
    AwaitConfirm(0, m_duel.Digest());
}

void DuelSession::TakeStart(const Frame &frame)
{
    const std::optional<DuelStart> start = DecodeStart(frame);
    if (!start)
        return End(LinkEnd::Malformed);
    // Our party comes back as we sent it, or the host is not playing the duel we are.
    if (start->Player(2) != m_own)
        return End(LinkEnd::Unexpected);
    m_duel.Start(*start);
    m_link->Send(ConfirmFrame({0, m_duel.Digest()}));
    m_link->NoReplyExpected(); // the host's player takes his time
    m_stage = Stage::Playing;
    emit Started();
    FinishWhenSettled();
}

void DuelSession::TakeMove(const Frame &frame)
{
    const std::optional<DuelMove> move = DecodeMove(frame);
    if (!move)
        return End(LinkEnd::Malformed);
    // Every action of ours is confirmed before the other may act: his turn came by them.
    if (move->index != m_applied + 1 || !m_unconfirmed.empty())
        return End(LinkEnd::Unexpected);
    if (m_duel.PlayerToAct() != 3 - LocalPlayer())
        return End(LinkEnd::OutOfTurn);
    m_duel.Apply(move->action);
    ++m_applied;
    const QByteArray digest = m_duel.Digest();
    const bool agree = digest == move->digest;
    if (agree)
        m_link->Send(ConfirmFrame({m_applied, digest}));
    emit RemoteActed();
    if (m_stage == Stage::Ended)
        return;
    if (!agree)
        return End(LinkEnd::Desync);
    FinishWhenSettled();
}

void DuelSession::TakeConfirm(const Frame &frame)
{
    const std::optional<DuelConfirm> confirm = DecodeConfirm(frame);
    if (!confirm)
        return End(LinkEnd::Malformed);
    if (m_unconfirmed.empty() || confirm->index != m_unconfirmed.front().index)
        return End(LinkEnd::Unexpected);
    if (confirm->digest != m_unconfirmed.front().digest)
        return End(LinkEnd::Desync);
    m_unconfirmed.pop_front();
    if (m_unconfirmed.empty())
        m_link->NoReplyExpected();
    else
        m_link->ExpectReply(); // the next confirmation is due as promptly
    if (m_stage == Stage::AwaitStartConfirm) {
        m_stage = Stage::Playing;
        emit Started();
        if (m_stage == Stage::Ended)
            return;
    }
    FinishWhenSettled();
}

void DuelSession::AwaitConfirm(quint32 index, QByteArray digest)
{
    // The wait runs from the oldest action not yet confirmed: more clicks do not lengthen it.
    if (m_unconfirmed.empty())
        m_link->ExpectReply();
    m_unconfirmed.push_back({index, std::move(digest)});
}

void DuelSession::FinishWhenSettled()
{
    if (m_stage == Stage::Playing && m_duel.PlayerToAct() == 0 && m_unconfirmed.empty())
        End(LinkEnd::Finished);
}

void DuelSession::End(LinkEnd reason)
{
    if (m_stage == Stage::Ended)
        return;
    if (m_link)
        m_link->End(reason);
    Stop(reason, false);
}

void DuelSession::LinkEnded(LinkEnd reason, bool byPeer)
{
    if (m_stage == Stage::Ended)
        return;
    // Every finish is settled here before the peer's farewell can come: his "finished" while
    // our duel runs on means the two duels went apart.
    if (reason == LinkEnd::Finished)
        return Stop(LinkEnd::Desync, false);
    Stop(reason, byPeer);
}

void DuelSession::Stop(LinkEnd reason, bool byPeer)
{
    m_stage = Stage::Ended;
    emit Ended(reason, byPeer);
}
