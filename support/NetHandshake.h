#pragma once

#include "NetFrames.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// How a joiner proves the host's join code, and the host proves it back, without either
// sending it: each side sends a fresh random nonce, and each proof is an HMAC-SHA256 keyed
// with the code over both nonces, labelled by who proves. The joiner proves first, so the
// host gives nothing away to one who cannot.
//
// The joiner:  hello     "rilmavos-duel", version, joiner's nonce
// The host:    challenge host's nonce
// The joiner:  proof     HMAC(code, "join" | version | joiner's nonce | host's nonce)
// The host:    welcome   HMAC(code, "host" | version | host's nonce | joiner's nonce)
// A host that refuses says only why in a farewell: another version, or a code not proven.

// The version the first frame names. Whatever changes a frame, or how the duel's digest is
// made, takes a new version.
inline constexpr quint16 ProtocolVersion = 1;
inline constexpr qsizetype NonceBytes = 16;
inline constexpr qsizetype ProofBytes = 32;
inline constexpr int JoinCodeDigits = 6;

// Six digits, leading zeros kept, from the system's cryptographically secure source.
[[nodiscard]] QString NewJoinCode();
[[nodiscard]] bool IsJoinCode(QStringView text); // exactly six digits 0..9
[[nodiscard]] QByteArray NewNonce();

// The two proofs, for the handshakes below and for whoever must forge an honest peer.
[[nodiscard]] QByteArray JoinerProof(QStringView code, QByteArrayView joinerNonce, QByteArrayView hostNonce);
[[nodiscard]] QByteArray HostProof(QStringView code, QByteArrayView joinerNonce, QByteArrayView hostNonce);

// Where a handshake stands after a frame, and what to answer.
struct HandshakeStep
{
    enum class State { Going, Done, Failed };
    State state = State::Going;
    std::optional<Frame> reply;                // to send now
    LinkEnd failure = LinkEnd::Unexpected; // when Failed: to tell the peer, and the player
};

// One side of a handshake. Frames are the other side's; the link deals with heartbeats and
// farewells before they come here.
class Handshake
{
public:
    virtual ~Handshake() = default;
    [[nodiscard]] virtual HandshakeStep Take(const Frame &frame) = 0;
};

// The host's side, for one joiner.
class HostHandshake final : public Handshake
{
public:
    HostHandshake(const QString &code, QByteArray hostNonce);
    [[nodiscard]] HandshakeStep Take(const Frame &frame) override;

private:
    [[nodiscard]] HandshakeStep TakeHello(const Frame &frame);
    [[nodiscard]] HandshakeStep TakeProof(const Frame &frame);

    std::size_t m_next = 0; // the step the next frame is for
    QString m_code;
    QByteArray m_hostNonce;
    QByteArray m_joinerNonce;
};

// The joiner's side: Hello() is the first frame, then the host's frames come here.
class JoinerHandshake final : public Handshake
{
public:
    JoinerHandshake(const QString &code, QByteArray joinerNonce);
    [[nodiscard]] Frame Hello() const;
    [[nodiscard]] HandshakeStep Take(const Frame &frame) override;

private:
    [[nodiscard]] HandshakeStep TakeChallenge(const Frame &frame);
    [[nodiscard]] HandshakeStep TakeWelcome(const Frame &frame);

    std::size_t m_next = 0;
    QString m_code;
    QByteArray m_joinerNonce;
    QByteArray m_hostNonce;
};

// The first frame's first field: what tells our protocol from anything else on the port.
inline constexpr QByteArrayView ProtocolName = "rilmavos-duel";
// Compares in time that does not depend on where the bytes differ.
[[nodiscard]] bool SameSecret(QByteArrayView one, QByteArrayView other);
