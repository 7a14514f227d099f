/*
 * Checks what single actions do in a duel: weapon attacks, spells, defence, the effects that wear
 * off, and the actions that are refused. Each test puts fighters into a fixture, starts the duel,
 * brings the right fighter to his turn and acts through Attack, Cast or a click. Rolls are queued
 * beforehand in the order the duel asks for them, so damage can be worked out exactly. Effects
 * over time are checked by passing turns, since they are settled when the turn goes from one
 * player to the other.
 */
#include "DuelFixture.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves both to set up a fighter and to state the result expected of him. In a result only the
// life is compared and suojaus is ignored.
struct Standing
{
    int number;
    qint32 henki;
    quint16 suojaus = 0;
};

// One attack from setup to outcome. The attacker is described apart from the others because he
// also needs a kind and an attack to know.
struct AttackCase
{
    int attacker;
    qint32 henki;
    QString tyyppi; // empty: the slot's usual kind
    QString attack;
    int target;
    // Must include the target, as the fighters to put are taken from here and from the attacker
    // alone.
    QList<Standing> others;
    QList<int> draws; // of 0..9 in order: the critical roll, then the hit roll of each target hit
    // Fighters left out of this list go unchecked.
    QList<Standing> expected; // henki after the action
};

} // namespace

// Makes the struct known to Qt's metatype system for use as a table column. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(AttackCase)

class TestDuelActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weaponAttacks_data();
    void weaponAttacks();
    void criticalsMultiplyByTheirCount();
    void spellInOtherLetterCaseDealsNothing();
    void poisonWeakensEvenOnAMissAndWearsOff();
    void sumuIsTheHealersWholeTurn();
    void ownSpellsRaiseTheFallen();
    void mindShieldOnceAndForFiveHandOvers();
    void defenceLastsThroughTheOtherPlayersTurns();
    void refusedActionsKeepTheTurn_data();
    void refusedActionsKeepTheTurn();
};

void TestDuelActions::weaponAttacks_data()
{
    QTest::addColumn<AttackCase>("c");
    const QList<Standing> target100{{8, 100}};
    // Damage is the attacker's Voima of 10 less the target's Suojaus: 10 - 8 = 2, so 50 becomes
    // 48.
    QTest::newRow("Normaali on Suojaus 8")
        << AttackCase{1, 50, {}, u"Normaali"_s, 8, {{8, 50, 8}}, {0, 5}, {{8, 48}, {1, 50}}};
    // When Suojaus exceeds the blow, a hit still takes 1 life.
    QTest::newRow("Normaali on Suojaus 15")
        << AttackCase{1, 50, {}, u"Normaali"_s, 8, {{8, 50, 15}}, {0, 5}, {{8, 49}}};
    // Berserk deals 30 with a Voima of 10 and costs the attacker life, here 2 of 59. The next row
    // shows that a barbarian pays nothing for it.
    QTest::newRow("Berserk from slot 2")
        << AttackCase{2, 59, {}, u"Berserk"_s, 8, target100, {0, 5}, {{8, 70}, {2, 57}}};
    QTest::newRow("Berserk by a barbarian")
        << AttackCase{7, 59, u"Barbaari"_s, u"Berserk"_s, 8, target100, {0, 5}, {{8, 70}, {7, 59}}};
    // Half of the attacker's life is the price, rounded down: 41 / 2 = 20, which leaves 21.
    QTest::newRow("Kamikaze from slot 3")
        << AttackCase{3, 41, {}, u"Kamikaze"_s, 8, target100, {0, 5}, {{8, 70}, {3, 21}}};
    // The slot decides: from slot 5 the same attack takes 1 life from the target and costs
    // nothing.
    QTest::newRow("Kamikaze from slot 5")
        << AttackCase{5, 41, {}, u"Kamikaze"_s, 8, target100, {0, 5}, {{8, 99}, {5, 41}}};
    // The price of 10 is due even when the blow misses, and it may fell the attacker. Fighter 2 is
    // there so that player 1 still has somebody and the duel goes on.
    QTest::newRow("Heavy Hit misses and fells its attacker")
        << AttackCase{1, 10, {}, u"Heavy Hit"_s, 8, {{8, 100}, {2, 50}}, {0, 0}, {{8, 100}, {1, 0}}};
    QTest::newRow("Heavy Hit by a barbarian costs him")
        << AttackCase{7, 30, u"Barbaari"_s, u"Heavy Hit"_s, 8, target100, {0, 5}, {{8, 80}, {7, 20}}};
    QTest::newRow("Heavy Hit from slot 4 costs nothing")
        << AttackCase{4, 30, {}, u"Heavy Hit"_s, 8, target100, {0, 5}, {{8, 80}, {4, 30}}};
    // The main target takes 20 - 5 = 15, the others 20 each. Fighter 9, slot 2 of that side, is
    // absent and drops out; fighter 8 is not hit in his place. After the first two rolls each
    // extra target takes a hit roll and then a critical roll, which makes eight.
    QTest::newRow("Whirling Death on slot 4 with slot 2 down")
        << AttackCase{1, 50, {}, u"Whirling Death"_s, 11,
                      {{8, 50}, {10, 50}, {11, 50, 5}, {12, 50}, {13, 50}},
                      {0, 5, 5, 0, 5, 0, 5, 0},
                      {{11, 35}, {13, 30}, {10, 30}, {12, 30}, {8, 50}}};
    // Each extra target has his own Suojaus taken off: 10 - 4 = 6 for the main target, but the
    // full 10 for his neighbours, who have none.
    QTest::newRow("Multi Arrow by player 1 weighs each target anew")
        << AttackCase{5, 50, {}, u"Multi Arrow"_s, 9, {{8, 50}, {9, 50, 4}, {10, 50}},
                      {0, 5, 5, 0, 5, 0}, {{9, 44}, {8, 40}, {10, 40}}};
    // From this side the neighbours take the blow as the main target left it, 10 - 4 = 6, and they
    // get a hit roll but no critical roll of their own.
    QTest::newRow("Multi Arrow by player 2 carries the main blow")
        << AttackCase{12, 50, {}, u"Multi Arrow"_s, 2, {{1, 50}, {2, 50, 4}, {3, 50}},
                      {0, 5, 5, 5}, {{2, 44}, {1, 44}, {3, 44}}};
    // On a miss the main target's Suojaus has not been taken off, so the neighbours get the full
    // 10.
    QTest::newRow("Multi Arrow by player 2 after a miss")
        << AttackCase{12, 50, {}, u"Multi Arrow"_s, 2, {{1, 50}, {2, 50, 4}, {3, 50}},
                      {0, 0, 5, 5}, {{2, 50}, {1, 40}, {3, 40}}};
    // Four rolls cover fighters 8 and 10. The fallen fighter 9 must not use up any, or the later
    // rolls would go to the wrong target.
    QTest::newRow("Multi Hit passes a fallen neighbour by")
        << AttackCase{1, 50, {}, u"Multi Hit"_s, 8, {{8, 50}, {9, 0}, {10, 50}},
                      {0, 5, 5, 0}, {{8, 40}, {10, 40}}};
}

void TestDuelActions::weaponAttacks()
{
    QFETCH(AttackCase, c);
    DuelFixture f;
    for (const Standing &other : c.others)
        f.Put(other.number, other.henki, 10, other.suojaus);
    f.Put(c.attacker, c.henki, 10, 0, c.tyyppi, {u"Normaali"_s, c.attack});
    f.Start();
    f.Acting(c.attacker);
    // Drops what was asked for so far, so that the count below covers this attack alone.
    f.random.asked.clear();
    for (int draw : c.draws)
        f.random.Queue(10, {draw});
    f.Attack(c.target, c.attack);
    for (const Standing &after : c.expected)
        QCOMPARE(f.View().Fighter(after.number).Henki, after.henki);
    // Catches a roll too many or too few, even where the life values happen to agree.
    QCOMPARE(f.random.asked.size(), c.draws.size());
    QVERIFY(f.output.messages.isEmpty());
    // The turn ends once, whatever the extra targets.
    QCOMPARE(f.View().PreviousFighter, c.attacker);
}

void TestDuelActions::criticalsMultiplyByTheirCount()
{
    DuelFixture f;
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Spells(4, {u"Meteoriitti"_s});
    // The whole opposing side stands, so the spell reaches seven targets.
    for (int number = 8; number <= 14; ++number)
        f.Put(number, 100);
    f.Start();
    // The main target takes the critical roll first, then the hit roll; extra targets take the hit
    // roll first and a critical roll only if hit. That gives 9, 5 for fighter 9, then 5, 9 for
    // fighter 8, then 5, 0 for fighter 10, and one 0 for each of the four misses.
    f.random.Queue(10, {9, 5, 5, 9, 5, 0, 0, 0, 0, 0});
    f.Cast(9, u"Meteoriitti"_s);
    QCOMPARE(f.View().Fighter(9).Henki, 75); // the first critical multiplies by 1
    // The multiplier is the number of criticals so far in this action: 25 x 1 for fighter 9, then
    // 25 x 2 for fighter 8. Fighter 10 has no critical and takes the plain 25.
    QCOMPARE(f.View().Fighter(8).Henki, 50); // the second by 2
    QCOMPARE(f.View().Fighter(10).Henki, 75);
    QCOMPARE(f.View().MessageHistory,
             (QStringList{u"Critical Hit!!!"_s, u"F9 menetti 25 HP:tä!"_s, u"Critical Hit!!!"_s,
                          u"F8 menetti 50 HP:tä!"_s, u"F10 menetti 25 HP:tä!"_s,
                          u"Taika epäonnistui! Ei vahinkoa!"_s, u"Taika epäonnistui! Ei vahinkoa!"_s,
                          u"Taika epäonnistui! Ei vahinkoa!"_s, u"Taika epäonnistui! Ei vahinkoa!"_s}));

    // A critical may still miss.
    DuelFixture g;
    g.Put(1, 50);
    g.Put(8, 50);
    g.Start();
    g.random.Queue(10, {9, 0});
    g.Attack(8, u"Normaali"_s);
    QCOMPARE(g.View().MessageHistory, (QStringList{u"Critical Hit!!!"_s, u"Ohi, ei vahinkoa!"_s}));
}

void TestDuelActions::spellInOtherLetterCaseDealsNothing()
{
    DuelFixture f;
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Spells(4, {u"Tulipallo"_s});
    f.Put(8, 50);
    f.Put(9, 50);
    f.Start();
    f.random.Queue(10, {0, 5, 5, 0});
    // The spell is accepted as known despite the small first letter, but its damage is found for
    // the exact spelling alone. It therefore hits for 0 and still uses up the turn.
    f.Cast(8, u"tulipallo"_s);
    QCOMPARE(f.View().Fighter(8).Henki, 50);
    QCOMPARE(f.View().MessageHistory, QStringList{u"F8 menetti 0 HP:tä!"_s});
    QCOMPARE(f.View().PreviousFighter, 4);
}

void TestDuelActions::poisonWeakensEvenOnAMissAndWearsOff()
{
    DuelFixture f;
    f.Put(5, 50, 10, 0, {}, {u"Poison Cloud-Arrow"_s});
    f.Put(8, 50, 12);
    f.Put(9, 50, 10);
    f.Put(10, 0, 20); // nobody standing there, but a strength to lose all the same
    f.Start();
    // No critical and a miss: the arrow does no damage, yet the poison below takes effect.
    f.random.Queue(10, {0, 0});
    f.Attack(8, u"Poison Cloud-Arrow"_s);
    QCOMPARE(f.View().MessageHistory, QStringList{u"Ohi, ei vahinkoa!"_s});
    // The turn has passed to player 2: his first point is back already.
    QCOMPARE(f.View().CurrentFighter, 8);
    const auto voima = [&f] {
        return QList<int>{f.View().Fighter(8).Voima, f.View().Fighter(9).Voima, f.View().Fighter(10).Voima};
    };
    // Fighter 8 went from 12 to 10 and has one point back, and fighter 10 likewise went from 20 to
    // 18 to 19. Fighter 9 with his 10 loses nothing.
    QCOMPARE(voima(), (QList<int>{11, 10, 19}));
    f.PassTurnsUntil(5);
    // Unchanged, because points return when the turn passes to the poisoned player, not when it
    // leaves him.
    QCOMPARE(voima(), (QList<int>{11, 10, 19}));
    f.PassTurnsUntil(8);
    QCOMPARE(voima(), (QList<int>{12, 10, 20}));
    f.PassTurnsUntil(5);
    f.PassTurnsUntil(8);
    // A further round adds nothing: two points were taken and two came back, so nobody ends
    // stronger than he began.
    QCOMPARE(voima(), (QList<int>{12, 10, 20}));
    QVERIFY(f.View().Player2.Effects.size() <= 2); // only the defences of this round wait
}

void TestDuelActions::sumuIsTheHealersWholeTurn()
{
    DuelFixture f;
    f.Put(6, 50, 10, 0, u"Parantaja"_s);
    f.Spells(6, {u"Parannus"_s, u"Sumu"_s});
    f.Put(8, 50, 12);
    f.Put(9, 50, 8);
    f.Put(10, 50, 20);
    f.Put(11, 50, 9);
    f.Side(1).WeaponLast[6] = false;
    f.Start();
    MutableState(f.duel).Fighter(10).Henki = 0; // fell before: keeps his strength
    // The picture clicked belongs to a fallen fighter. Other spells are refused there, but Sumu
    // works on the whole side and is accepted.
    f.Cast(10, u"Sumu"_s);
    // Sumu needs no roll and writes no line, so the checks on strength are the only sign of it
    // besides the passed turn.
    QVERIFY(f.random.asked.isEmpty());
    QVERIFY(f.View().MessageHistory.isEmpty());
    QVERIFY(f.output.messages.isEmpty());
    QCOMPARE(f.View().PreviousFighter, 6);
    QCOMPARE(f.View().CurrentFighter, 8);
    const auto voima = [&f] {
        return QList<int>{f.View().Fighter(8).Voima, f.View().Fighter(9).Voima, f.View().Fighter(10).Voima,
                          f.View().Fighter(11).Voima};
    };
    // Five lost, one back at the hand-over that has just been, then one at each of the next.
    QCOMPARE(voima(), (QList<int>{8, 8, 20, 5}));
    for (int back = 2; back <= 6; ++back) {
        // Fighter 8 has the turn already. Going by way of fighter 6 makes each pass one full
        // round, with a single hand-over to player 2.
        f.PassTurnsUntil(6);
        f.PassTurnsUntil(8);
        // Five points were taken, so the sixth round must return nothing. Fighter 8 goes 8, 9, 10,
        // 11, 12 and stays at 12; fighter 11 ends at his 9.
        const int returned = std::min(back, 5);
        QCOMPARE(voima(), (QList<int>{7 + returned, 8, 20, 4 + returned}));
    }
    QCOMPARE(f.View().Player1.WeaponLast[6], false);
}

void TestDuelActions::ownSpellsRaiseTheFallen()
{
    DuelFixture f;
    f.Put(1, 50);
    f.Put(2, 30);
    f.Put(3, 30, 10, 4);
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Spells(4, {u"Parannus"_s, u"Suurempi Parannus"_s, u"Mielen Kilpi"_s});
    f.Put(8, 50);
    f.Side(1).WeaponLast[4] = false;
    f.Start();
    // Felled after Start, so that both count as fallen in this duel and can still be chosen as
    // targets.
    MutableState(f.duel).Fighter(2).Henki = 0;
    MutableState(f.duel).Fighter(3).Henki = 0;
    f.PassTurnsUntil(4);
    f.Cast(2, u"Suurempi Parannus"_s);
    // The greater healing gives 20 life, here counted from 0.
    QCOMPARE(f.View().Fighter(2).Henki, 20);
    QVERIFY(f.View().MessageHistory.isEmpty() || !f.View().MessageHistory.last().contains(u"F4"_s));
    f.PassTurnsUntil(1);
    f.duel.KilpiKuvaClick();
    QCOMPARE(f.View().CurrentFighter, 2); // back in his place in the order
    f.PassTurnsUntil(4);
    f.Cast(1, u"Parannus"_s);
    QCOMPARE(f.View().Fighter(1).Henki, 60); // above his maximum; the bar stays full
    // Healing adds 10 to a full 50 without a limit, while the bar is held at the maximum of 50.
    QCOMPARE(f.View().bars[1].HP, 50);
    f.PassTurnsUntil(4);
    f.Cast(3, u"Mielen Kilpi"_s);
    QCOMPARE(f.View().Fighter(3).Henki, 0);
    // The shield adds 5 to his Suojaus of 4 but gives no life, so a fallen fighter may carry it
    // and stays down.
    QCOMPARE(f.View().Fighter(3).Suojaus, 9);
    QVERIFY(f.output.messages.isEmpty());
}

void TestDuelActions::mindShieldOnceAndForFiveHandOvers()
{
    // Run once for each side, as each player keeps shields of his own. The caster is in slot 4 and
    // the shielded fighter in slot 5, so the caster is the first of his side to act after a
    // hand-over.
    for (const int caster : {4, 11}) {
        const int shielded = caster == 4 ? 5 : 12;
        const int other = caster == 4 ? 8 : 1;
        DuelFixture f;
        f.Put(other, 50);
        f.Put(caster, 50, 10, 0, u"Velho"_s);
        f.Spells(caster, {u"Mielen Kilpi"_s});
        f.Put(shielded, 50, 10, 3);
        f.Side(Duel::PlayerOf(caster)).WeaponLast[4] = false;
        f.Start();
        f.PassTurnsUntil(caster);
        f.Cast(shielded, u"Mielen Kilpi"_s);
        f.PassTurnsUntil(caster);
        f.Cast(shielded, u"Mielen Kilpi"_s); // renews the count, adds nothing
        // 3 + 5 = 8 after both casts; a second bonus would have made it 13.
        QCOMPARE(f.View().Fighter(shielded).Suojaus, 8);
        // Checked as each hand-over to the shielded player has settled his own defence.
        QList<int> seen;
        for (int handOver = 1; handOver <= 6; ++handOver) {
            f.PassTurnsUntil(other);
            f.PassTurnsUntil(caster);
            seen.append(f.View().Fighter(shielded).Suojaus);
        }
        // The fifth hand-over after the second cast ends the shield. One had already passed
        // between the casts, so without the renewal the fall to 3 would come a place earlier. The
        // sixth value shows that the 5 points are taken off just once.
        QCOMPARE(seen, (QList<int>{8, 8, 8, 8, 3, 3}));
        QVERIFY(!f.View().Side(Duel::PlayerOf(caster)).MindShieldOn[SlotOfNumber(shielded)]);
    }
}

void TestDuelActions::defenceLastsThroughTheOtherPlayersTurns()
{
    DuelFixture f;
    f.Put(1, 50, 10, 3);
    f.Put(2, 50, 10, 3);
    f.Put(8, 50, 10, 3);
    f.Put(9, 50, 10, 3);
    f.Start();
    // Reads the state afresh at each call, in the order 1, 2, 8, 9.
    const auto suojaus = [&f] {
        return QList<int>{f.View().Fighter(1).Suojaus, f.View().Fighter(2).Suojaus, f.View().Fighter(8).Suojaus,
                          f.View().Fighter(9).Suojaus};
    };
    f.duel.KilpiKuvaClick(); // 1
    f.duel.KilpiKuvaClick(); // 2
    QCOMPARE(suojaus(), (QList<int>{5, 5, 3, 3}));
    QCOMPARE(f.View().MessageLine2, u"F2 puolustautuu ja saa +2 suojausta!"_s);
    f.duel.KilpiKuvaClick(); // 8
    QCOMPARE(suojaus(), (QList<int>{5, 5, 5, 3}));
    f.duel.KilpiKuvaClick(); // 9, then the hand-over to player 1
    // Only player 1's defences end here, because the turn comes back to him. Those of 8 and 9 were
    // just raised and must last until player 2's next turn.
    QCOMPARE(suojaus(), (QList<int>{3, 3, 5, 5}));
    f.duel.KilpiKuvaClick();
    f.duel.KilpiKuvaClick(); // the hand-over to player 2
    QCOMPARE(suojaus(), (QList<int>{5, 5, 3, 3}));
}

void TestDuelActions::refusedActionsKeepTheTurn_data()
{
    QTest::addColumn<int>("acting");
    QTest::addColumn<bool>("spell");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("target");
    // Empty where the action is refused without a word.
    QTest::addColumn<QString>("message");
    QTest::newRow("fallen target") << 4 << false << u"Normaali"_s << 9 << u"Se on jo kuollut!"_s;
    QTest::newRow("spell at a fallen target") << 4 << true << u"Tulipallo"_s << 9 << u"Se on jo kuollut!"_s;
    QTest::newRow("attack not known") << 4 << false << u"Charge"_s << 8 << u"Et osaa valitsemaasi hyökkäystä!"_s;
    // This is the text a spell box shows before a choice, so it is told apart from the name of a
    // spell not known.
    QTest::newRow("no spell chosen") << 4 << true << u"(Valitse taika)"_s << 8 << u"Et ole valinnut taikaa!"_s;
    QTest::newRow("spell not known") << 4 << true << u"Lieskat"_s << 8 << u"Et osaa valitsemaasi taikaa!"_s;
    QTest::newRow("own-side spell at an opponent")
        << 4 << true << u"Parannus"_s << 8 << u"Tämä taika toimii vain omalla puolella oleviin!"_s;
    // A learned attack spell on the own side is dropped silently, while the unknown spell two rows
    // below brings a message for the same target.
    QTest::newRow("attack spell on the own side") << 4 << true << u"Tulipallo"_s << 1 << QString();
    QTest::newRow("Sumu on the own side") << 4 << true << u"Sumu"_s << 1 << QString();
    QTest::newRow("own-side spell not known") << 4 << true << u"Lieskat"_s << 1 << u"Et osaa valitsemaasi taikaa!"_s;
    // Fighter 6 has learned Parannus alone. That Sumu is accepted without regard to its target
    // does not excuse him from knowing it.
    QTest::newRow("Sumu never learned") << 6 << true << u"Sumu"_s << 8 << u"Et osaa valitsemaasi taikaa!"_s;
}

void TestDuelActions::refusedActionsKeepTheTurn()
{
    QFETCH(int, acting);
    QFETCH(bool, spell);
    QFETCH(QString, chosen);
    QFETCH(int, target);
    QFETCH(QString, message);
    DuelFixture f;
    f.Put(1, 50);
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Spells(4, {u"Tulipallo"_s, u"Parannus"_s, u"Sumu"_s});
    f.Put(6, 50, 10, 0, u"Parantaja"_s);
    f.Spells(6, {u"Parannus"_s});
    f.Put(8, 50, 12);
    f.Put(9, 50);
    f.Start();
    // He must stand at Start and fall afterwards, so that he is a fallen target and not an absent
    // one.
    MutableState(f.duel).Fighter(9).Henki = 0;
    f.Acting(acting);
    spell ? f.Cast(target, chosen) : f.Attack(target, chosen);
    QCOMPARE(f.output.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.View().CurrentFighter, acting);
    // The starting strength of 12 is enough for Sumu to take from, and the life of fighter 1 would
    // show healing or damage. Both must be untouched after a refusal.
    QCOMPARE(f.View().Fighter(8).Voima, 12);
    QCOMPARE(f.View().Fighter(1).Henki, 50);
    // Neither a refusal nor bringing the fighter to his turn with Acting leaves a line in the
    // history.
    QVERIFY(f.View().MessageHistory.isEmpty());
}

QTEST_GUILESS_MAIN(TestDuelActions)
#include "tst_duelactions.moc"
