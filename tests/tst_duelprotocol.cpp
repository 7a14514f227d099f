/*
 * Checks the path a duel's data takes between two machines: a save slot is turned into an offer,
 * offers and moves into frames of byte fields, and the decoders either give the same value back or
 * refuse it. The state digest and the seeded draws come last, as the means by which both sides
 * stay in step and notice when they do not. Builders in the unnamed namespace make valid values,
 * and the data rows then spoil one part, so that a refusal points at that part. The tests share no
 * changing state, so they can run alone or in any order.
 */
#include "Duel.h"
#include "DuelProtocol.h"
#include "IniFile.h"
#include "SaveGame.h"

#include <QTest>

#include <functional>

// QtTest keeps the values of data columns by meta type, so a type used with addColumn and QFETCH
// has to be known there. The macro must stand at global scope, before the first use.
Q_DECLARE_METATYPE(OfferFault)
Q_DECLARE_METATYPE(DuelFrameKind)
Q_DECLARE_METATYPE(DuelAction)

using namespace Qt::Literals::StringLiterals;

// The duel's messages between two machines as bytes, with no socket: parties that load as
// their save slots do, and decoders that take only what the window could have made.
class TestDuelProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds the rows by name: it runs the slot ending in _data first, then calls the slot
    // without the ending once for each row. Renaming one of a pair without the other leaves the
    // test with no rows to fetch from.
    void offeredPartyLoadsAsItsSlotDoes_data();
    void offeredPartyLoadsAsItsSlotDoes();
    void offerHoldsTheChosenSlotAlone();
    void offersThatCannotBeMade_data();
    void offersThatCannotBeMade();
    void receivedSaveIsReadOnlyWhenItHoldsAGame_data();
    void receivedSaveIsReadOnlyWhenItHoldsAGame();
    void framesComeBackAsSent();
    void framesThatDoNotFitAreRefused_data();
    void framesThatDoNotFitAreRefused();
    void onlyWindowActionsPass_data();
    void onlyWindowActionsPass();
    void digestTellsEveryDifference_data();
    void digestTellsEveryDifference();
    void digestIsFixedByTheProtocol();
    void lockstepDrawsAgreeFromTheSeed();
};

namespace {

// Slot 4, hand-edited in every way a player might, among slots the offer must leave behind.
QByteArray HandEditedFile(const QByteArray &slotLines, const QByteArray &listSections = {})
{
    // slotLines land directly under the [Tallennus4] header, so they must be bare keys and end
    // with a line break, or the next header would be glued to the last value. listSections bring
    // their own headers. Slot 1 holds a life of 999 and a list of its own, so anything leaking
    // from it can be recognised.
    return "[Tallennus1]\r\nOlemassa=1\r\nHenki1=999\r\nNimi1=Toinen\r\n"
           "[Tallennus1C5]\r\nLine1=Charge\r\n"
           "[Tallennus4]\r\nOlemassa=1\r\n"
           + slotLines + listSections
           + "[Tallennus]\r\nnimi=x\r\n[TallennusV]\r\nNumero=4\r\n";
}

IniDocument Parsed(const QByteArray &bytes)
{
    IniDocument file;
    file.parse(bytes);
    return file;
}

// Everything the duel takes from a side, as text: a difference shows where it is.
QString Described(const DuelSide &side)
{
    // One line for each slot, then one more for each caster. An arg call fills the lowest
    // placeholder number still open, so the calls must stay in the order of %1 to %12. The
    // two-value calls fill both places in one pass, so a percent sign in Nimi is not taken for
    // Tyyppi's place.
    QStringList lines;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TGameCharacter2 &f = side.Party[slot];
        lines << u"%1: %2/%3 V%4 A%5 S%6 L%7 [%8] [%9] k%10 | %11 | %12"_s.arg(slot)
                     .arg(f.Henki)
                     .arg(f.MaxHenki)
                     .arg(f.Voima)
                     .arg(f.Ampuminen)
                     .arg(f.Suojaus)
                     .arg(f.Leveli)
                     .arg(f.Nimi, f.Tyyppi)
                     .arg(int(f.Kind))
                     .arg(side.HyokkaysBox[slot].Items.join(u'/'), side.HyokkaysBox[slot].Text);
    }
    for (int slot : CasterSlots)
        lines << u"caster %1: %2 | %3 | %4"_s.arg(slot)
                     .arg(side.WeaponLast[slot])
                     .arg(side.TaikaBox[slot].Items.join(u'/'), side.TaikaBox[slot].Text);
    return lines.join(u'\n');
}

PartyOffer GoodOffer(const QString &name = u"Aino"_s)
{
    // The smallest useful party: the slot is marked in use and one fighter has life. Whatever else
    // a test needs it has to add, and the decoders must accept this as it stands, since the
    // refusal rows start from it.
    return {name, "[Tallennus1]\r\nOlemassa=1\r\nHenki3=70\r\nMaxHenki3=70\r\n"_ba};
}

DuelMove GoodMove(DuelAction action = {DuelInput::Picture, 9, {}})
{
    // Index 7 is arbitrary but not 0, which a move may not carry. The digest is filler of the
    // right length: decoding checks its size and cannot know whether it matches a duel.
    return {7, std::move(action), QByteArray(DigestBytes, 'd')};
}

// Each decoder, by the kind of frame.
bool Decodes(DuelFrameKind kind, const Frame &frame)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. Other has no decoder and gives false, which means that a refusal row
    // of that kind would pass without testing anything.
    switch (kind) {
    case DuelFrameKind::Party:
        return DecodeParty(frame).has_value();
    case DuelFrameKind::Start:
        return DecodeStart(frame).has_value();
    case DuelFrameKind::Move:
        return DecodeMove(frame).has_value();
    case DuelFrameKind::Confirm:
        return DecodeConfirm(frame).has_value();
    case DuelFrameKind::Other:
        break;
    }
    return false;
}

// The frame is taken by value, so the caller's good frame stays whole and serves the next row too.
// The field must already exist: this replaces a field and does not lengthen the frame.
Frame With(Frame frame, int field, QByteArray value)
{
    frame[field] = std::move(value);
    return frame;
}

DuelStateView SomeView()
{
    // Values differ from fighter to fighter, and the pending numbers differ from each other, so
    // leaving one out or swapping two can show in a digest. digestIsFixedByTheProtocol holds the
    // hash of exactly these numbers: changing one here breaks that test although the protocol is
    // unchanged.
    DuelStateView view;
    for (int i = 0; i < FighterNumbers; ++i)
        view.fighters[std::size_t(i)] = {40 + i, 60, quint16(10 + i), quint16(i), 2};
    view.currentFighter = 3;
    view.mode = 1;
    view.draws = 17;
    view.pending = {1, 2, 3};
    return view;
}

} // namespace

void TestDuelProtocol::offeredPartyLoadsAsItsSlotDoes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("as saved") << HandEditedFile(
        "TNimi=Peli\r\nHenki3=70\r\nMaxHenki3=70\r\nVoima3=10\r\nLeveli3=1\r\nTyyppi3=Sankari\r\nSuojaus3=8\r\n"
        "ViimeksiH4=1\r\nComboM5=1\r\nComboM7=1\r\n",
        "[Tallennus4C5]\r\nLine1=Normaali\r\n[Tallennus4C7]\r\nLine1=Normaali\r\n");
    // Spellings a number reader may treat in its own way: blanks around it, another case in the
    // key, $ and 0x for hexadecimal, a sign, letters. 70000 does not fit in 16 bits, while $FFFF,
    // 65535, just does. No row says what value should come out, only that the file and the offer
    // give the same one.
    QTest::newRow("numbers as a hand writes them") << HandEditedFile(
        "Henki1=  40  \r\nhenki2=30\r\nVoima2=$1F\r\nVoima3=70000\r\nHenki4=-5\r\nLeveli1=abc\r\n"
        "MaxHenki1=0x3C\r\nSuojaus2=-1\r\nAmpuminen1=12\r\nAmpuminen2=$FFFF\r\n");
    QTest::newRow("absent keys take their defaults") << HandEditedFile("Henki5=20\r\nHenki6=20\r\nHenki7=20\r\n");
    // Keys differ only in case in the second pair. An offer that carried over the later 99 or Toka
    // would load another hero than the file does.
    QTest::newRow("the first of twice the same key") << HandEditedFile("Henki3=10\r\nHenki3=99\r\nNIMI3=Eka\r\nnimi3=Toka\r\n");
    // A fighter's text may hold what a player's name may not: the bytes 0x81 and 0x8D, which the
    // frame tests below refuse in names and box texts, must here pass through the offer unchanged.
    // Empty, blank-padded and 1500-byte names must survive as well.
    QTest::newRow("texts of every kind") << HandEditedFile(
        "Nimi1=Äijä €uro ‰\r\nNimi2=" + QByteArray(1500, 'n') + "\r\nNimi3=\r\nTyyppi6=Parantaja\r\nTyyppi7=velho\r\n"
        "Nimi4=  väli  \r\nNimi5=\x81\x8d\x9d\r\n");
    QTest::newRow("casters' flags") << HandEditedFile("ViimeksiH4=0\r\nViimeksiH6=abc\r\nViimeksiH7=-1\r\n");
    QTest::newRow("lists with holes, stale lines and wrong counts") << HandEditedFile(
        "ComboM2=2\r\nComboM3=5\r\nComboM4=0\r\nComboM5=3\r\nComboM6=-2\r\nComboM7=$2\r\nComboM8=2147483647\r\n",
        "[Tallennus4C2]\r\nLine2=Tulipallo\r\nLine9=Sumu\r\n"
        "[Tallennus4C3]\r\nLine1=Parannus\r\n"
        "[Tallennus4C4]\r\nLine1=Lieskat\r\n"
        "[Tallennus4C5]\r\nLine1=Normaali\r\nLine3=Charge\r\nLine01=Berserk\r\n"
        "[Tallennus4C6]\r\nLine1=Charge\r\n"
        "[tallennus4c7]\r\nline1=Multi Hit\r\nLINE2=Kamikaze\r\n"
        "[Tallennus4C8]\r\nLine1=Fast Arrow\r\nLine2=Multi Arrow\r\n"
        "[Tallennus4C8]\r\nLine1=Ohitettu\r\n");
    // The second section of the same name comes at the very end and adds Henki2, which the first
    // lacks. The offer has to treat that key just as loading from the file does, whether it counts
    // or not.
    QTest::newRow("the first of twice the same slot") << HandEditedFile("Henki1=50\r\n")
                                                             + "[Tallennus4]\r\nHenki1=1\r\nHenki2=77\r\n";
}

void TestDuelProtocol::offeredPartyLoadsAsItsSlotDoes()
{
    // The same slot is loaded along two routes, straight from the file and through MakeOffer and
    // ReadOfferedSave, and the results are compared as text.
    QFETCH(QByteArray, file);
    const IniDocument saved = Parsed(file);
    const OfferResult offered = MakeOffer(saved, 4, u"Aino"_s);
    QCOMPARE(offered.fault, OfferFault::None);
    QCOMPARE(offered.offer.name, u"Aino"_s);
    const std::optional<IniDocument> received = ReadOfferedSave(offered.offer.save);
    // A failed QVERIFY returns from the test, so the dereference below is reached only with a
    // document in hand.
    QVERIFY(received);
    // Both players are tried because an absent maximum life takes a default that depends on the
    // player. An offer that wrote player 1's default into the save would still agree for player 1
    // and part from the file for player 2.
    for (int player = 1; player <= 2; ++player) {
        DuelSide fromFile;
        DuelSide fromOffer;
        QVERIFY(LoadParty(saved, 4, DefaultMaxHenki[player], fromFile));
        QVERIFY(LoadParty(*received, OfferedSlot, DefaultMaxHenki[player], fromOffer));
        QCOMPARE(Described(fromOffer), Described(fromFile));
    }
}

void TestDuelProtocol::offerHoldsTheChosenSlotAlone()
{
    const IniDocument saved = Parsed(HandEditedFile("TNimi=Peli\r\nRahat=5000\r\nHenki3=70\r\nComboM1=1\r\n",
                                                    "[Tallennus4C1]\r\nLine1=Parannuspullo\r\n"));
    // The chosen slot is renumbered on the way: Tallennus4 and Tallennus4C1 in the file come out
    // as Tallennus1 and Tallennus1C1.
    const QByteArray save = MakeOffer(saved, 4, u"Aino"_s).offer.save;
    const IniDocument offered = Parsed(save);
    for (const QString &section : {u"Tallennus4"_s, u"Tallennus4C1"_s, u"Tallennus"_s, u"TallennusV"_s})
        QVERIFY2(!offered.hasSection(section), qPrintable(section));
    // The slot's own keys and lists travel, as the save file's format names them.
    QCOMPARE(offered.readString(u"Tallennus1", u"TNimi", {}), u"Peli"_s);
    // Rahat and the C1 list do not appear in Described, so the comparison above would not miss
    // them; they are checked here by name.
    QCOMPARE(offered.readInteger(u"Tallennus1", u"Rahat", 0), 5000);
    QCOMPARE(offered.readString(u"Tallennus1C1", u"Line1", {}), u"Parannuspullo"_s);
    // The default of -1 makes an absent key visible. As the offer reuses the section name
    // Tallennus1, a mix-up with the file's own slot 1 would read 999 here.
    QCOMPARE(offered.readInteger(u"Tallennus1", u"Henki1", -1), -1); // slot 1's own stayed home
    QVERIFY(save.endsWith("\r\n"));
    // Finds line feeds or carriage returns doubled by a wrong conversion. An empty line written as
    // CR LF CR LF holds neither pair and would pass.
    QVERIFY(!save.contains("\n\n") && !save.contains("\r\r"));
}

void TestDuelProtocol::offersThatCannotBeMade_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<OfferFault>("fault");
    const QByteArray inUse = HandEditedFile({});
    QTest::newRow("slot not in use") << inUse << 2 << u"Aino"_s << OfferFault::SlotNotInUse;
    // The text to replace includes the section header because slot 1 has an Olemassa=1 too, and
    // replace changes each occurrence it finds.
    QTest::newRow("slot taken out of use") << HandEditedFile({}).replace("[Tallennus4]\r\nOlemassa=1", "[Tallennus4]\r\nOlemassa=0")
                                           << 4 << u"Aino"_s << OfferFault::SlotNotInUse;
    QTest::newRow("no name") << inUse << 4 << QString() << OfferFault::BadName;
    QTest::newRow("blanks for a name") << inUse << 4 << u"   "_s << OfferFault::BadName;
    QTest::newRow("name too long") << inUse << 4 << QString(MaxPlayerNameLength + 1, u'a') << OfferFault::BadName;
    QTest::newRow("name the save cannot hold") << inUse << 4 << u"Ainō"_s << OfferFault::BadName;
    QTest::newRow("name with a tab") << inUse << 4 << u"Ai\tno"_s << OfferFault::BadName;
    // The count matches the lines, so nothing can be dropped as stale. A line is 20 bytes plus the
    // digits of its number, which makes about 489,000 bytes for 20,000 lines.
    QByteArray longList = "ComboM1=20000\r\n";
    QByteArray lines = "[Tallennus4C1]\r\n";
    for (int n = 1; n <= 20000; ++n)
        lines += "Line" + QByteArray::number(n) + "=Parannuspullo\r\n";
    QTest::newRow("slot too large to send") << HandEditedFile(longList, lines) << 4 << u"Aino"_s << OfferFault::TooLarge;
}

void TestDuelProtocol::offersThatCannotBeMade()
{
    QFETCH(QByteArray, file);
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(OfferFault, fault);
    QCOMPARE(MakeOffer(Parsed(file), slot, name).fault, fault);
    // A refusal leaves the whole offer empty, with neither the name nor part of a save, so no
    // half-made offer can be sent by mistake.
    QCOMPARE(MakeOffer(Parsed(file), slot, name).offer, PartyOffer{});
}

void TestDuelProtocol::receivedSaveIsReadOnlyWhenItHoldsAGame_data()
{
    QTest::addColumn<QByteArray>("save");
    QTest::addColumn<bool>("read");
    QTest::newRow("a game") << GoodOffer().save << true;
    QTest::newRow("only LF and no last line ending") << "[Tallennus1]\nOlemassa=1"_ba << true;
    // The text before the filler is 14 + 12 + 6 = 32 bytes, so MaxPartyBytes - 32 fills the save
    // to exactly the limit, and the next row goes one past it. Changing the text means changing
    // both numbers.
    QTest::newRow("the largest") << "[Tallennus1]\r\nOlemassa=1\r\nTNimi=" + QByteArray(MaxPartyBytes - 32, 'x') << true;
    QTest::newRow("one byte larger") << "[Tallennus1]\r\nOlemassa=1\r\nTNimi=" + QByteArray(MaxPartyBytes - 31, 'x') << false;
    QTest::newRow("another slot") << "[Tallennus2]\r\nOlemassa=1\r\n"_ba << false;
    QTest::newRow("not in use") << "[Tallennus1]\r\nOlemassa=0\r\nHenki3=70\r\n"_ba << false;
    QTest::newRow("nothing") << QByteArray() << false;
    // The length is given because the bytes hold NULs, at which a plain C string would end: 3 + 12
    // + 1 = 16.
    QTest::newRow("binary") << QByteArray("\0\xff\x00[Tallennus1]\0", 16) << false;
}

void TestDuelProtocol::receivedSaveIsReadOnlyWhenItHoldsAGame()
{
    QFETCH(QByteArray, save);
    QFETCH(bool, read);
    QCOMPARE(ReadOfferedSave(save).has_value(), read);
}

void TestDuelProtocol::framesComeBackAsSent()
{
    const PartyOffer offer = GoodOffer(u"Äijä €"_s);
    // Comparing with a filled optional checks two things at once: a refusal, being empty, is
    // unequal to it, and so is an offer with any part changed.
    QCOMPARE(DecodeParty(PartyFrame(offer)), std::optional(offer));
    QCOMPARE(KindOf(PartyFrame(offer)), DuelFrameKind::Party);

    // The seed uses all 32 bits and has four different bytes, so one that lost its top bit or a
    // byte on the way would not compare equal.
    const DuelStart start{0xDEADBEEF, {GoodOffer(u"Aino"_s), GoodOffer(u"Ville"_s)}};
    QCOMPARE(DecodeStart(StartFrame(start)), std::optional(start));
    QCOMPARE(start.Player(2).name, u"Ville"_s);
    QCOMPARE(KindOf(StartFrame(start)), DuelFrameKind::Start);

    // Holds the edges of what is allowed, pictures 1 and 14 and attack boxes 1 and 7, along with
    // an emptied box and letters outside ASCII.
    const QList<DuelAction> actions{{DuelInput::Picture, 1, {}},       {DuelInput::Picture, 14, {}},
                                    {DuelInput::Sword, 0, {}},         {DuelInput::Spell, 0, {}},
                                    {DuelInput::Shield, 0, {}},        {DuelInput::AttackText, 7, u"Poison Cloud-Arrow"_s},
                                    {DuelInput::AttackText, 1, {}},    {DuelInput::SpellText, 6, u"Suurempi Parannus"_s},
                                    {DuelInput::SpellText, 4, u"tulipallo ÄÖ"_s}};
    for (const DuelAction &action : actions) {
        const DuelMove move = GoodMove(action);
        const Frame frame = MoveFrame(move);
        QCOMPARE(DecodeMove(frame), std::optional(move));
        QCOMPARE(KindOf(frame), DuelFrameKind::Move);
        QVERIFY(frame.size() <= MaxFrameFields);
    }
    // Index 0 is valid in a confirm although a move with it is refused. The digest of NULs makes
    // sure that fields are taken by length and not cut at the first zero byte.
    const DuelConfirm confirm{0, QByteArray(DigestBytes, '\0')};
    QCOMPARE(DecodeConfirm(ConfirmFrame(confirm)), std::optional(confirm));
    QCOMPARE(KindOf(ConfirmFrame(confirm)), DuelFrameKind::Confirm);
    QCOMPARE(KindOf(Frame{"ping"}), DuelFrameKind::Other);
    // An empty frame has no tag to look at, so KindOf must check for that before reading the first
    // field.
    QCOMPARE(KindOf(Frame{}), DuelFrameKind::Other);

    // The largest start still fits a frame.
    const PartyOffer large{QString(MaxPlayerNameLength, u'x'), "[Tallennus1]\r\nOlemassa=1\r\nTNimi="
                                                                    + QByteArray(MaxPartyBytes - 34, 'x')};
    // Makes sure the fixture itself is legal: 32 bytes of text and MaxPartyBytes - 34 of filler
    // come to two bytes under the limit. Without this the size check below could measure a start
    // that no machine would accept.
    QVERIFY(ReadOfferedSave(large.save));
    QVERIFY(EncodeFrame(StartFrame({1, {large, large}})).size() <= FrameHeaderBytes + MaxFrameBytes);
}

void TestDuelProtocol::framesThatDoNotFitAreRefused_data()
{
    QTest::addColumn<DuelFrameKind>("kind");
    QTest::addColumn<Frame>("frame");
    // Fields by position: tag, name, save. An extra field is refused even when it is empty, and
    // the tag must match in case.
    const Frame party = PartyFrame(GoodOffer());
    QTest::newRow("party: a field short") << DuelFrameKind::Party << party.first(2);
    QTest::newRow("party: a field more") << DuelFrameKind::Party << party + Frame{""};
    QTest::newRow("party: another tag") << DuelFrameKind::Party << With(party, 0, "Party");
    QTest::newRow("party: no name") << DuelFrameKind::Party << With(party, 1, "");
    QTest::newRow("party: blanks for a name") << DuelFrameKind::Party << With(party, 1, "  ");
    QTest::newRow("party: name too long") << DuelFrameKind::Party << With(party, 1, QByteArray(31, 'a'));
    QTest::newRow("party: control in the name") << DuelFrameKind::Party << With(party, 1, "Ai\x01no");
    // A hexadecimal escape takes in every hex digit that follows, so the letter after \x81 must
    // not be one of a to f; the n here ends it.
    QTest::newRow("party: byte the code page leaves out") << DuelFrameKind::Party << With(party, 1, "Ai\x81no");
    QTest::newRow("party: line break in the name") << DuelFrameKind::Party << With(party, 1, "Ai\r\nno");
    QTest::newRow("party: slot not in use") << DuelFrameKind::Party << With(party, 2, "[Tallennus1]\r\nHenki3=70\r\n");
    QTest::newRow("party: save too large") << DuelFrameKind::Party
                                           << With(party, 2, "[Tallennus1]\r\nOlemassa=1\r\n" + QByteArray(MaxPartyBytes, 'x'));

    // Six fields: tag, seed, then name and save for each party. One bad field in either party
    // refuses the whole start.
    const Frame start = StartFrame({5, {GoodOffer(), GoodOffer()}});
    QTest::newRow("start: a field short") << DuelFrameKind::Start << start.first(5);
    QTest::newRow("start: seed of three bytes") << DuelFrameKind::Start << With(start, 1, "abc");
    QTest::newRow("start: first party's name") << DuelFrameKind::Start << With(start, 2, "");
    QTest::newRow("start: second party's save") << DuelFrameKind::Start << With(start, 5, "[Tallennus1]\r\n");

    // Bytes that are no move, and moves the window could never make.
    const Frame move = MoveFrame(GoodMove());
    // Puts an action into an otherwise good move, so index and digest cannot be the cause of the
    // refusal. The fields are tag, index, input, number, text and digest, and the positions given
    // to With below count from 0 in that order.
    const auto made = [](DuelInput input, int number, const QString &text = {}) {
        return MoveFrame(GoodMove({input, number, text}));
    };
    QTest::newRow("move: a field more") << DuelFrameKind::Move << move + Frame{""};
    QTest::newRow("move: index 0") << DuelFrameKind::Move << With(move, 1, EncodeU32(0));
    // The value would still be 1 if read as a longer number; it is the length of five bytes that
    // must be refused. The _ba literal keeps the leading NULs.
    QTest::newRow("move: index of five bytes") << DuelFrameKind::Move << With(move, 1, "\0\0\0\0\x01"_ba);
    QTest::newRow("move: input 0") << DuelFrameKind::Move << made(DuelInput(0), 0);
    QTest::newRow("move: input 7") << DuelFrameKind::Move << made(DuelInput(7), 0);
    QTest::newRow("move: input of two bytes") << DuelFrameKind::Move << With(move, 2, "\x01\x01");
    QTest::newRow("move: picture 0") << DuelFrameKind::Move << made(DuelInput::Picture, 0);
    QTest::newRow("move: picture 15") << DuelFrameKind::Move << made(DuelInput::Picture, 15);
    QTest::newRow("move: picture with a text") << DuelFrameKind::Move << made(DuelInput::Picture, 3, u"Normaali"_s);
    QTest::newRow("move: number of two bytes") << DuelFrameKind::Move << With(move, 3, "\x01\x01");
    QTest::newRow("move: sword with a number") << DuelFrameKind::Move << made(DuelInput::Sword, 1);
    QTest::newRow("move: shield with a text") << DuelFrameKind::Move << made(DuelInput::Shield, 0, u"x"_s);
    QTest::newRow("move: attack box of slot 0") << DuelFrameKind::Move << made(DuelInput::AttackText, 0, u"Berserk"_s);
    QTest::newRow("move: attack box of slot 8") << DuelFrameKind::Move << made(DuelInput::AttackText, 8, u"Berserk"_s);
    QTest::newRow("move: spell box of slot 5") << DuelFrameKind::Move << made(DuelInput::SpellText, 5, u"Sumu"_s);
    QTest::newRow("move: text one too long")
        << DuelFrameKind::Move << made(DuelInput::AttackText, 3, QString(MaxBoxTextLength + 1, u'x'));
    QTest::newRow("move: tab in the text") << DuelFrameKind::Move << made(DuelInput::AttackText, 3, u"Bers\terk"_s);
    // A good frame first, whose text field is then replaced by raw bytes, to reach contents that
    // would not come from encoding a QString.
    const Frame attack = made(DuelInput::AttackText, 3, u"Berserk"_s);
    QTest::newRow("move: NUL in the text") << DuelFrameKind::Move << With(attack, 4, QByteArray("Ber\0serk", 8));
    QTest::newRow("move: byte the code page leaves out") << DuelFrameKind::Move << With(attack, 4, "Ber\x8dserk");
    QTest::newRow("move: digest one short") << DuelFrameKind::Move << With(move, 5, QByteArray(DigestBytes - 1, 'd'));

    const Frame confirm = ConfirmFrame({3, QByteArray(DigestBytes, 'd')});
    QTest::newRow("confirm: digest one long") << DuelFrameKind::Confirm << With(confirm, 2, QByteArray(DigestBytes + 1, 'd'));
    QTest::newRow("confirm: index of no bytes") << DuelFrameKind::Confirm << With(confirm, 1, "");
    QTest::newRow("confirm: a field short") << DuelFrameKind::Confirm << confirm.first(2);
    QTest::newRow("confirm: a move's tag") << DuelFrameKind::Confirm << With(confirm, 0, "move");
}

void TestDuelProtocol::framesThatDoNotFitAreRefused()
{
    QFETCH(DuelFrameKind, kind);
    QFETCH(Frame, frame);
    QVERIFY(!Decodes(kind, frame));
}

// The same limits as for received moves, put to IsWindowAction directly with no frame between:
// pictures 1 to 14, attack boxes 1 to 7, spell boxes for casters only, and no number or text with
// the three icons. Text is limited by length and code page, not to known names: a run of x passes.
void TestDuelProtocol::onlyWindowActionsPass_data()
{
    QTest::addColumn<DuelAction>("action");
    QTest::addColumn<bool>("passes");
    QTest::newRow("picture 1") << DuelAction{DuelInput::Picture, 1, {}} << true;
    QTest::newRow("picture 14") << DuelAction{DuelInput::Picture, 14, {}} << true;
    QTest::newRow("picture 0") << DuelAction{DuelInput::Picture, 0, {}} << false;
    QTest::newRow("picture 15") << DuelAction{DuelInput::Picture, 15, {}} << false;
    QTest::newRow("picture -1") << DuelAction{DuelInput::Picture, -1, {}} << false;
    QTest::newRow("spell icon") << DuelAction{DuelInput::Spell, 0, {}} << true;
    QTest::newRow("shield with a number") << DuelAction{DuelInput::Shield, 3, {}} << false;
    QTest::newRow("attack box emptied") << DuelAction{DuelInput::AttackText, 2, {}} << true;
    QTest::newRow("attack box of slot 8") << DuelAction{DuelInput::AttackText, 8, u"Charge"_s} << false;
    QTest::newRow("spell boxes of casters") << DuelAction{DuelInput::SpellText, 7, u"Sumu"_s} << true;
    QTest::newRow("no spell box in slot 3") << DuelAction{DuelInput::SpellText, 3, u"Sumu"_s} << false;
    QTest::newRow("longest text") << DuelAction{DuelInput::AttackText, 1, QString(MaxBoxTextLength, u'x')} << true;
    QTest::newRow("text too long") << DuelAction{DuelInput::AttackText, 1, QString(MaxBoxTextLength + 1, u'x')} << false;
    QTest::newRow("text the code page lacks") << DuelAction{DuelInput::AttackText, 1, u"Chargeā"_s} << false;
    QTest::newRow("unknown input") << DuelAction{DuelInput(9), 0, {}} << false;
}

void TestDuelProtocol::onlyWindowActionsPass()
{
    QFETCH(DuelAction, action);
    QFETCH(bool, passes);
    QCOMPARE(IsWindowAction(action), passes);
}

void TestDuelProtocol::digestTellsEveryDifference_data()
{
    QTest::addColumn<int>("change");
    // The row carries only an index into the array of changes in the test below. Names and changes
    // must keep the same order and number, or a row would report the wrong field or call an entry
    // that is not there.
    const QStringList changes{u"Henki"_s,  u"MaxHenki"_s, u"Voima"_s,  u"Suojaus"_s, u"Leveli"_s,  u"last fighter"_s,
                              u"turn"_s,   u"mode"_s,     u"over"_s,   u"draws"_s,   u"pending"_s, u"pending moved"_s};
    for (int i = 0; i < changes.size(); ++i)
        QTest::newRow(qPrintable(changes[i])) << i;
}

void TestDuelProtocol::digestTellsEveryDifference()
{
    QFETCH(int, change);
    DuelStateView view = SomeView();
    // Two views built separately must agree first; otherwise the inequality at the end would prove
    // nothing.
    QCOMPARE(StateDigest(view), StateDigest(SomeView()));
    QCOMPARE(StateDigest(view).size(), DigestBytes);
    // A reference into view, as are the captures of the lambdas: each change alters view itself,
    // just before the digest is taken. The last fighter has a change of his own, to catch a digest
    // that stops short. Appending a 0 to pending, and swapping 2 and 3 in it, check that length
    // and order count as well as the values.
    DuelFighterState &first = view.fighters.front();
    const std::array<std::function<void()>, 12> changes{
        [&] { ++first.Henki; },
        [&] { ++first.MaxHenki; },
        [&] { ++first.Voima; },
        [&] { ++first.Suojaus; },
        [&] { ++first.Leveli; },
        [&] { --view.fighters.back().Henki; },
        [&] { ++view.currentFighter; },
        [&] { view.mode = 2; },
        [&] { view.duelOver = true; },
        [&] { ++view.draws; },
        [&] { view.pending.push_back(0); },
        [&] { view.pending = {1, 3, 2}; },
    };
    changes[std::size_t(change)]();
    QVERIFY(StateDigest(view) != StateDigest(SomeView()));
}

void TestDuelProtocol::digestIsFixedByTheProtocol()
{
    // Both machines must make the same digest of the same duel, whatever builds them: a
    // change here changes the protocol and takes a new version.
    QCOMPARE(StateDigest(SomeView()).toHex(),
             QByteArray("12b23207f1eb0ff24b2bc25166330a276456243df56831905b80e1c69da1fa1c"));
}

void TestDuelProtocol::lockstepDrawsAgreeFromTheSeed()
{
    // Host and joiner share a seed and the third differs by one. The joiner calls Randomize before
    // each draw, and its 50 draws must still equal those of the host, which never calls it.
    LockstepRandom host(123456789);
    LockstepRandom joiner(123456789);
    LockstepRandom other(123456790);
    QList<int> hostDraws;
    QList<int> joinerDraws;
    QList<int> otherDraws;
    for (int i = 0; i < 50; ++i) {
        hostDraws << host.Random(10);
        joiner.Randomize(); // as every duel's start does: never from the clock here
        joinerDraws << joiner.Random(10);
        otherDraws << other.Random(10);
    }
    QCOMPARE(joinerDraws, hostDraws);
    QVERIFY(otherDraws != hostDraws);
    QCOMPARE(host.Draws(), quint64(50));
    // While this object lives, GameRandom() hands out host, so the draw below raises the host's
    // count from 50 to 51. It needs a name, as a temporary would end at once, and host must
    // outlive it.
    const ScopedRandomSource inUse(host);
    (void)GameRandom().Random(10);
    QCOMPARE(host.Draws(), quint64(51));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDuelProtocol)
#include "tst_duelprotocol.moc"
