/*
 * Plays whole battles through the same clicks a player makes and checks what the battle and the
 * campaign hold afterwards. Each test builds its own BattleFixture, edits the campaign state or
 * hires fighters, loads enemies, and only then begins, because the battle takes up the campaign's
 * state at its start. Chance is scripted: numbers queued for a given range are handed out in the
 * order the battle asks for them, so the order of rolls is part of what is tested. View() reads
 * the running battle and State() the campaign at home; life lost in battle reaches the latter when
 * the battle ends, while experience and remembered choices arrive during it.
 */
#include "BattleFixture.h"
#include "TestFiles.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <limits>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

using Step = std::function<void(BattleFixture &)>;

} // namespace

// Registers the function type with Qt's meta-type system, through which test data columns store
// their values, so a row can carry code to run. The macro specialises a global Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class TestBattle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the user folders are switched before any
    // fixture exists.
    void initTestCase() { UseTemporaryUserFolders(); }
    void heroAloneAgainstSevenOrcs();
    // Qt Test pairs slots by name: it calls the one ending in _data first, then runs the plain one
    // once for each row. Renaming one means renaming both.
    void enemyBlow_data();
    void enemyBlow();
    void scanOrder_data();
    void scanOrder();
    void attacks_data();
    void attacks();
    void criticalDoublesTheRestOfTheAttack();
    void defenceLastsOneEnemyPhase();
    void fallenFighterNeitherActsNorIsStruck();
    void victoryWritesBack();
    void heroicDeed_data();
    void heroicDeed();
    void uniqueItemFind_data();
    void uniqueItemFind();
    void berserkWinsThenTheHeroDies();
    void ownBlowFellsTheBarbarianBeforeTheVictory();
    void scaling_data();
    void scaling();
    void setUpTakesTheTypedNames();
    void castersAloneStartAsTheyEnded();
    void choicesComeBackNextTurn();
    void handEditedValuesNeverOverflow();
    void oneClickIsOneChange_data();
    void oneClickIsOneChange();
    void fighterSummaries_data();
    void fighterSummaries();
    void lostLifeIsMarkedUntilTheNextClick_data();
    void lostLifeIsMarkedUntilTheNextClick();
    void casterAfterASpellAwaitsAChoice_data();
    void casterAfterASpellAwaitsAChoice();
};

// Nothing is queued here, so the test also pins what unscripted draws give: the hero hits without
// a critical, and each orc acts without one. A different default would break many tests that queue
// only part of their rolls.
void TestBattle::heroAloneAgainstSevenOrcs()
{
    BattleFixture f;
    f.battle.LoadQuest(Quest::Orkit);
    f.Begin();
    QCOMPARE(f.View().CurrentFighter, quint8(3));
    // Numbers 1 to 7 are the party's slots and 8 to 14 the enemies'. With the hero alone in slot
    // 3, his picture and the seven orcs' are the ones shown.
    for (int number = 1; number <= FighterNumbers; ++number)
        QCOMPARE(f.View().pictureShown[number], number == HeroSlot || number > SlotCount);
    QVERIFY(f.View().attackMode); // the hero starts ready to attack
    QCOMPARE(f.View().iconSlot, HeroSlot); // the icons under the hero
    QCOMPARE(f.View().AttackBase, 10);

    // The hero's base of 10 takes an orc from 25 to 15. As he is the only fighter, his one action
    // ends the party's round and the enemies' phase runs within this same click.
    f.battle.EnemyClick(1);

    QCOMPARE(f.View().Enemies[1].Henki, 15);
    QCOMPARE(f.View().Label29, u"Teit 10 vahinkoa!"_s);
    QCOMPARE(f.State().Heroes[HeroSlot].Kokemus, 10);
    // Each of the seven orcs struck once, for the least a blow does, and the hero has the turn again.
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 63);
    QCOMPARE(f.View().bars[HeroSlot].HP, 63);
    QCOMPARE(f.View().CurrentFighter, quint8(3));
    // The miss and critical rolls of the hero, then each orc's idle and critical rolls.
    QCOMPARE(f.random.asked, QList<int>(2 + 2 * 7, 10));
    QVERIFY(f.output.messages.isEmpty());
}

// A blow takes strength less defence, but at least 1, and a critical doubles the result after that
// minimum: 4 against 8 gives 1, then 2, while 20 against 8 gives 12, then 24.
void TestBattle::enemyBlow_data()
{
    QTest::addColumn<int>("voima");
    QTest::addColumn<int>("suojaus");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<int>("loss");
    QTest::newRow("weaker than the defence") << 4 << 8 << false << 1;
    QTest::newRow("weaker, critical") << 4 << 8 << true << 2;
    QTest::newRow("stronger") << 20 << 8 << false << 12;
    QTest::newRow("stronger, critical") << 20 << 8 << true << 24;
    QTest::newRow("no strength at all") << 0 << 0 << false << 1;
}

void TestBattle::enemyBlow()
{
    QFETCH(int, voima);
    QFETCH(int, suojaus);
    QFETCH(bool, critical);
    QFETCH(int, loss);
    BattleFixture f;
    EditState(f.campaign, [&](GameState &state) { state.Heroes[HeroSlot].Suojaus = quint16(suojaus); });
    // With 1000 life the enemy survives the hero's blow, so the battle goes on to the enemy phase
    // that is being measured.
    f.Enemies({1}, 1000, quint16(voima));
    f.Begin();
    // The fourth number is the enemy's critical roll, where 9 is a critical and 0 is not. It is
    // drawn only after the enemy's own roll to act, so the order matters.
    f.random.Queue(10, {0, 0, 0, critical ? 9 : 0}); // hero: no miss, no critical; enemy: acts
    f.Attack(u"Normaali"_s, 1);
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 70 - loss);
}

// Enemies in slots 1 to 4 look for a target from slot 1 upwards, those in slots 5 to 7 from slot 7
// downwards. Slot 4 is the boundary, so it has a row of its own.
void TestBattle::scanOrder_data()
{
    QTest::addColumn<int>("enemySlot");
    QTest::addColumn<QList<int>>("party");
    QTest::addColumn<int>("struck");
    QTest::newRow("left enemies strike from the left") << 1 << QList<int>{1, 3} << 1;
    QTest::newRow("slot 4 too") << 4 << QList<int>{3, 7} << 3;
    QTest::newRow("right enemies strike from the right") << 5 << QList<int>{1, 3} << 3;
    QTest::newRow("slot 7") << 7 << QList<int>{2, 3, 6} << 6;
}

void TestBattle::scanOrder()
{
    QFETCH(int, enemySlot);
    QFETCH(QList<int>, party);
    QFETCH(int, struck);
    BattleFixture f;
    // The hero is in his slot already; the others get the kind of fighter that belongs to their
    // slot.
    for (int slot : party)
        if (slot != HeroSlot)
            f.Hire(slot, Fighter(50, 5, 0, TypeName(SlotRoles[slot].resetKind)));
    f.Enemies({enemySlot}, 1000, 10);
    f.Begin();
    // One shield click for each fighter uses up the party's round and brings exactly one enemy
    // phase. Even while defending, the target loses something: a hired fighter 8 (10 against 0 +
    // 2), the hero the minimum of 1 (10 against 8 + 2).
    for (int i = 0; i < party.size(); ++i)
        f.battle.KilpiKuvaClick();
    // The campaign still holds the life from before the battle, so comparing the two shows who was
    // struck. Checking each slot also proves that nobody else lost anything.
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(f.View().Fighters[slot].Henki < f.State().Heroes[slot].Henki, slot == struck);
}

// The attacker's base is 12 for the warrior, 20 for the barbarian and 15 for the archer. Charge,
// Heavy Hit, Whirling Death and Fast Arrow deal twice the base and Berserk three times. Kamikaze
// adds half the attacker's life and costs the same half: 12 + 25 dealt, 25 of 50 left.
void TestBattle::attacks_data()
{
    QTest::addColumn<int>("attacker");
    QTest::addColumn<QString>("attack");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("hit");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("attackerHenki"); // after the cost, from 50
    QTest::addColumn<int>("weakened");      // enemies of strength 11 are left with this

    using L = QList<int>;
    QTest::newRow("Normaali") << 1 << u"Normaali"_s << 4 << L{4} << 12 << 50 << 11;
    QTest::newRow("Charge") << 1 << u"Charge"_s << 4 << L{4} << 24 << 50 << 11;
    QTest::newRow("Berserk") << 1 << u"Berserk"_s << 4 << L{4} << 36 << 30 << 11;
    QTest::newRow("Kamikaze") << 1 << u"Kamikaze"_s << 4 << L{4} << 12 + 25 << 25 << 11;
    QTest::newRow("Heavy Hit") << 7 << u"Heavy Hit"_s << 4 << L{4} << 40 << 30 << 11;
    // An attack on several enemies covers a run of neighbouring slots that stays within 1 to 7.
    // Slot 6 cannot start a run of three, so the run slides back to 5, 6, 7; Whirling Death covers
    // four, so a click on slot 7 gives 4 to 7.
    QTest::newRow("Multi Hit on slot 6") << 7 << u"Multi Hit"_s << 6 << L{5, 6, 7} << 20 << 30 << 11;
    QTest::newRow("Multi Hit on slot 1") << 7 << u"Multi Hit"_s << 1 << L{1, 2, 3} << 20 << 30 << 11;
    QTest::newRow("Whirling Death on slot 2") << 7 << u"Whirling Death"_s << 2 << L{2, 3, 4, 5} << 40 << 30 << 11;
    QTest::newRow("Whirling Death on slot 7") << 7 << u"Whirling Death"_s << 7 << L{4, 5, 6, 7} << 40 << 30 << 11;
    // The arrow hits slot 3, yet the strength checked is that of enemy 1, which drops from 11 to
    // 9: the weakening reaches beyond the enemy that was hit.
    QTest::newRow("Fast Arrow") << 5 << u"Fast Arrow"_s << 3 << L{3} << 30 << 50 << 9;
    QTest::newRow("Poison Cloud-Arrow") << 5 << u"Poison Cloud-Arrow"_s << 3 << L{3} << 15 << 50 << 11;
    QTest::newRow("Multi Arrow on slot 7") << 5 << u"Multi Arrow"_s << 7 << L{5, 6, 7} << 15 << 50 << 11;
    // A hand-edited list: the cost is the attacker's, whoever stands in slot 7.
    QTest::newRow("Heavy Hit from slot 1") << 1 << u"Heavy Hit"_s << 4 << L{4} << 24 << 30 << 11;
    // An attack the game does not know hits nothing, for nothing.
    QTest::newRow("unknown attack") << 1 << u"Tulimyrsky"_s << 4 << L{} << 0 << 50 << 11;
}

void TestBattle::attacks()
{
    QFETCH(int, attacker);
    QFETCH(QString, attack);
    QFETCH(int, clicked);
    QFETCH(QList<int>, hit);
    QFETCH(int, damage);
    QFETCH(int, attackerHenki);
    QFETCH(int, weakened);
    BattleFixture f;
    const std::array<TGameCharacter, 3> fighters{Fighter(50, 12, 0, u"Soturi"_s), Fighter(50, 5, 0, u"Jousimies"_s, 15),
                                                 Fighter(50, 20, 0, u"Barbaari"_s)};
    // Normaali comes first in the list, so the attack under test has to be chosen and is not just
    // the first one known.
    f.Hire(attacker, fighters[attacker == 1 ? 0 : attacker == 5 ? 1 : 2], {u"Normaali"_s, attack});
    EnemyGroup group = BattleFixture::Group({1, 2, 3, 4, 5, 6, 7}, 1000, 11);
    // One enemy at exactly 10 marks the limit of the weakening, which touches only strengths above
    // that.
    group.enemies[6].Voima = 10;
    f.battle.LoadGroup(group);
    f.Begin();
    // The row with the unknown attack expects a Damage of 0, which proves something only if the
    // field held another value before.
    MutableState(f.battle).Damage = 99; // what an earlier action left behind
    f.PassTurnsUntil(attacker);
    // Read while the attacker has the turn, since the attack hands the turn on and the view then
    // belongs to the next fighter.
    const int base = f.View().AttackBase;
    // No miss, no critical on any hit, and then every enemy idles for once.
    f.random.Queue(10, {0});
    for (qsizetype i = 0; i < hit.size(); ++i)
        f.random.Queue(10, {0});
    // One number for each enemy is enough, because an enemy that idles rolls no critical. Without
    // the nines, blows could lower the attacker's life and hide the cost that is checked below.
    f.random.Queue(10, {9, 9, 9, 9, 9, 9, 9});
    f.Attack(attack, clicked);

    const std::set<int> struck(hit.cbegin(), hit.cend());
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(f.View().Enemies[slot].Henki, struck.count(slot) ? 1000 - damage : 1000);
    QCOMPARE(f.View().Damage, damage);
    QCOMPARE(f.View().Fighters[attacker].Henki, attackerHenki);
    QCOMPARE(f.View().Enemies[1].Voima, quint16(weakened));
    // Experience counts the base and not the damage: Charge deals 24 but earns 12, and Multi Hit
    // on three enemies earns 60.
    QCOMPARE(f.View().Enemies[6].Voima, quint16(10)); // not above 10: untouched
    // Experience: the attacker's base for every enemy hit.
    QCOMPARE(f.State().Heroes[attacker].Kokemus, base * int(hit.size()));
    QCOMPARE(f.State().Viimeksi[attacker], attack);
}

// The attack rolls for a miss once and for a critical at each enemy. A critical on the first
// doubles the blows after it too, although their own rolls fail, so all three lose 24 and not 12.
// Experience stays undoubled: 3 times 12 is 36.
void TestBattle::criticalDoublesTheRestOfTheAttack()
{
    BattleFixture f;
    f.Hire(5, Fighter(50, 5, 0, u"Jousimies"_s, 12), {u"Multi Arrow"_s});
    f.Enemies({3, 4, 5}, 1000, 1);
    f.Begin();
    f.PassTurnsUntil(5);
    f.random.Queue(10, {0, 9, 0, 0}); // no miss, then a critical on the first enemy only
    f.Attack(u"Multi Arrow"_s, 3);
    for (int slot : {3, 4, 5})
        QCOMPARE(f.View().Enemies[slot].Henki, 1000 - 24);
    QCOMPARE(f.View().Label29, u"Teit 24 vahinkoa!"_s); // the last hit's line
    QCOMPARE(f.State().Heroes[5].Kokemus, 36);
}

// The shield adds 2 to the defence for the next enemy phase only. The hero is alone, so that phase
// is over when the click returns, and the bonus must be gone by then; the second blow meets a
// defence of 8 and takes 4.
void TestBattle::defenceLastsOneEnemyPhase()
{
    BattleFixture f;
    f.Enemies({1}, 1000, 12);
    f.Begin();
    f.battle.KilpiKuvaClick();
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 70 - 2); // 12 against 8 + 2
    QCOMPARE(f.View().Fighters[HeroSlot].Suojaus, quint16(8));
    QVERIFY(!f.View().Defending[HeroSlot]);
    QCOMPARE(f.View().Label29, u"Sankari puolustautuu ja saa +2 suojausta!"_s);
    f.Attack(u"Normaali"_s, 1);
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 68 - 4);
}

// The defending warrior is dealt 10 - 2 = 8 but has only 3, so his life must stop at 0. In the
// next round the hero alone has a turn, and the enemies' scan from the left has to skip slot 1.
void TestBattle::fallenFighterNeitherActsNorIsStruck()
{
    BattleFixture f;
    f.Hire(1, Fighter(3, 5, 0, u"Soturi"_s));
    f.Enemies({1}, 1000, 10);
    f.Begin();
    f.battle.KilpiKuvaClick(); // the warrior
    f.battle.KilpiKuvaClick(); // the hero; the orc fells the warrior
    QCOMPARE(f.View().Fighters[1].Henki, 0);
    QCOMPARE(f.View().bars[1].HP, 0);
    QVERIFY(f.View().pictureShown[1]); // he stays in his place
    QCOMPARE(f.View().CurrentFighter, quint8(HeroSlot));
    f.Attack(u"Normaali"_s, 1);
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 70 - 2); // the orc's blow passes the fallen warrior by
}

// Follows what a victory carries home: life, fallen fighters, gold, experience and the inventory.
// Each fighter is prepared so that a different rule shows in him.
void TestBattle::victoryWritesBack()
{
    BattleFixture f;
    f.Hire(1, Fighter(10, 5, 0, u"Soturi"_s), {u"Berserk"_s});
    f.Hire(2, Fighter(40, 5, 0, u"Soturi"_s));
    EditState(f.campaign, [](GameState &state) {
        state.Heroes[2].Henki = 38;
        state.Heroes[HeroSlot].Kokemus = 215; // five short of level 2
        state.Tavarat = QStringList{u"Faradin sormus"_s, u"Parannuspullo"_s};
    });
    f.Enemies({1}, 20, 1);
    f.Begin();
    QCOMPARE(f.View().Fighters[2].Henki, 48); // the ring, above the maximum for the battle
    // Three times 5 takes 15 of the enemy's 20 and leaves 5 for the hero to finish, so the warrior
    // falls by his own cost while the battle is still on.
    f.Attack(u"Berserk"_s, 1);                // the warrior spends his 10 + 10 on it
    // The inventory at home is expected to match the battle's item box at the end, so an item
    // removed here must be missing from Tavarat afterwards.
    MutableState(f.battle).itemBox.Items.removeLast(); // as if the potion had been drunk
    f.battle.KilpiKuvaClick();
    f.Attack(u"Normaali"_s, 1);

    QCOMPARE(f.output.messages, (QStringList{Victory, u"100 kultaa!"_s}));
    QCOMPARE(f.output.closeRequests, 1);
    QVERIFY(f.View().BattleOver);
    const GameState &state = f.State();
    // The 100 gold from the message is added to the 200 the campaign began with.
    QCOMPARE(state.Rahat, 300);
    QCOMPARE(state.Heroes[2].Henki, 40); // cut back to the maximum
    QCOMPARE(state.Heroes[1].Henki, 0);
    QVERIFY(!state.Occupied[1]); // fallen: gone from the town until revived
    QVERIFY(state.Occupied[2] && state.Occupied[HeroSlot]);
    QCOMPARE(state.Tavarat, QStringList{u"Faradin sormus"_s});
    // The blow that wins still earns its 10 points before the state is read: 215 + 10 passes the
    // 220 needed.
    QVERIFY(ShowsLevelUpMark(state, HeroSlot));
    QCOMPARE(f.random.reseeded, 1);
}

// Beating Hanarud raises the difficulty by one step up to 3. A value above 3 is left as it stands
// and gets the message for the last level.
void TestBattle::heroicDeed_data()
{
    QTest::addColumn<int>("taso");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("message");
    QTest::newRow("1 to 2") << 1 << 2 << u"Pääsit vaikeustasolle 2! Viholliset"_s;
    QTest::newRow("2 to 3") << 2 << 3 << u"Pääset vaikeustasolle 3! Tämä on viimeinen"_s;
    QTest::newRow("3 stays") << 3 << 3 << u"Voitit Hanarudin viimeisellä vaikeustasolla"_s;
    QTest::newRow("hand-edited 7 fights as 3 and stays") << 7 << 7 << u"Voitit Hanarudin viimeisellä"_s;
}

void TestBattle::heroicDeed()
{
    QFETCH(int, taso);
    QFETCH(int, after);
    QFETCH(QString, message);
    BattleFixture f;
    EditState(f.campaign, [&](GameState &state) { state.Taso = quint8(taso); });
    EnemyGroup group = GroupOf(Quest::Hanarud);
    // Changed before the group is loaded, so it is scaled with the rest: even at three times its
    // size the life stays below the hero's 10, and one blow wins.
    group.enemies[3].Henki = 1; // a lucky day
    f.battle.LoadGroup(group);
    f.Begin();
    f.Attack(u"Normaali"_s, 3);
    QCOMPARE(f.State().Taso, quint8(after));
    QCOMPARE(f.output.messages.size(), 3);
    QCOMPARE(f.output.messages.mid(0, 2), (QStringList{Victory, u"50000 kultaa!"_s}));
    QVERIFY2(f.output.messages[2].startsWith(message), qPrintable(f.output.messages[2]));
}

// An item is found when the draw out of 100 is below findChance: with 1 only a 0 wins, with 30 the
// highest winning draw is 29, with 0 none does. The draw out of 4 then picks the item, here 2 for
// the shield and 0 for the sword.
void TestBattle::uniqueItemFind_data()
{
    QTest::addColumn<int>("findChance");
    QTest::addColumn<int>("draw100");
    QTest::addColumn<int>("draw4");
    QTest::addColumn<QStringList>("carried");
    QTest::addColumn<QStringList>("found"); // the inventory afterwards
    QTest::addColumn<bool>("message");
    QTest::newRow("1 in 100 comes up") << 1 << 0 << 2 << QStringList{} << QStringList{u"Faradin kilpi"_s} << true;
    QTest::newRow("just missed") << 1 << 1 << 2 << QStringList{} << QStringList{} << false;
    // The carried name is in lower case, so the check for a second copy must ignore case. The find
    // is still announced, but the list stays as it was.
    QTest::newRow("already carried: no second copy")
        << 30 << 29 << 0 << QStringList{u"faradin miekka"_s} << QStringList{u"faradin miekka"_s} << true;
    QTest::newRow("paid jobs never find") << 0 << 0 << 0 << QStringList{} << QStringList{} << false;
}

void TestBattle::uniqueItemFind()
{
    QFETCH(int, findChance);
    QFETCH(int, draw100);
    QFETCH(int, draw4);
    QFETCH(QStringList, carried);
    QFETCH(QStringList, found);
    QFETCH(bool, message);
    BattleFixture f;
    EditState(f.campaign, [&](GameState &state) { state.Tavarat = carried; });
    EnemyGroup group = BattleFixture::Group({1}, 1, 1);
    group.findChance = findChance;
    f.battle.LoadGroup(group);
    f.Begin();
    f.random.Queue(100, {draw100});
    f.random.Queue(4, {draw4});
    f.Attack(u"Normaali"_s, 1);
    QCOMPARE(f.State().Tavarat, found);
    // Victory and gold account for two messages, and a find adds the third.
    QCOMPARE(f.output.messages.size(), message ? 3 : 2);
    if (message)
        QVERIFY(f.output.messages.constLast().startsWith(u"Kun tutkit vihollisten tavaroita"_s));
}

// Berserk costs 20 and the hero has 15, so the blow that wins also kills him. The victory and its
// gold are announced first, then his death, which ends the game.
void TestBattle::berserkWinsThenTheHeroDies()
{
    BattleFixture f;
    EditState(f.campaign, [](GameState &state) {
        state.Heroes[HeroSlot].Henki = 15;
        state.Hyokkaykset[HeroSlot] = QStringList{u"Berserk"_s};
    });
    f.Enemies({1}, 5, 1);
    f.Begin();
    f.Attack(u"Berserk"_s, 1);
    QCOMPARE(f.output.messages, (QStringList{Victory, u"100 kultaa!"_s, u"Kuolit taistelussa."_s}));
    QVERIFY(!IsGameRunning(f.State()));
    QVERIFY(!f.State().GameBegun); // the whole game is lost
    QVERIFY(f.View().BattleOver);
}

// Heavy Hit deals 40 to an enemy with 30 but costs 20 of the barbarian's 15. The cost must be
// taken before the fighters are written home, or he would return with 15. The game goes on because
// the hero lives.
void TestBattle::ownBlowFellsTheBarbarianBeforeTheVictory()
{
    BattleFixture f;
    f.Hire(7, Fighter(15, 20, 0, u"Barbaari"_s), {u"Heavy Hit"_s});
    f.Enemies({1}, 30, 1);
    f.Begin();
    f.PassTurnsUntil(7);
    f.Attack(u"Heavy Hit"_s, 1);
    QVERIFY(f.View().BattleOver);
    QCOMPARE(f.State().Heroes[7].Henki, 0); // he comes home fallen, not as before his blow
    QVERIFY(!f.State().Occupied[7]);
    QVERIFY(IsGameRunning(f.State()));
}

// Life and strength are multiplied by Taso. The medallion takes 1 from the strength before that:
// the cave troll's 20 becomes 19 and at level 3 gives 57, not 59. The numbers are written out so
// that the test does not repeat the formula it checks.
void TestBattle::scaling_data()
{
    QTest::addColumn<int>("quest");
    QTest::addColumn<int>("taso");
    QTest::addColumn<bool>("medallion");
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("voima");

    struct Group
    {
        Quest quest;
        std::array<int, 3> henki;
        std::array<int, 3> voima;
        std::array<int, 3> medallion;
    };
    const std::array<Group, 10> groups{{
        {Quest::Orkit, {25, 50, 75}, {2, 4, 6}, {1, 2, 3}},
        {Quest::Luolapeikko, {200, 400, 600}, {20, 40, 60}, {19, 38, 57}},
        {Quest::Maagit, {50, 100, 150}, {5, 10, 15}, {4, 8, 12}},
        {Quest::Metsanhenget, {75, 150, 225}, {4, 8, 12}, {3, 6, 9}},
        {Quest::Hirviot, {50, 100, 150}, {15, 30, 45}, {14, 28, 42}},
        {Quest::Aaveet, {200, 400, 600}, {4, 8, 12}, {3, 6, 9}},
        {Quest::Kyklooppi, {500, 1000, 1500}, {10, 20, 30}, {9, 18, 27}},
        {Quest::Karhut, {50, 100, 150}, {5, 10, 15}, {4, 8, 12}},
        {Quest::Sudet, {30, 60, 90}, {3, 6, 9}, {2, 4, 6}},
        {Quest::Hanarud, {1500, 3000, 4500}, {35, 70, 105}, {34, 68, 102}},
    }};
    // Ten quests, three levels, with and without the medallion: sixty rows. The row name tells
    // which combination failed.
    for (const Group &group : groups)
        for (int taso = 1; taso <= 3; ++taso)
            for (bool medallion : {false, true}) {
                const std::size_t level = std::size_t(taso - 1);
                QTest::addRow("%s, Taso %d%s", qPrintable(RowOf(Quests, group.quest).caption.toString()), taso,
                              medallion ? ", medallion" : "")
                    << int(group.quest) << taso << medallion << group.henki[level]
                    << (medallion ? group.medallion : group.voima)[level];
            }
}

void TestBattle::scaling()
{
    QFETCH(int, quest);
    QFETCH(int, taso);
    QFETCH(bool, medallion);
    QFETCH(int, henki);
    QFETCH(int, voima);
    BattleFixture f;
    EditState(f.campaign, [&](GameState &state) {
        state.Taso = quint8(taso);
        if (medallion)
            state.Tavarat = QStringList{u"Faradin medaljonki"_s};
    });
    const QuestRow &row = RowOf(Quests, Quest(quest));
    f.battle.LoadQuest(Quest(quest));
    // Setting up is enough here, as the enemies are scaled before the battle begins.
    f.battle.SetUp();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const Unit4::TGameCharacter &enemy = f.View().Enemies[slot];
        const bool present = row.enemySlots.Contains(slot);
        QCOMPARE(f.View().EnemyPresent[slot], present);
        QCOMPARE(enemy.Henki, present ? henki : 0);
        // An empty slot has no life, yet its maximum is not 0: it equals Taso, so 3 at level 3.
        QCOMPARE(enemy.MaxHenki, present ? henki : taso);
        // An empty slot keeps no strength: the medallion never wraps it round.
        QCOMPARE(enemy.Voima, quint16(present ? voima : 0));
        QCOMPARE(f.View().pictureShown[SlotCount + slot], present);
    }
    QCOMPARE(f.View().Reward, row.reward);
    QCOMPARE(f.View().FindChance, row.findChance);
}

// A name still being typed must count when the battle starts, without the edit having been left
// first.
void TestBattle::setUpTakesTheTypedNames()
{
    BattleFixture f;
    f.campaign.SetNameEdit(HeroSlot, u"Aragorn"_s); // typed, never left the edit
    f.Enemies({1}, 100, 1);
    f.Begin();
    QCOMPARE(f.View().Fighters[HeroSlot].Nimi, u"Aragorn"_s);
    QVERIFY(!f.View().BattleOver);
}

// ViimeksiH is false for a slot whose fighter ended his last turn in spell mode. The wizard in
// slot 4 starts from that memory; the archer in slot 6 has the same values but cannot cast, so
// they must be ignored and then overwritten.
void TestBattle::castersAloneStartAsTheyEnded()
{
    BattleFixture f;
    // An archer hired into slot 6 inherits a healer's remembered spell mode and spell.
    f.Hire(6, Fighter(40, 5, 2, u"Jousimies"_s, 10));
    f.Hire(4, Fighter(20, 5, 2, u"Velho"_s));
    EditState(f.campaign, [](GameState &state) {
        for (int slot : {4, 6}) {
            state.ViimeksiH[slot] = false;
            state.ViimeksiTaika[slot] = u"Tulipallo"_s;
            state.Taiat[slot] = QStringList{u"Tulipallo"_s};
        }
    });
    f.Enemies({1}, 1000, 1);
    f.Begin();
    f.PassTurnsUntil(4);
    QVERIFY(!f.View().attackMode); // the wizard ended his last turn with a spell
    QVERIFY(f.View().spellChoiceShown);
    QCOMPARE(f.View().spellBox.Text, u"Tulipallo"_s);
    f.battle.KilpiKuvaClick();
    QCOMPARE(f.View().CurrentFighter, quint8(6));
    QVERIFY(f.View().attackMode); // an archer is ready to shoot
    QVERIFY(!f.View().spellChoiceShown);
    QCOMPARE(f.View().spellBox.Text, u"(Valitse taika)"_s);
    QCOMPARE(f.View().AttackBase, 10);
    f.battle.KilpiKuvaClick();
    // The wizard defended without touching the sword, so spell mode is still what the slot
    // remembers.
    QVERIFY(!f.State().ViimeksiH[4]);
    QVERIFY(f.State().ViimeksiH[6]); // the slot remembers he ended ready to shoot
}

// The attack is remembered for each slot and comes back as it was typed, lower case included. The
// hero has slot 3 and the wizard slot 4, so two attacks make a full round before the hero's choice
// is seen again.
void TestBattle::choicesComeBackNextTurn()
{
    BattleFixture f;
    f.Hire(4, Fighter(20, 5, 2, u"Velho"_s), {u"Normaali"_s, u"Charge"_s});
    EditState(f.campaign, [](GameState &state) { state.Hyokkaykset[HeroSlot] = QStringList{u"Normaali"_s, u"Charge"_s}; });
    f.Enemies({1}, 1000, 1);
    f.Begin();
    f.Attack(u"charge"_s, 1); // as the player typed it
    QCOMPARE(f.State().Viimeksi[HeroSlot], u"charge"_s);
    f.Attack(u"Normaali"_s, 1); // the wizard, ending his turn in attack mode
    QCOMPARE(f.View().CurrentFighter, quint8(HeroSlot));
    QCOMPARE(f.View().attackBox.Text, u"charge"_s);
    f.Attack(u"charge"_s, 1);
    QCOMPARE(f.View().CurrentFighter, quint8(4));
    QVERIFY(f.View().attackMode); // the wizard starts as he ended
    QCOMPARE(f.View().attackBox.Text, u"Normaali"_s);
}

// Values near the limits must stop at the largest 32-bit number and not wrap round to negative
// ones.
void TestBattle::handEditedValuesNeverOverflow()
{
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    BattleFixture f;
    f.Hire(1, Fighter(Max, 65535, 0, u"Soturi"_s), {u"Kamikaze"_s});
    f.Hire(2, Fighter(-5, 5, 0, u"Soturi"_s)); // a negative life: no turn, never struck
    EditState(f.campaign, [](GameState &state) {
        state.Heroes[1].Kokemus = Max - 10;
        state.Rahat = Max - 50;
    });
    f.Enemies({1, 2}, Max, 1);
    f.Begin();
    // Base and half life make 65535 + 1073741823 = 1073807358, which still fits. Doubled it is
    // 2147614716, above the maximum of 2147483647, so it is the critical that reaches the limit.
    f.random.Queue(10, {0, 9}); // and a critical on top
    f.Attack(u"Kamikaze"_s, 1);
    QCOMPARE(f.View().Damage, Max);
    QCOMPARE(f.View().Enemies[1].Henki, 0);
    QCOMPARE(f.State().Heroes[1].Kokemus, Max);
    QCOMPARE(f.View().CurrentFighter, quint8(HeroSlot)); // slot 2 was passed over
    // With enemy 1 down, a single point of life lets the hero's next blow end the battle, so that
    // the reward is added to gold only 50 below the limit.
    MutableState(f.battle).Enemies[2].Henki = 1;
    f.Attack(u"Normaali"_s, 2);
    QCOMPARE(f.State().Rahat, Max);
    QCOMPARE(f.State().Heroes[2].Henki, -5);
}

// However much one click alters, the campaign announces it at most once, so its listeners see one
// finished state. A click that touches only the battle announces nothing. Losing the game adds a
// gameReset to the single stateChanged.
void TestBattle::oneClickIsOneChange_data()
{
    QTest::addColumn<Step>("prepare");
    QTest::addColumn<Step>("click");
    QTest::addColumn<int>("changes"); // stateChanged signals the click sends
    QTest::addColumn<int>("resets");
    const Step oneOrc = [](BattleFixture &f) {
        f.Enemies({1}, 1000, 1);
        f.Begin();
    };
    const Step attack = [](BattleFixture &f) { f.Attack(u"Normaali"_s, 1); };
    QTest::newRow("a blow: experience and the attack remembered") << oneOrc << attack << 1 << 0;
    QTest::newRow("the winning blow: experience and all a victory brings home")
        << Step([](BattleFixture &f) {
               f.Enemies({1}, 5, 1);
               f.Begin();
           })
        << attack << 1 << 0;
    QTest::newRow("a blow that wins the battle and loses the game")
        << Step([](BattleFixture &f) {
               EditState(f.campaign, [](GameState &state) {
                   state.Heroes[HeroSlot].Henki = 15;
                   state.Hyokkaykset[HeroSlot] = QStringList{u"Berserk"_s};
               });
               f.Enemies({1}, 5, 1);
               f.Begin();
           })
        << Step([](BattleFixture &f) { f.Attack(u"Berserk"_s, 1); }) << 1 << 1;
    QTest::newRow("a defence changes nothing at home")
        << oneOrc << Step([](BattleFixture &f) { f.battle.KilpiKuvaClick(); }) << 0 << 0;
    QTest::newRow("the sword off") << oneOrc << Step([](BattleFixture &f) { f.battle.MiekkaKuvaClick(); }) << 0 << 0;
    // Seven enemies hit and a remembered mode are many edits to the campaign, and still one
    // signal.
    QTest::newRow("a spell on seven enemies, and the wizard's mode remembered")
        << Step([](BattleFixture &f) {
               f.Hire(4, Fighter(20, 5, 2, u"Velho"_s));
               EditState(f.campaign, [](GameState &state) { state.Taiat[4] = QStringList{u"Meteoriitti"_s}; });
               f.Enemies({1, 2, 3, 4, 5, 6, 7}, 1000, 1);
               f.Begin();
               f.PassTurnsUntil(4);
               f.ChooseSpell(u"Meteoriitti"_s);
           })
        << Step([](BattleFixture &f) { f.battle.EnemyClick(1); }) << 1 << 0;
}

void TestBattle::oneClickIsOneChange()
{
    QFETCH(Step, prepare);
    QFETCH(Step, click);
    QFETCH(int, changes);
    QFETCH(int, resets);
    BattleFixture f;
    prepare(f);
    const GameState before = f.State();
    // The spies are created after the preparation, so signals from hiring, editing and beginning
    // are not counted.
    QSignalSpy changed(&f.campaign, &Campaign::stateChanged);
    QSignalSpy reset(&f.campaign, &Campaign::gameReset);
    click(f);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(reset.count(), resets);
    // The count is checked against the state itself: a silent change fails here, and so does a
    // signal without a change.
    QCOMPARE(f.State() == before, changes == 0);
}

void TestBattle::fighterSummaries_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("summary");
    QTest::newRow("a hired fighter, hurt") << 1 << u"Kalle, oma sotilas, 45/60"_s;
    QTest::newRow("the hero") << 3 << u"Sampo, oma sotilas, 70/70"_s;
    QTest::newRow("an enemy, scaled by the difficulty") << 8 << u"Örkki, vihollinen, 50/50"_s;
    QTest::newRow("an enemy struck") << 9 << u"Örkki, vihollinen, 20/50"_s;
    QTest::newRow("an enemy fallen") << 10 << u"Örkki, vihollinen, 0/50"_s;
}

// Taso 2 doubles the enemies' 25 to 50. Kalle's strength of 30 leaves the second at 20, and the
// third is felled by hand. Enemy numbers follow the party's seven, so enemy 1 is number 8.
void TestBattle::fighterSummaries()
{
    QFETCH(int, number);
    QFETCH(QString, summary);
    BattleFixture f;
    TGameCharacter kalle = Fighter(60, 30, 0, u"Soturi"_s);
    // Lowered after the fighter is made, so that his life and his maximum differ in the summary.
    kalle.Henki = 45;
    f.Hire(1, kalle);
    f.campaign.SetNameEdit(1, u"Kalle"_s);
    f.campaign.SetNameEdit(HeroSlot, u"Sampo"_s);
    EditState(f.campaign, [](GameState &state) { state.Taso = 2; });
    f.Enemies({1, 2, 3}, 25, 1);
    f.Begin();
    MutableState(f.battle).Enemies[3].Henki = 0;
    f.random.Queue(10, {0, 0}); // Kalle hits, without a critical
    f.EnemiesIdle();
    f.Attack(u"Normaali"_s, 2);
    QCOMPARE(f.battle.FighterSummary(number), summary);
}

// The marks must go with any click, also with one that is refused or does nothing else, so the
// rows include the bag, the flask and a click on one of the party.
void TestBattle::lostLifeIsMarkedUntilTheNextClick_data()
{
    QTest::addColumn<Step>("click");
    QTest::newRow("the sword") << Step([](BattleFixture &f) { f.battle.MiekkaKuvaClick(); });
    QTest::newRow("the shield") << Step([](BattleFixture &f) { f.battle.KilpiKuvaClick(); });
    QTest::newRow("the bag, refused") << Step([](BattleFixture &f) { f.battle.TavaraKuvaClick(); });
    QTest::newRow("the flask, not his") << Step([](BattleFixture &f) { f.battle.TaikaKuvaClick(); });
    QTest::newRow("an enemy") << Step([](BattleFixture &f) { f.battle.EnemyClick(4); });
    QTest::newRow("one of his own") << Step([](BattleFixture &f) { f.battle.Image1Click(3); });
}

// The turn passes from slot 1 to the hero and then to slot 7, and the enemies act after that. The
// marks are checked empty before their phase, filled after it and empty again after the click.
void TestBattle::lostLifeIsMarkedUntilTheNextClick()
{
    QFETCH(Step, click);
    BattleFixture f;
    f.Hire(1, Fighter(60, 10, 0, u"Soturi"_s));
    f.Hire(7, Fighter(5, 10, 0, u"Barbaari"_s));
    f.Enemies({1, 2, 4, 5}, 100, 10);
    f.Begin();
    f.battle.KilpiKuvaClick(); // slot 1
    f.random.Queue(10, {0, 0}); // the hero hits enemy 1 without a critical
    f.Attack(u"Normaali"_s, 1);
    QCOMPARE(f.View().lostInEnemyPhase, SlotArray<qint32>{});
    // Enemies 1 and 2 strike slot 1 (8, then 16 with a critical), enemy 4 idles, enemy 5
    // strikes the barbarian, who had only 5 to lose.
    f.random.Queue(10, {0, 0, 0, 9, 9, 0, 0});
    f.battle.KilpiKuvaClick(); // slot 7, the last of the party: the enemies' phase
    QCOMPARE(f.View().Fighters[1].Henki, 60 - 24);
    QCOMPARE(f.View().Fighters[7].Henki, 0);
    // Index 0 belongs to no slot. Slot 1 adds up two blows, 8 + 16; slot 7 shows the 5 he really
    // lost and not the 8 he was dealt.
    QCOMPARE(f.View().lostInEnemyPhase, (SlotArray<qint32>{0, 24, 0, 0, 0, 0, 0, 5}));
    // The enemies' blows write no message line: the lines are the barbarian's defence still.
    QCOMPARE(f.View().Label29, u"Barbaari puolustautuu ja saa +2 suojausta!"_s);
    QCOMPARE(f.View().Label30, QString());
    QCOMPARE(f.View().CurrentFighter, quint8(1));
    click(f);
    QCOMPARE(f.View().lostInEnemyPhase, SlotArray<qint32>{});
}

void TestBattle::casterAfterASpellAwaitsAChoice_data()
{
    QTest::addColumn<bool>("hints");
    QTest::newRow("hints on") << true;
    QTest::newRow("hints off") << false;
}

// A caster whose last turn ended with a spell starts with neither sword nor spell chosen.
// AwaitsChoice() must report that whether hints are shown or not; the setting decides only about
// the message.
void TestBattle::casterAfterASpellAwaitsAChoice()
{
    QFETCH(bool, hints);
    const QString hint = u"Merlin teki viimeksi taian, joten miekka ei ole valittuna: vihollisen kuvan painaminen "
                         u"näyttää vain sen tiedot. Jos haluat hyökätä, paina ensin miekkaa. Jos haluat tehdä taian, "
                         u"valitse taika ja paina pulloa."_s;
    BattleFixture f;
    f.Hire(4, Fighter(20, 5, 2, u"Velho"_s));
    f.campaign.SetNameEdit(4, u"Merlin"_s);
    EditState(f.campaign, [](GameState &state) {
        state.ViimeksiH[4] = false;
        state.Taiat[4] = QStringList{u"Tulipallo"_s};
    });
    f.campaign.EditSettings([hints](Settings &settings) { settings.ShowHints = hints; });
    f.Enemies({1}, 1000, 1);
    f.Begin();
    // Beginning a battle may write messages of its own, so the hint is looked for only after this
    // point.
    const qsizetype battleHints = f.output.messages.size();
    QVERIFY(!f.battle.AwaitsChoice()); // the hero is ready to attack
    f.battle.KilpiKuvaClick();
    QCOMPARE(f.View().CurrentFighter, quint8(4));
    QVERIFY(f.battle.AwaitsChoice());
    QCOMPARE(f.output.messages.mid(battleHints), hints ? QStringList{hint} : QStringList());
    f.ChooseSpell(u"Tulipallo"_s);
    QVERIFY(!f.battle.AwaitsChoice()); // a spell waits for its target
    // The spell ends the wizard's turn, the enemy acts and the hero follows. His shield brings the
    // wizard back, now waiting because of a spell cast in this battle and not because of the
    // prepared state.
    f.battle.EnemyClick(1);
    f.battle.KilpiKuvaClick(); // the hero again
    QCOMPARE(f.View().CurrentFighter, quint8(4));
    QVERIFY(f.battle.AwaitsChoice());
    f.battle.MiekkaKuvaClick();
    QVERIFY(!f.battle.AwaitsChoice());
    f.battle.MiekkaKuvaClick(); // the sword off by hand: the same wait
    QVERIFY(f.battle.AwaitsChoice());
    // Once a battle: the next battle tells it again.
    QCOMPARE(f.output.messages.size(), battleHints + (hints ? 1 : 0));
    // The new battle starts while the wizard's remembered mode is still the spell, so he waits
    // again and the hint is due a second time.
    f.Enemies({1}, 1000, 1);
    f.Begin();
    f.battle.KilpiKuvaClick();
    QCOMPARE(f.output.messages.count(hint), hints ? 2 : 0);
}

// Provides main() with a core application only, so the tests run without a display. The include
// below is needed because a class with Q_OBJECT is defined in a .cpp file, and its generated code
// has to be compiled together with it.
QTEST_GUILESS_MAIN(TestBattle)
#include "tst_battle.moc"
