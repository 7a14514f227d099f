/*
 * Checks hiring and dismissing fighters in the town. A HireOption stands for one type in one slot;
 * CheckHire says whether it can be taken, Hire then changes the GameState in place, and Dismiss
 * empties the slot again. The tests pin down what belongs to the fighter and is set anew, and what
 * belongs to the slot and outlives him, such as attack and spell lists. Several compare whole
 * states against a copy taken beforehand, so a change to an unrelated field fails too.
 */
#include "GameState.h"
#include "Hiring.h"
#include "TownFighters.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// QTest stores table cells by metatype, so the two enums used as columns are declared here. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(HireOption)
Q_DECLARE_METATYPE(FighterKind)

namespace {

// A fighter who has learned things in the slot and then left it.
void SeasonedFighterLeft(GameState &state, int slot, FighterKind kind)
{
    // Fills the slot's record directly, without Hire or Dismiss, and leaves Occupied alone, so
    // after NewGame the place is still free to hire into.
    TGameCharacter &hero = state.Heroes[slot];
    // Ampuminen is 17 whatever the kind. A new archer gets 10, so the two values tell an inherited
    // skill from a fresh one.
    hero = TGameCharacter{{0, 0, 14, 17, 9, 12, {}, {}, {}}, 6000};
    hero.SetTyyppi(TypeName(kind));
    state.Hyokkaykset[slot] = QStringList{u"Normaali"_s, u"Fast Arrow"_s, u"Multi Arrow"_s};
    state.Viimeksi[slot] = u"Multi Arrow"_s;
    // Spells and their last choice are filled in only for slots that can cast, so a warrior's slot
    // is left without them.
    if (IsCasterSlot(slot)) {
        state.Taiat[slot] = QStringList{u"Parannus"_s, u"Sumu"_s};
        state.ViimeksiTaika[slot] = u"Sumu"_s;
        state.ViimeksiH[slot] = false;
    }
}

} // namespace

class TestHiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hireAtThePriceAndOneBelow_data();
    void hireAtThePriceAndOneBelow();
    void typeChoicesAndTheNameRule_data();
    void typeChoicesAndTheNameRule();
    void hireInheritsWhatTheSlotLearned_data();
    void hireInheritsWhatTheSlotLearned();
    void neverHiresOverAShownFighter();
    void hireTakesTheFallenFightersPlace();
    void dismissalKeepsLevelExperienceAndLists();
    void onlyShownHirelingsCanBeDismissed();
};

void TestHiring::hireAtThePriceAndOneBelow_data()
{
    QTest::addColumn<HireOption>("option");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("voima");
    QTest::addColumn<int>("suojaus");
    QTest::addColumn<QString>("statLine1");
    QTest::addColumn<QString>("statLine2");
    QTest::addColumn<QString>("message");
    // The figures in the texts repeat the number columns, so a changed price or stat has to be
    // updated in both, and the stats shown before hiring stay equal to those the fighter gets.
    QTest::newRow("Soturi, slot 1") << HireOption::Soturi1 << 1 << 800 << 50 << 10 << 8 << u"Soturi: 50 HP, Voima: 10"_s
                                    << u"Suojaus: 8, Palkka: 800"_s << u"Soturi palkattu"_s;
    QTest::newRow("Soturi, slot 2") << HireOption::Soturi2 << 2 << 800 << 50 << 10 << 8 << u"Soturi: 50 HP, Voima: 10"_s
                                    << u"Suojaus: 8, Palkka: 800"_s << u"Soturi palkattu"_s;
    QTest::newRow("Velho, slot 4") << HireOption::Velho4 << 4 << 1000 << 20 << 5 << 2 << u"Velho: 20 HP, Voima: 5"_s
                                   << u"Suojaus: 2, Palkka: 1000"_s << u"Velho palkattu"_s;
    QTest::newRow("Jousimies, slot 5") << HireOption::Jousimies5 << 5 << 800 << 40 << 5 << 2
                                       << u"Jousimies: 40 HP, Voima: 5, Ampuminen: 10"_s
                                       << u"Suojaus: 2, Palkka: 800"_s << u"Jousimies palkattu"_s;
    QTest::newRow("Parantaja, slot 6") << HireOption::Parantaja6 << 6 << 800 << 100 << 3 << 2
                                       << u"Parantaja: 100 HP, Voima: 3"_s << u"Suojaus: 2, Palkka: 800"_s
                                       << u"Parantaja palkattu"_s;
    QTest::newRow("Jousimies, slot 6") << HireOption::Jousimies6 << 6 << 800 << 40 << 5 << 2
                                       << u"Jousimies: 40 HP, Voima: 5, Ampuminen: 10"_s
                                       << u"Suojaus: 2, Palkka: 800"_s << u"Jousimies palkattu"_s;
    QTest::newRow("Velho, slot 7") << HireOption::Velho7 << 7 << 1000 << 20 << 5 << 2 << u"Velho: 20 HP, Voima: 5"_s
                                   << u"Suojaus: 2, Palkka: 1000"_s << u"Velho palkattu"_s;
    QTest::newRow("Barbaari, slot 7") << HireOption::Barbaari7 << 7 << 1000 << 25 << 20 << 3
                                      << u"Barbaari: 25 HP, Voima: 20"_s << u"Suojaus: 3, Palkka: 1000"_s
                                      << u"Barbaari palkattu"_s;
}

void TestHiring::hireAtThePriceAndOneBelow()
{
    QFETCH(HireOption, option);
    QFETCH(int, slot);
    QFETCH(int, price);
    QFETCH(int, hp);
    QFETCH(int, voima);
    QFETCH(int, suojaus);
    QFETCH(QString, statLine1);
    QFETCH(QString, statLine2);
    QFETCH(QString, message);
    QCOMPARE(HireStatLines(option).first, statLine1);
    QCOMPARE(HireStatLines(option).second, statLine2);
    QCOMPARE(HiredMessage(option), message);

    // One coin short must be refused, while exactly the price is enough: 799 fails and 800 passes
    // for a Soturi.
    const GameState poor = NewGame(price - 1);
    QCOMPARE(CheckHire(poor, option), HireCheck::TooPoor);

    GameState state = NewGame(price);
    QCOMPARE(CheckHire(state, option), HireCheck::Allowed);
    Hire(state, option);
    // Starting from exactly the price, 0 left shows that the full price was taken, and only once.
    QCOMPARE(state.Rahat, 0);
    QVERIFY(state.Occupied[slot]);
    const TGameCharacter &hero = state.Heroes[slot];
    QCOMPARE(hero.Henki, hp);
    QCOMPARE(hero.MaxHenki, hp);
    QCOMPARE(hero.Voima, voima);
    QCOMPARE(hero.Suojaus, suojaus);
    QCOMPARE(hero.Leveli, 1);
    QCOMPARE(hero.Kokemus, 0);
    // Ties the message to the type actually stored: "Soturi palkattu" must begin with "Soturi ".
    QVERIFY(message.startsWith(hero.Tyyppi + u' '));
    QCOMPARE(hero.Kind, KindOfType(hero.Tyyppi));
    // The slot is now taken and the money is gone, so both refusals apply. SlotTaken has to win,
    // which means the slot is checked before the money.
    QCOMPARE(CheckHire(state, option), HireCheck::SlotTaken);
}

void TestHiring::typeChoicesAndTheNameRule_data()
{
    QTest::addColumn<HireOption>("option");
    QTest::addColumn<QString>("nameBefore");
    QTest::addColumn<QString>("nameAfter");
    // Stored as int because FighterClass, unlike the other two enums, has no metatype declaration
    // here.
    QTest::addColumn<int>("fightsAs"); // FighterClass
    // Slots 6 and 7 can each hold two types. A name that is just the other type's default is
    // replaced by the new type's name; anything else counts as the player's choice and is kept.
    QTest::newRow("healer over the archer's name") << HireOption::Parantaja6 << u"Jousimies"_s << u"Parantaja"_s
                                                   << int(FighterClass::Healer);
    QTest::newRow("archer over the healer's name") << HireOption::Jousimies6 << u"Parantaja"_s << u"Jousimies"_s
                                                   << int(FighterClass::Archer);
    QTest::newRow("wizard over the barbarian's name") << HireOption::Velho7 << u"Barbaari"_s << u"Velho"_s
                                                      << int(FighterClass::Wizard);
    QTest::newRow("barbarian over the wizard's name") << HireOption::Barbaari7 << u"Velho"_s << u"Barbaari"_s
                                                      << int(FighterClass::Barbarian);
    QTest::newRow("a typed name stays") << HireOption::Parantaja6 << u"Matti"_s << u"Matti"_s
                                        << int(FighterClass::Healer);
    QTest::newRow("the own type's name stays") << HireOption::Velho7 << u"Velho"_s << u"Velho"_s
                                               << int(FighterClass::Wizard);
    // The lower-case velho is not the default Velho, so it is kept even though a Barbaari moves
    // in.
    QTest::newRow("compared case-sensitively") << HireOption::Barbaari7 << u"velho"_s << u"velho"_s
                                               << int(FighterClass::Barbarian);
}

void TestHiring::typeChoicesAndTheNameRule()
{
    QFETCH(HireOption, option);
    QFETCH(QString, nameBefore);
    QFETCH(QString, nameAfter);
    QFETCH(int, fightsAs);
    const int slot = RowOf(option).slot;
    // 1000 covers the dearest option, so money never stands in the way in these rows.
    GameState state = NewGame(1000);
    state.NameEdits[slot] = nameBefore;
    Hire(state, option);
    QCOMPARE(state.NameEdits[slot], nameAfter);
    QCOMPARE(state.Heroes[slot].Nimi, nameAfter); // a battle shows the new name at once
    // The class depends on slot and kind together, and it must follow the hired type even where
    // the name was kept.
    QCOMPARE(int(ClassOf(slot, state.Heroes[slot].Kind)), fightsAs);
}

void TestHiring::hireInheritsWhatTheSlotLearned_data()
{
    QTest::addColumn<HireOption>("option");
    QTest::addColumn<FighterKind>("before");
    QTest::addColumn<int>("ampuminen");
    // Only archers have their shooting set on hiring. The other types leave the slot's old value,
    // so this healer ends up with the 17 left behind.
    QTest::newRow("healer after an archer keeps the shooting")
        << HireOption::Parantaja6 << FighterKind::Jousimies << 17;
    QTest::newRow("archer after a healer learns it anew") << HireOption::Jousimies6 << FighterKind::Parantaja << 10;
    // An archer starts at 10 even after a better one: the 17 is overwritten, not kept as the
    // higher value.
    QTest::newRow("archer after an archer") << HireOption::Jousimies5 << FighterKind::Jousimies << 10;
    QTest::newRow("barbarian after a wizard") << HireOption::Barbaari7 << FighterKind::Velho << 17;
    QTest::newRow("warrior") << HireOption::Soturi2 << FighterKind::Soturi << 17;
}

void TestHiring::hireInheritsWhatTheSlotLearned()
{
    QFETCH(HireOption, option);
    QFETCH(FighterKind, before);
    QFETCH(int, ampuminen);
    const int slot = RowOf(option).slot;
    GameState state = NewGame(1000);
    SeasonedFighterLeft(state, slot, before);
    // Hire changes the state in place, so the lists to compare against must be copied first.
    const GameState left = state;

    Hire(state, option);

    QCOMPARE(state.Heroes[slot].Ampuminen, ampuminen);
    QCOMPARE(state.Heroes[slot].Leveli, 1);
    QCOMPARE(state.Heroes[slot].Kokemus, 0);
    // Whole arrays are compared, so this also catches a hire that touches the lists of another
    // slot.
    QCOMPARE(state.Hyokkaykset, left.Hyokkaykset);
    QCOMPARE(state.Taiat, left.Taiat);
    QCOMPARE(state.Viimeksi, left.Viimeksi);
    QCOMPARE(state.ViimeksiTaika, left.ViimeksiTaika);
    QCOMPARE(state.ViimeksiH, left.ViimeksiH);
    // With the old 6000 experience a level 1 fighter would show the mark at once, since 220 is
    // enough to rise.
    QVERIFY(!ShowsLevelUpMark(state, slot)); // the old fighter's experience went with him
}

void TestHiring::neverHiresOverAShownFighter()
{
    // After the 1000 for the Barbaari 4000 remain, so the refusals below can't be due to money.
    GameState state = NewGame(5000);
    Hire(state, HireOption::Barbaari7);
    // A value no fresh hire has, so a record started over would show up in the comparison.
    state.Heroes[7].Kokemus = 300;
    const GameState hired = state;
    QCOMPARE(CheckHire(state, HireOption::Velho7), HireCheck::SlotTaken);
    // The same type is refused as well as the other one, so a fighter can't be hired again to
    // renew him.
    QCOMPARE(CheckHire(state, HireOption::Barbaari7), HireCheck::SlotTaken);
    QCOMPARE(state, hired);
}

void TestHiring::hireTakesTheFallenFightersPlace()
{
    GameState state = NewGame(800);
    // Henki is 0 and Occupied stays false, as for a fighter who fell. What remains of his record
    // must not block the slot.
    state.Heroes[1] = TGameCharacter{{0, 60, 13, 0, 9, 3, u"Soturi"_s, u"Soturi"_s, FighterKind::Soturi}, 900};
    QCOMPARE(CheckHire(state, HireOption::Soturi1), HireCheck::Allowed);
    Hire(state, HireOption::Soturi1);
    // Henki 50 and level 1 come from the hire; the fallen fighter had a maximum of 60 and level 3.
    QCOMPARE(state.Heroes[1].Henki, 50);
    QCOMPARE(state.Heroes[1].Leveli, 1);
}

void TestHiring::dismissalKeepsLevelExperienceAndLists()
{
    GameState state = NewGame(2000);
    Hire(state, HireOption::Velho7);
    // At level 6 this is plenty: even reaching level 10 takes only 3420.
    state.Heroes[7].Kokemus = 4000; // enough to rise
    state.Heroes[7].Leveli = 6;
    state.Taiat[7] = QStringList{u"Tulipallo"_s};
    state.Hyokkaykset[7].append(u"Heavy Hit"_s);
    // Set in NameEdits only, so Nimi differs from it. The full comparison below expects Dismiss to
    // leave both as they are.
    state.NameEdits[7] = u"Merlin"_s;
    // Makes sure the mark is there beforehand; otherwise its absence after the dismissal would
    // prove nothing.
    QVERIFY(ShowsLevelUpMark(state, 7));
    const GameState before = state;

    Dismiss(state, 7);

    // Built from the copy with just three changes, so the comparison fails if Dismiss alters
    // anything else or gives money back.
    GameState expected = before;
    expected.Heroes[7].Henki = 0;
    expected.Heroes[7].MaxHenki = 0;
    expected.Occupied[7] = false;
    QCOMPARE(state, expected); // money, level, experience, type, name and lists all stay
    QVERIFY(!ShowsLevelUpMark(state, 7)); // no mark under an empty place
    // Of the 2000, 1000 is left, exactly the price of a Barbaari, and the other type may now take
    // the slot.
    QCOMPARE(CheckHire(state, HireOption::Barbaari7), HireCheck::Allowed);
}

void TestHiring::onlyShownHirelingsCanBeDismissed()
{
    GameState state = NewGame(800);
    // The hero is shown from the start and still can't be sent away, while slot 1 is refused
    // because nobody is there yet.
    QVERIFY(!CanDismiss(state, HeroSlot));
    QVERIFY(!CanDismiss(state, 1));
    Hire(state, HireOption::Soturi1);
    QVERIFY(CanDismiss(state, 1));
    Dismiss(state, 1);
    QVERIFY(!CanDismiss(state, 1)); // a second press changes nothing more
}

QTEST_GUILESS_MAIN(TestHiring)
#include "tst_hiring.moc"
