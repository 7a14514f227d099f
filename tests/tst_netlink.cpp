/*
 * Drives real hosts, joiners and links over the loopback interface, with both ends in one process
 * and one event loop. Small fixtures start a host on a free port, send a joiner to it and record
 * how each ended; scripted peers take one end where a test needs bytes or silence that the real
 * classes would not produce. A link handed over after the handshake delivers nothing until Resume
 * is called, so tests attach their watchers first. Waits spin the event loop up to a time limit,
 * and shortened timings keep the timeout tests quick.
 */
#include "ScriptedPeer.h"

#include <QSignalSpy>
#include <QtEndian>

Q_DECLARE_METATYPE(LinkEnd)

using namespace Qt::Literals::StringLiterals;

// Links between two machines over 127.0.0.1: the host that waits, the joiner that comes, and
// the link between them, against honest peers and scripted hostile ones.
class TestNetLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hostAndJoinerMeet();
    void hostListensOnlyWhileItWaits();
    void wrongCodesEndTheWaiting_data();
    void wrongCodesEndTheWaiting();
    void strangersAreSentAwayAndTheHostWaitsOn_data();
    void strangersAreSentAwayAndTheHostWaitsOn();
    void secondJoinerIsToldTheHostIsBusy();
    void impostorHostIsFound();
    void joinerFindsNobody();
    void heartbeatKeepsAQuietLinkAlive();
    void silentPeerIsFound();
    void dueReplyHasItsTimeLimit();
    void cutIsFound();
    void farewellComesAfterTheFramesBeforeIt();
    void framesWaitWhileOneIsHandled();
    void framesAfterTheHandshakeWaitForTheNewOwner();
    void floodWhileFramesWaitEndsTheLink();
    void faultyFrameEndsTheLinkWithAFarewell_data();
    void faultyFrameEndsTheLinkWithAFarewell();
};

namespace {

// A host waiting on a free port of 127.0.0.1.
struct WaitingHost
{
    // Port 0 lets the system choose a free port, so tests do not collide with other programs;
    // Port() tells which it was. A failure here is fatal, because a constructor cannot make the
    // calling test return.
    explicit WaitingHost(const LinkTimings &timings = TestTimings()) : host(timings)
    {
        if (!host.Listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
    }
    NetHost host;
    // Declared after host, since members are initialised in this order and the watch refers to the
    // host.
    HostWatch watch{host};
};

// Records how joining ended, as a link or as a failure with its side. The connections capture
// this, so a watch must stay where it was made.
struct JoinerWatch
{
    explicit JoinerWatch(NetJoiner &joiner)
    {
        QObject::connect(&joiner, &NetJoiner::Joined, &joiner, [this](FramedLink *link) { joined = link; });
        QObject::connect(&joiner, &NetJoiner::Failed, &joiner, [this](LinkEnd reason, bool peer) {
            failure = reason;
            byPeer = peer;
        });
    }
    // True for either outcome, so a test must still check which of the two came. False means
    // neither came within three seconds.
    [[nodiscard]] bool Wait() { return QTest::qWaitFor([this] { return joined || failure; }, 3000); }

    // Turns null by itself if the link is deleted, so a test does not keep a dangling pointer.
    QPointer<FramedLink> joined;
    std::optional<LinkEnd> failure;
    bool byPeer = false;
};

// A joiner on its way to the host with this code.
struct Joining
{
    Joining(quint16 port, const QString &code, const LinkTimings &timings = TestTimings()) : joiner(timings)
    {
        // Join returns false for a text that is not a join code. In this fixture that would be a
        // mistake in the test, so it stops the run.
        if (!joiner.Join(QStringLiteral("127.0.0.1"), port, code))
            qFatal("the join code was refused before joining");
    }
    NetJoiner joiner;
    JoinerWatch watch{joiner};
};

QString WrongCode(const QString &code)
{
    QString wrong = code;
    // Moves the last digit on by one, with 9 going to 0: 042917 becomes 042918. The result is
    // always a valid code that differs from the given one.
    wrong[5] = QChar(u'0' + (wrong[5].unicode() - u'0' + 1) % 10);
    return wrong;
}

// The host's link to a scripted joiner who proved the code, and how it ends.
struct JoinedLink
{
    // Connects, proves the code and waits for the host's link. If any of this fails, link stays
    // null and end stays empty, so each test checks link before it uses either.
    explicit JoinedLink(const LinkTimings &timings = TestTimings()) : waiting(timings)
    {
        if (peer.Connect(waiting.host.Port()) && peer.ProveCode(waiting.host.JoinCode()))
            (void)QTest::qWaitFor([&] { return waiting.watch.joined != nullptr; }, 3000);
        link = waiting.watch.joined;
        if (link) {
            // The watch is attached before Resume, so an ending released by Resume cannot be
            // missed.
            end.emplace(*link);
            link->Resume();
        }
    }

    WaitingHost waiting;
    ScriptedPeer peer;
    QPointer<FramedLink> link;
    std::optional<EndWatch> end;
};

QByteArray Header(quint32 payloadSize)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(payloadSize, bytes.data());
    return bytes;
}

} // namespace

void TestNetLink::hostAndJoinerMeet()
{
    WaitingHost waiting;
    QVERIFY(IsJoinCode(waiting.host.JoinCode()));
    Joining joining(waiting.host.Port(), waiting.host.JoinCode());
    QVERIFY(joining.watch.Wait());
    QVERIFY(joining.watch.joined);
    // The two sides finish separately: the joiner having his link does not mean that the host has
    // announced its own.
    QVERIFY(QTest::qWaitFor([&] { return waiting.watch.joined != nullptr; }, 3000));
    QVERIFY(waiting.watch.turnedAway.isEmpty());
    QCOMPARE(waiting.watch.joined->PeerAddress(), QHostAddress(QHostAddress::LocalHost));
    waiting.watch.joined->Resume();
    joining.watch.joined->Resume();

    // Frames go both ways, one at a time and in order.
    QSignalSpy atHost(waiting.watch.joined.data(), &FramedLink::FrameReceived);
    QSignalSpy atJoiner(joining.watch.joined.data(), &FramedLink::FrameReceived);
    joining.watch.joined->Send({"one", "1"});
    // Too large for a single IP packet, so the frame has to be put together from several arrivals.
    joining.watch.joined->Send({"two", QByteArray(100'000, 'x')});
    waiting.watch.joined->Send({"three"});
    QVERIFY(QTest::qWaitFor([&] { return atHost.size() == 2 && atJoiner.size() == 1; }, 3000));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(atHost[0][0].value<Frame>(), (Frame{"one", "1"}));
    QCOMPARE(atHost[1][0].value<Frame>()[1].size(), 100'000);
    QCOMPARE(atJoiner[0][0].value<Frame>(), Frame{"three"});

    // The joiner leaves: the host hears why, from the joiner.
    EndWatch end(*waiting.watch.joined);
    joining.watch.joined->End(LinkEnd::Left);
    QVERIFY(end.Wait());
    QCOMPARE(end.end, LinkEnd::Left);
    QVERIFY(end.byPeer);
}

void TestNetLink::hostListensOnlyWhileItWaits()
{
    WaitingHost waiting;
    // Kept now, because Port() returns 0 once the host has stopped waiting.
    const quint16 port = waiting.host.Port();
    Joining joining(port, waiting.host.JoinCode());
    QVERIFY(joining.watch.Wait());
    QVERIFY(QTest::qWaitFor([&] { return waiting.watch.joined != nullptr; }, 3000));
    QVERIFY(!waiting.host.IsWaiting());
    QCOMPARE(waiting.host.Port(), 0);
    // Nobody listens on the port any more: a second joiner finds no host there.
    Joining late(port, waiting.host.JoinCode());
    QVERIFY(late.watch.Wait());
    QCOMPARE(late.watch.failure, LinkEnd::NoHost);
}

void TestNetLink::wrongCodesEndTheWaiting_data()
{
    QTest::addColumn<int>("wrongTries");
    QTest::addColumn<bool>("stillWaiting");
    QTest::newRow("two wrong codes") << 2 << true;
    // The third wrong code is the one that ends the waiting; after two, the right code is still
    // accepted.
    QTest::newRow("three wrong codes") << 3 << false;
}

void TestNetLink::wrongCodesEndTheWaiting()
{
    QFETCH(int, wrongTries);
    QFETCH(bool, stillWaiting);
    WaitingHost waiting;
    const QString code = waiting.host.JoinCode();
    for (int attempt = 1; attempt <= wrongTries; ++attempt) {
        Joining joining(waiting.host.Port(), WrongCode(code));
        QVERIFY(joining.watch.Wait());
        QCOMPARE(joining.watch.failure, LinkEnd::WrongCode);
        QVERIFY(joining.watch.byPeer);
        // The host must be done with this joiner before the next one comes, since during a meeting
        // it would answer Busy instead of WrongCode.
        QVERIFY(waiting.watch.WaitTurnedAway(attempt));
    }
    QCOMPARE(waiting.watch.turnedAway, QList<LinkEnd>(wrongTries, LinkEnd::WrongCode));
    QCOMPARE(waiting.host.IsWaiting(), stillWaiting);
    // The end of the waiting is announced exactly when the host has stopped, not after each wrong
    // code.
    QCOMPARE(waiting.watch.waitingEnded.has_value(), !stillWaiting);
    if (!stillWaiting) {
        QCOMPARE(*waiting.watch.waitingEnded, LinkEnd::TooManyTries);
        return;
    }
    // The right code still gets in.
    Joining joining(waiting.host.Port(), code);
    QVERIFY(joining.watch.Wait());
    QVERIFY(joining.watch.joined);
}

void TestNetLink::strangersAreSentAwayAndTheHostWaitsOn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LinkEnd>("reason");
    const QByteArray version = EncodeU32(ProtocolVersion);
    // The first four bytes, "GET ", are read as a length of 0x47455420, about 1.2 billion bytes,
    // so the request is refused on its header alone.
    QTest::newRow("a web browser") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << LinkEnd::Malformed;
    QTest::newRow("a frame of four gigabytes") << Header(0xFFFFFFFF) << LinkEnd::Malformed;
    QTest::newRow("a frame one byte too large") << Header(MaxFrameBytes + 1) + QByteArray(64, 'x')
                                                << LinkEnd::Malformed;
    // The payload has 6 bytes: a count of 1, a length of 9, and a single byte where those 9 should
    // be. The size is passed explicitly because the literal contains zero bytes.
    QTest::newRow("fields that overrun") << Header(6) + QByteArray("\x01\x00\x00\x00\x09z", 6) << LinkEnd::Malformed;
    // Built from the current version plus one, so the row stays valid when ProtocolVersion
    // changes.
    QTest::newRow("another version")
        << EncodeFrame({"rilmavos-duel", EncodeU32(ProtocolVersion + 1), QByteArray(NonceBytes, 'n')})
        << LinkEnd::Version;
    QTest::newRow("another game's hello") << EncodeFrame({"hello", version, QByteArray(NonceBytes, 'n')})
                                          << LinkEnd::Malformed;
    QTest::newRow("a proof before the hello") << EncodeFrame({"proof", QByteArray(ProofBytes, 'p')})
                                              << LinkEnd::Malformed;
    // A farewell without its reason byte is treated as a malformed frame, not as the stranger
    // leaving.
    QTest::newRow("a bad farewell") << EncodeFrame({"bye"}) << LinkEnd::Malformed;
}

void TestNetLink::strangersAreSentAwayAndTheHostWaitsOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LinkEnd, reason);
    WaitingHost waiting;
    ScriptedPeer stranger;
    QVERIFY(stranger.Connect(waiting.host.Port()));
    stranger.Write(bytes);
    // The stranger is told the reason first and is disconnected after that; the host's own report
    // has to give the same reason.
    QCOMPARE(stranger.Farewell(), std::optional(reason));
    QVERIFY(stranger.WaitClosed());
    QVERIFY(waiting.watch.WaitTurnedAway(1));
    QCOMPARE(waiting.watch.turnedAway, QList<LinkEnd>{reason});
    // Nothing of that counts as a wrong code: an honest joiner gets in.
    QVERIFY(waiting.host.IsWaiting());
    Joining joining(waiting.host.Port(), waiting.host.JoinCode());
    QVERIFY(joining.watch.Wait());
    QVERIFY(joining.watch.joined);
}

void TestNetLink::secondJoinerIsToldTheHostIsBusy()
{
    WaitingHost waiting;
    ScriptedPeer first;
    QVERIFY(first.Connect(waiting.host.Port()));
    // Only the hello is sent and the proof never follows, which keeps the host occupied with this
    // peer.
    first.Send(JoinerHandshake(waiting.host.JoinCode(), NewNonce()).Hello());
    QVERIFY(first.Next()); // the challenge: the first is being met
    Joining second(waiting.host.Port(), waiting.host.JoinCode());
    QVERIFY(second.watch.Wait());
    QCOMPARE(second.watch.failure, LinkEnd::Busy);
    QVERIFY(second.watch.byPeer);
    // Sending the second joiner away as Busy is not reported as a refusal, and the first is still
    // being met.
    QVERIFY(waiting.watch.turnedAway.isEmpty());
}

void TestNetLink::impostorHostIsFound()
{
    ScriptedHost impostor;
    const QString code = QStringLiteral("314159");
    Joining joining(impostor.Port(), code);
    const std::unique_ptr<ScriptedPeer> peer = impostor.Accept();
    QVERIFY(peer);
    const std::optional<Frame> hello = peer->Next();
    QVERIFY(hello);
    // Any nonce of the right size will do as a challenge, so the joiner cannot tell yet that this
    // host does not know the code.
    peer->Send({"challenge", QByteArray(NonceBytes, 'c')});
    const std::optional<Frame> proof = peer->Next();
    QVERIFY(proof);
    QCOMPARE(proof->front(), QByteArray("proof"));
    peer->Send({"welcome", QByteArray(ProofBytes, 'w')});
    QVERIFY(joining.watch.Wait());
    QCOMPARE(joining.watch.failure, LinkEnd::HostNotProven);
    // The joiner found this out himself, so the failure is not marked as the peer's, though the
    // peer is still told the reason.
    QVERIFY(!joining.watch.byPeer);
    QCOMPARE(peer->Farewell(), std::optional(LinkEnd::HostNotProven));
    // The code never crossed, in any form a host could read back.
    QVERIFY(!peer->Received().contains(code.toLatin1()));
}

void TestNetLink::joinerFindsNobody()
{
    quint16 port = 0;
    {
        // Listening briefly finds a free port, and leaving the scope closes it again, so the
        // connection is refused there.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    Joining joining(port, QStringLiteral("000000"));
    QVERIFY(joining.watch.Wait());
    QCOMPARE(joining.watch.failure, LinkEnd::NoHost);
    NetJoiner joiner;
    // A code of five digits is turned down by Join itself, before there is any outcome to wait
    // for.
    QVERIFY(!joiner.Join(QStringLiteral("127.0.0.1"), port, QStringLiteral("12345")));
}

void TestNetLink::heartbeatKeepsAQuietLinkAlive()
{
    // The last value is the silence limit. At 300 ms, the wait of 1000 ms below passes it three
    // times over.
    const LinkTimings timings{3000ms, 3000ms, 30ms, 300ms};
    WaitingHost waiting(timings);
    Joining joining(waiting.host.Port(), waiting.host.JoinCode(), timings);
    QVERIFY(joining.watch.Wait());
    QVERIFY(QTest::qWaitFor([&] { return waiting.watch.joined != nullptr; }, 3000));
    EndWatch host(*waiting.watch.joined);
    EndWatch joiner(*joining.watch.joined);
    waiting.watch.joined->Resume();
    joining.watch.joined->Resume();
    QTest::qWait(1000); // three silence limits with nothing but heartbeats
    QVERIFY(waiting.watch.joined->IsOpen());
    QVERIFY(joining.watch.joined->IsOpen());
    QCOMPARE(host.ends + joiner.ends, 0);
}

void TestNetLink::silentPeerIsFound()
{
    // After the handshake the scripted peer sends nothing on its own, not even heartbeats, so the
    // silence limit of 300 ms runs out.
    JoinedLink joined({3000ms, 3000ms, 30ms, 300ms});
    QVERIFY(joined.link);
    QVERIFY(joined.end->Wait());
    QCOMPARE(joined.end->end, LinkEnd::Silent);
    QVERIFY(!joined.end->byPeer);
    // Silence in one direction does not stop the other: the farewell still reaches the peer.
    QCOMPARE(joined.peer.Farewell(), std::optional(LinkEnd::Silent));
}

void TestNetLink::dueReplyHasItsTimeLimit()
{
    // Here the second value, the limit for a due reply, is 300 ms, while silence is allowed for
    // 3000 ms. An ending within the test can therefore not come from silence.
    const LinkTimings timings{3000ms, 300ms, 30ms, 3000ms};
    JoinedLink unanswered(timings);
    QVERIFY(unanswered.link);
    // Heartbeats keep coming, but the answer does not.
    unanswered.link->ExpectReply();
    // At most 40 rounds of 25 ms, about a second and over three times the reply limit; the loop
    // stops as soon as the link has ended.
    for (int i = 0; i < 40 && !unanswered.end->end; ++i) {
        unanswered.peer.Send(PingFrame());
        QTest::qWait(25);
    }
    QCOMPARE(unanswered.end->end, std::optional(LinkEnd::NoReply));
    QCOMPARE(unanswered.peer.Farewell(), std::optional(LinkEnd::NoReply));
    // An answer in time ends the wait.
    JoinedLink answered(timings);
    QVERIFY(answered.link);
    FramedLink *link = answered.link;
    // The link's owner decides what counts as the answer, and calls NoReplyExpected from its own
    // handler.
    connect(link, &FramedLink::FrameReceived, this, [link] { link->NoReplyExpected(); });
    link->ExpectReply();
    answered.peer.Send({"answer"});
    // Twice the reply limit but well below the silence limit, so a limit still running would show
    // here.
    QTest::qWait(600);
    QVERIFY(!answered.end->end);
}

void TestNetLink::cutIsFound()
{
    JoinedLink joined;
    QVERIFY(joined.link);
    // The line goes down without a farewell, so the link has to supply the reason itself.
    joined.peer.Cut();
    QVERIFY(joined.end->Wait());
    QCOMPARE(joined.end->end, LinkEnd::ConnectionLost);
    // One cut must be announced once, however many socket signals it causes.
    QCOMPARE(joined.end->ends, 1);
}

void TestNetLink::farewellComesAfterTheFramesBeforeIt()
{
    JoinedLink joined;
    QVERIFY(joined.link);
    QStringList seen;
    connect(joined.link, &FramedLink::FrameReceived, this,
            [&](const Frame &frame) { seen.append(QString::fromLatin1(frame[0])); });
    // Endings go into the same list as the frames, so the comparison below also checks their
    // order.
    connect(joined.link, &FramedLink::Ended, this, [&](LinkEnd reason, bool byPeer) {
        seen.append(QStringLiteral("end %1 %2").arg(int(reason)).arg(byPeer));
    });
    // All in one piece, and the line closed right after.
    joined.peer.Write(EncodeFrame({"a"}) + EncodeFrame({"b"}) + EncodeFrame(ByeFrame(LinkEnd::Finished)) + EncodeFrame({"late"}));
    joined.peer.Cut();
    QVERIFY(QTest::qWaitFor([&] { return seen.size() >= 3; }, 3000));
    // Leaves time for the frame after the farewell, or a second ending, to turn up if it were
    // wrongly delivered.
    QTest::qWait(100);
    // Finished has the value 1, and a true byPeer also prints as 1. The closed line after the
    // farewell must not replace its reason with ConnectionLost.
    QCOMPARE(seen, (QStringList{u"a"_s, u"b"_s, u"end 1 1"_s}));
}

void TestNetLink::framesWaitWhileOneIsHandled()
{
    JoinedLink joined;
    QVERIFY(joined.link);
    ScriptedPeer &peer = joined.peer;
    QStringList seen;
    connect(joined.link, &FramedLink::FrameReceived, this, [&](const Frame &frame) {
        seen.append(QString::fromLatin1(frame[0]));
        if (frame[0] == "first") {
            // As a message box would: the event loop runs, and the next frame comes meanwhile.
            peer.Send({"second"});
            // The second frame arrives during this wait, inside the first frame's handler.
            // Delivered at once, it would come before "first handled" in the list.
            QTest::qWait(200);
            seen.append(u"first handled"_s);
        }
    });
    peer.Send({"first"});
    QVERIFY2(QTest::qWaitFor([&] { return seen.size() == 3; }, 3000), qPrintable(seen.join(u",")));
    QCOMPARE(seen, (QStringList{u"first"_s, u"first handled"_s, u"second"_s}));

    // A hold keeps frames waiting as well.
    seen.clear();
    {
        // Delivery is held back while this object lives. Leaving the scope must deliver what has
        // waited without any further call.
        const FramedLink::Hold hold(*joined.link);
        peer.Send({"third"});
        QTest::qWait(200);
        QVERIFY(seen.isEmpty());
    }
    QVERIFY(QTest::qWaitFor([&] { return seen.size() == 1; }, 3000));
    QCOMPARE(seen.front(), u"third"_s);
}

void TestNetLink::framesAfterTheHandshakeWaitForTheNewOwner()
{
    WaitingHost waiting;
    QList<Frame> seen;
    // The owner connects while Joined is being emitted, as early as he can, and still must get
    // nothing before Resume.
    connect(&waiting.host, &NetHost::Joined, this, [&](FramedLink *link) {
        connect(link, &FramedLink::FrameReceived, this, [&](const Frame &frame) { seen.append(frame); });
    });
    ScriptedPeer peer;
    QVERIFY(peer.Connect(waiting.host.Port()));
    QVERIFY(peer.ProveCode(waiting.host.JoinCode()));
    // The joiner's first frames follow his proof at once, and the farewell with them.
    peer.Send({"party"});
    peer.Send(ByeFrame(LinkEnd::Left));
    QVERIFY(QTest::qWaitFor([&] { return waiting.watch.joined != nullptr; }, 3000));
    EndWatch end(*waiting.watch.joined);
    // Long enough for both frames to arrive, so the empty list shows that they were held and not
    // merely late.
    QTest::qWait(200);
    QVERIFY(seen.isEmpty());
    QVERIFY(!end.end);
    // Releases the waiting frame first and then the farewell. Were the order lost, the link would
    // end before "party" was seen.
    waiting.watch.joined->Resume();
    QVERIFY(end.Wait());
    QCOMPARE(seen, QList<Frame>{{"party"}});
    QCOMPARE(end.end, LinkEnd::Left);
}

void TestNetLink::floodWhileFramesWaitEndsTheLink()
{
    JoinedLink joined;
    QVERIFY(joined.link);
    {
        const FramedLink::Hold hold(*joined.link);
        QByteArray flood;
        // The loop runs one past the limit: with n as MaxWaitingFrames it sends n + 1 frames, the
        // smallest flood that is too much.
        for (int i = 0; i <= FramedLink::MaxWaitingFrames; ++i)
            flood += EncodeFrame({"move"});
        joined.peer.Write(flood);
        // The connection closes while the hold is still in force, so a busy owner cannot make the
        // waiting frames pile up without limit.
        QVERIFY(joined.peer.WaitClosed());
    }
    QVERIFY(joined.end->Wait());
    QCOMPARE(joined.end->end, LinkEnd::Unexpected);
    QCOMPARE(joined.peer.Farewell(), std::optional(LinkEnd::Unexpected));
}

void TestNetLink::faultyFrameEndsTheLinkWithAFarewell_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("oversized") << Header(MaxFrameBytes + 1);
    // EncodeFrame writes more fields than allowed without refusing them, so the test relies on the
    // receiving side to object.
    QTest::newRow("nine fields") << EncodeFrame(Frame(MaxFrameFields + 1, "f"));
    // The payload is two bytes: a count of 5, then one byte where a length of four should begin.
    QTest::newRow("garbage") << QByteArray("\x00\x00\x00\x02\x05\x00", 6);
}

void TestNetLink::faultyFrameEndsTheLinkWithAFarewell()
{
    QFETCH(QByteArray, bytes);
    JoinedLink joined;
    QVERIFY(joined.link);
    QSignalSpy frames(joined.link.data(), &FramedLink::FrameReceived);
    // Good, faulty and good frames travel in one write, so the receiver may find all three in a
    // single read.
    joined.peer.Write(EncodeFrame({"fine"}) + bytes + EncodeFrame({"never"}));
    QVERIFY(joined.end->Wait());
    QCOMPARE(joined.end->end, LinkEnd::Malformed);
    QCOMPARE(joined.peer.Farewell(), std::optional(LinkEnd::Malformed));
    QVERIFY(joined.peer.WaitClosed());
    QVERIFY(frames.size() <= 1); // what came whole before the fault may be handled; nothing after
    // The fault and the closing that follows it must be announced as one ending, with the fault's
    // reason.
    QCOMPARE(joined.end->ends, 1);
}

QTEST_GUILESS_MAIN(TestNetLink)
#include "tst_netlink.moc"
