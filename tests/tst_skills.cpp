/*
 * Checks how fighters rise in level and how their experience and health are shown. A fighter with
 * just enough experience is placed in a GameState, PreviewLevelUp is compared with what RaiseLevel
 * then does, and a returned lesson is stored by a separate call to Learn. Further tests cover
 * consecutive levels, the top level, the fallen and the limits of the number fields. The last two
 * tables deal with the width of the health bar and the texts for experience and health.
 */
#include "GameState.h"
#include "Roles.h"
#include "Skills.h"
#include "TownFighters.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Largest values of the fields for health and experience, and for strength and the other stats,
// where gains have to stop.
constexpr qint32 MaxQint32 = std::numeric_limits<qint32>::max();
constexpr quint16 MaxQuint16 = std::numeric_limits<quint16>::max();

// A fighter of the given level with just enough experience for the next one.
TGameCharacter ReadyToRise(const QString &tyyppi, int level)
{
    // All stats differ from one another, so a gain added to the wrong field shows up in the
    // comparisons.
    TGameCharacter hero;
    hero.SetTyyppi(tyyppi);
    hero.Leveli = quint16(level);
    // The threshold is wider than 32 bits for huge levels. The levels passed in here go no higher
    // than 98, so the cast loses nothing.
    hero.Kokemus = qint32(LevelThreshold(level));
    // Ten points below the maximum, so a level-up that healed the fighter fully would be noticed.
    hero.Henki = 40;
    hero.MaxHenki = 50;
    hero.Voima = 10;
    hero.Suojaus = 8;
    hero.Ampuminen = 6;
    return hero;
}

// Puts the fighter into a slot of an otherwise new game. The slot is also marked as occupied,
// because some rules look at that flag and not just at the fighter.
GameState GameWith(int slot, const TGameCharacter &hero)
{
    GameState state = NewGame(0); // rising a level costs nothing
    state.Heroes[slot] = hero;
    state.Occupied[slot] = true;
    return state;
}

} // namespace

class TestSkills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelUp_data();
    void levelUp();
    void twoLevelsInARow();
    void topLevel();
    void fallenFighterCannotTakeHisLevel();
    void gainsStopAtTheFieldsLimits();
    void hpBarWidth_data();
    void hpBarWidth();
    void texts_data();
    void texts();
};

void TestSkills::levelUp_data()
{
    // The number columns after the level hold the gains, not the resulting values.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("tyyppi");
    QTest::addColumn<int>("level"); // before the level-up
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("voima");
    QTest::addColumn<int>("suojaus");
    QTest::addColumn<int>("ampuminen");
    QTest::addColumn<QString>("learned"); // the attack or spell, or empty
    QTest::addColumn<bool>("spell");

    // Shortens the rows. Leaving out the last two arguments means that the level teaches nothing.
    const auto row = [](const char *name, int slot, const char *tyyppi, int level, int henki, int voima,
                        int suojaus, int ampuminen, const QString &learned = {}, bool spell = false) {
        QTest::newRow(name) << slot << QString::fromUtf8(tyyppi) << level << henki << voima << suojaus << ampuminen
                            << learned << spell;
    };
    row("Soturi 1 to 2", 1, "Soturi", 1, 10, 0, 0, 0);
    // Voima and Suojaus rise when a multiple of ten is reached. Going from 19 to 20 gives one of
    // each, going from 1 to 2 only health.
    row("Soturi 19 to 20", 2, "Soturi", 19, 10, 1, 1, 0, u"Charge"_s);
    row("Sankari 29 to 30", 3, "Sankari", 29, 10, 1, 1, 0, u"Berserk"_s);
    row("Sankari 49 to 50", 3, "Sankari", 49, 10, 1, 1, 0, u"Kamikaze"_s);
    // A Velho gains 4 health a level where a Soturi gains 10.
    row("Velho 4 to 5", 4, "Velho", 4, 4, 0, 0, 0, u"Tulipallo"_s, true);
    row("Velho 9 to 10", 4, "Velho", 9, 4, 1, 1, 0);
    row("Velho 19 to 20", 4, "Velho", 19, 4, 1, 1, 0, u"Lieskat"_s, true);
    row("Velho 44 to 45", 4, "Velho", 44, 4, 0, 0, 0, u"Meteoriitti"_s, true);
    // Same gains and the same spell as in slot 4, so the type decides here and not the place.
    row("Velho of slot 7, 4 to 5", 7, "Velho", 4, 4, 0, 0, 0, u"Tulipallo"_s, true);
    // An archer gains Ampuminen at each of the levels tested, on top of the gains at the tens.
    row("Jousimies 4 to 5", 5, "Jousimies", 4, 10, 0, 0, 1);
    row("Jousimies 9 to 10", 5, "Jousimies", 9, 10, 1, 1, 1);
    row("Jousimies of slot 6, 19 to 20", 6, "Jousimies", 19, 10, 1, 1, 1, u"Fast Arrow"_s);
    row("Jousimies 29 to 30", 5, "Jousimies", 29, 10, 1, 1, 1, u"Poison Cloud-Arrow"_s);
    row("Jousimies 49 to 50", 5, "Jousimies", 49, 10, 1, 1, 1, u"Multi Arrow"_s);
    // Types compare exactly: this one fights, and rises, as an archer.
    row("parantaja in lower case", 6, "parantaja", 4, 10, 0, 0, 1);
    row("Parantaja 4 to 5", 6, "Parantaja", 4, 10, 0, 0, 0, u"Parannus"_s, true);
    row("Parantaja 9 to 10", 6, "Parantaja", 9, 10, 1, 1, 0, u"Suurempi Parannus"_s, true);
    row("Parantaja 19 to 20", 6, "Parantaja", 19, 10, 1, 1, 0, u"Mielen Kilpi"_s, true);
    row("Parantaja 39 to 40", 6, "Parantaja", 39, 10, 1, 1, 0, u"Sumu"_s, true);
    // A Barbaari gets Voima at level 5 already, but Suojaus not before 10, and just 5 health a
    // level.
    row("Barbaari 4 to 5", 7, "Barbaari", 4, 5, 1, 0, 0);
    row("Barbaari 9 to 10", 7, "Barbaari", 9, 5, 1, 1, 0);
    row("Barbaari 19 to 20", 7, "Barbaari", 19, 5, 1, 1, 0, u"Heavy Hit"_s);
    row("Barbaari 29 to 30", 7, "Barbaari", 29, 5, 1, 1, 0, u"Multi Hit"_s);
    row("Barbaari 49 to 50", 7, "Barbaari", 49, 5, 1, 1, 0, u"Whirling Death"_s);
}

void TestSkills::levelUp()
{
    QFETCH(int, slot);
    QFETCH(QString, tyyppi);
    QFETCH(int, level);
    QFETCH(int, henki);
    QFETCH(int, voima);
    QFETCH(int, suojaus);
    QFETCH(int, ampuminen);
    QFETCH(QString, learned);
    QFETCH(bool, spell);
    GameState state = GameWith(slot, ReadyToRise(tyyppi, level));
    const TGameCharacter before = state.Heroes[slot];

    // The preview promises exactly what the level-up then gives.
    const LevelUpPreview preview = PreviewLevelUp(slot, before);
    // The preview has yes or no for these stats, since one level adds at most one point; the
    // table's 0 or 1 is turned into the same form.
    QCOMPARE(preview.voima, voima == 1);
    QCOMPARE(preview.suojaus, suojaus == 1);
    QCOMPARE(preview.ampuminen, ampuminen == 1);
    QCOMPARE(preview.henki, u"+"_s + QString::number(henki));

    // Copied before the level-up, so it still has the old lists of attacks and spells, to which
    // the expected lesson is added by hand.
    GameState expected = state;
    // Returns the lesson without storing it. Both lists must still be unchanged at this point.
    const std::optional<Lesson> lesson = RaiseLevel(state, slot);
    // The news is read before the lesson is learned.
    QCOMPARE(state.Hyokkaykset, expected.Hyokkaykset);
    QCOMPARE(state.Taiat, expected.Taiat);
    // A lesson goes to the fighter's own slot, into either the spells or the attacks.
    if (!learned.isEmpty())
        (spell ? expected.Taiat : expected.Hyokkaykset)[slot].append(learned);
    QString message;
    // An empty optional means there is nothing to learn, and then the message stays empty too.
    if (lesson) {
        message = LessonMessage(*lesson);
        Learn(state, slot, *lesson);
    }

    const TGameCharacter &after = state.Heroes[slot];
    QCOMPARE(after.Leveli, before.Leveli + 1);
    // Current health and maximum grow by the same amount: 40 of 50 becomes 50 of 60 with a gain of
    // 10, so the missing points stay missing.
    QCOMPARE(after.Henki, before.Henki + henki);
    QCOMPARE(after.MaxHenki, before.MaxHenki + henki);
    QCOMPARE(after.Voima, before.Voima + voima);
    QCOMPARE(after.Suojaus, before.Suojaus + suojaus);
    QCOMPARE(after.Ampuminen, before.Ampuminen + ampuminen);
    // Experience is compared with the threshold but not spent.
    QCOMPARE(after.Kokemus, before.Kokemus);
    QCOMPARE(after.Tyyppi, before.Tyyppi);
    QCOMPARE(message, learned.isEmpty() ? QString() : (spell ? u"Uusi taika: "_s : u"Uusi hyökkäys: "_s) + learned);
    // The lists of all slots are compared, so a lesson stored for another fighter fails as well.
    QCOMPARE(state.Hyokkaykset, expected.Hyokkaykset);
    QCOMPARE(state.Taiat, expected.Taiat);
}

void TestSkills::twoLevelsInARow()
{
    TGameCharacter hero = ReadyToRise(u"Soturi"_s, 1);
    // Thresholds are 220 at level 1, 480 at level 2 and 780 at level 3, so 480 is enough for two
    // steps but not for a third.
    hero.Kokemus = 480; // enough for level 3
    GameState state = GameWith(1, hero);
    QCOMPARE(ExperienceText(state.Heroes[1]), u"480/220"_s);
    // One call raises one level, however much experience there is. It returns nothing here because
    // a Soturi learns nothing at level 2.
    QVERIFY(!RaiseLevel(state, 1));
    QCOMPARE(ExperienceText(state.Heroes[1]), u"480/480"_s);
    QVERIFY(CanTakeLevelUp(state.Heroes[1]));
    QVERIFY(!RaiseLevel(state, 1));
    QCOMPARE(state.Heroes[1].Leveli, quint16(3));
    // 50 and twice 10.
    QCOMPARE(state.Heroes[1].MaxHenki, 70);
    QCOMPARE(ExperienceText(state.Heroes[1]), u"480/780"_s);

    const GameState risen = state;
    // An empty result alone does not tell a refusal from a level without a lesson, so the whole
    // state is compared as well.
    QVERIFY(!RaiseLevel(state, 1));
    QCOMPARE(state, risen); // not a third time
}

void TestSkills::topLevel()
{
    // One below the top, so this level-up is the last one possible.
    GameState state = GameWith(5, ReadyToRise(u"Jousimies"_s, 98));
    QVERIFY(!RaiseLevel(state, 5));
    const TGameCharacter &hero = state.Heroes[5];
    QCOMPARE(hero.Leveli, quint16(MaxLevel));
    QCOMPARE(ExperienceLine(hero), QString::number(hero.Kokemus)); // no threshold left to show

    // hero refers to the fighter inside state, so the checks below see the new experience.
    state.Heroes[5].Kokemus = MaxQint32;
    QVERIFY(!CanLevelUp(hero));
    // 0 is the answer for no slot to raise.
    QCOMPARE(LevelUpSlotFor(state, 5, ShownSlotChoice::Picked), 0);
    const LevelUpPreview preview = PreviewLevelUp(5, hero);
    QVERIFY(!preview.voima && !preview.suojaus && !preview.ampuminen);
    const GameState atTop = state;
    QVERIFY(!RaiseLevel(state, 5));
    QCOMPARE(state, atTop);
}

void TestSkills::fallenFighterCannotTakeHisLevel()
{
    TGameCharacter hero = ReadyToRise(u"Soturi"_s, 19);
    hero.Henki = 0;
    GameState state = GameWith(2, hero);
    // CanLevelUp goes by experience and ignores health; CanTakeLevelUp also requires the fighter
    // to be alive.
    QVERIFY(CanLevelUp(hero)); // he is offered the level, and his preview shows
    QVERIFY(!CanTakeLevelUp(hero));
    state.Occupied[2] = false; // the town shows no one in his place
    // A slot the player has picked is kept even with nobody shown there, whereas a remembered one
    // is dropped and gives 0.
    QCOMPARE(LevelUpSlotFor(state, 2, ShownSlotChoice::Picked), 2);
    QCOMPARE(LevelUpSlotFor(state, 2, ShownSlotChoice::Remembered), 0);
    const GameState fallen = state;
    // RaiseLevel checks this by itself, so a caller that skipped CanTakeLevelUp still changes
    // nothing.
    QVERIFY(!RaiseLevel(state, 2));
    QCOMPARE(state, fallen);
}

void TestSkills::gainsStopAtTheFieldsLimits()
{
    TGameCharacter hero = ReadyToRise(u"Jousimies"_s, 9); // 10: every stat rises
    hero.Kokemus = MaxQint32;
    // The gain of 10 would pass the limit by 7, so it is cut to the 3 points that fit.
    hero.Henki = MaxQint32 - 3;
    hero.MaxHenki = MaxQint32;
    // Already full: one more point would wrap a quint16 round to 0. Suojaus, one below, may still
    // rise to the limit.
    hero.Voima = MaxQuint16;
    hero.Suojaus = MaxQuint16 - 1;
    hero.Ampuminen = MaxQuint16;
    GameState state = GameWith(5, hero);
    QVERIFY(!RaiseLevel(state, 5));
    const TGameCharacter &risen = state.Heroes[5];
    QCOMPARE(risen.Henki, MaxQint32);
    QCOMPARE(risen.MaxHenki, MaxQint32);
    QCOMPARE(risen.Voima, MaxQuint16);
    QCOMPARE(risen.Suojaus, MaxQuint16);
    QCOMPARE(risen.Ampuminen, MaxQuint16);
    // The largest possible experience still buys a single level per call.
    QCOMPARE(risen.Leveli, quint16(10));
}

void TestSkills::hpBarWidth_data()
{
    QTest::addColumn<int>("henki");
    QTest::addColumn<int>("maxHenki");
    QTest::addColumn<int>("width");
    // The full bar is 256 wide.
    QTest::newRow("full") << 50 << 50 << 256;
    QTest::newRow("half") << 25 << 50 << 128;
    // 256 / 3 is 85.33, and the fraction is cut off.
    QTest::newRow("truncated") << 1 << 3 << 85;
    QTest::newRow("fallen") << 0 << 50 << 0;
    QTest::newRow("never filled") << 0 << 0 << 0;
    // A maximum of 0 must give an empty bar instead of a division by zero.
    QTest::newRow("HP but no maximum") << 5 << 0 << 0;
    QTest::newRow("above the maximum") << 100 << 50 << 256;
    QTest::newRow("below zero") << -10 << 50 << 0;
    // Dividing the two negatives would give a half-full bar, so the signs have to be checked
    // before the division.
    QTest::newRow("negative maximum") << -5 << -10 << 0;
    // Health times 256 does not fit 32 bits here, and the result has to be held to the full width.
    QTest::newRow("largest over one") << MaxQint32 << 1 << 256;
    QTest::newRow("largest over largest") << MaxQint32 << MaxQint32 << 256;
    QTest::newRow("one over largest") << 1 << MaxQint32 << 0;
    QTest::newRow("lowest over one") << std::numeric_limits<qint32>::min() << 1 << 0;
}

void TestSkills::hpBarWidth()
{
    QFETCH(int, henki);
    QFETCH(int, maxHenki);
    QFETCH(int, width);
    TGameCharacter hero;
    hero.Henki = henki;
    hero.MaxHenki = maxHenki;
    QCOMPARE(HpBarWidth(hero), width);
}

void TestSkills::texts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("kokemus");
    QTest::addColumn<int>("henki");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("experienceLine");
    QTest::addColumn<QString>("hp");
    QTest::newRow("fresh fighter") << 1 << 0 << 50 << u"220"_s << u"0/220"_s << u"50/50HP"_s;
    QTest::newRow("level 3") << 3 << 780 << 50 << u"780"_s << u"780/780"_s << u"50/50HP"_s;
    // Level 0 has a threshold of 0, which is still shown after the slash.
    QTest::newRow("never filled") << 0 << 0 << 0 << u"0"_s << u"0/0"_s << u"0/50HP"_s;
    // Negative values are printed as they are, not raised to zero.
    QTest::newRow("below zero") << 2 << -7 << -5 << u"480"_s << u"-7/480"_s << u"-5/50HP"_s;
    // Hand-edited levels far beyond the top: the threshold does not fit 32 bits.
    QTest::newRow("largest level") << 65535 << 5 << 50 << u"85909831500"_s << u"5"_s << u"50/50HP"_s;
}

void TestSkills::texts()
{
    QFETCH(int, level);
    QFETCH(int, kokemus);
    QFETCH(int, henki);
    QFETCH(QString, threshold);
    QFETCH(QString, experienceLine);
    QFETCH(QString, hp);
    TGameCharacter hero;
    hero.Leveli = quint16(level);
    hero.Kokemus = kokemus;
    hero.Henki = henki;
    // The same maximum for all rows, which is why each expected health text ends in 50HP.
    hero.MaxHenki = 50;
    QCOMPARE(LevelThresholdText(hero), threshold);
    QCOMPARE(ExperienceLine(hero), experienceLine);
    QCOMPARE(HpText(hero), hp);
}

QTEST_GUILESS_MAIN(TestSkills)
#include "tst_skills.moc"
