#pragma once

#include "NetFrames.h"
#include "NetHandshake.h"
#include "NetLinkTimings.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>

class QTcpServer;
class QTcpSocket;

// Frames both ways over one TCP connection, with a heartbeat, a silence limit and a time
// limit for a due answer. Whatever the peer sends is checked by the frame decoder before it
// comes any further; a fault, a farewell, a lost connection or a limit ends the link once,
// with its reason. Pings never leave the link.
class FramedLink final : public QObject
{
    Q_OBJECT

public:
    // Takes the connected socket as its own.
    FramedLink(QTcpSocket *socket, const LinkTimings &timings, QObject *parent = nullptr);
    ~FramedLink() override;

    static constexpr int MaxWaitingFrames = 32;

    void Send(const Frame &frame);
    // An answer is due from now: none within the reply limit ends the link. Again while one
    // is due starts the wait anew.
    void ExpectReply();
    void NoReplyExpected();
    // Says farewell with the reason, when the connection still stands, and closes it. The
    // owner ends the link itself, so it hears no Ended for this.
    void End(LinkEnd reason);
    [[nodiscard]] bool IsOpen() const { return !m_ended; }
    [[nodiscard]] QHostAddress PeerAddress() const;
    // A link handed on holds its frames, and its end, until its new owner resumes it: none is
    // lost while the owner is being made. The host and the joiner park what they hand on.
    void Park();
    void Resume();

    // While one lives, frames that arrive wait, as they do while a frame is being handled:
    // the owner takes one while it changes what the frames are checked against.
    class [[nodiscard]] Hold
    {
    public:
        explicit Hold(FramedLink &link);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        QPointer<FramedLink> m_link;
    };

Q_SIGNALS:
    // One at a time: a frame that arrives while the last is still being handled (a handler
    // may show a message box) or while a Hold lives waits until then; so does the end. Never
    // delete the link inside a handler: deleteLater.
    void FrameReceived(const Frame &frame);
    void Ended(LinkEnd reason, bool byPeer);

private:
    void ReadSocket();
    void Take(Frame frame);
    void Deliver();
    void Release();
    void Closing(LinkEnd reason, bool byPeer);
    void Finish(LinkEnd reason, bool byPeer, bool tell);
    void Disconnected();

    QTcpSocket *m_socket; // a child
    FrameDecoder m_decoder;
    QList<Frame> m_waiting; // read, not yet handled
    QTimer m_heartbeat;
    QTimer m_silence;
    QTimer m_reply;
    bool m_ended = false;
    int m_holds = 0; // a frame being handled counts as one, and so does being parked
    bool m_parked = false;
    using EndNotice = std::pair<LinkEnd, bool>; // the reason, and whether the peer gave it
    std::optional<EndNotice> m_closing;   // a farewell or a close came: it ends the link after the frames before it
    std::optional<EndNotice> m_endToTell; // told once nothing holds the frames
};

// A link whose handshake is under way, within the handshake's time limit: what the host and
// the joiner share. Each gives it the steps of its side.
class Handshaking final : public QObject
{
    Q_OBJECT

public:
    // Takes the link as its child.
    Handshaking(FramedLink *link, std::unique_ptr<Handshake> handshake, std::chrono::milliseconds limit,
                QObject *parent);
    // Ends the link with the reason, and says nothing of it.
    void Abandon(LinkEnd reason);

Q_SIGNALS:
    // The link, parked, goes to this object's parent: let this object go with deleteLater.
    void Done(FramedLink *link);
    void Failed(LinkEnd reason, bool byPeer);

private:
    void Take(const Frame &frame);
    void Fail(LinkEnd reason, bool byPeer);

    QPointer<FramedLink> m_link;
    std::unique_ptr<Handshake> m_handshake;
    QTimer m_deadline;
};

// Waits on a port for one joiner who proves the join code. One connection at a time, and only
// while it waits: a second one meanwhile is told the host is busy, and once a joiner is in,
// or too many wrong codes have come, nothing listens any more.
class NetHost final : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxWrongCodes = 3;

    explicit NetHost(const LinkTimings &timings = {}, QObject *parent = nullptr);
    ~NetHost() override;

    // Starts waiting with a new join code; false when the port cannot be listened on
    // (ListenError says why). Port 0 takes any free port.
    [[nodiscard]] bool Listen(const QHostAddress &address, quint16 port);
    [[nodiscard]] QAbstractSocket::SocketError ListenError() const { return m_listenError; }
    [[nodiscard]] bool IsWaiting() const;
    [[nodiscard]] QString JoinCode() const { return m_code; }
    [[nodiscard]] quint16 Port() const;
    void StopWaiting();

Q_SIGNALS:
    // The joiner proved the code. The link is the host's child until the receiver takes it,
    // and parked until he resumes it.
    void Joined(FramedLink *link);
    // One who came was sent away; the host waits on.
    void JoinerTurnedAway(LinkEnd reason);
    // No more waiting: too many wrong codes.
    void WaitingEnded(LinkEnd reason);

private:
    void Accept();
    void Attempted(LinkEnd reason);

    LinkTimings m_timings;
    std::unique_ptr<QTcpServer> m_server;
    QAbstractSocket::SocketError m_listenError = QAbstractSocket::UnknownSocketError;
    QString m_code;
    int m_wrongCodes = 0;
    QPointer<Handshaking> m_attempt; // the one joiner being met
};

// Connects to a host and proves the join code; the host proves it back.
class NetJoiner final : public QObject
{
    Q_OBJECT

public:
    explicit NetJoiner(const LinkTimings &timings = {}, QObject *parent = nullptr);
    ~NetJoiner() override;

    // False, and nothing begun, when the code is not six digits.
    [[nodiscard]] bool Join(const QString &hostName, quint16 port, const QString &code);
    void Cancel();

Q_SIGNALS:
    // The link is the joiner's child until the receiver takes it, and parked until he
    // resumes it.
    void Joined(FramedLink *link);
    void Failed(LinkEnd reason, bool byPeer);

private:
    void Connected();
    void Fail(LinkEnd reason, bool byPeer);

    LinkTimings m_timings;
    QString m_code;
    QPointer<QTcpSocket> m_socket;      // while it connects
    QPointer<Handshaking> m_handshake; // once connected
    QTimer m_connectDeadline;
};
