/*
 * Checks that a GameState survives being written to a numbered slot of an INI file and read back,
 * down to the bytes on disk. Many tests put a state into an IniDocument with SaveSlot, serialize
 * it, parse the bytes again and compare what LoadSlot returns, so that writer and parser are tried
 * together. Others feed hand-written text to the parser, to pin down what becomes of missing,
 * malformed, oversized or repeated keys. RichState serves both as the state to store and as a
 * filled target that a load has to overwrite. Each test builds its own documents, and the two that
 * write to disk use a temporary folder.
 */
#include "Duel.h"
#include "SaveGame.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the NUL bytes that a plain C string would end at.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N counts the NUL that ends the literal, so it is taken off: "abc" has N = 4 and gives 3
    // bytes.
    return QByteArray(text, qsizetype(N) - 1);
}

// Goes through the real parser, so a test can state a file as text without touching the disk.
IniDocument Parsed(const QByteArray &bytes)
{
    IniDocument document;
    document.parse(bytes);
    return document;
}

// Everything a save stores, with the fields it does not store left as a fresh state has them.
GameState RichState()
{
    // The numbers are derived from the slot and kept near the ends of their types, so a value that
    // lands in the wrong slot or is narrowed on the way no longer compares equal.
    GameState state;
    // Slots count from 1, so index 0 is only a filler.
    const std::array<QString, SlotCount + 1> types{
        QString(), u"Soturi"_s, u"Örkki"_s, u"Sankari"_s, u"Velho"_s, u"Jousimies"_s, u"Jousimies"_s, u"Barbaari"_s};
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter &hero = state.Heroes[slot];
        hero.Henki = 10 * slot;
        hero.MaxHenki = 100 * slot;
        // Close to the top of a signed 32-bit number: slot 1 gets 2147483646.
        hero.Kokemus = 2147483647 - slot;
        hero.Voima = quint16(65535 - slot);
        hero.Suojaus = quint16(slot);
        hero.Leveli = quint16(90 + slot);
        hero.SetTyyppi(types[slot]);
        state.Viimeksi[slot] = u"Isku %1"_s.arg(slot);
        state.NameEdits[slot] = u"Äijä Ö ä%1"_s.arg(slot); // the nine characters an edit holds
        // The repeated entry is deliberate: a list must keep its duplicates and its order.
        state.Hyokkaykset[slot] = QStringList{u"Normaali"_s, u"Berserk"_s, u"Berserk"_s};
    }
    state.Heroes[2].Henki = 0; // fallen: still stored
    // The largest value 16 bits hold. Slots 5 and 6 differ, so swapping their two keys would show.
    state.Heroes[5].Ampuminen = 65535;
    state.Heroes[6].Ampuminen = 7;
    state.Rahat = -123456;
    state.Taso = 255;
    // The empty string in the middle is an entry of its own and must come back as one, so the list
    // still has four entries after a round trip.
    state.Tavarat = QStringList{u"Parannusjuoma"_s, u"Parannusjuoma"_s, QString(), u"Öljylamppu"_s};
    state.Taiat[4] = QStringList{u"Tulipallo"_s, u"Tulipallo"_s};
    state.Taiat[7] = QStringList{u"Jää"_s};
    state.ViimeksiTaika[4] = u"Tulipallo"_s;
    state.ViimeksiTaika[7] = u"Jää"_s;
    // An absent ViimeksiH loads as true, so only a stored false proves that the value was written
    // and read at all.
    state.ViimeksiH[4] = false;
    state.ViimeksiH[6] = true;
    state.ViimeksiH[7] = false;
    return state;
}

// A field of a loaded state as text, so one table can check them all.
const QHash<QString, std::function<QString(const GameState &)>> Fields{
    {u"Taso"_s, [](const GameState &s) { return QString::number(s.Taso); }},
    {u"Rahat"_s, [](const GameState &s) { return QString::number(s.Rahat); }},
    {u"Henki1"_s, [](const GameState &s) { return QString::number(s.Heroes[1].Henki); }},
    {u"MaxHenki1"_s, [](const GameState &s) { return QString::number(s.Heroes[1].MaxHenki); }},
    {u"Voima1"_s, [](const GameState &s) { return QString::number(s.Heroes[1].Voima); }},
    {u"Ampuminen5"_s, [](const GameState &s) { return QString::number(s.Heroes[5].Ampuminen); }},
    {u"Tyyppi6"_s, [](const GameState &s) { return s.Heroes[6].Tyyppi; }},
    {u"Nimi1"_s, [](const GameState &s) { return s.NameEdits[1]; }},
    {u"Nimi6"_s, [](const GameState &s) { return s.NameEdits[6]; }},
    {u"ViimeksiH4"_s, [](const GameState &s) { return QString::number(s.ViimeksiH[4]); }},
    {u"Tavarat"_s, [](const GameState &s) { return s.Tavarat.join(u'|'); }},
    {u"Hyokkaykset1"_s, [](const GameState &s) { return s.Hyokkaykset[1].join(u'|'); }},
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestSaveGame : public QObject
{
    Q_OBJECT

private slots:
    void newGameExampleByteForByte();
    void unchangedFileSavesIdentically();
    void roundTripOfEveryStoredField();
    void loadRules_data();
    void loadRules();
    void emptySlotLoadsNothing();
    void rawReadersMendNothing();
    void shorterListLeavesNoStaleLines();
    void slotTenKeepsItsOwnLists();
    void eraseTakesOnlyItsSlot();
    void listingDefaults();
    void smallFileNamingLongListsHoldsOnlyItsEntries();
    void hostileFiles_data();
    void hostileFiles();
};

void TestSaveGame::newGameExampleByteForByte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Rilmavos.rmv"_s);
    GameState state;
    StartNewGame(state);

    IniDocument file;
    // The folder is new, so there is no such file yet; load still has to report success and leave
    // a document without slots.
    QVERIFY(file.load(path));
    QVERIFY(!SlotExists(file, SlotSection(2)));
    SaveSlot(file, SlotSection(2), state, u"Eka peli"_s);
    QVERIFY(file.save(path));
    IniDocument reopened;
    QVERIFY(reopened.load(path));
    // The menu entry goes in after a reload and a second save, so the comparison below also covers
    // a document that was read from disk and then extended.
    RememberMenu(reopened, u"Eka peli"_s, 2);
    QVERIFY(reopened.save(path));

    QCOMPARE(ReadAll(path), ReadAll(QStringLiteral(RILMAVOS_TEST_DATA "/example_slot2.rmv")));

    // And it loads back as the same party.
    GameState loaded;
    // The section is spelt in lower case here, though it was saved under SlotSection(2): looking
    // up a section ignores case.
    LoadSlot(reopened, u"tallennus2", loaded);
    // These two are not stored in the slot, and StartNewGame may have set them. They are copied
    // over so that the comparison speaks only about what the file holds.
    loaded.Occupied = state.Occupied;
    loaded.GameBegun = state.GameBegun;
    QVERIFY(loaded == state);
    const SlotListing listing = ListSlots(reopened);
    QCOMPARE(listing.names[2], u"Eka peli"_s);
    QCOMPARE(listing.names[1], u"(Tyhjä)"_s);
    QCOMPARE(listing.lastName, u"Eka peli"_s);
    QCOMPARE(listing.lastNumber, 2);
}

void TestSaveGame::unchangedFileSavesIdentically()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(u"kopio.rmv"_s);
    const QString fixture = QStringLiteral(RILMAVOS_TEST_DATA "/example_slot2.rmv");
    IniDocument file;
    QVERIFY(file.load(fixture));
    GameState state;
    LoadSlot(file, SlotSection(2), state);
    // Nothing was written to the document since it was loaded, so saving it must give back the
    // same bytes; LoadSlot must not alter it.
    QVERIFY(file.save(copy));
    QCOMPARE(ReadAll(copy), ReadAll(fixture));

    // Saving the same game into the same slot replaces every key in place.
    SaveSlot(file, SlotSection(2), state, u"Eka peli"_s);
    RememberMenu(file, u"Eka peli"_s, 2);
    const IniDocument resaved = Parsed(file.serialize());
    GameState reloaded;
    LoadSlot(resaved, SlotSection(2), reloaded);
    QVERIFY(reloaded == state);
    // Only the list sections move: they are written anew at the end.
    const QByteArray before = ReadAll(fixture);
    // The first list section of the fixture marks where its block of lists begins, and the closing
    // bracket in "[Tallennus]" keeps the search from stopping at a numbered slot.
    const qsizetype lists = before.indexOf("[Tallennus2C5]");
    const qsizetype menu = before.indexOf("[Tallennus]");
    // With the fixture seen as slot, lists, menu, the new order is slot, menu, lists. The third
    // piece is cut out as menu - lists bytes starting at lists, so no byte is lost or doubled.
    QCOMPARE(file.serialize(), before.left(lists) + before.mid(menu) + before.mid(lists, menu - lists));
}

void TestSaveGame::roundTripOfEveryStoredField()
{
    const GameState state = RichState();
    IniDocument file;
    SaveSlot(file, SlotSection(7), state, u"Ääni ö"_s);
    const QByteArray bytes = file.serialize();
    QVERIFY(bytes.contains("TNimi=\xc4\xe4ni \xf6\r\n")); // Windows-1252 on disk

    GameState loaded;
    LoadSlot(Parsed(bytes), SlotSection(7), loaded);
    // These single comparisons come before the one for the whole state because QCOMPARE prints
    // both values, while a failing QVERIFY on == would not tell which field differs.
    QCOMPARE(loaded.Tavarat, state.Tavarat);
    QCOMPARE(loaded.Taiat[4], state.Taiat[4]);
    QCOMPARE(loaded.Hyokkaykset[7], state.Hyokkaykset[7]);
    QCOMPARE(loaded.NameEdits[4], state.NameEdits[4]);
    QCOMPARE(loaded.Heroes[5].Ampuminen, quint16(65535));
    // Occupied and GameBegun need no copying here: RichState leaves them as a fresh state has
    // them, and loaded began as one.
    QVERIFY(loaded == state);
    QCOMPARE(ListSlots(Parsed(bytes)).names[7], u"Ääni ö"_s);
}

void TestSaveGame::loadRules_data()
{
    // A row may open a list section inside these lines, since they are the last thing put into the
    // file.
    QTest::addColumn<QByteArray>("slotLines"); // after "[Tallennus1]" and "Olemassa=1"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const QByteArray &lines, const QString &field, const QString &expected) {
        QTest::newRow(name) << lines << field << expected;
    };
    // Taso rows: hex is read in both spellings, and anything unreadable or absent gives 1. The
    // value is cut to 8 bits before zero is replaced: 300 is 256 + 44 and gives 44, while 256
    // leaves 0 and so becomes 1.
    row("Taso in hex with 0x", "Taso=0x2", u"Taso"_s, u"2"_s);
    row("Taso in hex with $", "Taso=$1F", u"Taso"_s, u"31"_s);
    row("Taso malformed", "Taso=abc", u"Taso"_s, u"1"_s);
    row("Taso absent", "", u"Taso"_s, u"1"_s);
    row("Taso keeps its low 8 bits", "Taso=300", u"Taso"_s, u"44"_s);
    row("Taso of 0 loads as 1", "Taso=0", u"Taso"_s, u"1"_s);
    row("Taso of 256 loads as 1", "Taso=256", u"Taso"_s, u"1"_s);
    // One more than a signed 32-bit number can hold. It counts as unreadable and gives the default
    // 0; it does not wrap round to a negative sum.
    row("Rahat out of range is malformed", "Rahat=2147483648", u"Rahat"_s, u"0"_s);
    row("negative Henki loads as 0", "Henki1=-5", u"Henki1"_s, u"0"_s);
    // Henki decides whether MaxHenki is mended: with Henki 30 a maximum of -4 is raised to 1, with
    // Henki 0 it stays -4.
    row("a living fighter's maximum is at least 1", "Henki1=30\r\nMaxHenki1=-4", u"MaxHenki1"_s, u"1"_s);
    row("a fallen one keeps his", "Henki1=0\r\nMaxHenki1=-4", u"MaxHenki1"_s, u"-4"_s);
    // 65537 is 65536 + 1, so the low 16 bits are 1; in the next row -1 has all of them set, which
    // is 65535.
    row("16-bit field keeps low 16 bits", "Voima1=65537", u"Voima1"_s, u"1"_s);
    row("16-bit field of -1", "Voima1=-1", u"Voima1"_s, u"65535"_s);
    // The number in this key is not the slot's: Ampuminen1 belongs to slot 5, and a key named
    // Ampuminen5 is not looked at.
    row("Ampuminen1 is slot 5's", "Ampuminen1=12\r\nAmpuminen5=99", u"Ampuminen5"_s, u"12"_s);
    row("Tyyppi6 absent", "", u"Tyyppi6"_s, u"Velho"_s);
    row("Nimi6 absent", "", u"Nimi6"_s, QString());
    row("Nimi1 absent", "", u"Nimi1"_s, u"Soturi"_s);
    // Sixteen characters are cut to nine. In the file the letter is the single byte E4, its
    // Windows-1252 code.
    row("Nimi1 cut to what the edit holds", "Nimi1=Pitk\xe4nimisankari", u"Nimi1"_s, u"Pitkänimi"_s);
    row("ViimeksiH4 absent", "", u"ViimeksiH4"_s, u"1"_s);
    row("ViimeksiH4 false", "ViimeksiH4=0", u"ViimeksiH4"_s, u"0"_s);
    // ComboM1 rules over the section: with a count of 0 the lines that are still there are not
    // entries.
    row("ComboM1 of 0 ignores stale lines", "ComboM1=0\r\n[Tallennus1C1]\r\nLine1=vanha\r\nLine2=vanha", u"Tavarat"_s,
        QString());
    row("absent Lines are no entries", "ComboM1=3\r\n[Tallennus1C1]\r\nLine3=c\r\nLine1=a", u"Tavarat"_s,
        u"a|c"_s);
    row("count beyond the lines present", "ComboM1=5\r\n[Tallennus1C1]\r\nLine1=a\r\nLine2=b", u"Tavarat"_s, u"a|b"_s);
    row("lines beyond the count unread", "ComboM1=1\r\n[Tallennus1C1]\r\nLine1=a\r\nLine2=b", u"Tavarat"_s, u"a"_s);
    row("empty attack list gets Normaali", "ComboM5=0", u"Hyokkaykset1"_s, u"Normaali"_s);
    row("attack list as stored", "ComboM5=2\r\n[Tallennus1C5]\r\nLine1=Charge\r\nLine2=Charge", u"Hyokkaykset1"_s,
        u"Charge|Charge"_s);
}

void TestSaveGame::loadRules()
{
    QFETCH(QByteArray, slotLines);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // Starts from a filled state, not a fresh one, so a field the load forgets keeps a telling
    // value. In the row "Taso absent" it would show 255 where 1 is expected.
    GameState state = RichState();
    LoadSlot(Parsed("[Tallennus1]\r\nOlemassa=1\r\n" + slotLines + "\r\n"), SlotSection(1), state);
    // The row's field must be a key of Fields: for an unknown name value() returns an empty
    // function, and calling that throws.
    QCOMPARE(Fields.value(field)(state), expected);
}

void TestSaveGame::emptySlotLoadsNothing()
{
    // Olemassa is 0, not a number, or absent altogether. In all three cases the slot counts as
    // empty, even though money and a list stand in it.
    for (const QByteArray &olemassa : {QByteArray("Olemassa=0"), QByteArray("Olemassa=kyllä"), QByteArray()}) {
        const IniDocument file = Parsed("[Tallennus1]\r\n" + olemassa + "\r\nRahat=5\r\nTaso=9\r\nComboM1=1\r\n"
                                        "[Tallennus1C1]\r\nLine1=x\r\n");
        QVERIFY(!SlotExists(file, SlotSection(1)));
        GameState state = RichState();
        LoadSlot(file, SlotSection(1), state);
        // The filled state must come through untouched: an empty slot neither loads its values nor
        // resets anything to defaults.
        QVERIFY(state == RichState());
    }
}

void TestSaveGame::rawReadersMendNothing()
{
    // A party read for other ends than the campaign comes as the file holds it.
    const IniDocument file = Parsed("[Tallennus1]\r\nOlemassa=1\r\nHenki1=-5\r\nNimi4=Pitk\xe4nimisankari\r\n"
                                    "Tyyppi6=Parantaja\r\nAmpuminen2=7\r\nViimeksiH6=0\r\nComboM5=0\r\n"
                                    "ComboM3=2\r\n[Tallennus1C3]\r\nLine2=Sumu\r\n");
    const QString section = SlotSection(1);
    QCOMPARE(ReadFighter(file, section, 1).Henki, -5);
    QCOMPARE(ReadFighter(file, section, 4).Nimi, u"Pitkänimisankari"_s);
    QCOMPARE(ReadFighter(file, section, 2, 1).MaxHenki, 1); // the caller's default
    const TGameCharacter healer = ReadFighter(file, section, 6);
    QCOMPARE(healer.Kind, FighterKind::Parantaja);
    // The file's Ampuminen2 is slot 6's, as Ampuminen1 is slot 5's.
    QCOMPARE(healer.Ampuminen, quint16(7));
    QVERIFY(healer.Nimi.isEmpty());
    QVERIFY(ReadList(file, section, 5).isEmpty()); // no "Normaali" put back
    QCOMPARE(ReadList(file, section, 3), QStringList{u"Sumu"_s});
    QVERIFY(!ReadWeaponLast(file, section, 6));
    // There is no ViimeksiH7 in the file, and an absent one reads as true.
    QVERIFY(ReadWeaponLast(file, section, 7));
}

void TestSaveGame::shorterListLeavesNoStaleLines()
{
    GameState state = RichState();
    // Five entries first, then two in the same slot. If the second save only wrote over the lines
    // it needs, Line3 to Line5 would stay behind.
    state.Tavarat = QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
    IniDocument file;
    SaveSlot(file, SlotSection(3), state, u"viisi"_s);
    state.Tavarat = QStringList{u"x"_s, u"y"_s};
    SaveSlot(file, SlotSection(3), state, u"kaksi"_s);

    const IniDocument saved = Parsed(file.serialize());
    QCOMPARE(saved.numberedValues(u"Tallennus3C1", u"Line", MaxListEntries).size(), std::size_t(2));
    // The default is a text that no save writes, so it can only come back when the key is absent;
    // an empty default could not be told from an empty entry.
    QCOMPARE(saved.readString(u"Tallennus3C1", u"Line3", u"<none>"_s), u"<none>"_s);
    QCOMPARE(saved.readInteger(u"Tallennus3", u"ComboM1", -1), 2);
    QCOMPARE(file.serialize().count("[Tallennus3]"), 1);
    QCOMPARE(file.serialize().count("[Tallennus3C1]"), 1);
    QVERIFY(file.serialize().contains("[Tallennus3C1]\r\nLine1=x\r\nLine2=y\r\n"));
    QCOMPARE(ListSlots(saved).names[3], u"kaksi"_s);
}

void TestSaveGame::slotTenKeepsItsOwnLists()
{
    // "Tallennus1" is also the beginning of "Tallennus10" and "Tallennus10C1". Slot 10 is saved
    // first, so that a save of slot 1 which cleared its old lists by prefix alone would take slot
    // 10's with them.
    GameState ten = RichState();
    ten.Taiat[6] = QStringList{u"kymmenen"_s};
    GameState one = RichState();
    one.Tavarat.clear();
    one.Taiat[6] = QStringList{u"yksi"_s, u"yksi"_s};

    IniDocument file;
    SaveSlot(file, SlotSection(10), ten, u"10"_s);
    SaveSlot(file, SlotSection(1), one, u"1"_s);
    for (int k = 1; k <= ListCount; ++k)
        QVERIFY(file.hasSection(u"Tallennus10C%1"_s.arg(k)));
    // An empty list leaves no section behind.
    QVERIFY(!file.hasSection(u"Tallennus1C1"));

    GameState loaded;
    LoadSlot(file, SlotSection(10), loaded);
    QVERIFY(loaded == ten);
    // Loaded on top of slot 10's state on purpose: slot 1's empty Tavarat must clear the entries
    // already there.
    LoadSlot(file, SlotSection(1), loaded);
    QVERIFY(loaded == one);
}

void TestSaveGame::eraseTakesOnlyItsSlot()
{
    const GameState state = RichState();
    IniDocument file;
    for (int number : {3, 4, 5})
        SaveSlot(file, SlotSection(number), state, u"paikka %1"_s.arg(number));
    // The menu remembers the very slot that is erased next. Its entry is kept apart from the
    // slots, and the last two checks expect it to outlive the erasure.
    RememberMenu(file, u"muisti"_s, 4);

    EraseSlot(file, SlotSection(4));
    const IniDocument saved = Parsed(file.serialize());
    QVERIFY(!saved.hasSection(u"Tallennus4"));
    for (int k = 1; k <= ListCount; ++k) {
        QVERIFY(!saved.hasSection(u"Tallennus4C%1"_s.arg(k)));
        // Slot 5 keeps a section for every list that has entries. Taiat[6] is empty in RichState,
        // so asking for all sections would be wrong.
        QVERIFY(saved.hasSection(u"Tallennus5C%1"_s.arg(k)) == !GameList(state, k).isEmpty());
    }
    QVERIFY(!SlotExists(saved, SlotSection(4)));
    GameState loaded;
    LoadSlot(saved, SlotSection(3), loaded);
    QVERIFY(loaded == state);
    const SlotListing listing = ListSlots(saved);
    QCOMPARE(listing.names[4], u"(Tyhjä)"_s);
    QCOMPARE(listing.names[5], u"paikka 5"_s);
    QCOMPARE(listing.lastName, u"muisti"_s);
    QCOMPARE(listing.lastNumber, 4);
}

void TestSaveGame::listingDefaults()
{
    const SlotListing listing = ListSlots(IniDocument());
    for (int number = 1; number <= SaveSlotCount; ++number)
        QCOMPARE(listing.names[number], u"(Tyhjä)"_s);
    QCOMPARE(listing.lastName, u"Tallennus1"_s);
    QCOMPARE(listing.lastNumber, 1);
    QCOMPARE(SlotSection(10), u"Tallennus10"_s);
}

// One full slot, 1.5 KB in all, whose lists of spells and attacks each say 65535 entries and
// hold one, the last: a list is what its section holds, to the campaign and to the duel alike.
void TestSaveGame::smallFileNamingLongListsHoldsOnlyItsEntries()
{
    GameState state;
    StartNewGame(state);
    IniDocument written;
    SaveSlot(written, SlotSection(1), state, u"Pitk\u00e4t listat"_s);
    // Starts at 2 because list 1 is Tavarat, which a new game leaves empty. For the others the
    // section is erased first, so that the one line written afterwards is all it holds.
    for (int k = 2; k <= ListCount; ++k) {
        written.writeInteger(SlotSection(1), u"ComboM%1"_s.arg(k), MaxListEntries);
        written.eraseSection(u"Tallennus1C%1"_s.arg(k));
        written.writeString(u"Tallennus1C%1"_s.arg(k), u"Line65535", u"Normaali"_s);
    }
    const IniDocument file = Parsed(written.serialize());

    GameState loaded;
    // A reader that made one entry per counted line would fill each list with 65534 empty strings
    // ahead of the real one.
    LoadSlot(file, SlotSection(1), loaded);
    QVERIFY(loaded.Tavarat.isEmpty());
    for (int k = 2; k <= ListCount; ++k)
        QCOMPARE(GameList(loaded, k), QStringList{u"Normaali"_s});

    DuelSide side;
    QVERIFY(LoadParty(file, 1, DefaultMaxHenki[1], side));
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(side.HyokkaysBox[slot].Items, QStringList{u"Normaali"_s});
    // Only the slots in CasterSlots have a list of spells, while every slot has one of attacks.
    for (int slot : CasterSlots)
        QCOMPARE(side.TaikaBox[slot].Items, QStringList{u"Normaali"_s});
}

void TestSaveGame::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("inventorySize");
    QTest::addColumn<int>("rahat");
    QTest::addColumn<QString>("name"); // slot 1's name in the list

    // Rahat=7 is the mark to look for: a result of 7 shows that the slot was read and that later
    // repeats of the key did not replace it.
    const QByteArray head = "[Tallennus1]\r\nOlemassa=1\r\nTNimi=n\r\nRahat=7\r\n";
    QTest::newRow("huge count, one line") << head + "ComboM1=2147483647\r\n[Tallennus1C1]\r\nLine1=a\r\n" << 1 << 7
                                          << u"n"_s;
    // Line numbers above the cap are not read, whatever the count says. In the next row Line65535
    // is still taken and Line65536 is not, so the cap itself is included.
    QTest::newRow("huge count, huge line number")
        << head + "ComboM1=2147483647\r\n[Tallennus1C1]\r\nLine2147483647=a\r\n" << 0 << 7 << u"n"_s;
    QTest::newRow("huge count, a line at the cap")
        << head + "ComboM1=2147483647\r\n[Tallennus1C1]\r\nLine65535=a\r\nLine65536=b\r\n" << 1 << 7 << u"n"_s;
    QTest::newRow("negative count") << head + "ComboM1=-2147483648\r\n[Tallennus1C1]\r\nLine1=a\r\n" << 0 << 7 << u"n"_s;
    QTest::newRow("hex count") << head + "ComboM1=$FFFFFFFF\r\n[Tallennus1C1]\r\nLine1=a\r\n" << 0 << 7 << u"n"_s;
    // The name comes back cut to MaxValueLength characters. The oversized Line1 still counts as
    // one entry.
    QTest::newRow("100 000-character value")
        << "[Tallennus1]\r\nOlemassa=1\r\nRahat=7\r\nTNimi=" + QByteArray(100000, 'x') + "\r\nComboM1=1\r\n[Tallennus1C1]\r\nLine1="
               + QByteArray(100000, 'y')
        << 1 << 7 << QString(IniDocument::MaxValueLength, u'x');

    QByteArray longest = head + "ComboM1=65535\r\n[Tallennus1C1]\r\n";
    for (int n = 1; n <= MaxListEntries; ++n)
        longest += "Line" + QByteArray::number(n) + "=Parannusjuoma\r\n";
    // The column was declared as int, and Qt Test insists on exactly that type, hence the cast.
    QTest::newRow("a list as long as a list may be") << longest << int(MaxListEntries) << 7 << u"n"_s;

    QByteArray manySections = head + "ComboM1=3\r\n";
    // i % 50 spreads the lines over C0 to C49, so C1 gets Line1, Line51, Line101 and so on. With a
    // count of 3 only Line1 is in range, and the first Rahat, 7, wins over the 5000 later ones.
    for (int i = 0; i < 5000; ++i)
        manySections += "[Tallennus1C" + QByteArray::number(i % 50) + "]\r\nLine" + QByteArray::number(i) + "=z\r\n[Tallennus1]\r\nRahat=9\r\n";
    QTest::newRow("thousands of sections, duplicated") << manySections << 1 << 7 << u"n"_s;

    QByteArray manyKeys = head;
    for (int i = 0; i < 20000; ++i)
        manyKeys += "Rahat=" + QByteArray::number(i) + "\r\nK" + QByteArray::number(i) + "=v\r\n";
    QTest::newRow("thousands of keys, duplicated") << manyKeys << 0 << 7 << u"n"_s;

    // Built with Bytes, as the text would otherwise end at the first NUL. NULs vanish from the
    // values: the name reads "ab" and the money 7.
    QTest::newRow("NUL bytes") << Bytes("[Tallennus1]\r\nOlemassa=1\r\nTNimi=a\0b\r\nRahat=7\0\r\nComboM1=1\r\n\0\0[Tallennus1C1]\r\nLine1=\0")
                               << 0 << 7 << u"ab"_s;
    // 81, 8D and 90 are bytes to which Windows-1252 assigns no character. They must not disturb
    // the slot before them.
    QTest::newRow("invalid bytes") << head + "\xff\xfe\x81=\x8d\x90\r\n[\xff]\r\nOlemassa=1\r\n" << 0 << 7 << u"n"_s;
    QTest::newRow("not an INI file") << Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[[[[]]]]====\r\r\r\n[") << 0 << 0
                                     << u"(Tyhjä)"_s;
    QTest::newRow("one endless line") << QByteArray(1 << 20, '[') << 0 << 0 << u"(Tyhjä)"_s;
    QTest::newRow("only line endings") << QByteArray(100000, '\n') + QByteArray(100000, '\r') << 0 << 0 << u"(Tyhjä)"_s;
}

void TestSaveGame::hostileFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, inventorySize);
    QFETCH(int, rahat);
    QFETCH(QString, name);

    const IniDocument document = Parsed(file);
    GameState state;
    // Rows without a usable slot 1 load nothing, so the value set here is the 0 they expect.
    state.Rahat = 0;
    LoadSlot(document, SlotSection(1), state);
    QCOMPARE(state.Tavarat.size(), inventorySize);
    QCOMPARE(state.Rahat, rahat);
    QCOMPARE(ListSlots(document).names[1], name);
    for (int k = 1; k <= ListCount; ++k)
        QVERIFY(GameList(state, k).size() <= MaxListEntries);
    // This holds as well for rows that load nothing, so a fresh GameState must already give each
    // slot an attack.
    for (int slot = 1; slot <= SlotCount; ++slot)
        QVERIFY(!state.Hyokkaykset[slot].isEmpty());

    // Whatever we read, we write back as we read it: a second round changes nothing.
    const QByteArray once = document.serialize();
    QCOMPARE(Parsed(once).serialize(), once);

    // And a save over it stays loadable.
    IniDocument resaved = Parsed(once);
    SaveSlot(resaved, SlotSection(1), state, name);
    GameState reloaded;
    LoadSlot(Parsed(resaved.serialize()), SlotSection(1), reloaded);
    QCOMPARE(reloaded.Tavarat, state.Tavarat);
    QCOMPARE(reloaded.Rahat, state.Rahat);
}

// Needs no windows, so the test runs on a plain core application. The .moc file is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSaveGame)
#include "tst_savegame.moc"
