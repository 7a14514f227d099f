/*
 * Turns a message of byte fields into length-prefixed bytes and reads such messages back out of a
 * stream. The decoder gathers bytes in m_held, first until the header is whole and then until the
 * payload is, and splits the payload only when all of it is there. A received length is checked
 * against a limit, or against the bytes at hand, before anything relies on it. The farewell and
 * heartbeat helpers build and recognise their frames by the first field.
 */
#include "NetFrames.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr qsizetype CountBytes = 1;
constexpr qsizetype LengthBytes = 4;
constexpr QByteArrayView ByeTag = "bye";
constexpr QByteArrayView PingTag = "ping";
// The highest number ByeReason knows. A reason added after NoHost must move this too, or it would
// be read as a lost connection.
constexpr quint8 LastReason = quint8(LinkEnd::NoHost);

quint32 ReadBigEndian(const char *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

void AppendBigEndian(QByteArray &bytes, quint32 value)
{
    char raw[LengthBytes];
    qToBigEndian(value, raw);
    bytes.append(raw, LengthBytes);
}

// Splits a whole payload into its fields, or says why it cannot be.
FrameFault SplitPayload(QByteArrayView payload, Frame &frame)
{
    // Read as unsigned, since a plain char may be signed and a count of 200 would come out as -56.
    // The byte exists because Finish refuses a payload size of 0.
    const int count = static_cast<unsigned char>(payload[0]);
    if (count == 0 || count > MaxFrameFields)
        return FrameFault::TooManyFields;
    qsizetype at = CountBytes;
    for (int field = 0; field < count; ++field) {
        if (payload.size() - at < LengthBytes)
            return FrameFault::Malformed;
        const quint32 length = ReadBigEndian(payload.data() + at);
        at += LengthBytes;
        // Compared unsigned and wide, so no length can wrap the position around.
        if (quint64(length) > quint64(payload.size() - at))
            return FrameFault::Malformed;
        frame.append(payload.sliced(at, qsizetype(length)).toByteArray());
        at += qsizetype(length);
    }
    return at == payload.size() ? FrameFault::None : FrameFault::Malformed;
}

} // namespace

QByteArray EncodeFrame(const Frame &frame)
{
    // A ping has a payload of 1 + 4 + 4 = 9 bytes, so with its header it takes 13 on the wire.
    qsizetype payloadSize = CountBytes;
    for (const QByteArray &field : frame)
        payloadSize += LengthBytes + field.size();
    QByteArray bytes;
    bytes.reserve(FrameHeaderBytes + payloadSize);
    AppendBigEndian(bytes, quint32(payloadSize));
    bytes.append(char(frame.size()));
    for (const QByteArray &field : frame) {
        AppendBigEndian(bytes, quint32(field.size()));
        bytes.append(field);
    }
    return bytes;
}

qsizetype FrameDecoder::Wanted() const
{
    if (m_fault != FrameFault::None)
        return 0;
    if (m_payloadSize == 0)
        return FrameHeaderBytes - m_held.size();
    // m_held keeps the header in front of the payload, so both count. For a ping this gives 4 + 9
    // - 4 = 9 once the header is in.
    return FrameHeaderBytes + m_payloadSize - m_held.size();
}

FrameFault FrameDecoder::Feed(QByteArrayView bytes, QList<Frame> &frames)
{
    while (m_fault == FrameFault::None && !bytes.isEmpty()) {
        // Without a fault Wanted() is above 0 here, so each round takes at least one byte. One
        // call may complete several frames.
        const qsizetype take = std::min(Wanted(), bytes.size());
        m_held.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (Wanted() == 0)
            m_fault = Finish(frames);
    }
    return m_fault;
}

// A header or a payload has just come whole.
FrameFault FrameDecoder::Finish(QList<Frame> &frames)
{
    if (m_payloadSize == 0) {
        const quint32 size = ReadBigEndian(m_held.constData());
        if (size == 0 || size > quint32(MaxFrameBytes))
            return FrameFault::Oversized;
        m_payloadSize = qsizetype(size);
        m_held.reserve(FrameHeaderBytes + m_payloadSize);
        return FrameFault::None;
    }
    Frame frame;
    const FrameFault fault = SplitPayload(QByteArrayView(m_held).sliced(FrameHeaderBytes), frame);
    // The fields were copied out, so the buffer can start over with the next header.
    m_held.clear();
    m_payloadSize = 0;
    if (fault == FrameFault::None)
        frames.append(std::move(frame));
    return fault;
}

QByteArray EncodeU32(quint32 value)
{
    QByteArray bytes;
    AppendBigEndian(bytes, value);
    return bytes;
}

std::optional<quint32> DecodeU32(QByteArrayView field)
{
    if (field.size() != LengthBytes)
        return std::nullopt;
    return ReadBigEndian(field.data());
}

Frame ByeFrame(LinkEnd reason)
{
    return {ByeTag.toByteArray(), QByteArray(1, char(reason))};
}

Frame PingFrame()
{
    return {PingTag.toByteArray()};
}

bool IsPing(const Frame &frame)
{
    return HasShape(frame, PingTag, 1);
}

bool IsBye(const Frame &frame)
{
    // The tag alone decides, so a misshapen farewell still counts as one; ByeReason then gives no
    // reason for it.
    return !frame.isEmpty() && frame.front() == ByeTag;
}

std::optional<LinkEnd> ByeReason(const Frame &frame)
{
    if (!HasShape(frame, ByeTag, 2) || frame[1].size() != 1)
        return std::nullopt;
    const auto code = static_cast<quint8>(frame[1][0]);
    if (code == 0 || code > LastReason)
        return LinkEnd::ConnectionLost;
    return LinkEnd(code);
}

bool HasShape(const Frame &frame, QByteArrayView tag, int fields)
{
    // The size comes first: callers ask for at least one field, so front() is not reached on an
    // empty frame.
    return frame.size() == fields && frame.front() == tag;
}
