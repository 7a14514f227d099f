// Feeds arbitrary bytes, as a peer would send them, to the frame decoder in pieces of a size
// the input chooses, then every frame it reads to both sides of the handshake and to the
// duel's decoders. Aborts when the decoder holds more than a frame, when what it read does
// not encode back to the bytes it came from, when a handshake is done without the right
// proof or goes on after it ended, or when a decoder takes a frame that does not encode back
// to itself. The first bytes choose the pieces and whether the fuzzer's own honest proofs
// stand in for the input's, so that the steps after a proof are reached too.
#include "Duel.h"
#include "DuelProtocol.h"
#include "FuzzChecks.h"
#include "NetFrames.h"
#include "NetHandshake.h"
#include "SaveGame.h"

#include <cstdint>

namespace {

const QString Code = QStringLiteral("482913");
const QByteArray HostNonce(NonceBytes, 'h');
const QByteArray JoinerNonce(NonceBytes, 'j');

QList<Frame> Decoded(QByteArrayView stream, qsizetype piece)
{
    FrameDecoder decoder;
    QList<Frame> frames;
    for (qsizetype at = 0; at < stream.size() && decoder.Fault() == FrameFault::None; at += piece) {
        decoder.Feed(stream.sliced(at, std::min(piece, stream.size() - at)), frames);
        Require(decoder.Wanted() <= FrameHeaderBytes + MaxFrameBytes);
    }
    // What was read is exactly what was sent: the frames encode back to the bytes they came from.
    QByteArray again;
    for (const Frame &frame : frames) {
        Require(!frame.isEmpty() && frame.size() <= MaxFrameFields);
        again += EncodeFrame(frame);
    }
    Require(stream.startsWith(again));
    return frames;
}

// The field of the first frame of this kind, where the honest proof needs it.
QByteArray FieldOf(const QList<Frame> &frames, QByteArrayView tag, int field, qsizetype size)
{
    for (const Frame &frame : frames)
        if (frame.size() > field && frame.front() == tag && frame[field].size() == size)
            return frame[field];
    return {};
}

// Feeds the frames to one side of a handshake; with `honest`, a frame tagged as the other
// side's proof is replaced by the right one. The handshake may be done only through that.
void FeedHandshake(Handshake &side, const QList<Frame> &frames, QByteArrayView proofTag, const Frame &honestProof, bool honest)
{
    bool over = false;
    for (const Frame &given : frames) {
        const bool replaced = honest && given.front() == proofTag;
        const HandshakeStep step = side.Take(replaced ? honestProof : given);
        Require(!over || step.state == HandshakeStep::State::Failed);
        Require(step.state != HandshakeStep::State::Done || replaced);
        Require(step.state != HandshakeStep::State::Failed || !step.reply);
        over = over || step.state != HandshakeStep::State::Going;
    }
}

// A party the decoder took must load, bounded, through the duel's own loader.
void Load(const PartyOffer &offer)
{
    const std::optional<IniDocument> save = ReadOfferedSave(offer.save);
    Require(save.has_value() && IsPlayerName(offer.name));
    DuelSide side;
    Require(LoadParty(*save, OfferedSlot, DefaultMaxHenki[2], side));
    for (int slot = 1; slot <= SlotCount; ++slot)
        Require(side.HyokkaysBox[slot].Items.size() <= MaxListEntries);
}

// Whatever a decoder takes is of its kind and encodes back to the very frame.
void DecodeForTheDuel(const Frame &frame)
{
    const DuelFrameKind kind = KindOf(frame);
    if (const auto offer = DecodeParty(frame)) {
        Require(kind == DuelFrameKind::Party && PartyFrame(*offer) == frame);
        Load(*offer);
    }
    if (const auto start = DecodeStart(frame)) {
        Require(kind == DuelFrameKind::Start && StartFrame(*start) == frame);
        Load(start->Player(1));
        Load(start->Player(2));
    }
    if (const auto move = DecodeMove(frame))
        Require(kind == DuelFrameKind::Move && MoveFrame(*move) == frame && IsWindowAction(move->action));
    if (const auto confirm = DecodeConfirm(frame))
        Require(kind == DuelFrameKind::Confirm && ConfirmFrame(*confirm) == frame);
    if (IsBye(frame))
        (void)ByeReason(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const qsizetype piece = data[0] == 0 ? qsizetype(size) : qsizetype(data[0] % 64) + 1;
    const bool honest = (data[1] & 1) != 0;
    const QByteArrayView stream(reinterpret_cast<const char *>(data) + 2, qsizetype(size) - 2);
    const QList<Frame> frames = Decoded(stream, piece);

    // The host meets a joiner whose nonce is the hello's; the joiner a host whose nonce is the challenge's.
    const QByteArray helloNonce = FieldOf(frames, ProtocolName, 2, NonceBytes);
    HostHandshake host(Code, HostNonce);
    FeedHandshake(host, frames, "proof", {"proof", JoinerProof(Code, helloNonce, HostNonce)}, honest);
    const QByteArray challengeNonce = FieldOf(frames, "challenge", 1, NonceBytes);
    JoinerHandshake joiner(Code, JoinerNonce);
    FeedHandshake(joiner, frames, "welcome", {"welcome", HostProof(Code, JoinerNonce, challengeNonce)}, honest);

    for (const Frame &frame : frames)
        DecodeForTheDuel(frame);
    return 0;
}
