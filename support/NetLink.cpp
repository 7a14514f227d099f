/*
 * Carries frames over a TCP socket and brings two machines to a proven link. FramedLink reads
 * bytes through its decoder into m_waiting, and Deliver emits them in order; it does not start
 * while m_holds is above 0. NetHost and NetJoiner wrap a new link in a Handshaking, which answers
 * the peer's frames and, once done, passes the link on parked, to be released with Resume. Ends
 * run through Finish, where the first reason stands. Objects that may still be inside their own
 * signal are freed with deleteLater.
 */
#include "NetLink.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Qt's own buffer of bytes read from the system; past it the peer waits on TCP's flow control.
constexpr qint64 SocketReadBuffer = 64 * 1024;

// The receiver is the connection's context, so the callback goes with it. Each start() of such a
// timer begins one full interval anew.
void StartSingleShot(QTimer &timer, std::chrono::milliseconds interval, QObject *receiver,
                     std::function<void()> timeout)
{
    timer.setSingleShot(true);
    timer.setInterval(interval);
    QObject::connect(&timer, &QTimer::timeout, receiver, std::move(timeout));
}

} // namespace

// ---------------------------------------------------------------- one connection

FramedLink::FramedLink(QTcpSocket *socket, const LinkTimings &timings, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    // A socket from QTcpServer begins as the server's child. Without the new parent it would be
    // deleted with the server, which NetHost drops as soon as a joiner is in.
    m_socket->setParent(this);
    m_socket->setReadBufferSize(SocketReadBuffer);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); // one click, one packet, at once
    connect(m_socket, &QTcpSocket::readyRead, this, &FramedLink::ReadSocket);
    connect(m_socket, &QTcpSocket::disconnected, this, &FramedLink::Disconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &FramedLink::Disconnected);

    m_heartbeat.setInterval(timings.heartbeat);
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { Send(PingFrame()); });
    m_heartbeat.start();
    StartSingleShot(m_silence, timings.silence, this, [this] { Finish(LinkEnd::Silent, false, true); });
    m_silence.start();
    // Set up but not started: the wait for an answer begins with ExpectReply.
    StartSingleShot(m_reply, timings.reply, this, [this] { Finish(LinkEnd::NoReply, false, true); });
    // Bytes may have come before anyone listened for them.
    QMetaObject::invokeMethod(this, &FramedLink::ReadSocket, Qt::QueuedConnection);
}

FramedLink::~FramedLink() = default;

void FramedLink::Send(const Frame &frame)
{
    if (m_ended)
        return;
    const QByteArray bytes = EncodeFrame(frame);
    // Q_ASSERT checks nothing in a release build, so callers must keep the limits themselves; the
    // peer's decoder faults on a larger frame and its link ends.
    Q_ASSERT(bytes.size() <= FrameHeaderBytes + MaxFrameBytes && frame.size() <= MaxFrameFields);
    m_socket->write(bytes);
}

void FramedLink::ExpectReply()
{
    // Arriving frames do not stop this timer. The owner calls NoReplyExpected when the answer has
    // come; calling ExpectReply again restarts the full wait.
    if (!m_ended)
        m_reply.start();
}

void FramedLink::NoReplyExpected()
{
    m_reply.stop();
}

void FramedLink::End(LinkEnd reason)
{
    Finish(reason, false, false); // the owner knows
}

QHostAddress FramedLink::PeerAddress() const
{
    return m_socket->peerAddress();
}

void FramedLink::ReadSocket()
{
    // No more than the frame in hand wants: the decoder never holds more than one frame.
    while (!m_ended && !m_closing && m_socket->bytesAvailable() > 0) {
        // A ping thus takes two reads, 4 bytes and then 9, even when all 13 are there.
        const QByteArray bytes = m_socket->read(std::min(m_socket->bytesAvailable(), qint64(m_decoder.Wanted())));
        QList<Frame> frames;
        const FrameFault fault = m_decoder.Feed(bytes, frames);
        for (Frame &frame : frames)
            Take(std::move(frame));
        if (fault != FrameFault::None) {
            // Finish clears m_waiting, so frames not yet delivered are dropped with the fault.
            Finish(LinkEnd::Malformed, false, true);
            return;
        }
    }
    Deliver();
}

void FramedLink::Take(Frame frame)
{
    if (m_ended || m_closing)
        return;
    m_silence.start(); // anything at all tells the peer is there
    if (IsPing(frame))
        return;
    if (IsBye(frame)) {
        // Told after the frames that came before it.
        const std::optional<LinkEnd> reason = ByeReason(frame);
        // A farewell without a readable reason does not count as the peer's: Finish then answers
        // it with a farewell of our own, Malformed.
        Closing(reason.value_or(LinkEnd::Malformed), reason.has_value());
        return;
    }
    // A peer that sends on while its frames cannot be handled is flooding us.
    if (m_waiting.size() >= MaxWaitingFrames) {
        Finish(LinkEnd::Unexpected, false, true);
        return;
    }
    m_waiting.append(std::move(frame));
}

// Notes the end without making it yet: reading stops, but the frames in m_waiting still go out
// before Deliver calls Finish. The timers stop so that a delivery held up for long cannot turn the
// reason into Silent or NoReply.
void FramedLink::Closing(LinkEnd reason, bool byPeer)
{
    m_closing.emplace(reason, byPeer);
    m_heartbeat.stop();
    m_silence.stop();
    m_reply.stop();
}

void FramedLink::Deliver()
{
    if (m_holds > 0)
        return;
    // A slot may delete the link. The pointer is then null, and no member may be touched any more.
    const QPointer<FramedLink> self(this);
    // Keeps a Deliver called from inside a slot, say through an event loop run there, from
    // emitting the next frame before this one is dealt with.
    ++m_holds;
    while (!m_ended && !m_waiting.isEmpty()) {
        emit FrameReceived(m_waiting.takeFirst());
        if (!self)
            return;
    }
    --m_holds;
    // The socket tells of new bytes only once, not again for those that came meanwhile.
    if (!m_ended && !m_closing && m_socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &FramedLink::ReadSocket, Qt::QueuedConnection);
    if (m_closing && !m_ended)
        Finish(m_closing->first, m_closing->second, true);
    if (m_endToTell) {
        const auto [reason, byPeer] = *m_endToTell;
        // Emptied before the signal, so a Deliver from inside the slot does not tell the end
        // twice.
        m_endToTell.reset();
        emit Ended(reason, byPeer);
    }
}

FramedLink::Hold::Hold(FramedLink &link) : m_link(&link)
{
    // Holds add up, and delivery is scheduled again only when the count is back at 0.
    ++link.m_holds;
}

FramedLink::Hold::~Hold()
{
    if (m_link)
        m_link->Release();
}

void FramedLink::Park()
{
    // Counts once however often it is called, and Resume takes back just that one; a Resume
    // without a Park changes nothing.
    if (!std::exchange(m_parked, true))
        ++m_holds;
}

void FramedLink::Resume()
{
    if (std::exchange(m_parked, false))
        Release();
}

void FramedLink::Release()
{
    --m_holds;
    // Later, not inside whatever the holder is still doing.
    if (m_holds == 0)
        QMetaObject::invokeMethod(this, &FramedLink::Deliver, Qt::QueuedConnection);
}

void FramedLink::Finish(LinkEnd reason, bool byPeer, bool tell)
{
    if (m_ended)
        return;
    // Set before the socket is touched: disconnectFromHost may emit disconnected at once, and
    // Disconnected would otherwise note a second reason.
    m_ended = true;
    m_heartbeat.stop();
    m_silence.stop();
    m_reply.stop();
    m_waiting.clear();
    // A broken line takes no farewell: the socket may already be going.
    if (!byPeer && reason != LinkEnd::ConnectionLost && m_socket->state() == QAbstractSocket::ConnectedState) {
        // Written straight to the socket, because Send does nothing once m_ended is set.
        m_socket->write(EncodeFrame(ByeFrame(reason)));
        m_socket->flush(); // before the owner lets the link go
    }
    m_socket->disconnectFromHost();
    if (!tell)
        return;
    m_endToTell.emplace(reason, byPeer);
    // While a hold is on, this returns at once, and Ended is told after the last hold is released.
    Deliver();
}

void FramedLink::Disconnected()
{
    // What came before the close still counts, and a farewell among it says why.
    ReadSocket();
    // A reason already there, such as the peer's farewell, goes before the lost connection. This
    // also covers errorOccurred and disconnected both coming for one break.
    if (!m_ended && !m_closing)
        Closing(LinkEnd::ConnectionLost, false);
    Deliver();
}

// ---------------------------------------------------------------- a handshake

Handshaking::Handshaking(FramedLink *link, std::unique_ptr<Handshake> handshake, std::chrono::milliseconds limit,
                         QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_handshake(std::move(handshake))
{
    link->setParent(this);
    connect(link, &FramedLink::FrameReceived, this, &Handshaking::Take);
    connect(link, &FramedLink::Ended, this, &Handshaking::Fail);
    StartSingleShot(m_deadline, limit, this, [this] { Fail(LinkEnd::NoReply, false); });
    // One limit for the whole handshake. Heartbeats keep the link from falling silent but do not
    // extend this.
    m_deadline.start();
}

void Handshaking::Abandon(LinkEnd reason)
{
    m_deadline.stop();
    if (!m_link)
        return;
    // The link stays a child of this object and is deleted with it. On a link that has already
    // ended, End does nothing.
    disconnect(m_link, nullptr, this, nullptr);
    m_link->End(reason);
}

void Handshaking::Take(const Frame &frame)
{
    const HandshakeStep step = m_handshake->Take(frame);
    // Sent before the state is looked at, since the host's last step is Done and still has its
    // welcome to send.
    if (step.reply)
        m_link->Send(*step.reply);
    if (step.state == HandshakeStep::State::Failed)
        return Fail(step.failure, false);
    if (step.state != HandshakeStep::State::Done)
        return;
    m_deadline.stop();
    FramedLink *link = m_link;
    disconnect(link, nullptr, this, nullptr);
    // Moved up to this object's parent, or the link would be deleted along with the finished
    // handshake.
    link->setParent(parent());
    link->Park(); // the frames after the handshake wait for whoever takes the link
    emit Done(link);
}

void Handshaking::Fail(LinkEnd reason, bool byPeer)
{
    // Tells the peer the reason in a farewell, unless the link has already ended.
    Abandon(reason);
    emit Failed(reason, byPeer);
}

// ---------------------------------------------------------------- the host

NetHost::NetHost(const LinkTimings &timings, QObject *parent)
    : QObject(parent)
    , m_timings(timings)
{
}

NetHost::~NetHost() = default;

bool NetHost::Listen(const QHostAddress &address, quint16 port)
{
    // Listening again drops the former wait and its joiner. A successful start gets a fresh code
    // and a fresh count of wrong ones.
    StopWaiting();
    m_server = std::make_unique<QTcpServer>();
    connect(m_server.get(), &QTcpServer::newConnection, this, &NetHost::Accept);
    if (!m_server->listen(address, port)) {
        // Kept here because the server that knows the error goes on the next line.
        m_listenError = m_server->serverError();
        m_server.reset();
        return false;
    }
    m_code = NewJoinCode();
    m_wrongCodes = 0;
    return true;
}

bool NetHost::IsWaiting() const
{
    return m_server && m_server->isListening();
}

quint16 NetHost::Port() const
{
    // With port 0 given to Listen the system picks one, and this tells which.
    return m_server ? m_server->serverPort() : 0;
}

void NetHost::StopWaiting()
{
    m_server.reset();
    if (m_attempt) {
        m_attempt->Abandon(LinkEnd::Left);
        m_attempt->deleteLater();
        m_attempt = nullptr;
    }
}

void NetHost::Accept()
{
    // One newConnection may stand for several connections, so the queue is emptied.
    while (m_server && m_server->hasPendingConnections()) {
        auto *link = new FramedLink(m_server->nextPendingConnection(), m_timings, this);
        if (m_attempt) {
            // One joiner at a time: another is told Busy, and the handshake under way goes on
            // undisturbed.
            link->End(LinkEnd::Busy);
            link->deleteLater();
            continue;
        }
        // A new nonce for each attempt, so a proof from an earlier one does not fit.
        m_attempt = new Handshaking(link, std::make_unique<HostHandshake>(m_code, NewNonce()), m_timings.handshake, this);
        connect(m_attempt, &Handshaking::Failed, this, &NetHost::Attempted);
        connect(m_attempt, &Handshaking::Done, this, [this](FramedLink *joined) {
            m_attempt->deleteLater();
            m_attempt = nullptr;
            m_server.reset(); // only while it waits, and it waits no more
            emit Joined(joined);
        });
    }
}

void NetHost::Attempted(LinkEnd reason)
{
    m_attempt->deleteLater();
    m_attempt = nullptr;
    // Only a wrong code raises the count; a joiner who falls silent or sends something unreadable
    // costs no try. The count runs on over all joiners until the next successful Listen.
    const bool tooMany = reason == LinkEnd::WrongCode && ++m_wrongCodes >= MaxWrongCodes;
    if (tooMany)
        m_server.reset();
    emit JoinerTurnedAway(reason);
    if (tooMany)
        emit WaitingEnded(LinkEnd::TooManyTries);
}

// ---------------------------------------------------------------- the joiner

NetJoiner::NetJoiner(const LinkTimings &timings, QObject *parent)
    : QObject(parent)
    , m_timings(timings)
{
    // Covers the connecting alone; the handshake after it gets the same limit afresh.
    StartSingleShot(m_connectDeadline, timings.handshake, this, [this] { Fail(LinkEnd::NoHost, false); });
}

NetJoiner::~NetJoiner() = default;

bool NetJoiner::Join(const QString &hostName, quint16 port, const QString &code)
{
    // Checked before Cancel, so a mistyped code leaves a join already under way as it is.
    if (!IsJoinCode(code))
        return false;
    Cancel();
    m_code = code;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &NetJoiner::Connected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] { Fail(LinkEnd::NoHost, false); });
    m_connectDeadline.start();
    m_socket->connectToHost(hostName, port);
    return true;
}

void NetJoiner::Cancel()
{
    m_connectDeadline.stop();
    if (m_socket) {
        // First, so that nothing abort() emits comes back here as a failure.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (m_handshake) {
        m_handshake->Abandon(LinkEnd::Left);
        m_handshake->deleteLater();
        m_handshake = nullptr;
    }
}

void NetJoiner::Connected()
{
    m_connectDeadline.stop();
    QTcpSocket *socket = m_socket;
    // The link owns the socket from here on, and Cancel must reach it through the handshake
    // instead. The old connections go too, or a later break would be told as NoHost.
    m_socket = nullptr;
    socket->disconnect(this);
    auto *link = new FramedLink(socket, m_timings, this);
    auto handshake = std::make_unique<JoinerHandshake>(m_code, NewNonce());
    // Before the move below, which leaves this pointer empty.
    link->Send(handshake->Hello());
    m_handshake = new Handshaking(link, std::move(handshake), m_timings.handshake, this);
    connect(m_handshake, &Handshaking::Failed, this, &NetJoiner::Fail);
    connect(m_handshake, &Handshaking::Done, this, [this](FramedLink *joined) {
        m_handshake->deleteLater();
        m_handshake = nullptr;
        // The link is still this joiner's child, and parked; whoever takes it over gives it a new
        // parent if it is to outlive the joiner.
        emit Joined(joined);
    });
}

void NetJoiner::Fail(LinkEnd reason, bool byPeer)
{
    Cancel(); // whatever was begun goes quietly: the reason is told here, once
    emit Failed(reason, byPeer);
}
