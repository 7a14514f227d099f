/*
 * Checks the rules behind a game: finding catalogue entries by name, when a fighter may rise a
 * level, what reset, new game and load do to a GameState, and how a slot's status line reads.
 * Tests that need a GameState build their own, so none relies on another having run first. Slots
 * count from 1 to SlotCount, and index 0 is left out of the loops. Names live in two places,
 * NameEdits and each fighter's Nimi, and StoreHeroNames copies the first into the second.
 */
#include "Catalogues.h"
#include "FastIntToChr.h"
#include "GameState.h"
#include "Roles.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so such a pair must be renamed together.
class TestGameState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueRows_data();
    void catalogueRows();
    void levelRule_data();
    void levelRule();
    void levelTableFromTheRules();
    void resetClearsEverythingButTheHerosName();
    void newGameValues();
    void statusLine_data();
    void statusLine();
    void storeHeroNamesCopiesAllSeven();
    void finishLoadShowsExactlyTheLiving();
    void digitToChar();
};

void TestGameState::catalogueRows_data()
{
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<QString>("name");
    // RowIndex counts from 0, so 0 is a real hit and "not found" needs a value outside the range.
    QTest::addColumn<int>("row"); // -1: not found
    QTest::newRow("lower-case örkki") << 0 << u"örkki"_s << 0;
    // Case must be ignored for letters outside ASCII too: Ö has to match ö here.
    QTest::newRow("upper-case HIRVIÖ") << 0 << u"HIRVIÖ"_s << 4;
    QTest::newRow("boss") << 0 << u"hanarud"_s << 9;
    QTest::newRow("unknown enemy") << 0 << u"Lohikäärme"_s << -1;
    // Only a whole name counts as a match; a lookup by prefix or substring would break this row.
    QTest::newRow("part of a name") << 0 << u"Luola"_s << -1;
    QTest::newRow("spell") << 1 << u"suurempi parannus"_s << 4;
    QTest::newRow("attack") << 2 << u"Poison Cloud-Arrow"_s << 8;
    QTest::newRow("item") << 3 << u"faradin MEDALJONKI"_s << 7;
    QTest::newRow("empty") << 3 << QString() << -1;
}

void TestGameState::catalogueRows()
{
    QFETCH(int, catalogue);
    QFETCH(QString, name);
    QFETCH(int, row);
    const auto rowOf = [](auto found) { return found ? int(RowIndex(*found)) : -1; };
    // All four lookups run for every row and the catalogue column picks one result, so the order
    // here must stay 0 enemy, 1 spell, 2 attack, 3 item.
    const std::array<int, 4> rows{rowOf(FindEnemy(name)), rowOf(FindSpell(name)), rowOf(FindAttack(name)),
                                  rowOf(FindItem(name))};
    QCOMPARE(rows[catalogue], row);
}

void TestGameState::levelRule_data()
{
    QTest::addColumn<int>("leveli");
    QTest::addColumn<int>("kokemus");
    QTest::addColumn<bool>("canLevelUp");
    QTest::newRow("level 1 one short") << 1 << 219 << false;
    // The limit is inclusive: 220 experience at level 1 is enough, 219 is not.
    QTest::newRow("level 1 exactly") << 1 << 220 << true;
    QTest::newRow("level 98 enough") << 98 << 2147483647 << true;
    QTest::newRow("level 99 never") << 99 << 2147483647 << false;
    // Level 0 marks a slot without a fighter, so no amount of experience may raise it.
    QTest::newRow("empty slot never") << 0 << 100000 << false;
    QTest::newRow("negative experience") << 1 << -5 << false;
    // 65535 is the largest value Leveli can hold, so the cap has to refuse everything from 99 up,
    // not just 99 itself.
    QTest::newRow("huge level beyond 99") << 65535 << 2147483647 << false;
}

void TestGameState::levelRule()
{
    QFETCH(int, leveli);
    QFETCH(int, kokemus);
    QFETCH(bool, canLevelUp);
    TGameCharacter hero;
    hero.Leveli = quint16(leveli);
    hero.Kokemus = kokemus;
    QCOMPARE(CanLevelUp(hero), canLevelUp);
}

void TestGameState::levelTableFromTheRules()
{
    // Experience needed to reach a level, as the game's table lists it.
    const std::array<std::pair<int, int>, 9> table{
        {{2, 220}, {5, 1120}, {10, 3420}, {20, 11020}, {30, 22620}, {40, 38220}, {45, 47520}, {50, 57820}, {99, 211680}}};
    // LevelThreshold takes the level a fighter has now, while the table lists the level to be
    // reached, hence the minus one. All nine pairs fit 20 * n * (n + 10) with n the current level:
    // 20 * 1 * 11 = 220 for level 2, and 20 * 98 * 108 = 211680 for level 99.
    for (const auto &[level, experience] : table)
        QCOMPARE(LevelThreshold(level - 1), experience);
}

void TestGameState::resetClearsEverythingButTheHerosName()
{
    GameState state;
    // Starting a game first gives the reset something to undo: GameBegun is set and Rahat is 200.
    StartNewGame(state);
    state.NameEdits[3] = u"Aragorn"_s;
    state.NameEdits[1] = u"Boromir"_s;
    state.Heroes[3].Nimi = u"Aragorn"_s;
    state.Heroes[5] = TGameCharacter{{30, 30, 5, 10, 3, 2, u"Jousimies"_s, u"Legolas"_s, FighterKind::Jousimies}, 500};
    state.Occupied[5] = true;
    state.Tavarat = QStringList{u"Parannuspullo"_s};
    state.Taiat[4] = QStringList{u"Tulipallo"_s};
    state.Hyokkaykset[1].append(u"Charge"_s);
    state.Viimeksi[2] = u"Charge"_s;
    state.ViimeksiTaika[6] = u"Parannus"_s;
    state.ViimeksiH[4] = false;
    state.Taso = 3;

    ResetGame(state);

    QCOMPARE(state.Taso, quint8(1));
    QCOMPARE(state.Rahat, 0);
    QVERIFY(!state.GameBegun);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        QVERIFY(!state.Occupied[slot]);
        const TGameCharacter &hero = state.Heroes[slot];
        QCOMPARE(hero.Henki, 0);
        QCOMPARE(hero.Leveli, quint16(0));
        QCOMPARE(hero.Ampuminen, quint16(0));
        // A slot returns to the kind SlotRoles gives it, whoever stood there before, and Tyyppi
        // must agree with that kind.
        QCOMPARE(hero.Kind, SlotRoles[slot].resetKind);
        QCOMPARE(hero.Tyyppi, TypeName(hero.Kind));
        // The attack list goes back to the single entry Normaali rather than to an empty list.
        QCOMPARE(state.Hyokkaykset[slot], QStringList{u"Normaali"_s});
        QVERIFY(state.Viimeksi[slot].isEmpty());
    }
    QCOMPARE(state.NameEdits[3], u"Aragorn"_s);
    // Every slot but the hero's gets its default name back, so Boromir gives way to Soturi.
    QCOMPARE(state.NameEdits[1], u"Soturi"_s);
    QCOMPARE(state.NameEdits[7], u"Barbaari"_s);
    QCOMPARE(state.Heroes[5].Nimi, u"Legolas"_s); // the next StoreHeroNames refreshes it
    QVERIFY(state.Tavarat.isEmpty() && state.Taiat[4].isEmpty());
    for (int slot : CasterSlots) {
        QVERIFY(state.ViimeksiTaika[slot].isEmpty());
        QVERIFY(state.ViimeksiH[slot]);
    }
}

void TestGameState::newGameValues()
{
    GameState state;
    StartNewGame(state);
    const TGameCharacter &hero = state.Heroes[HeroSlot];
    QCOMPARE(hero.Henki, 70);
    QCOMPARE(hero.MaxHenki, 70);
    QCOMPARE(hero.Voima, quint16(10));
    QCOMPARE(hero.Suojaus, quint16(8));
    QCOMPARE(hero.Leveli, quint16(1));
    QCOMPARE(hero.Kokemus, 0);
    QCOMPARE(hero.Tyyppi, u"Sankari"_s);
    QCOMPARE(state.Rahat, 200);
    QCOMPARE(state.Taso, quint8(1));
    QVERIFY(state.GameBegun);
    QVERIFY(IsGameRunning(state));
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // The hero alone is shown at the start; the other slots stay at level 0 until someone is
        // hired.
        QCOMPARE(state.Occupied[slot], slot == HeroSlot);
        if (slot != HeroSlot)
            QCOMPARE(state.Heroes[slot].Leveli, quint16(0));
    }
    // The hero's own slot doesn't count as a hireling.
    QVERIFY(!IsOccupiedByAnyHireling(state));
}

void TestGameState::statusLine_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("tyyppi");
    QTest::addColumn<QString>("line");
    QTest::newRow("hero") << 3 << u"Sankari"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2"_s;
    QTest::newRow("archer in slot 5")
        << 5 << u"Jousimies"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2,Ampuminen: 10"_s;
    QTest::newRow("archer in slot 6")
        << 6 << u"Jousimies"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2,Ampuminen: 10"_s;
    QTest::newRow("healer in slot 6") << 6 << u"Parantaja"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2"_s;
    // In slot 6 only the exact text Parantaja hides the shooting value; a different case brings it
    // back.
    QTest::newRow("healer type compared exactly")
        << 6 << u"parantaja"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2,Ampuminen: 10"_s;
    QTest::newRow("archer type elsewhere") << 1 << u"Jousimies"_s << u"Nimi: Henki 45/70, Kokemus: 120, Level 2"_s;
}

void TestGameState::statusLine()
{
    QFETCH(int, slot);
    QFETCH(QString, tyyppi);
    QFETCH(QString, line);
    GameState state;
    state.NameEdits[slot] = u"Nimi"_s;
    // Ampuminen is 10 in every row, so slot and type alone decide whether it is printed. The name
    // "ignored" must not appear, because the line takes its name from NameEdits.
    state.Heroes[slot] = TGameCharacter{{45, 70, 9, 10, 4, 2, {}, u"ignored"_s}, 120};
    state.Heroes[slot].SetTyyppi(tyyppi);
    QCOMPARE(SlotStatusLine(state, slot), line);
}

void TestGameState::storeHeroNamesCopiesAllSeven()
{
    GameState state;
    for (int slot = 1; slot <= SlotCount; ++slot)
        state.NameEdits[slot] = u"Nimi %1"_s.arg(slot);
    StoreHeroNames(state);
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(state.Heroes[slot].Nimi, u"Nimi %1"_s.arg(slot));
}

void TestGameState::finishLoadShowsExactlyTheLiving()
{
    GameState state;
    // Every slot starts out shown, so FinishLoad has to hide those whose fighter has no Henki left
    // instead of keeping the flags it finds.
    state.Occupied = {false, true, true, true, true, true, true, true};
    state.Heroes[3] = TGameCharacter{{10, 70, 10, 0, 8, 3, u"Sankari"_s, {}, FighterKind::Sankari}, 5000};
    // Same level and experience as the hero in slot 3, so only being fallen can keep the mark
    // away.
    state.Heroes[4] = TGameCharacter{{0, 40, 5, 0, 2, 3, u"Velho"_s, {}, FighterKind::Velho}, 5000}; // fallen
    state.Heroes[5] = TGameCharacter{{30, 30, 5, 10, 2, 1, u"Jousimies"_s, {}, FighterKind::Jousimies}, 10};
    state.NameEdits[5] = u"Robin"_s;

    FinishLoad(state);

    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(state.Occupied[slot], slot == 3 || slot == 5);
    // A mark only under a shown fighter who may rise: never under the fallen wizard.
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(ShowsLevelUpMark(state, slot), slot == 3);
    QVERIFY(state.GameBegun);
    // Nimi was empty before the call, so the name must have come from NameEdits.
    QCOMPARE(state.Heroes[5].Nimi, u"Robin"_s);
}

void TestGameState::digitToChar()
{
    QCOMPARE(DigitToChar(7), QChar(u'7'));
    // The result has to be a QChar so that appending it to a string adds the digit's character.
    QCOMPARE(u"Leveli"_s + DigitToChar(7), u"Leveli7"_s);
    QCOMPARE(DigitToChar(0), QChar(u'0'));
}

QTEST_GUILESS_MAIN(TestGameState)
#include "tst_gamestate.moc"
