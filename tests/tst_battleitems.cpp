/*
 * Checks how items and spells act in a battle by driving the battle logic through BattleFixture,
 * without a window. A test prepares the campaign with EditState and the enemies with Enemies,
 * calls Begin, and from then on alters the running battle through MutableState. PassTurnsUntil
 * brings the wanted fighter's turn, UseItem or ChooseSpell acts, and a click on a fighter gives a
 * chosen spell its target. Random draws are scripted, so they have to be queued before the step
 * that uses them. Results are read from View for the battle and from State for experience,
 * remembered spells and the bag.
 */
#include "BattleFixture.h"
#include "TestFiles.h"

#include <QTest>

#include <functional>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

using Action = std::function<void(BattleFixture &)>;

// The hero with a wizard in slot 4 and a healer in slot 6, each knowing every spell of his
// kind, against enemies too strong to fall by accident.
void CastersAgainst(BattleFixture &f, const QList<int> &enemies)
{
    // The wizard's strength of 5 is also the experience he earns per enemy hit, and his protection
    // of 2 is the base to which Mielen Kilpi adds, so changing either number moves expectations
    // further down.
    f.Hire(4, Fighter(20, 5, 2, u"Velho"_s));
    f.Hire(6, Fighter(100, 3, 2, u"Parantaja"_s));
    EditState(f.campaign, [](GameState &state) {
        // Jäänuoli is in the wizard's list although the game refuses it; refusals() uses it to
        // tell a listed spell that cannot be cast from one that is not in his list.
        state.Taiat[4] = QStringList{u"Tulipallo"_s, u"Lieskat"_s, u"Meteoriitti"_s, u"Jäänuoli"_s};
        state.Taiat[6] = QStringList{u"Parannus"_s, u"Suurempi Parannus"_s, u"Mielen Kilpi"_s, u"Sumu"_s};
    });
    // With 1000 life, damage can be read as a plain difference: 980 left means 20 dealt.
    f.Enemies(enemies, 1000, 10);
}

} // namespace

// QTest needs the metatype to carry an Action in a data column. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestBattleItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the folders are redirected before any fixture is made.
    void initTestCase() { UseTemporaryUserFolders(); }
    void potions_data();
    void potions();
    void damagingSpellTargets_data();
    void damagingSpellTargets();
    void criticalDoublesTheRestOfTheSpell();
    void sumu_data();
    void sumu();
    void ownSideSpells();
    void healingRaisesTheFallen();
    void refusals_data();
    void refusals();
    void theSpellCastIsTheOneChosen();
    void nothingPendingShowsTheEnemy();
    void inventoryAfterTheBattle_data();
    void inventoryAfterTheBattle();
};

void TestBattleItems::potions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ring");
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("voima");
    QTest::addColumn<int>("suojaus");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("turnPassed");

    // The same four items that potions() puts in the bag; the two lists have to be kept in step,
    // or the rows for a refused item fail.
    const QStringList carried{u"Parannuspullo"_s, u"Iso parannuspullo"_s, u"Parannuspullo"_s, u"Faradin kilpi"_s};
    // The name is asked for in lower case and carried with a capital, so the lookup must ignore
    // case. Life goes from 30 to 40, and of the two equal potions the front one goes.
    QTest::newRow("Parannuspullo, the first removed")
        << u"parannuspullo"_s << false << 40 << 10 << 10
        << QStringList{u"Iso parannuspullo"_s, u"Parannuspullo"_s, u"Faradin kilpi"_s} << true;
    QTest::newRow("Iso parannuspullo up to the maximum")
        << u"Iso parannuspullo"_s << false << 50 << 10 << 10
        << QStringList{u"Parannuspullo"_s, u"Parannuspullo"_s, u"Faradin kilpi"_s} << true;
    QTest::newRow("a unique item keeps the turn")
        << u"Faradin kilpi"_s << false << 30 << 10 << 10 << carried << false;
    // Stored life is 45 here, and the ring lifts it past the maximum during the battle. The potion
    // then leaves exactly 50, the plain maximum, not 45 plus the ring's extra.
    QTest::newRow("the ring's extra cut back by a potion")
        << u"Iso parannuspullo"_s << true << 50 << 10 << 10
        << QStringList{u"Parannuspullo"_s, u"Parannuspullo"_s, u"Faradin kilpi"_s} << true;
    // Bag and turn stay untouched, yet life still drops to 50: the cut to the maximum does not
    // depend on an item being used up.
    QTest::newRow("the ring's extra cut back by merely trying a unique item")
        << u"Faradin kilpi"_s << true << 50 << 10 << 10 << carried << false;
}

void TestBattleItems::potions()
{
    QFETCH(QString, item);
    QFETCH(bool, ring);
    QFETCH(int, henki);
    QFETCH(int, voima);
    QFETCH(int, suojaus);
    QFETCH(QStringList, left);
    QFETCH(bool, turnPassed);
    BattleFixture f;
    EditState(f.campaign, [ring](GameState &state) {
        state.Heroes[HeroSlot].Henki = ring ? 45 : 30;
        state.Heroes[HeroSlot].MaxHenki = 50;
        state.Tavarat = QStringList{u"Parannuspullo"_s, u"Iso parannuspullo"_s, u"Parannuspullo"_s, u"Faradin kilpi"_s};
        if (ring)
            state.Tavarat.append(u"Faradin sormus"_s);
    });
    f.Enemies({1}, 1000, 10);
    f.Begin();
    // The data rows leave the ring out of the expected bag, so it is added here, last, just as it
    // was appended to the carried items.
    if (ring)
        left.append(u"Faradin sormus"_s);
    // Has to come before UseItem, since a passed turn lets the enemies act within that call. If
    // the turn is kept, their draws stay queued, and AllDrawn tells the two cases apart.
    f.EnemiesIdle();
    f.UseItem(item);
    const Unit4::TGameCharacter &hero = f.View().Fighters[HeroSlot];
    QCOMPARE(hero.Henki, henki);
    QCOMPARE(hero.Voima, quint16(voima));
    QCOMPARE(hero.Suojaus, quint16(suojaus)); // 8, and 2 for the shield carried
    QCOMPARE(f.View().itemBox.Items, left);
    // Holds for refused items too: the choice goes back to the prompt in either case.
    QCOMPARE(f.View().itemBox.Text, u"(Valitse tavara)"_s);
    QCOMPARE(f.random.AllDrawn(), turnPassed); // the enemies acted only if the turn passed
    if (turnPassed)
        QVERIFY2(f.View().Label29.endsWith(u" käytetty."_s), qPrintable(f.View().Label29));
}

void TestBattleItems::damagingSpellTargets_data()
{
    QTest::addColumn<QString>("spell");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QList<int>>("fallen"); // enemies already down
    QTest::addColumn<QList<int>>("hit");
    QTest::addColumn<int>("damage");
    using L = QList<int>;
    QTest::newRow("Tulipallo") << u"Tulipallo"_s << 4 << L{} << L{4} << 20;
    // Lieskat strikes three neighbouring slots. A click on 4 takes one on either side, giving 3 to
    // 5; at the ends the group shifts inwards, so 1 gives 1 to 3 and 7 gives 5 to 7.
    QTest::newRow("Lieskat on 1") << u"Lieskat"_s << 1 << L{} << L{1, 2, 3} << 15;
    QTest::newRow("Lieskat on 2") << u"Lieskat"_s << 2 << L{} << L{1, 2, 3} << 15;
    QTest::newRow("Lieskat on 4") << u"Lieskat"_s << 4 << L{} << L{3, 4, 5} << 15;
    QTest::newRow("Lieskat on 6") << u"Lieskat"_s << 6 << L{} << L{5, 6, 7} << 15;
    QTest::newRow("Lieskat on 7") << u"Lieskat"_s << 7 << L{} << L{5, 6, 7} << 15;
    // The whole row is struck wherever the click lands: with 2 and 5 down, the other five lose 25
    // each.
    QTest::newRow("Meteoriitti passes the fallen") << u"Meteoriitti"_s << 1 << L{2, 5} << L{1, 3, 4, 6, 7} << 25;
}

void TestBattleItems::damagingSpellTargets()
{
    QFETCH(QString, spell);
    QFETCH(int, clicked);
    QFETCH(QList<int>, fallen);
    QFETCH(QList<int>, hit);
    QFETCH(int, damage);
    BattleFixture f;
    CastersAgainst(f, {1, 2, 3, 4, 5, 6, 7});
    f.Begin();
    // Felled directly in the running battle, which takes no blows and leaves the rest of the
    // enemies at full life.
    for (int slot : fallen)
        MutableState(f.battle).Enemies[slot].Henki = 0;
    f.PassTurnsUntil(4);
    f.ChooseSpell(spell);
    QCOMPARE(f.View().Label29, u"Keneen haluat käyttää taian?"_s);
    // The spell is remembered as soon as it is chosen, before a target is clicked.
    QCOMPARE(f.State().ViimeksiTaika[4], spell);
    f.battle.EnemyClick(clicked);

    const std::set<int> struck(hit.cbegin(), hit.cend());
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (!fallen.contains(slot))
            QCOMPARE(f.View().Enemies[slot].Henki, struck.count(slot) ? 1000 - damage : 1000);
    // Fallen enemies earn nothing: Tulipallo brings 5, Lieskat 15, and Meteoriitti with two
    // enemies down 25.
    QCOMPARE(f.State().Heroes[4].Kokemus, 5 * int(hit.size())); // the wizard's strength per enemy hit
    QCOMPARE(f.View().CurrentFighter, quint8(6));                // the turn has passed
}

void TestBattleItems::criticalDoublesTheRestOfTheSpell()
{
    BattleFixture f;
    CastersAgainst(f, {1, 2, 3});
    f.Begin();
    f.PassTurnsUntil(4);
    f.ChooseSpell(u"Meteoriitti"_s);
    // The same number means different things by position: the first draw is for failure, where 9
    // would make the spell fail, and the next is for a critical, where 9 succeeds.
    f.random.Queue(10, {0, 9}); // no failure; a critical on the first enemy
    f.battle.EnemyClick(2);
    // The critical is drawn on slot 1, not on the clicked slot 2, and carries on to the later
    // ones, so each loses 25 * 2 = 50.
    for (int slot : {1, 2, 3})
        QCOMPARE(f.View().Enemies[slot].Henki, 1000 - 50);
    QCOMPARE(f.View().Label29, u"Teit 50 vahinkoa!"_s);
}

void TestBattleItems::sumu_data()
{
    QTest::addColumn<QList<int>>("voima"); // of the enemies in slots 1, 2, ...
    QTest::addColumn<int>("fallen");       // an enemy already down, not weakened; 0: none
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QString>("label");
    // 15 and 9 drop to 10 and 4. The 8 stays because the limit is strictly above 8, and the 20 in
    // slot 4 stays because that enemy is down.
    QTest::newRow("the standing above 8 lose 5")
        << QList<int>{15, 9, 8, 20} << 4 << QList<int>{10, 4, 8, 20} << u"Sumu laskee vihollisen voimaa viidellä(5)"_s;
    // No target prompt is left once the turn has passed.
    QTest::newRow("no one to weaken") << QList<int>{8} << 0 << QList<int>{8} << QString();
}

void TestBattleItems::sumu()
{
    QFETCH(QList<int>, voima);
    QFETCH(int, fallen);
    QFETCH(QList<int>, after);
    QFETCH(QString, label);
    QList<int> enemies;
    for (int slot = 1; slot <= voima.size(); ++slot)
        enemies.append(slot);
    BattleFixture f;
    CastersAgainst(f, enemies);
    f.Begin();
    // Enemies gives one strength to the whole side, so the differing values are written in after
    // Begin. Slots count from 1 and the list from 0, hence slot - 1.
    for (int slot : enemies)
        MutableState(f.battle).Enemies[slot].Voima = quint16(voima[slot - 1]);
    if (fallen)
        MutableState(f.battle).Enemies[fallen].Henki = 0;
    f.PassTurnsUntil(6);
    f.ChooseSpell(u"Sumu"_s);
    // The spell's own draw is queued ahead of those for the enemies' turns, which follow within
    // the same click. AllDrawn at the end shows that both were used.
    f.random.Queue(10, {0}); // it does not fail
    f.EnemiesIdle();
    // The click merely releases the spell; Sumu reaches every standing enemy above the limit, not
    // just slot 1.
    f.battle.EnemyClick(1);
    for (int slot : enemies)
        QCOMPARE(f.View().Enemies[slot].Voima, quint16(after[slot - 1]));
    QCOMPARE(f.View().Label29, label);
    QCOMPARE(f.View().CurrentFighter, quint8(HeroSlot)); // the healer's turn ended
    QVERIFY(f.random.AllDrawn());
}

void TestBattleItems::ownSideSpells()
{
    BattleFixture f;
    CastersAgainst(f, {1});
    EditState(f.campaign, [](GameState &state) { state.Heroes[HeroSlot].Henki = 60; });
    f.Begin();
    f.PassTurnsUntil(6);

    f.ChooseSpell(u"Parannus"_s);
    // The wrong side costs nothing: the healer keeps his turn and can choose another spell
    // straight away.
    f.battle.EnemyClick(1); // a healing spell is for the own side
    QCOMPARE(f.View().Label29, u"Valitsemasi taika kuuluu käyttää omiin sotilaisiisi!"_s);
    QCOMPARE(f.View().CurrentFighter, quint8(6));

    f.ChooseSpell(u"Suurempi Parannus"_s);
    f.EnemiesIdle();
    f.battle.Image1Click(HeroSlot);
    QCOMPARE(f.View().Fighters[HeroSlot].Henki, 70); // 60 + 20, cut to the maximum
    QCOMPARE(f.View().Label29, u"Sankari: Henki 70/70, Tyyppi: Sankari, Voima: 10"_s);
    QCOMPARE(f.View().Label30, u"Kokemus: 0/220, Suojaus: 8"_s);

    // A full round has to pass before the healer can cast again. The shield is cast in two
    // different rounds, so protection of 12 shows that the first 5 did not wear off in between.
    f.PassTurnsUntil(6);
    f.ChooseSpell(u"Mielen Kilpi"_s);
    f.EnemiesIdle();
    f.battle.Image1Click(4);
    f.PassTurnsUntil(6);
    f.ChooseSpell(u"Mielen Kilpi"_s);
    f.battle.Image1Click(4);
    QCOMPARE(f.View().Fighters[4].Suojaus, quint16(2 + 5 + 5)); // it lasts, and it stacks
}

void TestBattleItems::healingRaisesTheFallen()
{
    BattleFixture f;
    CastersAgainst(f, {1});
    f.Hire(1, Fighter(50, 5, 0, u"Soturi"_s));
    // Five life and no protection let a single blow from an enemy of strength 10 fell him.
    EditState(f.campaign, [](GameState &state) { state.Heroes[1].Henki = 5; });
    f.Begin();
    f.PassTurnsUntil(6);
    // The shield gives up the healer's turn. He is the last on his side, so the enemy acts next.
    f.battle.KilpiKuvaClick(); // the orc fells the warrior
    QCOMPARE(f.View().Fighters[1].Henki, 0);
    f.PassTurnsUntil(6);
    f.ChooseSpell(u"Parannus"_s);
    f.EnemiesIdle();
    f.battle.Image1Click(1);
    // Parannus gives 10, counted from 0, and the warrior's place in the turn order comes back with
    // his life.
    QCOMPARE(f.View().Fighters[1].Henki, 10);
    QCOMPARE(f.View().CurrentFighter, quint8(1)); // and he acts again at once in the new cycle
}

void TestBattleItems::refusals_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("turnPassed");

    QTest::newRow("no item chosen") << Action([](BattleFixture &f) { f.UseItem(u"(Valitse tavara)"_s); })
                                    << u"Et ole valinnut tavaraa!"_s << QString() << false;
    QTest::newRow("item not carried") << Action([](BattleFixture &f) { f.UseItem(u"Voimapullo"_s); })
                                      << u"Sinulla ei ole tätä tavaraa"_s << QString() << false;
    QTest::newRow("no spell chosen") << Action([](BattleFixture &f) { f.ChooseSpell(u"(Valitse taika)"_s); })
                                     << u"Et ole valinnut taikaa!"_s << QString() << false;
    // Sumu belongs to the healer, so it is not in the wizard's list, and the choice is dropped
    // without a message.
    QTest::newRow("spell not known") << Action([](BattleFixture &f) { f.ChooseSpell(u"Sumu"_s); })
                                     << QString() << QString() << false;
    QTest::newRow("spell the game does not know")
        << Action([](BattleFixture &f) { f.ChooseSpell(u"Jäänuoli"_s); }) << u"Sinulla ei ole tätä taikaa"_s
        << QString() << false;
    // Choosing succeeds here and the click is what gets refused, so the target prompt stays and
    // the wizard still has his turn.
    QTest::newRow("spell on a fallen enemy") << Action([](BattleFixture &f) {
        f.ChooseSpell(u"Meteoriitti"_s);
        f.battle.EnemyClick(2);
    }) << u"Se on jo kuollut!"_s << u"Keneen haluat käyttää taian?"_s << false;
    // A 9 on the first draw is a failure. Unlike the refusals above, it uses up the turn.
    QTest::newRow("spell fails") << Action([](BattleFixture &f) {
        f.ChooseSpell(u"Tulipallo"_s);
        f.random.Queue(10, {9});
        f.battle.EnemyClick(1);
    }) << QString() << u"Taika epäonnistui! Ei vahinkoa!"_s << true;
}

void TestBattleItems::refusals()
{
    QFETCH(Action, action);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QFETCH(bool, turnPassed);
    BattleFixture f;
    CastersAgainst(f, {1, 2});
    f.Begin();
    // Slot 2 is the fallen target for the Meteoriitti row, while slot 1 stays standing and is
    // checked for damage.
    MutableState(f.battle).Enemies[2].Henki = 0;
    f.PassTurnsUntil(4);
    // A copy, not a reference, so it keeps the values from before the action.
    const Unit4::TGameCharacter before = f.View().Enemies[1];
    // Earlier turns may have left text in the label. Once it is cleared, an empty line in the data
    // means that the action wrote nothing.
    MutableState(f.battle).Label29.clear();
    action(f);
    QCOMPARE(f.output.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.View().Label29, line);
    QCOMPARE(f.View().CurrentFighter, quint8(turnPassed ? 6 : 4));
    QCOMPARE(f.View().Enemies[1].Henki, before.Henki); // nothing hit
    if (!turnPassed && line.isEmpty()) {
        // Refused before anything changed: still ready to attack, nothing pending or remembered.
        QVERIFY(f.View().attackMode);
        QVERIFY(f.View().PendingSpell.isEmpty());
        QVERIFY(f.State().ViimeksiTaika[4].isEmpty());
    }
}

void TestBattleItems::theSpellCastIsTheOneChosen()
{
    BattleFixture f;
    CastersAgainst(f, {1});
    f.Begin();
    f.PassTurnsUntil(4);
    f.ChooseSpell(u"Tulipallo"_s);
    // Changing the box alone must not replace the pending spell, so the click still deals
    // Tulipallo's 20 instead of being turned away as a healing spell.
    f.battle.ComboBox2Change(u"Parannus"_s); // picked after the flask, never confirmed
    f.battle.EnemyClick(1);
    QCOMPARE(f.View().Enemies[1].Henki, 1000 - 20);
}

void TestBattleItems::nothingPendingShowsTheEnemy()
{
    BattleFixture f;
    CastersAgainst(f, {1});
    // Makes the healer's turn start without attack mode. Otherwise the second click on the enemy
    // would be a blow and not a look at his values.
    EditState(f.campaign, [](GameState &state) { state.ViimeksiH[6] = false; });
    f.Begin();
    f.PassTurnsUntil(4);
    f.ChooseSpell(u"Tulipallo"_s);
    f.battle.EnemyClick(1); // the wizard's spell; the healer's turn begins without attack mode
    QCOMPARE(f.View().CurrentFighter, quint8(6));
    QVERIFY(f.View().PendingSpell.isEmpty());
    f.battle.EnemyClick(1);
    QCOMPARE(f.View().Label29, u"Henki: 980/1000,Tyyppi: Örkki, Voima: 10"_s);
    QCOMPARE(f.View().CurrentFighter, quint8(6));
}

void TestBattleItems::inventoryAfterTheBattle_data()
{
    QTest::addColumn<bool>("won");
    QTest::newRow("won: the potion drunk is gone") << true;
    QTest::newRow("lost: everything is gone") << false;
}

void TestBattleItems::inventoryAfterTheBattle()
{
    QFETCH(bool, won);
    BattleFixture f;
    EditState(f.campaign, [won](GameState &state) {
        state.Tavarat = QStringList{u"Parannuspullo"_s, u"Voimapullo"_s};
        // With 1 life against strength 100 the hero falls to the first answer, right after
        // drinking; with 70 against strength 1 he survives it and fells the enemy, who has 10
        // life.
        state.Heroes[HeroSlot].Henki = won ? 70 : 1;
    });
    f.Enemies({1}, 10, won ? 1 : 100);
    f.Begin();
    f.UseItem(u"Voimapullo"_s); // the orc strikes back, and may fell the hero
    if (won)
        f.Attack(u"Normaali"_s, 1);
    QVERIFY(f.View().BattleOver);
    // A victory costs just the potion that was drunk, while a defeat takes the unused
    // Parannuspullo as well.
    QCOMPARE(f.State().Tavarat, won ? QStringList{u"Parannuspullo"_s} : QStringList());
}

// Sets up a QCoreApplication without a GUI, so nothing run from here may create a widget.
QTEST_GUILESS_MAIN(TestBattleItems)
#include "tst_battleitems.moc"
