/*
 * Plays scripted duels and checks turn order, modes, picture roles, message lines and the end of a
 * duel, then how a party is read from a save. A duel test puts fighters into a fixture by number,
 * 1 to 7 for player 1 and 8 to 14 for player 2, calls Start and then clicks. View gives the
 * resulting state, while the fixture's output and random objects record messages, close requests
 * and reseeding. Fighters are put before Start; later changes go through MutableState. The loading
 * tests need no duel: they parse bytes and inspect the DuelSide that LoadParty fills.
 */
#include "DuelFixture.h"
#include "IniFile.h"
#include "SaveGame.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name without that ending, so the two must be renamed together.
class TestDuel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsPassOverTheFallen_data();
    void turnsPassOverTheFallen();
    void turnStartsInTheFightersMode_data();
    void turnStartsInTheFightersMode();
    void iconsSwitchTheModes();
    void lookingCostsNoTurn();
    void historyKeepsFortyNineLines();
    void spinButtonStaysWithinTheHistory();
    void duelEnds_data();
    void duelEnds();
    void sideWithNobodyEndsTheDuelAtOnce();
    void secondDuelStartsClean();
    void partyIsReadFromItsSlot();
    void missingValuesTakeThePlayersDefaults();
    void slotNotInUseChangesNothing();
    void damagedFilesLoadBoundedOrNotAtAll_data();
    void damagedFilesLoadBoundedOrNotAtAll();
    void fighterSummariesAndTheFallen_data();
    void fighterSummariesAndTheFallen();
};

void TestDuel::turnsPassOverTheFallen_data()
{
    QTest::addColumn<QList<int>>("standing");
    // The expected order runs past the last standing fighter, so each row also proves the wrap
    // back to the first one.
    QTest::addColumn<QList<int>>("turns");
    QTest::newRow("everybody") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
                               << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1};
    QTest::newRow("front slots of player 1 down") << QList<int>{3, 4, 8} << QList<int>{3, 4, 8, 3};
    // Two full rounds with one fighter a side: from 2 the turn skips to 14, and after 14 the
    // search starts again from 1 and finds 2.
    QTest::newRow("wrap from 14 to 1") << QList<int>{2, 14} << QList<int>{2, 14, 2, 14};
    QTest::newRow("gaps in both rows") << QList<int>{3, 7, 9, 13} << QList<int>{3, 7, 9, 13, 3};
}

void TestDuel::turnsPassOverTheFallen()
{
    QFETCH(QList<int>, standing);
    QFETCH(QList<int>, turns);
    DuelFixture f;
    for (int number : standing)
        f.Put(number, 50);
    f.Start();
    // The first entry is the fighter whom Start itself chose; the clicks below add the rest.
    QList<int> seen{f.View().CurrentFighter};
    while (seen.size() < turns.size()) {
        // Defending is the simplest way to end a turn: it needs no target and no random roll, and
        // nobody loses life, so the order stays the same throughout.
        f.duel.KilpiKuvaClick();
        seen.append(f.View().CurrentFighter);
    }
    QCOMPARE(seen, turns);
    // An empty list shows that the duel did not end on the way, since its end would be announced
    // here.
    QVERIFY(f.output.messages.isEmpty());
}

void TestDuel::turnStartsInTheFightersMode_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("tyyppi");
    // True if the fighter's last turn ended with the weapon, false if it ended with a spell. It
    // decides the starting mode for casters alone: the archer and the barbarian have false here
    // and still start in attack mode.
    QTest::addColumn<bool>("weaponLast");
    QTest::addColumn<DuelMode>("mode");
    QTest::addColumn<bool>("spellIcon");
    QTest::newRow("wizard after a spell") << 4 << u"Velho"_s << false << DuelMode::Spell << true;
    QTest::newRow("wizard after the weapon") << 11 << u"Velho"_s << true << DuelMode::Attack << true;
    QTest::newRow("healer after a spell") << 13 << u"Parantaja"_s << false << DuelMode::Spell << true;
    QTest::newRow("archer in slot 6") << 6 << u"Jousimies"_s << false << DuelMode::Attack << false;
    QTest::newRow("barbarian in slot 7") << 14 << u"Barbaari"_s << false << DuelMode::Attack << false;
    // The kind counts, not the slot: a wizard in slot 7 gets the spell icon, while the barbarian
    // in the same slot of the other side does not.
    QTest::newRow("wizard in slot 7") << 7 << u"Velho"_s << false << DuelMode::Spell << true;
}

void TestDuel::turnStartsInTheFightersMode()
{
    QFETCH(int, number);
    QFETCH(QString, tyyppi);
    QFETCH(bool, weaponLast);
    QFETCH(DuelMode, mode);
    QFETCH(bool, spellIcon);
    DuelFixture f;
    // A caster of the other player ended his turn with a spell just before.
    const int before = number <= 7 ? 11 : 4;
    f.Put(before, 50, 10, 0, u"Velho"_s);
    f.Side(Duel::PlayerOf(before)).WeaponLast[4] = false;
    f.Put(number, 50, 10, 0, tyyppi);
    f.Side(Duel::PlayerOf(number)).WeaponLast[SlotOfNumber(number)] = weaponLast;
    f.Start();
    // Start gives the first turn to the lowest standing number. In the row for fighter 4 that is
    // the tested fighter himself, so the turn has to be passed on to 11 first.
    f.PassTurnsUntil(before);
    f.Choose(DuelMode::Spell);
    // Ends the caster's turn while spell mode is on. Only two fighters stand, so the tested one is
    // next, and a mode left over from the caster would show in the checks below.
    f.duel.KilpiKuvaClick();
    QCOMPARE(f.View().CurrentFighter, number);
    QCOMPARE(f.View().mode, mode);
    QCOMPARE(f.View().spellIconShown, spellIcon);
    // The turn that ended in spell mode is remembered for the caster's next turn.
    QCOMPARE(f.View().Side(Duel::PlayerOf(before)).WeaponLast[4], false);
}

void TestDuel::iconsSwitchTheModes()
{
    DuelFixture f;
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Put(8, 50);
    // Makes the wizard start in attack mode, so that the first click below has to switch from one
    // mode straight to the other.
    f.Side(1).WeaponLast[4] = true;
    f.Start();
    QCOMPARE(f.View().CurrentFighter, 4);
    QCOMPARE(f.View().mode, DuelMode::Attack);
    // The order matters, as each click starts from the mode the one before left. From Attack the
    // spell icon gives Spell, and a second click on the same icon switches the mode off; the sword
    // icon works alike.
    const std::array<std::pair<void (Duel::*)(), DuelMode>, 4> clicks{{
        {&Duel::TaikaKuvaClick, DuelMode::Spell},
        {&Duel::TaikaKuvaClick, DuelMode::Neither},
        {&Duel::MiekkaKuvaClick, DuelMode::Attack},
        {&Duel::MiekkaKuvaClick, DuelMode::Neither},
    }};
    for (const auto &[click, mode] : clicks) {
        (f.duel.*click)();
        QCOMPARE(f.View().mode, mode);
    }
    // The pictures' roles follow the mode and the acting side.
    QCOMPARE(f.duel.RoleOf(8), PictureRole::Properties);
    f.duel.TaikaKuvaClick();
    // In spell mode the same click means a spell on the own side or an attack on the other,
    // depending on whose picture it is. In attack mode the own side has no such use and falls back
    // to properties.
    QCOMPARE(f.duel.RoleOf(4), PictureRole::OwnSpell);
    QCOMPARE(f.duel.RoleOf(8), PictureRole::SpellAttack);
    f.duel.MiekkaKuvaClick();
    QCOMPARE(f.duel.RoleOf(4), PictureRole::Properties);
    QCOMPARE(f.duel.RoleOf(8), PictureRole::WeaponAttack);
}

void TestDuel::lookingCostsNoTurn()
{
    DuelFixture f;
    TGameCharacter2 &soturi = f.Put(1, 45, 12, 8);
    // Raised above the 45 he was put with, so that current and maximum life cannot be mixed up
    // unnoticed in the summary.
    soturi.MaxHenki = 60;
    soturi.Leveli = 2;
    soturi.Nimi = u"Soturi"_s;
    f.Put(2, 50);
    f.Put(9, 50);
    f.Start();
    MutableState(f.duel).Fighter(2).Henki = 0; // fell in this duel: his picture stays
    f.duel.ImageClick(1);
    QCOMPARE(f.View().MessageLine1, u"Soturi: LVL 2 Soturi, 45/60HP, Voima 12, Suojaus 8"_s);
    f.duel.ImageClick(2);
    QCOMPARE(f.View().MessageLine2, u"F2: LVL 1 Soturi, 0/50HP, Voima 10, Suojaus 0"_s);
    QCOMPARE(f.View().CurrentFighter, 1);
    // An absent fighter has no picture to click.
    f.duel.ImageClick(3);
    QCOMPARE(f.View().MessageHistory.size(), 2);
    QCOMPARE(f.View().CurrentFighter, 1);
}

void TestDuel::historyKeepsFortyNineLines()
{
    DuelFixture f;
    f.Put(1, 50);
    f.Put(8, 50);
    f.Start();
    // Looking adds one line and keeps the turn, so the history can be filled to its limit without
    // anything else changing.
    for (int line = 1; line <= 49; ++line)
        f.duel.ImageClick(1);
    QCOMPARE(f.View().MessageHistory.size(), 49);
    MutableState(f.duel).Fighter(1).Voima = 11; // tells the 50th line from the others
    f.duel.ImageClick(1);
    // The 50th line makes the history shrink instead of growing: 45 lines remain, the new one
    // included. The position must move along with it to 44, the index of the newest line, or it
    // would point past the end.
    QCOMPARE(f.View().MessageHistory.size(), 45);
    QCOMPARE(f.View().historyPosition, 44);
    QCOMPARE(f.View().MessageLine1, u"F1: LVL 1 Soturi, 50/50HP, Voima 10, Suojaus 0"_s);
    QCOMPARE(f.View().MessageLine2, u"F1: LVL 1 Soturi, 50/50HP, Voima 11, Suojaus 0"_s);
}

void TestDuel::spinButtonStaysWithinTheHistory()
{
    DuelFixture f;
    f.Put(1, 50);
    f.Put(8, 50);
    f.Start();
    // With no lines at all, neither button may move the position or read an entry.
    f.duel.SpinButton1UpClick();
    f.duel.SpinButton1DownClick();
    QCOMPARE(f.View().MessageLine1, QString());
    f.duel.KilpiKuvaClick(); // one line: "F1 puolustautuu..."
    f.duel.SpinButton1UpClick();
    QCOMPARE(f.View().historyPosition, 0);
    // A single line goes to the upper row and leaves the lower one empty, with the position at 0.
    QCOMPARE(f.View().MessageLine1, u"F1 puolustautuu ja saa +2 suojausta!"_s);
    QCOMPARE(f.View().MessageLine2, QString());
    for (int turn = 0; turn < 3; ++turn)
        f.duel.KilpiKuvaClick(); // F8, F1, F8
    // Four lines now, F1, F8, F1 and F8, at indexes 0 to 3. The position is the index of the line
    // in the lower row.
    QCOMPARE(f.View().historyPosition, 3);
    f.duel.SpinButton1DownClick(); // at the newest lines already
    QCOMPARE(f.View().historyPosition, 3);
    for (int click = 0; click < 5; ++click)
        f.duel.SpinButton1UpClick();
    // Five clicks up from 3 stop at 1, not 0, because the upper row shows the entry before the
    // position. At 1 the rows hold entries 0 and 1, the two oldest.
    QCOMPARE(f.View().historyPosition, 1);
    QCOMPARE(f.View().MessageLine1, u"F1 puolustautuu ja saa +2 suojausta!"_s);
    QCOMPARE(f.View().MessageLine2, u"F8 puolustautuu ja saa +2 suojausta!"_s);
    f.duel.SpinButton1DownClick();
    QCOMPARE(f.View().historyPosition, 2);
    QCOMPARE(f.View().MessageLine1, u"F8 puolustautuu ja saa +2 suojausta!"_s);
}

void TestDuel::duelEnds_data()
{
    QTest::addColumn<int>("attacker");
    // The life matters in the last row, where the attack costs its user as much as he has.
    QTest::addColumn<qint32>("attackerHenki");
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("message");
    QTest::newRow("player 2 down") << 1 << 50 << u"Normaali"_s
                                   << u"Taistelu on ohi! Aino voitti tämän taistelun taistelun!"_s;
    QTest::newRow("player 1 down") << 8 << 50 << u"Normaali"_s
                                   << u"Taistelu on ohi! Ville voitti tämän taistelun taistelun!"_s;
    // Heavy Hit takes 10 life from an attacker in slot 1, exactly what he has, and the same blow
    // fells the target with his 5. Neither side has anybody left, so no winner is named.
    QTest::newRow("both down") << 1 << 10 << u"Heavy Hit"_s
                               << u"Taistelu on ohi! Valitettavasti kaikki kuolivat taistelussa, joten voittajaa "
                                  "ei löydy! Parempi tuuri ensikerralla.."_s;
}

void TestDuel::duelEnds()
{
    QFETCH(int, attacker);
    QFETCH(qint32, attackerHenki);
    QFETCH(QString, attack);
    QFETCH(QString, message);
    DuelFixture f;
    const int target = attacker <= 7 ? 8 : 1;
    f.Put(attacker, attackerHenki, 10, 0, {}, {u"Normaali"_s, u"Heavy Hit"_s});
    // With 5 life and no Suojaus the target falls to one ordinary hit, which takes 10 at a Voima
    // of 10.
    f.Put(target, 5);
    f.Start();
    // Fighter 1 has the first turn, so when 8 is the attacker the turn must pass to him before he
    // can strike.
    f.PassTurnsUntil(attacker);
    f.random.Queue(10, {0, 5}); // no critical; a hit
    f.Attack(target, attack);
    QVERIFY(f.View().DuelOver);
    QCOMPARE(f.output.messages, QStringList{message});
    QCOMPARE(f.output.closeRequests, 1);
    // Nobody is set up to act once the duel is over, and no click counts.
    f.duel.KilpiKuvaClick();
    // Still one: a click after the end must not end the duel a second time and ask for closing
    // again.
    QCOMPARE(f.output.closeRequests, 1);
}

void TestDuel::sideWithNobodyEndsTheDuelAtOnce()
{
    DuelFixture f;
    f.Put(9, 50);
    f.Put(2, -5); // a hand-edited negative life counts as fallen
    // Start alone finishes this duel: player 1 has no one with life above 0, so the winner is
    // announced before any click.
    f.Start();
    // The negative life is raised to 0 in the state itself, so that later code can compare with 0.
    QCOMPARE(f.View().Fighter(2).Henki, 0);
    QVERIFY(!f.View().pictureShown[2]);
    QCOMPARE(f.output.messages, QStringList{u"Taistelu on ohi! Ville voitti tämän taistelun taistelun!"_s});
    QCOMPARE(f.output.closeRequests, 1);
    QCOMPARE(f.random.reseeded, 1);
}

void TestDuel::secondDuelStartsClean()
{
    DuelFixture f;
    f.Put(4, 50, 10, 0, u"Velho"_s);
    f.Spells(4, {u"Mielen Kilpi"_s});
    f.Put(8, 50);
    f.Start();
    f.Cast(4, u"Mielen Kilpi"_s);
    f.duel.KilpiKuvaClick(); // F8 defends
    // These two checks make sure that there is something to clear. Without them the test would
    // pass even if the first duel had left no effects behind.
    QVERIFY(!f.View().Player2.Effects.isEmpty());
    QVERIFY(f.View().Player1.MindShieldOn[4]);
    // The same fixture starts again, so whatever Start fails to reset would still be there.
    f.Start();
    QVERIFY(f.View().MessageHistory.isEmpty());
    QCOMPARE(f.View().MessageLine1, QString());
    QCOMPARE(f.View().MessageLine2, QString());
    QCOMPARE(f.View().historyPosition, 0);
    QVERIFY(f.View().Player1.Effects.isEmpty());
    QVERIFY(f.View().Player2.Effects.isEmpty());
    QVERIFY(!f.View().Player1.MindShieldOn[4]);
    QCOMPARE(f.View().Player1.MindShieldTurns[4], 0);
    QCOMPARE(f.View().CurrentFighter, 4);
    QCOMPARE(f.random.reseeded, 2);
}

namespace {

// Slot 3 of a save as the game writes it, lists and all.
QByteArray SavedParty()
{
    // The numbers in the keys are not all slot numbers. Ampuminen2 belongs to slot 6, the list C3
    // holds the spells of slot 6, and C5 and C7 hold the attacks of slots 1 and 3. Each ComboM
    // value gives the number of lines in the list section of the same number.
    return "[Tallennus3]\r\nOlemassa=1\r\nTNimi=Pelaajan peli\r\n"
           "Henki1=40\r\nMaxHenki1=60\r\nVoima1=12\r\nLeveli1=3\r\nSuojaus1=8\r\nTyyppi1=Soturi\r\n"
           "Henki3=70\r\nMaxHenki3=70\r\nVoima3=70000\r\nTyyppi3=Sankari\r\n"
           "Henki6=30\r\nMaxHenki6=30\r\nTyyppi6=Parantaja\r\nAmpuminen2=7\r\nViimeksiH6=0\r\n"
           "Nimi1=Ukko\r\nNimi3=<b>Sankari</b>\r\nNimi6=Hoitaja\r\n"
           "ComboM1=1\r\nComboM3=2\r\nComboM5=2\r\nComboM7=1\r\n"
           "[Tallennus3C1]\r\nLine1=Parannuspullo\r\n"
           "[Tallennus3C3]\r\nLine1=Parannus\r\nLine2=Sumu\r\n"
           "[Tallennus3C5]\r\nLine1=Normaali\r\nLine2=Charge\r\n"
           "[Tallennus3C7]\r\nLine1=Berserk\r\n"_ba;
}

// The tests never look at the parsing itself: what damaged bytes lead to is judged by what
// LoadParty makes of the document.
IniDocument Parsed(const QByteArray &bytes)
{
    IniDocument file;
    file.parse(bytes);
    return file;
}

} // namespace

void TestDuel::partyIsReadFromItsSlot()
{
    const IniDocument file = Parsed(SavedParty());
    DuelSide side;
    // The third argument is the maximum life to use where the save gives none; here it is player
    // 1's.
    QVERIFY(LoadParty(file, 3, DefaultMaxHenki[1], side));
    const TGameCharacter2 &ukko = side.Party[1];
    QCOMPARE(ukko.Henki, 40);
    QCOMPARE(ukko.MaxHenki, 60);
    QCOMPARE(ukko.Voima, 12);
    QCOMPARE(ukko.Leveli, 3);
    QCOMPARE(ukko.Suojaus, 8);
    QCOMPARE(ukko.Nimi, u"Ukko"_s);
    // Voima is kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    QCOMPARE(side.Party[3].Voima, quint16(70000 & 0xFFFF)); // the low 16 bits
    QCOMPARE(side.Party[3].Nimi, u"<b>Sankari</b>"_s);      // kept as text, shown as text
    QCOMPARE(side.Party[6].Ampuminen, 7);
    QCOMPARE(side.Party[6].Kind, FighterKind::Parantaja);
    QCOMPARE(side.HyokkaysBox[1].Items, (QStringList{u"Normaali"_s, u"Charge"_s}));
    QCOMPARE(side.HyokkaysBox[3].Items, QStringList{u"Berserk"_s});
    QCOMPARE(side.TaikaBox[6].Items, (QStringList{u"Parannus"_s, u"Sumu"_s}));
    QVERIFY(side.TaikaBox[4].Items.isEmpty());
    // Every box shows what a first turn can use without a choice.
    for (int slot = 1; slot <= SlotCount; ++slot)
        QCOMPARE(side.HyokkaysBox[slot].Text, u"Normaali"_s);
    for (int slot : CasterSlots)
        QCOMPARE(side.TaikaBox[slot].Text, u"(Valitse taika)"_s);
    QCOMPARE(side.WeaponLast[6], false);
    // The save has no ViimeksiH4, and a missing value counts as the weapon.
    QCOMPARE(side.WeaponLast[4], true);
}

void TestDuel::missingValuesTakeThePlayersDefaults()
{
    // The slot is marked as in use and holds nothing else, so whatever is checked below comes from
    // defaults.
    const IniDocument file = Parsed("[Tallennus1]\r\nOlemassa=1\r\n"_ba);
    for (int player = 1; player <= 2; ++player) {
        DuelSide side;
        QVERIFY(LoadParty(file, 1, DefaultMaxHenki[player], side));
        // The one default that differs between the players: a missing maximum becomes 1 for player
        // 1 and 0 for player 2.
        QCOMPARE(side.Party[2].MaxHenki, player == 1 ? 1 : 0);
        const QStringList types{side.Party[1].Tyyppi, side.Party[2].Tyyppi, side.Party[3].Tyyppi, side.Party[4].Tyyppi,
                                side.Party[5].Tyyppi, side.Party[6].Tyyppi, side.Party[7].Tyyppi};
        QCOMPARE(types, (QStringList{u"Soturi"_s, u"Soturi"_s, u"Sankari"_s, u"Velho"_s, u"Jousimies"_s, u"Velho"_s,
                                     u"Barbaari"_s}));
        // The default names repeat the default kinds for slots 1 to 5, but slots 6 and 7 get a
        // kind and no name.
        const QStringList names{side.Party[1].Nimi, side.Party[2].Nimi, side.Party[3].Nimi, side.Party[4].Nimi,
                                side.Party[5].Nimi, side.Party[6].Nimi, side.Party[7].Nimi};
        QCOMPARE(names, (QStringList{u"Soturi"_s, u"Soturi"_s, u"Sankari"_s, u"Velho"_s, u"Jousimies"_s, QString(),
                                     QString()}));
        // No list counts: empty lists, no stall.
        QVERIFY(side.HyokkaysBox[1].Items.isEmpty());
        // A missing life is 0, so a slot absent from the save does not stand in the duel.
        QCOMPARE(side.Party[3].Henki, 0);
    }
}

void TestDuel::slotNotInUseChangesNothing()
{
    const IniDocument file = Parsed(SavedParty());
    DuelSide side;
    // Values that loading slot 3 would replace, with 40 for the life, so that any write to the
    // side would show.
    side.Party[1].Henki = 99;
    side.Name = u"Aino"_s;
    // The save holds slot 3 alone. LoadParty must find that a slot is not in use before it writes
    // anything.
    for (int slot : {1, 2, 10})
        QVERIFY(!LoadParty(file, slot, 1, side));
    QCOMPARE(side.Party[1].Henki, 99);
    QCOMPARE(side.Name, u"Aino"_s);
}

void TestDuel::damagedFilesLoadBoundedOrNotAtAll_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<int>("attacks");
    // The count is the largest 32-bit int, yet two lines exist. Reading has to stop at the first
    // missing line, not run on to the count.
    QTest::newRow("count far beyond the lines") << "[Tallennus1]\r\nOlemassa=1\r\nComboM5=2147483647\r\n"
                                                   "[Tallennus1C5]\r\nLine1=Normaali\r\nLine2=Charge\r\n"_ba
                                                << true << 2;
    QTest::newRow("negative count") << "[Tallennus1]\r\nOlemassa=1\r\nComboM5=-3\r\n[Tallennus1C5]\r\nLine1=A\r\n"_ba
                                    << true << 0;
    // Text that merely begins with digits is no number: 12abc gives a life of 0, not 12.
    QTest::newRow("garbage numbers") << "[Tallennus1]\r\nOlemassa=1\r\nHenki1=12abc\r\nComboM5=x\r\n"_ba << true << 0;
    // A key before the first section header belongs to no slot, so slot 1 is not in use.
    QTest::newRow("no header") << "Olemassa=1\r\n\x01\x02\xff"_ba << false << 0;
    QTest::newRow("existence not a number") << "[Tallennus1]\r\nOlemassa=kyllä\r\n"_ba << false << 0;
}

void TestDuel::damagedFilesLoadBoundedOrNotAtAll()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inUse);
    QFETCH(int, attacks);
    const IniDocument file = Parsed(bytes);
    DuelSide side;
    QCOMPARE(LoadParty(file, 1, 1, side), inUse);
    // Holds for refused files as well: the side was fresh, and a refusal leaves its lists empty
    // and its life at 0.
    QCOMPARE(side.HyokkaysBox[1].Items.size(), attacks);
    QCOMPARE(side.Party[1].Henki, 0);
}

void TestDuel::fighterSummariesAndTheFallen_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("summary");
    // True for a fighter who went down during the duel. One who had no life at Start is not fallen
    // in this sense, as the last row shows.
    QTest::addColumn<bool>("fallen");
    QTest::newRow("the first player's, hurt") << 3 << u"Sampo, pelaaja 1, 45/70"_s << false;
    QTest::newRow("the second player's, felled") << 9 << u"F9, pelaaja 2, 0/5"_s << true;
    QTest::newRow("the second player's, standing") << 10 << u"F10, pelaaja 2, 30/30"_s << false;
    QTest::newRow("fallen before the duel") << 11 << u"F11, pelaaja 2, 0/20"_s << false;
}

void TestDuel::fighterSummariesAndTheFallen()
{
    QFETCH(int, number);
    QFETCH(QString, summary);
    QFETCH(bool, fallen);
    DuelFixture f;
    TGameCharacter2 &sampo = f.Put(3, 70);
    sampo.Henki = 45;
    sampo.Nimi = u"Sampo"_s;
    f.Put(9, 5);
    f.Put(10, 30);
    // Put gives 20 as both life and maximum, and zeroing the life afterwards leaves the 0/20 that
    // the summary expects.
    f.Put(11, 20).Henki = 0;
    f.Start();
    f.random.Queue(10, {0, 5}); // no critical, a hit
    // Fighter 3 is alone on his side and acts first, so no turn has to be passed. The blow takes
    // more than the 5 life of fighter 9, whose life stops at 0.
    f.Attack(9, u"Normaali"_s);
    QCOMPARE(f.duel.FighterSummary(number), summary);
    QCOMPARE(f.duel.FighterFallen(number), fallen);
    // Brought back by a spell, he stands in his own picture again.
    MutableState(f.duel).Fighter(number).Henki = 10;
    QVERIFY(!f.duel.FighterFallen(number));
}

// Builds a main function without a GUI application, since nothing here needs a window. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDuel)
#include "tst_duel.moc"
