/*
 * Turns parties, starts, moves and confirmations into frames and back, and reduces a duel's state
 * to a digest. MakeOffer cuts one slot out of a save file, and DecodeOffer puts the received bytes
 * through the matching checks. A received frame is sorted by KindOf from its tag alone, then taken
 * apart by its decoder, which gives a value only when every field passes. Changing the field
 * order, a tag or the digest's encoding on one side alone breaks the agreement between the
 * machines.
 */
#include "DuelProtocol.h"

#include "Roles.h"
#include "SaveGame.h"
#include "Win1252.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr QByteArrayView PartyTag = "party";
constexpr QByteArrayView StartTag = "start";
constexpr QByteArrayView MoveTag = "move";
constexpr QByteArrayView ConfirmTag = "confirm";

// The upper bound DecodeMove checks before it casts a byte to DuelInput; it must name the highest
// enumerator, or new inputs are refused.
constexpr quint8 LastInput = quint8(DuelInput::SpellText);

// Texts cross as the save file holds them: one Windows-1252 byte a character.
std::optional<QString> DecodeText(QByteArrayView bytes, qsizetype maxLength)
{
    // At one byte a character, the byte count is the character count, so the limit holds before
    // anything is converted.
    if (bytes.size() > maxLength)
        return std::nullopt;
    QString text = FromWin1252(bytes);
    if (!IsPrintableWin1252(text))
        return std::nullopt;
    return text;
}

std::optional<quint8> DecodeByte(QByteArrayView field)
{
    if (field.size() != 1)
        return std::nullopt;
    // Plain char may be signed: byte 200 would read as -56, and the cast brings it back to 200.
    return static_cast<quint8>(field[0]);
}

std::optional<QByteArray> DecodeDigest(const QByteArray &field)
{
    // A digest of the wrong length makes the frame malformed here, instead of passing for a state
    // that disagrees later.
    if (field.size() != DigestBytes)
        return std::nullopt;
    return field;
}

// A party's two fields: the name and the save.
std::optional<PartyOffer> DecodeOffer(const QByteArray &nameField, const QByteArray &save)
{
    const std::optional<QString> name = DecodeText(nameField, MaxPlayerNameLength);
    // The parsed save is only a test and is dropped. The offer keeps the raw bytes, so the joiner
    // can compare the party the host sends back with his own, byte for byte.
    if (!name || !IsPlayerName(*name) || !ReadOfferedSave(save))
        return std::nullopt;
    return PartyOffer{*name, save};
}

bool IsBoxText(QStringView text)
{
    return text.size() <= MaxBoxTextLength && IsPrintableWin1252(text);
}

bool IsSlot(int number)
{
    return number >= 1 && number <= SlotCount;
}

template <class Number>
void AddBigEndian(QCryptographicHash &hash, Number value)
{
    // A fixed byte order makes machines of either endianness hash the same bytes: a quint16 of 258
    // goes in as 01 02.
    char bytes[sizeof(Number)];
    qToBigEndian(value, bytes);
    hash.addData(QByteArrayView(bytes, sizeof(Number)));
}

} // namespace

// ---------------------------------------------------------------- parties

OfferResult MakeOffer(const IniDocument &file, int slotNumber, const QString &name)
{
    if (!IsPlayerName(name))
        return {OfferFault::BadName, {}};
    const QString section = SlotSection(slotNumber);
    if (!SlotExists(file, section))
        return {OfferFault::SlotNotInUse, {}};
    // Copying into an empty document leaves the player's other slots out of what is sent; slot 7,
    // say, arrives as slot 1.
    IniDocument offered;
    CopySlot(file, section, offered, SlotSection(OfferedSlot));
    QByteArray save = offered.serialize();
    // The same limit as in ReadOfferedSave, so an offer made here is not refused for its size at
    // the other end.
    if (save.size() > MaxPartyBytes)
        return {OfferFault::TooLarge, {}};
    return {OfferFault::None, {name, std::move(save)}};
}

bool IsPlayerName(QStringView name)
{
    // Trimming serves the test only: three blanks are refused, while blanks around a real name
    // stay and count towards the length.
    return name.size() <= MaxPlayerNameLength && !name.trimmed().isEmpty() && IsPrintableWin1252(name);
}

std::optional<IniDocument> ReadOfferedSave(QByteArrayView save)
{
    if (save.size() > MaxPartyBytes)
        return std::nullopt;
    IniDocument file;
    file.parse(save);
    if (!SlotExists(file, SlotSection(OfferedSlot)))
        return std::nullopt;
    return file;
}

// ---------------------------------------------------------------- actions

bool IsWindowAction(const DuelAction &action)
{
    // Number and text must fit the input exactly, so a Sword with number 3 or a Picture with a
    // text is refused.
    switch (action.input) {
    case DuelInput::Picture:
        return action.number >= 1 && action.number <= FighterNumbers && action.text.isEmpty();
    case DuelInput::Sword:
    case DuelInput::Spell:
    case DuelInput::Shield:
        return action.number == 0 && action.text.isEmpty();
    case DuelInput::AttackText:
        return IsSlot(action.number) && IsBoxText(action.text);
    case DuelInput::SpellText:
        return IsCasterSlot(action.number) && IsBoxText(action.text);
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

// ---------------------------------------------------------------- the duel's state

QByteArray StateDigest(const DuelStateView &view)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const DuelFighterState &fighter : view.fighters) {
        // Each field goes in at its declared width, 4+4+2+2+2 = 14 bytes a fighter; a changed type
        // changes the digest.
        AddBigEndian(hash, fighter.Henki);
        AddBigEndian(hash, fighter.MaxHenki);
        AddBigEndian(hash, fighter.Voima);
        AddBigEndian(hash, fighter.Suojaus);
        AddBigEndian(hash, fighter.Leveli);
    }
    // The casts fix the width of values whose own types could differ between platforms.
    AddBigEndian(hash, qint32(view.currentFighter));
    AddBigEndian(hash, qint32(view.mode));
    AddBigEndian(hash, quint8(view.duelOver));
    AddBigEndian(hash, view.draws);
    // The count goes before the values: a single pending 5 adds 00 00 00 01, then 00 00 00 05.
    AddBigEndian(hash, quint32(view.pending.size()));
    for (const qint32 value : view.pending)
        AddBigEndian(hash, value);
    return hash.result();
}

int LockstepRandom::Random(int n)
{
    // Counted for every call, whatever n is, so the total shows a draw that one machine made and
    // the other did not.
    ++m_draws;
    return m_generator.Random(n);
}

// ---------------------------------------------------------------- frames

DuelFrameKind KindOf(const Frame &frame)
{
    // front() needs at least one field.
    if (frame.isEmpty())
        return DuelFrameKind::Other;
    const QByteArray &tag = frame.front();
    if (tag == PartyTag)
        return DuelFrameKind::Party;
    if (tag == StartTag)
        return DuelFrameKind::Start;
    if (tag == MoveTag)
        return DuelFrameKind::Move;
    if (tag == ConfirmTag)
        return DuelFrameKind::Confirm;
    return DuelFrameKind::Other;
}

Frame PartyFrame(const PartyOffer &offer)
{
    return {PartyTag.toByteArray(), ToWin1252(offer.name), offer.save};
}

Frame StartFrame(const DuelStart &start)
{
    return {StartTag.toByteArray(),          EncodeU32(start.seed),
            ToWin1252(start.players[0].name), start.players[0].save,
            ToWin1252(start.players[1].name), start.players[1].save};
}

Frame MoveFrame(const DuelMove &move)
{
    return {MoveTag.toByteArray(),
            EncodeU32(move.index),
            QByteArray(1, char(move.action.input)),
            QByteArray(1, char(move.action.number)),
            ToWin1252(move.action.text),
            move.digest};
}

Frame ConfirmFrame(const DuelConfirm &confirm)
{
    return {ConfirmTag.toByteArray(), EncodeU32(confirm.index), confirm.digest};
}

std::optional<PartyOffer> DecodeParty(const Frame &frame)
{
    if (!HasShape(frame, PartyTag, 3))
        return std::nullopt;
    return DecodeOffer(frame[1], frame[2]);
}

std::optional<DuelStart> DecodeStart(const Frame &frame)
{
    if (!HasShape(frame, StartTag, 6))
        return std::nullopt;
    const std::optional<quint32> seed = DecodeU32(frame[1]);
    std::optional<PartyOffer> first = DecodeOffer(frame[2], frame[3]);
    std::optional<PartyOffer> second = DecodeOffer(frame[4], frame[5]);
    if (!seed || !first || !second)
        return std::nullopt;
    return DuelStart{*seed, {std::move(*first), std::move(*second)}};
}

std::optional<DuelMove> DecodeMove(const Frame &frame)
{
    if (!HasShape(frame, MoveTag, 6))
        return std::nullopt;
    const std::optional<quint32> index = DecodeU32(frame[1]);
    const std::optional<quint8> input = DecodeByte(frame[2]);
    const std::optional<quint8> number = DecodeByte(frame[3]);
    const std::optional<QString> text = DecodeText(frame[4], MaxBoxTextLength);
    std::optional<QByteArray> digest = DecodeDigest(frame[5]);
    if (!index || *index == 0 || !input || *input == 0 || *input > LastInput || !number || !text || !digest)
        return std::nullopt;
    DuelMove move{*index, {DuelInput(*input), *number, *text}, std::move(*digest)};
    if (!IsWindowAction(move.action))
        return std::nullopt;
    return move;
}

std::optional<DuelConfirm> DecodeConfirm(const Frame &frame)
{
    if (!HasShape(frame, ConfirmTag, 3))
        return std::nullopt;
    const std::optional<quint32> index = DecodeU32(frame[1]);
    std::optional<QByteArray> digest = DecodeDigest(frame[2]);
    if (!index || !digest)
        return std::nullopt;
    return DuelConfirm{*index, std::move(*digest)};
}
