#include "BattleFixture.h" // RecordingOutput
#include "DuelLockstep.h"
#include "IniFile.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(DuelAction)

using namespace Qt::Literals::StringLiterals;

// The real duel under a duel between two machines: two engines fed the same start and the same
// actions stay the same duel, draw for draw, and the digest tells whatever would part them.
class TestDuelLockstep : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startReadsBothPartiesAsTheirSlots();
    void twoMachinesPlayTheSameDuel();
    void digestTellsWhatDecidesALaterTurn_data();
    void digestTellsWhatDecidesALaterTurn();
    void boxTextsReachOnlyTheActingFightersBoxes_data();
    void boxTextsReachOnlyTheActingFightersBoxes();
    void drawsAreTheDuelsOwn();
    void playerToActFollowsTheTurnsAndTheEnd();
};

namespace {

// A save file's slot 1 with the heroes' and a wizard's values; the wizard knows two spells.
QByteArray PartySave(qint32 henki, quint16 voima, bool withMaxHenki = true)
{
    QByteArray save = "[Tallennus1]\r\nOlemassa=1\r\n";
    for (const QByteArray slot : {"3", "4"}) {
        save += "Henki" + slot + "=" + QByteArray::number(henki) + "\r\nVoima" + slot + "=" + QByteArray::number(voima)
                + "\r\nSuojaus" + slot + "=1\r\nLeveli" + slot + "=3\r\n";
        if (withMaxHenki)
            save += "MaxHenki" + slot + "=" + QByteArray::number(henki) + "\r\n";
    }
    save += "ViimeksiH4=0\r\nComboM2=2\r\nComboM7=2\r\nComboM8=1\r\n"
            "[Tallennus1C2]\r\nLine1=Tulipallo\r\nLine2=Mielen Kilpi\r\n"
            "[Tallennus1C7]\r\nLine1=Normaali\r\nLine2=Charge\r\n"
            "[Tallennus1C8]\r\nLine1=Normaali\r\n";
    return save;
}

DuelStart MakeStart(quint32 seed, qint32 henki1 = 200, qint32 henki2 = 200, bool withMaxHenki = true)
{
    return {seed, {PartyOffer{u"Aino"_s, PartySave(henki1, 12, withMaxHenki)},
                   PartyOffer{u"Ville"_s, PartySave(henki2, 9, withMaxHenki)}}};
}

// One machine: the window's engine with what it would show in boxes, and the duel over it.
struct Machine
{
    RecordingOutput output;
    Duel duel{output};
    DuelLockstep lockstep{duel};
};

// A bit of everything the window can do: attacks and spells at either row, a text chosen,
// the modes switched, a defence, a look at one's own side.
const QList<DuelAction> Script{
    {DuelInput::Picture, 10, {}},             // player 1's hero strikes player 2's
    {DuelInput::Picture, 4, {}},              // his wizard, in spell mode, casts at his own: refused
    {DuelInput::SpellText, 4, u"Mielen Kilpi"_s},
    {DuelInput::Picture, 3, {}},              // the shield on his own hero
    {DuelInput::AttackText, 3, u"Charge"_s},  // player 2's hero
    {DuelInput::Picture, 1, {}},              // nobody there: nothing happens
    {DuelInput::Picture, 3, {}},
    {DuelInput::Shield, 0, {}},               // player 2's wizard defends
    {DuelInput::Sword, 0, {}},
    {DuelInput::Picture, 3, {}},              // with the sword off: his hero's values
    {DuelInput::Sword, 0, {}},
    {DuelInput::Picture, 11, {}},
    {DuelInput::SpellText, 4, u"Tulipallo"_s},
    {DuelInput::Spell, 0, {}},
    {DuelInput::Spell, 0, {}},
    {DuelInput::Picture, 10, {}},
};

} // namespace

void TestDuelLockstep::startReadsBothPartiesAsTheirSlots()
{
    Machine machine;
    machine.lockstep.Start(MakeStart(1, 50, 40, false));
    const DuelState &duel = machine.duel.View();
    QCOMPARE(duel.Player1.Name, u"Aino"_s);
    QCOMPARE(duel.Player2.Name, u"Ville"_s);
    QCOMPARE(duel.Fighter(3).Henki, 50);
    QCOMPARE(duel.Fighter(10).Henki, 40);
    QCOMPARE(duel.Fighter(11).Voima, quint16(9));
    // A missing maximum life reads as each player's own default, as in a duel at one machine.
    QCOMPARE(duel.Fighter(3).MaxHenki, 1);
    QCOMPARE(duel.Fighter(10).MaxHenki, 0);
    QCOMPARE(duel.Player2.HyokkaysBox[3].Items, (QStringList{u"Normaali"_s, u"Charge"_s}));
    QCOMPARE(duel.Player1.TaikaBox[4].Items, (QStringList{u"Tulipallo"_s, u"Mielen Kilpi"_s}));
    QVERIFY(!duel.Player1.WeaponLast[4]);
    QVERIFY(!duel.pictureShown[1]);
    QCOMPARE(duel.CurrentFighter, quint8(3));
    QCOMPARE(machine.lockstep.PlayerToAct(), 1);
}

void TestDuelLockstep::twoMachinesPlayTheSameDuel()
{
    Machine host;
    Machine joiner;
    Machine otherSeed;
    const DuelStart start = MakeStart(20240601);
    host.lockstep.Start(start);
    joiner.lockstep.Start(start);
    DuelStart other = start;
    other.seed += 1;
    otherSeed.lockstep.Start(other);
    QCOMPARE(joiner.lockstep.Digest(), host.lockstep.Digest());
    bool seedsParted = false;
    for (int round = 0; round < 6; ++round)
        for (const DuelAction &action : Script) {
            host.lockstep.Apply(action);
            joiner.lockstep.Apply(action);
            otherSeed.lockstep.Apply(action);
            QCOMPARE(joiner.lockstep.Digest(), host.lockstep.Digest());
            seedsParted = seedsParted || otherSeed.lockstep.Digest() != host.lockstep.Digest();
        }
    QCOMPARE(joiner.duel.View().MessageHistory, host.duel.View().MessageHistory);
    QCOMPARE(joiner.output.messages, host.output.messages);
    QVERIFY(!host.output.messages.isEmpty()); // refusals happen alike on both
    QVERIFY(host.duel.View().MessageHistory.size() > 10);
    QVERIFY(host.duel.View().Fighter(10).Henki < 200);
    QVERIFY(seedsParted);
}

void TestDuelLockstep::digestTellsWhatDecidesALaterTurn_data()
{
    // Each row: what one machine alone does on player 1's first turn, the wizard's (slot 4).
    // None of it shows in a fighter's values, yet each decides what a later click does.
    QTest::addColumn<QList<DuelAction>>("alone");
    const DuelAction toWizard{DuelInput::Picture, 10, {}}; // the hero strikes: the wizard's turn
    QTest::newRow("another spell chosen") << QList<DuelAction>{toWizard, {DuelInput::SpellText, 4, u"Tulipallo"_s}};
    QTest::newRow("the spell mode off") << QList<DuelAction>{toWizard, {DuelInput::Spell, 0, {}}};
    QTest::newRow("another attack chosen")
        << QList<DuelAction>{toWizard, {DuelInput::Sword, 0, {}}, {DuelInput::AttackText, 4, u"Charge"_s}};
}

void TestDuelLockstep::digestTellsWhatDecidesALaterTurn()
{
    QFETCH(QList<DuelAction>, alone);
    Machine one;
    Machine other;
    one.lockstep.Start(MakeStart(5));
    other.lockstep.Start(MakeStart(5));
    one.lockstep.Apply(alone.front());
    other.lockstep.Apply(alone.front());
    QCOMPARE(one.lockstep.Digest(), other.lockstep.Digest());
    for (qsizetype i = 1; i < alone.size(); ++i)
        one.lockstep.Apply(alone[i]);
    QVERIFY(one.lockstep.Digest() != other.lockstep.Digest());

    // So do the effects that wait for a hand-over: a defence's bonus, a shield's turns.
    Machine defended;
    Machine shielded;
    for (Machine *machine : {&defended, &shielded}) {
        machine->lockstep.Start(MakeStart(5));
        machine->lockstep.Apply({DuelInput::Sword, 0, {}});
        machine->lockstep.Apply({DuelInput::Shield, 0, {}}); // the hero defends: +2 until the hand-over
    }
    defended.lockstep.Apply({DuelInput::Shield, 0, {}}); // the wizard too
    shielded.lockstep.Apply({DuelInput::SpellText, 4, u"Mielen Kilpi"_s});
    shielded.lockstep.Apply({DuelInput::Picture, 3, {}}); // +5 on the hero
    QVERIFY(defended.lockstep.Digest() != shielded.lockstep.Digest());
}

void TestDuelLockstep::boxTextsReachOnlyTheActingFightersBoxes_data()
{
    QTest::addColumn<DuelAction>("action");
    QTest::addColumn<bool>("changes");
    QTest::newRow("the acting hero's attacks") << DuelAction{DuelInput::AttackText, 3, u"Charge"_s} << true;
    QTest::newRow("another slot's attacks") << DuelAction{DuelInput::AttackText, 4, u"Charge"_s} << false;
    QTest::newRow("spells of a fighter not on turn") << DuelAction{DuelInput::SpellText, 4, u"Tulipallo"_s} << false;
}

void TestDuelLockstep::boxTextsReachOnlyTheActingFightersBoxes()
{
    QFETCH(DuelAction, action);
    QFETCH(bool, changes);
    Machine machine;
    machine.lockstep.Start(MakeStart(5));
    const QByteArray before = machine.lockstep.Digest();
    const DuelPlayer side = machine.duel.View().Player1;
    machine.lockstep.Apply(action);
    QCOMPARE(machine.lockstep.Digest() != before, changes);
    const ChoiceBox &attacks = machine.duel.View().Player1.HyokkaysBox[action.number];
    QCOMPARE(attacks.Text == u"Charge"_s, changes);
    QCOMPARE(machine.duel.View().Player1.TaikaBox[4].Text, side.TaikaBox[4].Text);
}

void TestDuelLockstep::drawsAreTheDuelsOwn()
{
    // Whatever source the game has in place, the duel draws from the host's seed alone and
    // leaves that source as it was: two duels in one program do not draw from each other.
    ScriptedRandom game;
    const ScopedRandomSource inPlace(game);
    Machine first;
    Machine second;
    first.lockstep.Start(MakeStart(77));
    second.lockstep.Start(MakeStart(77));
    for (int i = 0; i < 4; ++i) {
        first.lockstep.Apply({DuelInput::Picture, i % 2 ? 3 : 10, {}});
        QCOMPARE(&GameRandom(), static_cast<RandomSource *>(&game));
    }
    for (int i = 0; i < 4; ++i)
        second.lockstep.Apply({DuelInput::Picture, i % 2 ? 3 : 10, {}});
    QCOMPARE(first.lockstep.Digest(), second.lockstep.Digest());
    QVERIFY(game.asked.isEmpty());
    QCOMPARE(game.reseeded, 0);
}

void TestDuelLockstep::playerToActFollowsTheTurnsAndTheEnd()
{
    Machine machine;
    QCOMPARE(machine.lockstep.PlayerToAct(), 0); // no duel yet
    machine.lockstep.Start(MakeStart(3, 200, 1));
    QCOMPARE(machine.lockstep.PlayerToAct(), 1);
    machine.lockstep.Apply({DuelInput::Shield, 0, {}});
    machine.lockstep.Apply({DuelInput::Shield, 0, {}});
    QCOMPARE(machine.lockstep.PlayerToAct(), 2);
    machine.lockstep.Apply({DuelInput::Shield, 0, {}});
    machine.lockstep.Apply({DuelInput::Shield, 0, {}});
    QCOMPARE(machine.lockstep.PlayerToAct(), 1);
    // Player 2's fighters have 1 HP each: player 1's hero fells them, everyone else defends.
    const DuelState &duel = machine.duel.View();
    for (int turn = 0; turn < 40 && machine.lockstep.PlayerToAct() != 0; ++turn) {
        const int target = duel.Fighter(10).Henki > 0 ? 10 : 11;
        machine.lockstep.Apply(duel.CurrentFighter == 3 ? DuelAction{DuelInput::Picture, target, {}}
                                                         : DuelAction{DuelInput::Shield, 0, {}});
    }
    QCOMPARE(machine.lockstep.PlayerToAct(), 0);
    QCOMPARE(machine.output.messages.last(), u"Taistelu on ohi! Aino voitti tämän taistelun taistelun!"_s);
}

QTEST_GUILESS_MAIN(TestDuelLockstep)
#include "tst_duellockstep.moc"
