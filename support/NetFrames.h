#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// A message between two machines: a short list of byte fields, the first naming its kind.
using Frame = QList<QByteArray>;

// What one frame may hold. The peer decides what it sends; these decide what we take: the
// largest message, the start of a duel, carries two parties of at most 64 KiB each.
inline constexpr qsizetype MaxFrameBytes = 256 * 1024; // the payload, after its length
inline constexpr int MaxFrameFields = 8;
inline constexpr qsizetype FrameHeaderBytes = 4;

// On the wire: the payload's length (4 bytes, big-endian), then the payload: the number of
// fields (1 byte), and each field as its length (4 bytes, big-endian) and its bytes. Nothing
// may follow the last field. The caller keeps within the limits above.
[[nodiscard]] QByteArray EncodeFrame(const Frame &frame);

enum class FrameFault {
    None,
    Oversized,     // a payload length of 0 or over MaxFrameBytes
    TooManyFields, // no field, or more than MaxFrameFields
    Malformed,     // field lengths that do not fill the payload exactly
};

// Reads frames out of a byte stream that arrives in pieces of any size. It holds at most one
// unfinished frame: a length over the limit is refused before a byte is kept for it. After a
// fault it takes nothing more.
class FrameDecoder
{
public:
    // How many bytes the frame being read still needs; whoever reads a socket reads no more
    // than this at a time, so no more than one frame's bytes are ever held.
    [[nodiscard]] qsizetype Wanted() const;
    // Takes the bytes, appending every frame they complete to `frames`.
    FrameFault Feed(QByteArrayView bytes, QList<Frame> &frames);
    [[nodiscard]] FrameFault Fault() const { return m_fault; }

private:
    [[nodiscard]] FrameFault Finish(QList<Frame> &frames);

    QByteArray m_held;           // the header, then the payload, of the frame being read
    qsizetype m_payloadSize = 0; // known once the header is whole; else 0
    FrameFault m_fault = FrameFault::None;
};

// Numbers in fields: four bytes, big-endian; a field of any other size is no number.
[[nodiscard]] QByteArray EncodeU32(quint32 value);
[[nodiscard]] std::optional<quint32> DecodeU32(QByteArrayView field);

// Why a link between two machines ended. The numbers cross the network in a farewell frame,
// so they never change; a new reason takes a new number.
enum class LinkEnd : quint8 {
    Finished = 1,        // the duel came to its end on both machines
    Left = 2,            // the player left: his window closed
    ConnectionLost = 3,  // the connection broke, or the other side closed it without a word
    Silent = 4,          // nothing at all came within the silence limit
    NoReply = 5,         // an answer that was due did not come in time
    Malformed = 6,       // a frame that could not be read, or too large
    Unexpected = 7,      // a frame that can be read but does not belong where it came
    Version = 8,         // the other side speaks another version of the protocol
    WrongCode = 9,       // the join code was not proven
    TooManyTries = 10,   // the host stopped waiting after too many wrong codes
    HostNotProven = 11,  // the host did not prove that it knows the code
    Busy = 12,           // the host is already meeting another joiner
    OutOfTurn = 13,      // an action for the side whose turn it is not
    Desync = 14,         // the two machines' duels no longer agree
    NoHost = 15,         // nobody answered at the address and port
};

// A farewell with its reason, and the heartbeat that tells a quiet peer is still there.
[[nodiscard]] Frame ByeFrame(LinkEnd reason);
[[nodiscard]] Frame PingFrame();
[[nodiscard]] bool IsPing(const Frame &frame);
[[nodiscard]] bool IsBye(const Frame &frame);
// The reason of a well-formed farewell; a reason we do not know reads as a lost connection.
[[nodiscard]] std::optional<LinkEnd> ByeReason(const Frame &frame);

// Whether the frame is of the kind `tag` names and has exactly `fields` fields.
[[nodiscard]] bool HasShape(const Frame &frame, QByteArrayView tag, int fields);
