/*
 * Runs the frame codec and both sides of the handshake purely in memory, so each byte and each
 * step is under the test's control. Frames are encoded, or built by hand with lying counts and
 * lengths, then cut into pieces and fed to one decoder, whose frames and fault are compared with
 * the row's expectation. The handshake tests hand each side's reply straight to the other side's
 * Take, in the order hello, challenge, proof, welcome. Fixed nonces make these exchanges
 * repeatable, and a fresh pair is built for each case because a handshake keeps its state.
 */
#include "NetFrames.h"
#include "NetHandshake.h"

#include <QSet>
#include <QTest>

#include <QtEndian>

// Types used as data columns must be known to the meta-type system, or addColumn and QFETCH do not
// compile for them.
Q_DECLARE_METATYPE(FrameFault)
Q_DECLARE_METATYPE(LinkEnd)
Q_DECLARE_METATYPE(std::optional<LinkEnd>)

// Frames as they cross the wire, and the handshake over them, without a socket.
class TestNetFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesComeBackWhateverTheirPieces_data();
    void framesComeBackWhateverTheirPieces();
    void faultyFramesAreRefused_data();
    void faultyFramesAreRefused();
    void decoderHoldsNoMoreThanOneFrame();
    void farewellsTellTheirReason_data();
    void farewellsTellTheirReason();
    void honestSidesProveTheCodeToEachOther();
    void wrongCodeIsRefusedAndNothingTold();
    void hostThatDoesNotKnowTheCodeIsFound();
    void handshakeTakesOnlyItsFramesInOrder_data();
    void handshakeTakesOnlyItsFramesInOrder();
    void joinCodesAreSixDigits();
};

namespace {

// Four bytes, most significant first: Header(5) gives 00 00 00 05. The same form serves as the
// frame's length prefix and as the length before each field.
QByteArray Header(quint32 payloadSize)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(payloadSize, bytes.data());
    return bytes;
}

// A payload with the field count and lengths as given, not as the fields would need.
QByteArray RawFrame(quint8 count, const QList<quint32> &lengths, const QByteArray &rest = {})
{
    // The count is written as given, even if it disagrees with the number of lengths. RawFrame(2,
    // {1}, ...) promises two fields but supplies only one length.
    QByteArray payload(1, char(count));
    for (quint32 length : lengths)
        payload += Header(length);
    payload += rest;
    // The outer length is always the true one, so the decoder gets past the header and the fault
    // it reports comes from the payload.
    return Header(quint32(payload.size())) + payload;
}

// One decoder sees all the pieces, so whatever it holds between calls is tested too. The last
// piece may be shorter: 10 bytes in pieces of 4 go in as 4, 4 and 2. The piece size must be above
// zero, or the loop would not advance.
QList<Frame> FeedInPieces(const QByteArray &bytes, qsizetype piece, FrameFault *fault = nullptr)
{
    FrameDecoder decoder;
    QList<Frame> frames;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        decoder.Feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)), frames);
    // Read after the last piece, so a fault early in the stream must still be there at the end.
    if (fault)
        *fault = decoder.Fault();
    return frames;
}

// The code is text, not a number: the leading zero is part of it.
const QString Code = QStringLiteral("042917");

// Two sides ready to talk. The host always has Code, while the joiner's may differ. The nonces are
// constant and unlike each other, so a test can compute a proof over the same values.
struct Pair
{
    HostHandshake host{Code, QByteArray(NonceBytes, 'h')};
    JoinerHandshake joiner;
    explicit Pair(const QString &joinerCode = Code) : joiner(joinerCode, QByteArray(NonceBytes, 'j')) {}
};

} // namespace

void TestNetFrames::framesComeBackWhateverTheirPieces_data()
{
    QTest::addColumn<QList<Frame>>("frames");
    QTest::newRow("one field") << QList<Frame>{{"ping"}};
    QTest::newRow("empty fields") << QList<Frame>{{"a", "", ""}};
    // Eight fields, the most a frame may have. The zero bytes are made by size, because a plain
    // literal would end at the first of them.
    QTest::newRow("binary and the most fields")
        << QList<Frame>{{"x", QByteArray(3, '\0'), "\xff\xfe", "4", "5", "6", "7", "8"}};
    QTest::newRow("several") << QList<Frame>{{"one"}, {"two", "2"}, {"three", "3", "33"}};
    // One byte for the count and four for the field's length leave MaxFrameBytes - 5 for the
    // field, so the payload is exactly at the limit.
    QTest::newRow("the largest payload") << QList<Frame>{{QByteArray(MaxFrameBytes - 1 - 4, 'z')}};
}

void TestNetFrames::framesComeBackWhateverTheirPieces()
{
    QFETCH(QList<Frame>, frames);
    QByteArray stream;
    for (const Frame &frame : frames)
        stream += EncodeFrame(frame);
    // Single bytes split every header and length, threes fall across their borders, and the whole
    // stream at once puts several frames into one Feed.
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(4096), stream.size()}) {
        // Starts at a wrong value, so None can only have come from the decoder.
        FrameFault fault = FrameFault::Oversized;
        QCOMPARE(FeedInPieces(stream, piece, &fault), frames);
        QCOMPARE(fault, FrameFault::None);
    }
}

void TestNetFrames::faultyFramesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FrameFault>("fault");
    // An empty payload has no room even for the field count, and is refused under the same fault
    // as one that is too large.
    QTest::newRow("no payload") << Header(0) << FrameFault::Oversized;
    QTest::newRow("one byte over the limit") << Header(MaxFrameBytes + 1) << FrameFault::Oversized;
    QTest::newRow("four gigabytes") << Header(0xFFFFFFFF) << FrameFault::Oversized;
    // A count of zero shares its fault with a count above the limit.
    QTest::newRow("no field") << RawFrame(0, {}) << FrameFault::TooManyFields;
    // With all lengths zero the payload stays tiny, so nothing but the count can be the cause.
    QTest::newRow("one field too many") << RawFrame(MaxFrameFields + 1, QList<quint32>(MaxFrameFields + 1, 0))
                                        << FrameFault::TooManyFields;
    // The field claims 5 bytes, but only 4 follow.
    QTest::newRow("field beyond the payload") << RawFrame(1, {5}, "abcd") << FrameFault::Malformed;
    // In 32 bits, 5 + 0xFFFFFFFF wraps to 4, which would seem to lie inside the payload. The
    // length has to be compared with what is left, not added to the position.
    QTest::newRow("length that wraps") << RawFrame(2, {0xFFFFFFFF}, "ab") << FrameFault::Malformed;
    // The first field takes the "a"; two bytes are left where the second length needs four.
    QTest::newRow("length cut short") << RawFrame(2, {1}, "a" + QByteArray(2, '\0')) << FrameFault::Malformed;
    QTest::newRow("bytes after the last field") << RawFrame(1, {1}, "ab") << FrameFault::Malformed;
}

void TestNetFrames::faultyFramesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(FrameFault, fault);
    // A good frame first, which comes through; then the faulty one; then nothing more.
    const QByteArray stream = EncodeFrame({"before"}) + bytes + EncodeFrame({"after"});
    // Byte by byte the fault is met in a later call than the good frame; in one piece both are met
    // in the same call.
    for (const qsizetype piece : {qsizetype(1), stream.size()}) {
        FrameFault seen = FrameFault::None;
        QCOMPARE(FeedInPieces(stream, piece, &seen), QList<Frame>{{"before"}});
        QCOMPARE(seen, fault);
    }
}

void TestNetFrames::decoderHoldsNoMoreThanOneFrame()
{
    FrameDecoder decoder;
    QCOMPARE(decoder.Wanted(), FrameHeaderBytes);
    QList<Frame> frames;
    // The payload is 1 + (4 + 3) + (4 + 4) = 16 bytes, so Wanted goes from the header size to 16
    // and back to the header size.
    const QByteArray frame = EncodeFrame({"abc", "defg"});
    decoder.Feed(QByteArrayView(frame).first(FrameHeaderBytes), frames);
    QCOMPARE(decoder.Wanted(), frame.size() - FrameHeaderBytes);
    decoder.Feed(QByteArrayView(frame).sliced(FrameHeaderBytes), frames);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(decoder.Wanted(), FrameHeaderBytes);
    // After a fault it wants nothing, so a reader takes nothing more from the peer.
    decoder.Feed(Header(MaxFrameBytes + 1), frames);
    QCOMPARE(decoder.Wanted(), 0);
}

void TestNetFrames::farewellsTellTheirReason_data()
{
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<std::optional<LinkEnd>>("reason");
    QTest::newRow("finished") << ByeFrame(LinkEnd::Finished) << std::optional(LinkEnd::Finished);
    QTest::newRow("last reason") << ByeFrame(LinkEnd::NoHost) << std::optional(LinkEnd::NoHost);
    // A single byte that names no known reason is still a valid farewell and reads as a lost
    // connection. The rows below with a wrong number of fields or bytes give no reason at all.
    QTest::newRow("reason 0") << Frame{"bye", QByteArray(1, '\0')} << std::optional(LinkEnd::ConnectionLost);
    QTest::newRow("unknown reason") << Frame{"bye", "\xee"} << std::optional(LinkEnd::ConnectionLost);
    QTest::newRow("no reason") << Frame{"bye"} << std::optional<LinkEnd>();
    QTest::newRow("reason too long") << Frame{"bye", "\x01\x01"} << std::optional<LinkEnd>();
    QTest::newRow("more fields") << Frame{"bye", "\x01", ""} << std::optional<LinkEnd>();
}

void TestNetFrames::farewellsTellTheirReason()
{
    QFETCH(Frame, frame);
    QFETCH(std::optional<LinkEnd>, reason);
    // IsBye holds for the badly shaped rows as well, so a caller must still check whether
    // ByeReason returned a value.
    QVERIFY(IsBye(frame));
    QCOMPARE(ByeReason(frame), reason);
}

void TestNetFrames::honestSidesProveTheCodeToEachOther()
{
    Pair pair;
    const Frame hello = pair.joiner.Hello();
    QCOMPARE(hello.front(), ProtocolName.toByteArray());
    const HandshakeStep challenge = pair.host.Take(hello);
    QCOMPARE(challenge.state, HandshakeStep::State::Going);
    // Each reply is dereferenced unchecked, which relies on the step before it having produced
    // one.
    const HandshakeStep proof = pair.joiner.Take(*challenge.reply);
    QCOMPARE(proof.state, HandshakeStep::State::Going);
    const HandshakeStep welcome = pair.host.Take(*proof.reply);
    QCOMPARE(welcome.state, HandshakeStep::State::Done);
    const HandshakeStep done = pair.joiner.Take(*welcome.reply);
    QCOMPARE(done.state, HandshakeStep::State::Done);
    QVERIFY(!done.reply);
    // The code itself never crosses.
    for (const Frame &frame : {hello, *challenge.reply, *proof.reply, *welcome.reply})
        QVERIFY(!EncodeFrame(frame).contains(Code.toLatin1()));
}

void TestNetFrames::wrongCodeIsRefusedAndNothingTold()
{
    // One digit off or all of them: the host's answer is the same.
    for (const QString &wrong : {QStringLiteral("042918"), QStringLiteral("999999")}) {
        Pair pair(wrong);
        const HandshakeStep challenge = pair.host.Take(pair.joiner.Hello());
        // The host can only judge the code once the joiner's proof arrives; up to then a wrong
        // code runs like a right one.
        const HandshakeStep refused = pair.host.Take(*pair.joiner.Take(*challenge.reply).reply);
        QCOMPARE(refused.state, HandshakeStep::State::Failed);
        QCOMPARE(refused.failure, LinkEnd::WrongCode);
        QVERIFY(!refused.reply);
    }
}

void TestNetFrames::hostThatDoesNotKnowTheCodeIsFound()
{
    Pair pair;
    // Same nonce as the pair's own host, so the code is the only difference.
    HostHandshake impostor(QStringLiteral("111111"), QByteArray(NonceBytes, 'h'));
    const HandshakeStep challenge = impostor.Take(pair.joiner.Hello());
    const HandshakeStep proof = pair.joiner.Take(*challenge.reply);
    // Whatever welcome an impostor makes up is refused.
    const Frame madeUp{"welcome", HostProof(QStringLiteral("111111"), QByteArray(NonceBytes, 'j'),
                                            QByteArray(NonceBytes, 'h'))};
    const HandshakeStep step = pair.joiner.Take(madeUp);
    QCOMPARE(step.state, HandshakeStep::State::Failed);
    QCOMPARE(step.failure, LinkEnd::HostNotProven);
    // The joiner has to send his proof before the host has proven anything; the impostor is caught
    // one step later.
    QVERIFY(proof.reply);
}

void TestNetFrames::handshakeTakesOnlyItsFramesInOrder_data()
{
    QTest::addColumn<bool>("atHost");
    QTest::addColumn<int>("honestSteps"); // frames of the honest exchange first
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<LinkEnd>("failure");
    const QByteArray nonce(NonceBytes, 'n');
    const QByteArray version = EncodeU32(ProtocolVersion);
    QTest::newRow("another game") << true << 0 << Frame{"http", version, nonce} << LinkEnd::Malformed;
    // The version is judged before the rest of the frame: the next row lacks the nonce, yet still
    // ends with Version and not Malformed.
    QTest::newRow("version 2") << true << 0 << Frame{"rilmavos-duel", EncodeU32(2), nonce} << LinkEnd::Version;
    QTest::newRow("version 2, shaped otherwise") << true << 0 << Frame{"rilmavos-duel", EncodeU32(2)} << LinkEnd::Version;
    QTest::newRow("version as text") << true << 0 << Frame{"rilmavos-duel", "1", nonce} << LinkEnd::Version;
    QTest::newRow("short nonce") << true << 0 << Frame{"rilmavos-duel", version, "n"} << LinkEnd::Malformed;
    QTest::newRow("hello twice") << true << 1 << Frame{"rilmavos-duel", version, nonce} << LinkEnd::Unexpected;
    QTest::newRow("short proof") << true << 1 << Frame{"proof", "p"} << LinkEnd::Malformed;
    // Before the hello, the host answers any other frame name with Malformed. The joiner answers a
    // frame out of turn with Unexpected.
    QTest::newRow("proof first") << true << 0 << Frame{"proof", QByteArray(ProofBytes, 'p')} << LinkEnd::Malformed;
    QTest::newRow("a duel frame at the joiner") << false << 0 << Frame{"party", "x", "y"} << LinkEnd::Unexpected;
    QTest::newRow("welcome before the challenge")
        << false << 0 << Frame{"welcome", QByteArray(ProofBytes, 'w')} << LinkEnd::Unexpected;
    QTest::newRow("challenge twice") << false << 1 << Frame{"challenge", nonce} << LinkEnd::Unexpected;
    QTest::newRow("long welcome") << false << 1 << Frame{"welcome", QByteArray(ProofBytes + 1, 'w')}
                                  << LinkEnd::Malformed;
}

void TestNetFrames::handshakeTakesOnlyItsFramesInOrder()
{
    QFETCH(bool, atHost);
    QFETCH(int, honestSteps);
    QFETCH(Frame, frame);
    QFETCH(LinkEnd, failure);
    Pair pair;
    // One honest step leaves the host waiting for a proof, or the joiner waiting for a welcome.
    if (atHost && honestSteps > 0)
        QCOMPARE(pair.host.Take(pair.joiner.Hello()).state, HandshakeStep::State::Going);
    if (!atHost && honestSteps > 0)
        QCOMPARE(pair.joiner.Take(*pair.host.Take(pair.joiner.Hello()).reply).state, HandshakeStep::State::Going);
    const HandshakeStep step = atHost ? pair.host.Take(frame) : pair.joiner.Take(frame);
    QCOMPARE(step.state, HandshakeStep::State::Failed);
    QCOMPARE(step.failure, failure);
    // A failed handshake stays failed, even for the frame that would have been right.
    const HandshakeStep again = atHost ? pair.host.Take(pair.joiner.Hello()) : pair.joiner.Take(frame);
    QCOMPARE(again.state, HandshakeStep::State::Failed);
}

void TestNetFrames::joinCodesAreSixDigits()
{
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString code = NewJoinCode();
        QVERIFY2(IsJoinCode(code), qPrintable(code));
        seen.insert(code);
    }
    // 200 codes make 19,900 pairs, so about 0.02 repeats are expected; up to nine are tolerated.
    QVERIFY(seen.size() > 190); // a million codes: repeats in 200 are rare
    // Length, letters, spaces and digits outside ASCII are each refused. The last text has six
    // characters that Unicode counts as digits.
    for (const QString &text : {QString(), QStringLiteral("12345"), QStringLiteral("1234567"),
                                QStringLiteral("12a456"), QStringLiteral(" 12345"), QStringLiteral("١٢٣٤٥٦")})
        QVERIFY2(!IsJoinCode(text), qPrintable(text));
    QVERIFY(IsJoinCode(u"000000"));
    QCOMPARE(NewNonce().size(), NonceBytes);
    QVERIFY(NewNonce() != NewNonce());
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it has to be
// included below.
QTEST_GUILESS_MAIN(TestNetFrames)
#include "tst_netframes.moc"
