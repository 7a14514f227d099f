#pragma once

#include "Fight.h"
#include "IniFile.h"
#include "NetFrames.h"
#include "Random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The duel's messages between two machines, as bytes in and out: no sockets here. Every
// decoder checks every field and gives nothing for a frame that does not fit.

// ---------------------------------------------------------------- parties

// One player as he enters a duel from afar: his name and his chosen slot, written as a small
// save file of its own in which it is slot 1. The receiver reads it with the very loader a
// save file goes through, so a peer can send nothing a hand-edited save file could not.
struct PartyOffer
{
    QString name;
    QByteArray save; // Windows-1252, CR LF: section "Tallennus1" and its eleven list sections

    friend bool operator==(const PartyOffer &, const PartyOffer &) = default;
};

inline constexpr int OfferedSlot = 1;
// A full slot takes about 3 KB; two of the largest fit a frame with room to spare.
inline constexpr qsizetype MaxPartyBytes = 64 * 1024;
inline constexpr int MaxPlayerNameLength = 30; // as the duel set-up's name edits hold
static_assert(2 * MaxPartyBytes + 4 * 1024 < MaxFrameBytes);

enum class OfferFault { None, SlotNotInUse, TooLarge, BadName };

struct OfferResult
{
    OfferFault fault = OfferFault::None;
    PartyOffer offer; // when fault is None
};

// Slot `slotNumber` (1..10) of the player's save file, as the duel's loader sees it: every key
// of the slot as it reads (an absent key stays absent), every list as it loads.
[[nodiscard]] OfferResult MakeOffer(const IniDocument &file, int slotNumber, const QString &name);
// A name as the set-up's edit takes one: printable Windows-1252, not only blanks, not too long.
[[nodiscard]] bool IsPlayerName(QStringView name);
// The offered save ready for the duel's loader (LoadParty with OfferedSlot); nothing when it
// is too large or its slot holds no game.
[[nodiscard]] std::optional<IniDocument> ReadOfferedSave(QByteArrayView save);

// ---------------------------------------------------------------- actions

// What a player can do in the duel window on his turn, and nothing else.
enum class DuelInput : quint8 {
    Picture = 1, // a fighter's picture, by number 1..14
    Sword = 2,
    Spell = 3,
    Shield = 4,
    AttackText = 5, // the attack box of the acting player's slot 1..7 shows this text
    SpellText = 6,  // the spell box of the acting player's caster slot 4, 6 or 7
};

// The longest entry a list of a save file can hold, and so the longest a box can offer.
inline constexpr qsizetype MaxBoxTextLength = IniDocument::MaxValueLength;

struct DuelAction
{
    DuelInput input = DuelInput::Picture;
    int number = 0; // the picture's number, the box's slot; 0 for the icons
    QString text;   // the boxes' only

    friend bool operator==(const DuelAction &, const DuelAction &) = default;
};

[[nodiscard]] bool IsWindowAction(const DuelAction &action);

// ---------------------------------------------------------------- the duel's state

// What the two machines must agree on after every action: each fighter's values, whose turn
// it is in which mode, whether the duel is over, how many numbers it has drawn, and whatever
// else decides a later turn, in an order the engine chooses. Not the message history: a
// player who looks at a fighter on the other's turn adds a line on his own machine only, and
// every line an action writes follows from the values and the draws.
struct DuelFighterState
{
    qint32 Henki = 0, MaxHenki = 0;
    quint16 Voima = 0, Suojaus = 0, Leveli = 0;
};

struct DuelStateView
{
    std::array<DuelFighterState, FighterNumbers> fighters{}; // by number - 1
    int currentFighter = 0;
    int mode = 0;
    bool duelOver = false;
    quint64 draws = 0;
    std::vector<qint32> pending; // effects waiting for hand-overs, shields, the casters' flags, ...
};

inline constexpr qsizetype DigestBytes = 32;
// SHA-256 over a fixed encoding of the view. Changing the encoding changes the protocol.
[[nodiscard]] QByteArray StateDigest(const DuelStateView &view);

// The duel's draws on both machines alike: the generator from the host's seed, never
// re-seeded from the clock, counting what it draws.
class LockstepRandom final : public RandomSource
{
public:
    explicit LockstepRandom(quint32 seed) : m_generator(seed) {}
    int Random(int n) override;
    void Randomize() override {}
    [[nodiscard]] quint64 Draws() const { return m_draws; }

private:
    LinearCongruentialRandom m_generator;
    quint64 m_draws = 0;
};

// ---------------------------------------------------------------- frames

// The host's party is player 1's, in the top row; the joiner's is player 2's.
struct DuelStart
{
    quint32 seed = 0;
    std::array<PartyOffer, 2> players; // [0] player 1, [1] player 2

    [[nodiscard]] const PartyOffer &Player(int player) const { return players[std::size_t(player - 1)]; }
    friend bool operator==(const DuelStart &, const DuelStart &) = default;
};

// Action `index` (counted from 1 over the whole duel, both players' together) and the digest
// of the duel's state after it on the machine that acted.
struct DuelMove
{
    quint32 index = 0;
    DuelAction action;
    QByteArray digest;

    friend bool operator==(const DuelMove &, const DuelMove &) = default;
};

// The other machine's digest after action `index`; index 0 is the start.
struct DuelConfirm
{
    quint32 index = 0;
    QByteArray digest;

    friend bool operator==(const DuelConfirm &, const DuelConfirm &) = default;
};

enum class DuelFrameKind { Party, Start, Move, Confirm, Other };
[[nodiscard]] DuelFrameKind KindOf(const Frame &frame);

[[nodiscard]] Frame PartyFrame(const PartyOffer &offer);
[[nodiscard]] Frame StartFrame(const DuelStart &start);
[[nodiscard]] Frame MoveFrame(const DuelMove &move);
[[nodiscard]] Frame ConfirmFrame(const DuelConfirm &confirm);

[[nodiscard]] std::optional<PartyOffer> DecodeParty(const Frame &frame);
[[nodiscard]] std::optional<DuelStart> DecodeStart(const Frame &frame);
[[nodiscard]] std::optional<DuelMove> DecodeMove(const Frame &frame);
[[nodiscard]] std::optional<DuelConfirm> DecodeConfirm(const Frame &frame);
