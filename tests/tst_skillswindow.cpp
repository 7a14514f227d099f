/*
 * Drives the skills window, Form8, through the real buttons, labels and keys and checks what it
 * shows and what it changes in the campaign. A test first puts fighters into the state with Hire
 * or EditState, then gives the scripted host a script, and only then clicks on the town window,
 * Form1: that click opens Form8 and runs the script while the window is open. The script must
 * therefore be queued before the click. The forms are reached through global names, so the fixture
 * is built anew for each test and each data row, and whatever the host did not expect is checked
 * at the end.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "ItemComboBox.h"
#include "ScriptedModalHost.h"
#include "Skills.h"
#include "StateAccess.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The expected y of Label31 beside each slot. Slots count from 1, so the first entry only fills
// index 0. The steps are uneven (56, 48, 56, 40, 48, 48), hence a table and not a formula.
constexpr SlotArray<int> MarkerY{0, 0, 56, 104, 160, 200, 248, 296};

// What a test chooses about a fighter; Hire fills in the other values, the same for everyone.
// Experience is relative to the threshold, so a row need not know the threshold table.
struct Recruit
{
    int slot;
    QString tyyppi;
    int level;
    int experience; // above the level's threshold
    // Zero makes a fallen fighter: Hire then leaves his place unoccupied but keeps his level and
    // experience.
    int henki = 30;
};

// A hired fighter standing in town.
void Hire(Campaign &campaign, const Recruit &recruit)
{
    EditState(campaign, [&](GameState &state) {
        TGameCharacter &hero = state.Heroes[recruit.slot];
        hero.SetTyyppi(recruit.tyyppi);
        hero.Leveli = quint16(recruit.level);
        // Level 1 has the threshold 220, so an experience of -1 is stored as 219, and 0 as exactly
        // 220.
        hero.Kokemus = qint32(LevelThreshold(recruit.level)) + recruit.experience;
        hero.Henki = recruit.henki;
        hero.MaxHenki = 30;
        hero.Voima = 10;
        hero.Suojaus = 8;
        hero.Ampuminen = 6;
        // The place counts as occupied only while the fighter lives, so the two can't disagree in
        // a hired party.
        state.Occupied[recruit.slot] = recruit.henki > 0;
    });
}

// Room for a level-up, or not.
Recruit Ready(int slot, const QString &tyyppi, int level = 4)
{
    // Reaching the threshold exactly is enough to rise; nothing above it is needed.
    return {slot, tyyppi, level, 0};
}

Recruit NotReady(int slot, const QString &tyyppi)
{
    return {slot, tyyppi, 1, -1};
}

bool Shown(const QWidget *widget)
{
    // isVisible() would also be false whenever a parent is not on screen. isHidden() asks about
    // the widget's own state alone, so it answers the same whether or not the window is really
    // shown.
    return !widget->isHidden();
}

void Press(QChar key)
{
    // Only the text carries the digit and the key code stays unknown, so the window has to go by
    // the text of the event.
    QTest::sendKeyEvent(QTest::Click, Form8, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

} // namespace

// QTest::addColumn and QFETCH need the type declared to the meta-type system; QList<Recruit> then
// follows by itself. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Recruit)

class TestSkillsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensAt_data();
    void opensAt();
    void showsTheFighter();
    void previewMatchesTheGains_data();
    void previewMatchesTheGains();
    void enterTakesLevelsOneAfterAnother();
    void fallenFighterIsPreviewedThenRefused();
    void neverFilledSlotByDigitThenEsc();
    void dismissedFighterIsSelectable();
    void helpTextsInOrder();

private:
    // Opens the window through "Taidot" and runs the script while it is on screen.
    void OpenSkills(const std::function<void()> &script);
    Campaign &campaign() { return m_game->campaign(); }
    ScriptedModalHost &host() { return m_game->host; }

    std::unique_ptr<GameFixture> m_game;
};

void TestSkillsWindow::init()
{
    m_game.reset(); // the old windows must be gone before the new ones take the references
    m_game = std::make_unique<GameFixture>();
    campaign().NewGame();
    Form10->CheckBox1->setChecked(false); // no hints before the window opens
}

void TestSkillsWindow::cleanup()
{
    // Must come before the reset, as the host belongs to the fixture.
    VerifyNothingUnexpected(host());
    m_game.reset();
}

void TestSkillsWindow::OpenSkills(const std::function<void()> &script)
{
    // A failed QCOMPARE or QVERIFY in the script returns from the script only. The lines after the
    // click still run, but the test is already marked as failed.
    host().ExpectModal([&](TModalForm &) { script(); });
    Form1->Button6Click();
    QCOMPARE(host().shownForms, QStringList{u"Form8"_s});
}

void TestSkillsWindow::opensAt_data()
{
    QTest::addColumn<QList<Recruit>>("party");
    QTest::addColumn<int>("remembered"); // the slot shown last time
    QTest::addColumn<int>("mark");       // the town mark clicked; 0: "Taidot"
    QTest::addColumn<int>("slot");

    const Recruit soturi = Ready(2, u"Soturi"_s);
    const Recruit jousimies = Ready(5, u"Jousimies"_s);
    const Recruit barbaari = Ready(7, u"Barbaari"_s);
    QTest::newRow("a mark") << QList{soturi, jousimies, barbaari} << 0 << 5 << 5;
    // The barbarian in slot 7 could rise too, but the remembered slot 2 goes first as long as its
    // fighter can rise.
    QTest::newRow("Taidot, the last slot can rise") << QList{soturi, barbaari} << 2 << 0 << 2;
    // Highest means the slot number: slots 2 and 5 are both at level 4, and 5 wins. The remembered
    // slot 1 is one point short and is passed over.
    QTest::newRow("Taidot, the highest that can rise") << QList{NotReady(1, u"Soturi"_s), soturi, jousimies} << 1
                                                       << 0 << 5;
    Recruit fallen = barbaari;
    fallen.henki = 0;
    QTest::newRow("Taidot passes a remembered fallen fighter by") << QList{soturi, fallen} << 7 << 0 << 2;
    QTest::newRow("Taidot, nobody can rise: the hero") << QList{NotReady(5, u"Jousimies"_s)} << 5 << 0 << HeroSlot;
}

void TestSkillsWindow::opensAt()
{
    QFETCH(QList<Recruit>, party);
    QFETCH(int, remembered);
    QFETCH(int, mark);
    QFETCH(int, slot);
    for (const Recruit &recruit : party)
        Hire(campaign(), recruit);
    Form8->ShownSlot = remembered;
    // The starting values match no expected result, so the test fails if the script never runs.
    int shownSlot = 0;
    int markerY = -1;
    bool offered = false;
    host().ExpectModal([&](TModalForm &) {
        shownSlot = Form8->ShownSlot;
        markerY = Form8->Label31->y();
        // The label alone is not enough: the slot that Enter would raise must be the one on show.
        offered = Shown(Form8->Label30) && Form8->LevelUpSlot == slot;
    });
    if (mark)
        QTest::mouseClick(Form1->LVLUpLBL[mark], Qt::LeftButton);
    else
        Form1->Button6Click();
    QCOMPARE(host().shownForms, QStringList{u"Form8"_s});
    QCOMPARE(shownSlot, slot);
    QCOMPARE(markerY, MarkerY[slot]);
    // In these rows the hero is shown only when nobody can rise, so an offer is due in every other
    // case.
    QCOMPARE(offered, slot != HeroSlot);
}

void TestSkillsWindow::showsTheFighter()
{
    Hire(campaign(), NotReady(6, u"Parantaja"_s));
    Hire(campaign(), NotReady(5, u"Jousimies"_s));
    EditState(campaign(), [](GameState &state) {
        // Markup in a name must appear as typed; the plain text format checked below keeps the
        // label from rendering it.
        state.NameEdits[6] = u"<b>El</b>"_s;
        state.Taiat[6] = QStringList{u"Parannus"_s, u"Sumu"_s};
        state.Hyokkaykset[5].append(u"Fast Arrow"_s);
        state.Heroes[HeroSlot].Leveli = MaxLevel;
        state.Heroes[HeroSlot].Kokemus = 300000;
    });
    OpenSkills([this] {
        QCOMPARE(Form8->Label21->text(), u"300000"_s); // the top level shows no threshold
        QVERIFY(!Form8->Label11->isEnabled());
        QCOMPARE(Form8->Label19->text(), u"0"_s);

        QTest::mouseClick(Form8->Label[6], Qt::LeftButton);
        QCOMPARE(Form8->Label16->text(), u"<b>El</b>"_s);
        QCOMPARE(Form8->Label16->textFormat(), Qt::PlainText);
        QCOMPARE(Form8->Label17->text(), u"Parantaja"_s);
        QCOMPARE(Form8->Label18->text(), u"10"_s);
        QCOMPARE(Form8->Label20->text(), u"8"_s);
        QCOMPARE(Form8->Label21->text(), u"219/220"_s);
        QCOMPARE(Form8->Label22->text(), u"1"_s);
        QCOMPARE(Form8->Label24->text(), u"30/30HP"_s);
        // The life bar at its full width, for 30 of 30. The tests below expect 0 for a fighter
        // without life.
        QCOMPARE(Form8->Label23->width(), 256);
        // QImage counts images of different formats as unequal, and the trip through a pixmap may
        // change the format, so the expected picture is converted first.
        QCOMPARE(Form8->Image1->pixmap().toImage(),
                 campaign().SlotPicture(6).convertToFormat(Form8->Image1->pixmap().toImage().format()));
        QVERIFY(!Form8->Label11->isEnabled()); // a healer does not shoot
        // Hire gave the healer a shooting value of 6 as well, yet 0 is shown; the archer below
        // shows his 6.
        QCOMPARE(Form8->Label19->text(), u"0"_s);
        QVERIFY(Shown(Form8->Taiat[6]) && !Shown(Form8->Taiat[4]) && !Shown(Form8->Taiat[7]));
        QCOMPARE(Form8->Taiat[6]->Items(), (QStringList{u"Parannus"_s, u"Sumu"_s}));
        QCOMPARE(Form8->Taiat[6]->currentText(), QString());
        QCOMPARE(Form8->Taiat[6]->placeholderText(), u"(Taiat)"_s);

        Press(u'5');
        QVERIFY(Form8->Label11->isEnabled());
        QCOMPARE(Form8->Label19->text(), u"6"_s);
        for (int slot = 1; slot <= SlotCount; ++slot)
            QCOMPARE(Shown(Form8->Hyokkaykset[slot]), slot == 5);
        QCOMPARE(Form8->Hyokkaykset[5]->Items(), (QStringList{u"Normaali"_s, u"Fast Arrow"_s}));
        QCOMPARE(Form8->Hyokkaykset[5]->placeholderText(), u"(Hyökkäykset)"_s);
        Form8->Hyokkaykset[5]->setCurrentIndex(1); // the player looks at an entry
        // Choosing the slot already on show refreshes the window, and the entry picked in the list
        // has to survive that.
        Press(u'5');
        QCOMPARE(Form8->Hyokkaykset[5]->currentText(), u"Fast Arrow"_s);
        for (int slot : CasterSlots)
            QVERIFY(!Shown(Form8->Taiat[slot]));
    });
}

void TestSkillsWindow::previewMatchesTheGains_data()
{
    // The three flags say which of Label26, Label27 and Label32 must be shown, and the last column
    // is the text of Label29. The two Barbaari rows differ only in the level: going to 10 adds
    // defence to the strength that going to 5 brings.
    QTest::addColumn<Recruit>("recruit");
    QTest::addColumn<bool>("voima");
    QTest::addColumn<bool>("ampuminen");
    QTest::addColumn<bool>("suojaus");
    QTest::addColumn<QString>("henki");
    QTest::newRow("Barbaari 4 to 5") << Ready(7, u"Barbaari"_s) << true << false << false << u"+5"_s;
    QTest::newRow("Barbaari 9 to 10") << Ready(7, u"Barbaari"_s, 9) << true << false << true << u"+5"_s;
    QTest::newRow("Jousimies 4 to 5") << Ready(6, u"Jousimies"_s) << false << true << false << u"+10"_s;
    QTest::newRow("Velho 4 to 5") << Ready(4, u"Velho"_s) << false << false << false << u"+4"_s;
}

void TestSkillsWindow::previewMatchesTheGains()
{
    QFETCH(Recruit, recruit);
    QFETCH(bool, voima);
    QFETCH(bool, ampuminen);
    QFETCH(bool, suojaus);
    QFETCH(QString, henki);
    Hire(campaign(), recruit);
    OpenSkills([&] {
        // The only fighter who can rise is the one the window opens at, so no slot has to be
        // chosen first.
        QCOMPARE(Form8->ShownSlot, recruit.slot);
        QCOMPARE(Shown(Form8->Label26), voima);
        QCOMPARE(Shown(Form8->Label27), ampuminen);
        QCOMPARE(Shown(Form8->Label32), suojaus);
        QVERIFY(Shown(Form8->Label28));
        QVERIFY(Shown(Form8->Label29));
        QCOMPARE(Form8->Label29->text(), henki);
    });
}

void TestSkillsWindow::enterTakesLevelsOneAfterAnother()
{
    // The sum in Hire becomes 19's threshold plus the gap, which is exactly 20's threshold: enough
    // to leave 19 and then 20, but not 21.
    Hire(campaign(), {1, u"Soturi"_s, 19, int(LevelThreshold(20) - LevelThreshold(19))}); // two levels
    host().ExpectModal([this](TModalForm &) {
        QVERIFY(Shown(Form8->Label26) && Shown(Form8->Label32)); // 20: strength and defence
        Form8->Hyokkaykset[1]->setCurrentIndex(0); // the player looks through his attacks
        // The news comes first: the attack joins the list, and the window is shown again, after.
        host().whileMessageShows = [this](const QString &) {
            QCOMPARE(campaign().State().Heroes[1].Leveli, quint16(20));
            QCOMPARE(campaign().State().Hyokkaykset[1], QStringList{u"Normaali"_s});
            QVERIFY(!Shown(Form8->Label28) && !Shown(Form8->Label29) && !Shown(Form8->Label30));
        };
        QSignalSpy changed(&campaign(), &Campaign::stateChanged);
        QTest::keyClick(Form8, Qt::Key_Return);
        // The checks above hold only for the step from 19 to 20, so they must not run for a later
        // message.
        host().whileMessageShows = nullptr;
        QCOMPARE(changed.count(), 1); // the new level and its lesson are one action
        QCOMPARE(host().messages, QStringList{u"Uusi hyökkäys: Charge"_s});
        // A reference into the live state, not a copy: the same name reads 20 here and 21 after
        // the next Enter.
        const TGameCharacter &hero = campaign().State().Heroes[1];
        QCOMPARE(hero.Leveli, quint16(20));
        QCOMPARE(hero.MaxHenki, 40);
        QCOMPARE(Form8->Label22->text(), u"20"_s);
        QCOMPARE(Form8->Label24->text(), u"40/40HP"_s);
        QCOMPARE(Form8->Hyokkaykset[1]->Items(), (QStringList{u"Normaali"_s, u"Charge"_s}));
        QCOMPARE(Form8->Hyokkaykset[1]->Text(), u"Normaali"_s); // his choice outlives the lesson
        QVERIFY(Shown(Form1->LVLUpLBL[1])); // one more level is due
        QVERIFY(Shown(Form8->Label30));
        QVERIFY(!Shown(Form8->Label26) && !Shown(Form8->Label32)); // 21 raises neither

        QTest::keyClick(Form8, Qt::Key_Enter);
        QCOMPARE(hero.Leveli, quint16(21));
        // Still the one message from before: level 21 teaches nothing new.
        QCOMPARE(host().messages.size(), 1);
        QVERIFY(!Shown(Form8->Label30) && !Shown(Form8->Label28) && !Shown(Form8->Label29));
        QVERIFY(!Shown(Form1->LVLUpLBL[1]));
        QCOMPARE(Form8->LevelUpSlot, 0);

        QTest::keyClick(Form8, Qt::Key_Return); // nothing left to take
        QCOMPARE(hero.Leveli, quint16(21));
    });
    QTest::mouseClick(Form1->LVLUpLBL[1], Qt::LeftButton);
    QVERIFY(host().unexpected.isEmpty());
}

void TestSkillsWindow::fallenFighterIsPreviewedThenRefused()
{
    Recruit fallen = Ready(5, u"Jousimies"_s);
    fallen.henki = 0;
    Hire(campaign(), fallen);
    QVERIFY(!Shown(Form1->LVLUpLBL[5])); // no mark under an empty place
    OpenSkills([this] {
        // He has the experience, but the window does not open at a fallen fighter; the digit is
        // what reaches him.
        QCOMPARE(Form8->ShownSlot, HeroSlot);
        Press(u'5');
        QVERIFY(Shown(Form8->Label30) && Shown(Form8->Label27));
        QCOMPARE(Form8->Label24->text(), u"0/30HP"_s);
        QCOMPARE(Form8->Label23->width(), 0);

        // A full copy, so that the comparison after Enter catches a change anywhere in the state,
        // not just in this fighter.
        const GameState before = campaign().State();
        QTest::keyClick(Form8, Qt::Key_Return);
        QCOMPARE(host().messages,
                 QStringList{u"Ukon pitää olla hengissä, jotta hän voisi nousta seuraavalle levelille!"_s});
        QCOMPARE(campaign().State(), before);
        QVERIFY(Shown(Form8->Label30) && Shown(Form8->Label27)); // the preview stays
    });
}

void TestSkillsWindow::neverFilledSlotByDigitThenEsc()
{
    OpenSkills([this] {
        QVERIFY(!Form8->Label[4]->isEnabled());
        // The label of an empty place is disabled, but its digit still selects it, and the window
        // must cope with level 0 and a maximum life of 0.
        Press(u'4');
        QCOMPARE(Form8->ShownSlot, 4);
        QCOMPARE(Form8->Label31->y(), MarkerY[4]);
        QCOMPARE(Form8->Label16->text(), u"Velho"_s);
        QCOMPARE(Form8->Label22->text(), u"0"_s);
        QCOMPARE(Form8->Label21->text(), u"0/0"_s);
        QCOMPARE(Form8->Label24->text(), u"0/0HP"_s);
        QCOMPARE(Form8->Label23->width(), 0);
        QVERIFY(!Shown(Form8->Label30));
        QVERIFY(Shown(Form8->Taiat[4]));

        Press(u'8'); // no such slot
        QCOMPARE(Form8->ShownSlot, 4);
        QTest::keyClick(Form8, Qt::Key_Escape);
        QVERIFY(Form8->CloseRequested());
    });
}

void TestSkillsWindow::dismissedFighterIsSelectable()
{
    Hire(campaign(), NotReady(7, u"Barbaari"_s));
    // Type, level and experience remain from Hire. That sets this place apart from the never
    // filled one above, whose label is disabled.
    EditState(campaign(), [](GameState &state) {
        state.Occupied[7] = false;
        state.Heroes[7].Henki = 0;
        state.Heroes[7].MaxHenki = 0;
    });
    OpenSkills([] {
        QVERIFY(Form8->Label[7]->isEnabled());
        QTest::mouseClick(Form8->Label[7], Qt::LeftButton);
        QCOMPARE(Form8->ShownSlot, 7);
        QCOMPARE(Form8->Label24->text(), u"0/0HP"_s);
        QCOMPARE(Form8->Label23->width(), 0);
    });
}

void TestSkillsWindow::helpTextsInOrder()
{
    OpenSkills([] { QTest::mouseClick(Form8->Label25, Qt::LeftButton); });
    const QStringList &help = host().messages;
    // Checked first, because a failure returns before the indexes below could run past the end.
    // The 20 are the introduction, a heading with ten lines under it (2 to 11), and a second
    // heading at 12 with seven (13 to 19).
    QCOMPARE(help.size(), 20);
    QCOMPARE(help[0], u"Kaikilla sotilailla on Normaali hyökkäys ja lisäksi he voivat saada erikoishyökkäyksiä.  "
                      u"Erittäin tehokkaat hyökkäykset tekevät paljon vahinkoa, mutta hyökkääjä menettää henkeä, "
                      u"koska ei pysty hyökkäämään tehokkaasti ja puolustautumaan yhtä aikaa!"_s);
    QCOMPARE(help[1], u"HYÖKKÄYKSET:"_s);
    QCOMPARE(help[2], u"Normaali, 1lvl, xdmg, yksi vihollinen"_s);
    QCOMPARE(help[3], u"Charge, 20lvl 2xdmg, yksi vihollinen"_s);
    QCOMPARE(help[5], u"Kamikaze, 50lvl, xdmg + ½ puolet hyökkääjän hengestä, yksi vihollinen, special(Hyökkääjä "
                      u"menettää puolet sen hetkisestä hengestään)"_s);
    QCOMPARE(help[10], u"Poison Cloud-Arrow, 30lvl, xdmg, kaikki viholliset, special(Vihollisen voima laskee "
                       u"kahdella(2), jos yli 10)"_s);
    QCOMPARE(help[11], u"Multi Arrow, 50lvl, xdmg, kolme vihollista"_s);
    QCOMPARE(help[12], u"TAIAT:"_s);
    QCOMPARE(help[13], u"Tulipallo, 5lvl, 20dmg, yksi vihollinen"_s);
    QCOMPARE(help[19], u"Sumu, 40lvl, Vihollisten Voima-5(jos yli 8), kaikki viholliset"_s);
}

// Supplies main() with an application object and runs the private slots as tests. The class is
// declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestSkillsWindow)
#include "tst_skillswindow.moc"
