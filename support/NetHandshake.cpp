/*
 * Runs both ends of an exchange in which each side shows that it knows the join code without
 * sending it. TakeInOrder hands each incoming frame to the step at m_next, which checks the frame
 * and returns the reply and the new state. The first step of a side stores the other's nonce, and
 * the second needs it to compute the expected proof, so the steps cannot change places. Both sides
 * compute the same proofs from the same inputs and compare them through Proven.
 */
#include "NetHandshake.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr QByteArrayView ChallengeTag = "challenge";
constexpr QByteArrayView ProofTag = "proof";
constexpr QByteArrayView WelcomeTag = "welcome";

HandshakeStep Going(Frame reply)
{
    // The reason is a filler here and in Proven's success; it has meaning only with the state
    // Failed.
    return {HandshakeStep::State::Going, std::move(reply), LinkEnd::Unexpected};
}

HandshakeStep Failed(LinkEnd reason)
{
    return {HandshakeStep::State::Failed, std::nullopt, reason};
}

QByteArray Proof(QByteArrayView label, QStringView code, QByteArrayView first, QByteArrayView second)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, code.toLatin1());
    const QByteArray version = EncodeU32(ProtocolVersion);
    // The parts need no separators: label and version take 4 bytes each and the handshake's nonces
    // 16 each, so the 40 bytes split in one way only.
    for (const QByteArrayView part : {label, QByteArrayView(version), first, second})
        mac.addData(part.data(), part.size());
    return mac.result();
}

// A frame of the kind `tag` names, holding one field of exactly `size` bytes.
const QByteArray *SoleField(const Frame &frame, QByteArrayView tag, qsizetype size)
{
    // The pointer leads into the frame and holds only as long as the frame does.
    return HasShape(frame, tag, 2) && frame[1].size() == size ? &frame[1] : nullptr;
}

// Each side's steps come one frame each, in order; after the last, or after a failure, every
// frame fails.
template <class Side, std::size_t Steps>
HandshakeStep TakeInOrder(Side &side, std::size_t &next, const std::array<HandshakeStep (Side::*)(const Frame &), Steps> &steps,
                          const Frame &frame)
{
    if (next >= Steps)
        return Failed(LinkEnd::Unexpected);
    HandshakeStep step = (side.*steps[next])(frame);
    // Done goes to the end just as Failed does. For the host, a good hello moves 0 to 1 and a good
    // proof moves 1 to 2, where no step is left.
    next = step.state == HandshakeStep::State::Going ? next + 1 : Steps;
    return step;
}

// A frame that is none of the handshake's own could not have been meant for it.
LinkEnd FaultOf(const Frame &frame, QByteArrayView expectedTag)
{
    // Where a proof is due, a proof of 31 bytes is Malformed, while a welcome is Unexpected.
    return !frame.isEmpty() && frame.front() == expectedTag ? LinkEnd::Malformed : LinkEnd::Unexpected;
}

// The other side's proof, in a frame of its tag: the handshake is done when it is `expected`.
HandshakeStep Proven(const Frame &frame, QByteArrayView tag, const QByteArray &expected, LinkEnd wrong,
                     std::optional<Frame> reply)
{
    const QByteArray *proof = SoleField(frame, tag, ProofBytes);
    if (!proof)
        return Failed(FaultOf(frame, tag));
    if (!SameSecret(*proof, expected))
        return Failed(wrong);
    return {HandshakeStep::State::Done, std::move(reply), LinkEnd::Unexpected};
}

} // namespace

QString NewJoinCode()
{
    QString code(JoinCodeDigits, u'0');
    for (QChar &digit : code)
        digit = QChar(u'0' + QRandomGenerator::system()->bounded(10));
    return code;
}

bool IsJoinCode(QStringView text)
{
    // Compared with the plain digits rather than by QChar::isDigit, which also takes digits of
    // other scripts; Proof's toLatin1 could not keep those apart.
    return text.size() == JoinCodeDigits
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QByteArray NewNonce()
{
    QByteArray nonce(NonceBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    return nonce;
}

QByteArray JoinerProof(QStringView code, QByteArrayView joinerNonce, QByteArrayView hostNonce)
{
    // The prover's own nonce goes first, under its own label, so one side's proof cannot be sent
    // back as the other's.
    return Proof("join", code, joinerNonce, hostNonce);
}

QByteArray HostProof(QStringView code, QByteArrayView joinerNonce, QByteArrayView hostNonce)
{
    return Proof("host", code, hostNonce, joinerNonce);
}

bool SameSecret(QByteArrayView one, QByteArrayView other)
{
    if (one.size() != other.size())
        return false;
    // Differences are gathered over all bytes with no early way out. The early return above tells
    // only that the lengths differ, and Proven passes proofs of a fixed length.
    unsigned difference = 0;
    for (qsizetype i = 0; i < one.size(); ++i)
        difference |= unsigned(static_cast<unsigned char>(one[i]) ^ static_cast<unsigned char>(other[i]));
    return difference == 0;
}

// ---------------------------------------------------------------- the host

HostHandshake::HostHandshake(const QString &code, QByteArray hostNonce)
    : m_code(code)
    , m_hostNonce(std::move(hostNonce))
{
}

HandshakeStep HostHandshake::Take(const Frame &frame)
{
    static constexpr std::array Steps{&HostHandshake::TakeHello, &HostHandshake::TakeProof};
    return TakeInOrder(*this, m_next, Steps, frame);
}

HandshakeStep HostHandshake::TakeHello(const Frame &frame)
{
    // The version first: a later version may shape the rest of its hello otherwise.
    if (frame.size() < 2 || frame.front() != ProtocolName)
        return Failed(LinkEnd::Malformed);
    // A version field that is not four bytes decodes to nothing, which also differs from the
    // number, so it too ends as Version.
    if (DecodeU32(frame[1]) != quint32(ProtocolVersion))
        return Failed(LinkEnd::Version);
    if (frame.size() != 3 || frame[2].size() != NonceBytes)
        return Failed(LinkEnd::Malformed);
    m_joinerNonce = frame[2];
    return Going({ChallengeTag.toByteArray(), m_hostNonce});
}

HandshakeStep HostHandshake::TakeProof(const Frame &frame)
{
    // The welcome is built before the joiner's proof is checked, but Proven passes it on only when
    // that proof matches.
    return Proven(frame, ProofTag, JoinerProof(m_code, m_joinerNonce, m_hostNonce), LinkEnd::WrongCode,
                  Frame{WelcomeTag.toByteArray(), HostProof(m_code, m_joinerNonce, m_hostNonce)});
}

// ---------------------------------------------------------------- the joiner

JoinerHandshake::JoinerHandshake(const QString &code, QByteArray joinerNonce)
    : m_code(code)
    , m_joinerNonce(std::move(joinerNonce))
{
}

Frame JoinerHandshake::Hello() const
{
    // Leaves m_next alone: the first frame Take expects is the host's challenge.
    return {ProtocolName.toByteArray(), EncodeU32(ProtocolVersion), m_joinerNonce};
}

HandshakeStep JoinerHandshake::Take(const Frame &frame)
{
    static constexpr std::array Steps{&JoinerHandshake::TakeChallenge, &JoinerHandshake::TakeWelcome};
    return TakeInOrder(*this, m_next, Steps, frame);
}

HandshakeStep JoinerHandshake::TakeChallenge(const Frame &frame)
{
    const QByteArray *nonce = SoleField(frame, ChallengeTag, NonceBytes);
    if (!nonce)
        return Failed(FaultOf(frame, ChallengeTag));
    m_hostNonce = *nonce;
    return Going({ProofTag.toByteArray(), JoinerProof(m_code, m_joinerNonce, m_hostNonce)});
}

HandshakeStep JoinerHandshake::TakeWelcome(const Frame &frame)
{
    return Proven(frame, WelcomeTag, HostProof(m_code, m_joinerNonce, m_hostNonce), LinkEnd::HostNotProven,
                  std::nullopt);
}
