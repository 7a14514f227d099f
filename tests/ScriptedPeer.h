#pragma once

#include "NetFrames.h"
#include "NetHandshake.h"
#include "NetLink.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

// Limits short enough for tests, long enough for a loaded machine with sanitizers.
inline LinkTimings TestTimings()
{
    return {3000ms, 3000ms, 50ms, 3000ms};
}

// The other machine, scripted by the test over a raw socket on 127.0.0.1: it writes whatever
// bytes the test likes and reads what it is sent with the game's own frame decoder. Every wait
// spins the event loop, so the game's side runs meanwhile, and every wait has its time limit.
class ScriptedPeer
{
public:
    ScriptedPeer() : m_socket(std::make_unique<QTcpSocket>()) {}
    explicit ScriptedPeer(QTcpSocket *accepted) : m_socket(accepted) {}

    [[nodiscard]] bool Connect(quint16 port)
    {
        m_socket->connectToHost(QHostAddress::LocalHost, port);
        return QTest::qWaitFor([this] { return m_socket->state() == QAbstractSocket::ConnectedState; }, 3000);
    }

    void Write(const QByteArray &bytes)
    {
        m_socket->write(bytes);
        m_socket->flush();
        m_sent += bytes;
    }
    void Send(const Frame &frame) { Write(EncodeFrame(frame)); }

    // The next frame other than a ping; nothing when none comes in time or the line closes.
    [[nodiscard]] std::optional<Frame> Next(std::chrono::milliseconds within = 3000ms)
    {
        (void)QTest::qWaitFor([this] { return Read() || Closed(); }, int(within.count()));
        Read();
        if (m_frames.isEmpty())
            return std::nullopt;
        return m_frames.takeFirst();
    }

    // The farewell the game sent, skipping whatever came before it.
    [[nodiscard]] std::optional<LinkEnd> Farewell(std::chrono::milliseconds within = 3000ms)
    {
        while (const std::optional<Frame> frame = Next(within))
            if (IsBye(*frame))
                return ByeReason(*frame);
        return std::nullopt;
    }

    [[nodiscard]] bool WaitClosed(std::chrono::milliseconds within = 3000ms)
    {
        return QTest::qWaitFor([this] { return Closed(); }, int(within.count()));
    }

    // Answers the host's handshake as an honest joiner with this code would.
    [[nodiscard]] bool ProveCode(const QString &code)
    {
        JoinerHandshake handshake(code, NewNonce());
        Send(handshake.Hello());
        for (int step = 0; step < 2; ++step) {
            const std::optional<Frame> frame = Next();
            if (!frame)
                return false;
            const HandshakeStep answer = handshake.Take(*frame);
            if (answer.reply)
                Send(*answer.reply);
            if (answer.state != HandshakeStep::State::Going)
                return answer.state == HandshakeStep::State::Done;
        }
        return false;
    }

    void Cut() { m_socket->abort(); }
    [[nodiscard]] const QByteArray &Sent() const { return m_sent; }
    [[nodiscard]] const QByteArray &Received() const { return m_received; }

private:
    // True when a frame other than a ping waits.
    bool Read()
    {
        const QByteArray bytes = m_socket->readAll();
        m_received += bytes;
        QList<Frame> frames;
        m_decoder.Feed(bytes, frames);
        for (Frame &frame : frames)
            if (!IsPing(frame))
                m_frames.append(std::move(frame));
        return !m_frames.isEmpty();
    }
    [[nodiscard]] bool Closed() const { return m_socket->state() == QAbstractSocket::UnconnectedState; }

    std::unique_ptr<QTcpSocket> m_socket;
    FrameDecoder m_decoder;
    QList<Frame> m_frames;
    QByteArray m_sent;
    QByteArray m_received;
};

// A stand-in host on 127.0.0.1 that takes one connection and hands it to the script.
class ScriptedHost
{
public:
    ScriptedHost() { m_server.listen(QHostAddress::LocalHost, 0); }
    [[nodiscard]] quint16 Port() const { return m_server.serverPort(); }
    [[nodiscard]] std::unique_ptr<ScriptedPeer> Accept()
    {
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }, 3000))
            return nullptr;
        QTcpSocket *socket = m_server.nextPendingConnection();
        socket->setParent(nullptr);
        return std::make_unique<ScriptedPeer>(socket);
    }

private:
    QTcpServer m_server;
};

// What a host does: its joined link, or the reasons it turned joiners away.
struct HostWatch
{
    explicit HostWatch(NetHost &host)
    {
        QObject::connect(&host, &NetHost::Joined, &host, [this](FramedLink *link) { joined = link; });
        QObject::connect(&host, &NetHost::JoinerTurnedAway, &host, [this](LinkEnd reason) { turnedAway.append(reason); });
        QObject::connect(&host, &NetHost::WaitingEnded, &host, [this](LinkEnd reason) { waitingEnded = reason; });
    }
    [[nodiscard]] bool WaitTurnedAway(qsizetype count)
    {
        return QTest::qWaitFor([&] { return turnedAway.size() >= count; }, 3000);
    }

    QPointer<FramedLink> joined;
    QList<LinkEnd> turnedAway;
    std::optional<LinkEnd> waitingEnded;
};

// Where a link ended, once it has.
struct EndWatch
{
    explicit EndWatch(FramedLink &link)
    {
        QObject::connect(&link, &FramedLink::Ended, &link, [this](LinkEnd reason, bool peer) {
            ++ends;
            end = reason;
            byPeer = peer;
        });
    }
    [[nodiscard]] bool Wait(std::chrono::milliseconds within = 3000ms)
    {
        return QTest::qWaitFor([this] { return end.has_value(); }, int(within.count()));
    }

    int ends = 0;
    std::optional<LinkEnd> end;
    bool byPeer = false;
};
