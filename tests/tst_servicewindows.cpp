/*
 * Drives the hiring, dismissal and shop windows with simulated clicks and keys, and checks what
 * they show, what they change in the campaign and how the town window, Form1, follows. Each test
 * starts a new game with a given sum of money, arranges the party through EditState and then acts
 * inside WhileShown, while the window is up. Messages the player would see are gathered by the
 * scripted host and compared afterwards. A fresh GameFixture is built before every test and every
 * data row, and the forms are reached through global pointers, so a test must not keep a widget
 * beyond its own run.
 */
#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "Hiring.h"
#include "ItemComboBox.h"
#include "PathMap.h"
#include "Pictures.h"
#include "ScriptedModalHost.h"
#include "StateAccess.h"
#include "TownFighters.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the steps while the window is shown, as the player would act in it.
void WhileShown(ScriptedModalHost &host, TModalForm &form, const std::function<void()> &steps)
{
    // The script has to be handed over before ShowModal, which then runs it. The steps are
    // captured by reference, so they must have run by the time this function returns. A check that
    // fails inside them leaves only the steps; the test goes on after WhileShown.
    host.ExpectModal([&steps](TModalForm &) { steps(); });
    form.ShowModal();
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The player picks an entry: the box reports it as his own choice.
void Pick(TItemComboBox *box, const QString &name)
{
    // Goes by name, so it suits lists where the name occurs once. saleNeverPassesToANeighbour has
    // the same name twice and sets the index itself.
    box->setCurrentIndex(box->IndexOf(name));
}

// One colour per picture file, so a picture on screen tells which file it came from.
const std::map<int, QColor> PictureColours{
    {1, Qt::yellow}, {2, Qt::white}, {3, Qt::red}, {4, Qt::green}, {5, Qt::cyan}, {6, Qt::blue}};

// Writes one plain picture per number where the campaign's settings look for them, then has the
// campaign load them. It must run after NewGame and before the window under test reads its
// pictures. BMP keeps colours exactly, which the comparisons rely on.
void LoadColouredPictures(Campaign &campaign)
{
    const QString base = PictureBase(campaign.settings().PicturePath);
    for (const auto &[number, colour] : PictureColours) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = PictureFileName(base, number);
        // The folder may not exist yet, and saving an image does not create one.
        QVERIFY(PrepareFolderForWriting(file));
        QVERIFY(image.save(MapPath(file), "BMP"));
    }
    campaign.LoadPictures();
}

QColor Shown(const QLabel *label)
{
    // Takes the middle of the 64 by 64 picture. The label must already hold a picture at least 33
    // pixels wide and high.
    return label->pixmap().toImage().pixelColor(32, 32);
}

} // namespace

// init and cleanup are called by Qt Test around every test function and every row of a table, so
// changes to the campaign never reach the next one.
class TestServiceWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hireWindowOffersTheFreePlaces();
    void optionShowsItsStatsAndPicture();
    void enterHiresAndTheTownFollows();
    void refusedHireKeepsTheChoice();
    void choiceNeverOutlivesTheShowing();

    void dismissalShowsOnlyTheHired();
    void dismissalIsFreeFinalAndAtOnce();

    void shopShowsThePartyAndItsNeeds();
    void healThroughTheCross_data();
    void healThroughTheCross();
    void resurrectOneOfTwoFallen();
    void resurrectionChecksTheMoneyAgain();
    void potionOfferFollowsTaso_data();
    void potionOfferFollowsTaso();
    void buyAndSell();
    void saleNeverPassesToANeighbour();
    void describeWhatIsChosen();
    void typedNamesAreReadAndSoldAsTheirEntries();

private:
    Campaign &campaign() { return m_game->campaign(); }
    QStringList &messages() { return m_game->host.messages; }
    void NewGame(qint32 rahat);

    std::unique_ptr<GameFixture> m_game;
};

void TestServiceWindows::init()
{
    // The old fixture goes first: a plain assignment would build the new one while the old still
    // existed.
    m_game.reset();
    m_game = std::make_unique<GameFixture>();
}

void TestServiceWindows::cleanup()
{
    // Must come before the reset, because the host with its record dies with the fixture.
    VerifyNothingUnexpected(m_game->host);
    m_game.reset();
}

void TestServiceWindows::NewGame(qint32 rahat)
{
    // The money is set after the new game has begun, since beginning one sets up the state afresh.
    campaign().NewGame();
    EditState(campaign(), [rahat](GameState &state) { state.Rahat = rahat; });
}

void TestServiceWindows::hireWindowOffersTheFreePlaces()
{
    NewGame(1234);
    // Slots 1 and 6 are taken. Every option for them must be off, whichever kind it offers: both
    // Parantaja6 and Jousimies6 are, while Soturi2 and Barbaari7 stay on.
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 1, 50, 50);
        PutFighter(state, 6, 40, 40);
    });
    WhileShown(m_game->host, *Form5, [] {
        QCOMPARE(Form5->windowTitle(), u"Rilmavos - Palkkaaminen"_s);
        QCOMPARE(Form5->size(), QSize(632, 453));
        QCOMPARE(Form5->Label20->text(), u"1234"_s);
        const std::array<std::pair<HireOption, bool>, 5> enabled{{
            {HireOption::Soturi1, false},
            {HireOption::Soturi2, true},
            {HireOption::Parantaja6, false},
            {HireOption::Jousimies6, false},
            {HireOption::Barbaari7, true},
        }};
        for (const auto &[option, expected] : enabled) {
            const QWidget *label = Form5->OptionLabel[RowIndex(option)];
            // Names the option in the failure text, as the line alone would not tell which round
            // of the loop failed.
            QVERIFY2(label->isEnabled() == expected, qPrintable(u"option %1"_s.arg(RowIndex(option))));
        }
        QVERIFY(!Form5->Label7->isEnabled());
        QVERIFY(Form5->Label10->isEnabled());
        QCOMPARE(Form5->PriceLabel[7]->text(), u"1000"_s);
        QCOMPARE(Form5->PriceLabel[6]->text(), u"800"_s);
        Click(Form5->OptionLabel[RowIndex(HireOption::Soturi1)]); // disabled: nothing happens
        QVERIFY(!Form5->HireChoice);
        QVERIFY(Form5->Label18->text().isEmpty());
    });
}

void TestServiceWindows::optionShowsItsStatsAndPicture()
{
    // No money at all: looking at an option must work even when one cannot pay for it.
    NewGame(0);
    LoadColouredPictures(campaign());
    WhileShown(m_game->host, *Form5, [] {
        // One option with the texts expected for it and the number of its picture, which is a key
        // of PictureColours.
        struct Shows
        {
            HireOption option;
            QString stats;
            QString terms;
            int picture;
        };
        const std::array<Shows, 4> options{{
            // the healer's own picture
            {HireOption::Parantaja6, u"Parantaja: 100 HP, Voima: 3"_s, u"Suojaus: 2, Palkka: 800"_s, 5},
            // an archer looks like slot 5's
            {HireOption::Jousimies6, u"Jousimies: 40 HP, Voima: 5, Ampuminen: 10"_s, u"Suojaus: 2, Palkka: 800"_s, 4},
            // a wizard like slot 4's
            {HireOption::Velho7, u"Velho: 20 HP, Voima: 5"_s, u"Suojaus: 2, Palkka: 1000"_s, 3},
            // slot 2 like slot 1
            {HireOption::Soturi2, u"Soturi: 50 HP, Voima: 10"_s, u"Suojaus: 8, Palkka: 800"_s, 1},
        }};
        // All options are clicked in one showing, so each must replace the choice, texts and
        // picture of the one before.
        for (const Shows &shows : options) {
            Click(Form5->OptionLabel[RowIndex(shows.option)]);
            QCOMPARE(Form5->HireChoice, shows.option);
            QCOMPARE(Form5->Label18->text(), shows.stats);
            QCOMPARE(Form5->Label21->text(), shows.terms);
            QCOMPARE(Shown(Form5->Image1), PictureColours.at(shows.picture));
        }
    });
}

void TestServiceWindows::enterHiresAndTheTownFollows()
{
    // Exactly the price of a Velho. A hire is allowed when the money equals the price, and leaves
    // 0.
    NewGame(1000);
    LoadColouredPictures(campaign());
    // A barbarian who had risen far was dismissed; his mark went with his picture.
    EditState(campaign(), [](GameState &state) {
        // The last four numbers are Henki, MaxHenki, Leveli and Kokemus. Both 0 for the first two
        // marks a place whose fighter was dismissed, while his level and experience stay behind in
        // the slot.
        PutFighter(state, 7, 0, 0, 8, 99999);
        state.Hyokkaykset[7] = QStringList{u"Normaali"_s, u"Berserk"_s};
    });
    QVERIFY(Form1->LVLUpLBL[7]->isHidden());
    WhileShown(m_game->host, *Form5, [] {
        Click(Form5->OptionLabel[RowIndex(HireOption::Velho7)]);
        QTest::keyClick(Form5, Qt::Key_Return);
        QVERIFY(!Form5->OptionLabel[RowIndex(HireOption::Velho7)]->isEnabled());
        QVERIFY(!Form5->Label10->isEnabled());
        QVERIFY(Form5->Label18->text().isEmpty() && Form5->Label21->text().isEmpty());
        QCOMPARE(Form5->Label20->text(), u"0"_s);
        // The first Return used up the choice. A second hire would find no money and add a
        // message, so the single message checked below shows that nothing was tried.
        QTest::keyClick(Form5, Qt::Key_Return); // nothing chosen any more: nothing at all
    });
    QCOMPARE(messages(), QStringList{u"Velho palkattu"_s});
    const GameState &state = campaign().State();
    QCOMPARE(state.Rahat, 0);
    QCOMPARE(Form1->Label9->text(), u"0"_s);
    QVERIFY(!Form1->Image[7]->isHidden());
    QCOMPARE(Form1->NameEdit[7]->text(), u"Velho"_s);
    QCOMPARE(state.Heroes[7].Nimi, u"Velho"_s); // the next battle shows the new name
    // The earlier fighter left 99999 experience in this slot; the new one must not be marked for a
    // rise because of it.
    QVERIFY(Form1->LVLUpLBL[7]->isHidden());
    // The attack list belongs to the slot and is not reset by a hire.
    QCOMPARE(state.Hyokkaykset[7], (QStringList{u"Normaali"_s, u"Berserk"_s}));
    // The town shows the wizard's picture at once, not the barbarian's.
    QCOMPARE(Shown(Form1->Image[7]), PictureColours.at(3));
}

void TestServiceWindows::refusedHireKeepsTheChoice()
{
    // One short of the 1000 that Barbaari7 costs.
    NewGame(999);
    LoadColouredPictures(campaign());
    WhileShown(m_game->host, *Form5, [] {
        Click(Form5->OptionLabel[RowIndex(HireOption::Barbaari7)]);
        Click(Form5->StaticText1);
        // After a refusal the choice and the picture stay while the text is cleared, so the player
        // can try again without choosing anew.
        QCOMPARE(Form5->HireChoice, HireOption::Barbaari7);
        QVERIFY(Form5->Label18->text().isEmpty());
        QCOMPARE(Shown(Form5->Image1), PictureColours.at(6));
    });
    QCOMPARE(messages(), QStringList{u"Rahasi eivät riitä!"_s});
    QVERIFY(!campaign().State().Occupied[7]);
    QCOMPARE(campaign().State().Rahat, 999);
}

void TestServiceWindows::choiceNeverOutlivesTheShowing()
{
    NewGame(5000);
    LoadColouredPictures(campaign());
    // Chooses an option but closes without hiring, leaving a choice that the next showing must
    // forget.
    WhileShown(m_game->host, *Form5, [] { Click(Form5->OptionLabel[RowIndex(HireOption::Soturi1)]); });
    // Meanwhile a load puts a fighter into slot 1.
    EditState(campaign(), [](GameState &state) { PutFighter(state, 1, 77, 90, 12, 5000); });
    // A copy, not a reference, so that it still holds the state from before the second showing.
    const GameState loaded = campaign().State();
    WhileShown(m_game->host, *Form5, [] {
        QVERIFY(!Form5->HireChoice);
        QVERIFY(Form5->Image1->pixmap().isNull());
        // If the old choice had survived, this click would hire into slot 1 and overwrite the
        // fighter who stands there now.
        Click(Form5->StaticText1);
    });
    QVERIFY(messages().isEmpty());
    QCOMPARE(campaign().State(), loaded);
    QCOMPARE(m_game->host.shownForms, (QStringList{u"Form5"_s, u"Form5"_s}));
}

void TestServiceWindows::dismissalShowsOnlyTheHired()
{
    NewGame(0);
    // Two hirelings at opposite ends of the row; with the default arguments they are at level 1
    // with no experience.
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 1, 50, 50);
        PutFighter(state, 5, 40, 40);
        state.NameEdits[5] = u"Robin"_s;
    });
    WhileShown(m_game->host, *Form6, [] {
        QCOMPARE(Form6->windowTitle(), u"Rilmavos - Erottaminen"_s);
        QCOMPARE(Form6->size(), QSize(632, 453));
        for (int slot : HirelingSlots) {
            const bool shown = slot == 1 || slot == 5;
            QCOMPARE(Form6->Image[slot]->isVisible(), shown);
            QCOMPARE(Form6->NameLabel[slot]->isVisible(), shown);
        }
        // The hero cannot be dismissed, so no widget exists for his slot and the pointer is null.
        // Code that walks over all slots has to skip him, as HirelingSlots does.
        QVERIFY(!Form6->Image[HeroSlot]);
        QCOMPARE(Form6->NameLabel[5]->text(), u"Robin"_s);
        QVERIFY(Form6->NameLabel[1]->y() < Form6->Image[1]->y()); // names alternate above and below
        QVERIFY(Form6->NameLabel[2]->y() > Form6->Image[2]->y());
        Click(Form6->StaticText1); // nothing chosen: nothing happens
        QVERIFY(Form6->Image[1]->isVisible() && Form6->Image[5]->isVisible());
        Click(Form6->Image[1]);
        QCOMPARE(Form6->Label8->text(), u"Soturi: Henki 50/50, Kokemus: 0, Level 1"_s);
    });
    // Clicking a picture only chooses; nobody leaves until the dismissal itself is asked for.
    QVERIFY(campaign().State().Occupied[1]);
}

void TestServiceWindows::dismissalIsFreeFinalAndAtOnce()
{
    NewGame(300);
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 4, 35, 40, 9, 99999); // may rise: the town shows his mark
        state.Taiat[4] = QStringList{u"Tulipallo"_s, u"Meteoriitti"_s};
    });
    QVERIFY(!Form1->LVLUpLBL[4]->isHidden());
    WhileShown(m_game->host, *Form6, [] {
        Click(Form6->Image[4]);
        QTest::keyClick(Form6, Qt::Key_Return);
        QVERIFY(Form6->Image[4]->isHidden() && Form6->NameLabel[4]->isHidden());
        // The town's widgets are asked with isHidden, which looks at the widget's own state.
        // isVisible would be false for all of them whenever the town window itself is not on
        // screen, and would prove nothing.
        QVERIFY(Form1->Image[4]->isHidden() && Form1->NameEdit[4]->isHidden());
        QVERIFY(Form1->LVLUpLBL[4]->isHidden());
        Click(Form6->StaticText1); // again: nothing more
        // The text still gives 35/40, as it was when he was chosen, although both numbers are 0 in
        // the state by now.
        QCOMPARE(Form6->Label8->text(), u"Velho: Henki 35/40, Kokemus: 99999, Level 9"_s);
        QTest::keyClick(Form6, Qt::Key_Escape);
        QVERIFY(Form6->CloseRequested());
    });
    // Dismissal sets only the two health values to 0. Level, experience and spells stay in the
    // slot, and the money is neither charged nor paid back.
    const TGameCharacter &wizard = campaign().State().Heroes[4];
    QCOMPARE(wizard.Henki, 0);
    QCOMPARE(wizard.MaxHenki, 0);
    QCOMPARE(wizard.Leveli, 9);
    QCOMPARE(wizard.Kokemus, 99999);
    QCOMPARE(campaign().State().Taiat[4], (QStringList{u"Tulipallo"_s, u"Meteoriitti"_s}));
    QCOMPARE(campaign().State().Rahat, 300);
    QVERIFY(messages().isEmpty());
}

void TestServiceWindows::shopShowsThePartyAndItsNeeds()
{
    NewGame(50);
    // Covers the four conditions the shop tells apart. Henki 0 with a maximum above 0 means fallen
    // and open to resurrection; 0 with a maximum of 0 means dismissed.
    EditState(campaign(), [](GameState &state) {
        state.Heroes[HeroSlot].Henki = 45;  // wounded
        PutFighter(state, 1, 50, 50);       // whole
        PutFighter(state, 2, 0, 50, 4);     // fallen
        PutFighter(state, 5, 0, 0, 6, 900); // dismissed
        state.NameEdits[1] = u"Aragorn"_s;
    });
    WhileShown(m_game->host, *Form7, [] {
        QCOMPARE(Form7->windowTitle(), u"Rilmavos - Kauppa"_s);
        QCOMPARE(Form7->size(), QSize(663, 453));
        QCOMPARE(Form7->Label9->text(), u"50"_s);
        for (int slot = 1; slot <= SlotCount; ++slot) {
            const bool shown = slot == 1 || slot == HeroSlot;
            QCOMPARE(Form7->Image[slot]->isVisible(), shown);
            QCOMPARE(Form7->NameLabel[slot]->isVisible(), shown);
            // The cross and the cost appear only for someone who lives and lacks health: slot 1 is
            // whole, and the other hirelings are not shown at all.
            QCOMPARE(Form7->HealCross[slot]->isVisible(), slot == HeroSlot);
            QCOMPARE(Form7->CostLabel[slot]->isVisible(), slot == HeroSlot);
        }
        // At the 5 per point seen in healThroughTheCross, 125 stands for 25 missing points.
        QCOMPARE(Form7->CostLabel[HeroSlot]->text(), u"125"_s);
        QCOMPARE(Form7->NameLabel[1]->text(), u"Aragorn"_s);
        QVERIFY(Form7->Fallen[2]);
        QVERIFY(!Form7->Fallen[5]); // a dismissed fighter is not for sale at 0/0 HP
        QVERIFY(Form7->StaticText1->isVisible());
        // The hero has no cross of this kind, so the pointer is null and must be checked before
        // use in a loop over all slots.
        QVERIFY(!Form7->ResurrectionCross[HeroSlot]);
        Click(Form7->Image[1]);
        QCOMPARE(Form7->Label10->text(), u"Aragorn: Henki 50/50, Tyyppi: Soturi, Voima: 10"_s);
        QCOMPARE(Form7->Label25->text(), u"Kokemus: 0"_s);
        QCOMPARE(Form7->Tavarat->placeholderText(), u"(Tavarasi)"_s);
        QApplication::setActiveWindow(Form7); // the keyboard focus goes where it would on screen
        QTest::keyClick(Form7, Qt::Key_Return); // no meaning here
        QVERIFY(!Form7->CloseRequested());
        QTest::keyClick(Form7, Qt::Key_Escape);
        QVERIFY(Form7->CloseRequested());
    });
    QVERIFY(messages().isEmpty());
}

void TestServiceWindows::healThroughTheCross_data()
{
    QTest::addColumn<bool>("onTheCost"); // the cost label heals as the cross does
    QTest::addColumn<int>("rahat");
    QTest::addColumn<bool>("healed");
    // Healing needs more money than it costs: 100 is refused at a cost of 100, and 101 heals and
    // leaves 1. Hiring, potions and resurrection accept the exact sum.
    QTest::newRow("exactly the cost") << false << 100 << false;
    QTest::newRow("one more, on the cross") << false << 101 << true;
    QTest::newRow("one more, on the cost") << true << 101 << true;
}

void TestServiceWindows::healThroughTheCross()
{
    QFETCH(bool, onTheCost);
    QFETCH(int, rahat);
    QFETCH(bool, healed);
    NewGame(rahat);
    EditState(campaign(), [](GameState &state) { PutFighter(state, 6, 30, 50); });
    WhileShown(m_game->host, *Form7, [&] {
        // 50 - 30 = 20 missing points cost 100, which is 5 a point.
        QCOMPARE(Form7->CostLabel[6]->text(), u"100"_s);
        Click(onTheCost ? Form7->CostLabel[6] : Form7->HealCross[6]);
        QCOMPARE(Form7->HealCross[6]->isVisible(), !healed);
        QCOMPARE(Form7->Label9->text(), QString::number(healed ? 1 : rahat));
        if (healed)
            QCOMPARE(Form7->Label10->text(), u"Jousimies: Henki 50/50, Tyyppi: Jousimies, Voima: 10"_s);
    });
    // Healing reports a lack of money in a message, while the potions and the resurrection write
    // theirs into Label10.
    QCOMPARE(messages(), healed ? QStringList() : QStringList{u"Rahasi eivät riitä!"_s});
    QCOMPARE(campaign().State().Heroes[6].Henki, healed ? 50 : 30);
    QCOMPARE(Form1->Label9->text(), QString::number(healed ? 1 : rahat));
}

void TestServiceWindows::resurrectOneOfTwoFallen()
{
    // One below the price of 9000. Both fighters are fallen, but only the one in slot 4 has the
    // experience to rise.
    NewGame(8999);
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 4, 0, 20, 3, 1000); // experience enough to rise
        PutFighter(state, 7, 0, 25, 2, 0);
    });
    WhileShown(m_game->host, *Form7, [this] {
        // Resurrection takes two steps: StaticText1 makes the offer and shows a cross for each
        // fallen fighter, then a click on a cross carries it out. Without the money the first step
        // shows no crosses.
        Click(Form7->StaticText1);
        QCOMPARE(Form7->Label10->text(), u"Rahasi eivät riitä! Henkiinherättäminen maksaa 9000!"_s);
        for (int slot : HirelingSlots)
            QVERIFY(Form7->ResurrectionCross[slot]->isHidden());

        // Changed while the window is open, so the next click must read the campaign's money and
        // not a figure remembered from the opening. 18000 pays for exactly two.
        EditState(campaign(), [](GameState &state) { state.Rahat = 18000; }); // a won battle, say
        Click(Form7->StaticText1);
        QCOMPARE(Form7->Label10->text(), u"Henkiinherättäminen maksaa 9000,"_s);
        QCOMPARE(Form7->Label25->text(), u"kenet haluat herättää henkiin?"_s);
        for (int slot : HirelingSlots)
            QCOMPARE(Form7->ResurrectionCross[slot]->isVisible(), slot == 4 || slot == 7);

        Click(Form7->ResurrectionCross[4]);
        QCOMPARE(Form7->Label10->text(), u"Henkiinherätys suoritettu. Se maksoi sinulle 9000!"_s);
        QVERIFY(Form7->Label25->text().isEmpty());
        QVERIFY(Form7->ResurrectionCross[7]->isHidden()); // the second needs its own offer
        QVERIFY(Form7->Image[4]->isVisible());
        QVERIFY(!Form1->Image[4]->isHidden());
        QVERIFY(!Form1->LVLUpLBL[4]->isHidden());
        QCOMPARE(Form7->Label9->text(), u"9000"_s);
        // StaticText1 stays as long as someone is fallen, here slot 7; after the second
        // resurrection it goes.
        QVERIFY(Form7->StaticText1->isVisible());

        Click(Form7->StaticText1);
        QVERIFY(Form7->ResurrectionCross[7]->isVisible() && Form7->ResurrectionCross[4]->isHidden());
        Click(Form7->ResurrectionCross[7]);
        QVERIFY(Form7->StaticText1->isHidden());
        // Back in the town, he has no experience and so gets no mark, unlike the one in slot 4.
        QVERIFY(Form1->LVLUpLBL[7]->isHidden());
    });
    const GameState &state = campaign().State();
    QCOMPARE(state.Rahat, 0);
    QCOMPARE(Form1->Label9->text(), u"0"_s);
    // Both return with full health: 20 and 25 are their maxima.
    QCOMPARE(state.Heroes[4].Henki, 20);
    QCOMPARE(state.Heroes[7].Henki, 25);
    QCOMPARE(state.Heroes[4].Kokemus, 1000);
    QVERIFY(messages().isEmpty());
}

void TestServiceWindows::resurrectionChecksTheMoneyAgain()
{
    // Enough for the offer at 9000, but not after the two purchases made in between.
    NewGame(9400);
    EditState(campaign(), [](GameState &state) {
        PutFighter(state, 2, 0, 50, 3);
        PutFighter(state, 1, 10, 50);
    });
    WhileShown(m_game->host, *Form7, [] {
        Click(Form7->StaticText1);
        QVERIFY(Form7->ResurrectionCross[2]->isVisible());
        // 40 missing points at 5 each make the 200.
        Click(Form7->HealCross[1]); // 200 spent between the two steps: 9200 left
        Pick(Form7->ComboBox1, u"Parannuspullo"_s);
        Click(Form7->StaticText2); // and 500 more: 8700
        QVERIFY(Form7->ResurrectionCross[2]->isVisible());
        // The cross is still on screen although 8700 is too little, so the price must be checked
        // again at this second step. The refusal also withdraws the offer.
        Click(Form7->ResurrectionCross[2]);
        QCOMPARE(Form7->Label10->text(), u"Rahasi eivät riitä! Henkiinherättäminen maksaa 9000!"_s);
        QVERIFY(Form7->Label25->text().isEmpty());
        QVERIFY(Form7->ResurrectionCross[2]->isHidden());
    });
    QCOMPARE(campaign().State().Rahat, 8700);
    QCOMPARE(campaign().State().Heroes[2].Henki, 0);
    QVERIFY(!campaign().State().Occupied[2]);
}

void TestServiceWindows::potionOfferFollowsTaso_data()
{
    QTest::addColumn<int>("taso");
    QTest::addColumn<QStringList>("offered");
    // Each step of Taso up to 3 adds one potion at the end of the list.
    QTest::newRow("1") << 1 << QStringList{u"Parannuspullo"_s, u"Iso parannuspullo"_s};
    QTest::newRow("2") << 2 << QStringList{u"Parannuspullo"_s, u"Iso parannuspullo"_s, u"Suojauspullo"_s};
    QTest::newRow("3") << 3
                       << QStringList{u"Parannuspullo"_s, u"Iso parannuspullo"_s, u"Suojauspullo"_s, u"Voimapullo"_s};
}

void TestServiceWindows::potionOfferFollowsTaso()
{
    QFETCH(int, taso);
    QFETCH(QStringList, offered);
    // Money enough for any potion priced here, so a purchase that does not happen cannot be put
    // down to the price.
    NewGame(100000);
    EditState(campaign(), [taso](GameState &state) { state.Taso = quint8(taso); });
    // A potion chosen at the last visit is not chosen, nor priced, any more.
    WhileShown(m_game->host, *Form7, [] { Pick(Form7->ComboBox1, u"Iso parannuspullo"_s); });
    // Closing leaves the price where it was. Clearing it is the job of the next showing, which the
    // checks below confirm.
    QCOMPARE(Form7->Label32->text(), u"1500"_s);
    WhileShown(m_game->host, *Form7, [&] {
        QCOMPARE(Form7->ComboBox1->Items(), offered);
        QCOMPARE(Form7->ComboBox1->currentIndex(), -1);
        QVERIFY(Form7->ComboBox1->Text().isEmpty());
        QVERIFY(Form7->Label32->text().isEmpty());
        QVERIFY(!Form7->ComboBox1->isEditable()); // what is not offered cannot be typed in
        // Nothing is chosen, so this must neither buy nor complain.
        Click(Form7->StaticText2);
    });
    QVERIFY(campaign().State().Tavarat.isEmpty());
    QCOMPARE(campaign().State().Rahat, 100000);
}

void TestServiceWindows::buyAndSell()
{
    // Exactly the price of a Suojauspullo, which is enough and leaves 0.
    NewGame(10000);
    EditState(campaign(), [](GameState &state) {
        state.Taso = 2;
        // A Voimapullo is not offered at Taso 2, but one that is owned can still be sold. The
        // other item is unique and cannot.
        state.Tavarat = QStringList{u"Voimapullo"_s, u"Faradin kilpi"_s};
    });
    WhileShown(m_game->host, *Form7, [this] {
        QCOMPARE(Form7->Tavarat->Items(), (QStringList{u"Voimapullo"_s, u"Faradin kilpi"_s}));
        Click(Form7->Label33); // the untouched box
        Pick(Form7->ComboBox1, u"Suojauspullo"_s);
        QCOMPARE(Form7->Label32->text(), u"10000"_s);
        Click(Form7->StaticText2);
        QCOMPARE(Form7->Label10->text(), u"Suojauspullo ostettu!"_s);
        QCOMPARE(Form7->Label9->text(), u"0"_s);
        QCOMPARE(Form1->Label9->text(), u"0"_s);
        // Planted text, to show that a refused purchase clears this line too.
        Form7->Label25->setText(u"vanha"_s);
        Click(Form7->StaticText2); // the money is gone
        QCOMPARE(Form7->Label10->text(), u"Rahasi eivät riitä!"_s);
        QVERIFY(Form7->Label25->text().isEmpty());

        Pick(Form7->Tavarat, u"Faradin kilpi"_s);
        QCOMPARE(Form7->Label34->text(), u"0"_s);
        // A unique item shows a price of 0 and its sale is refused with a message, so it stays in
        // the list.
        Click(Form7->Label33);
        Pick(Form7->Tavarat, u"Voimapullo"_s);
        QCOMPARE(Form7->Label34->text(), u"12000"_s);
        Click(Form7->Label33);
        QCOMPARE(Form7->Label10->text(), u"Voimapullo myyty!"_s);
        QCOMPARE(Form7->Label9->text(), u"12000"_s);
        QCOMPARE(Form1->Label9->text(), u"12000"_s);
        // The box has to follow the campaign's list after a purchase and a sale. What is bought
        // goes to the end, as the final order shows.
        QCOMPARE(Form7->Tavarat->Items(), campaign().State().Tavarat);
    });
    QCOMPARE(messages(),
             (QStringList{u"Valitsemaasi tavaraa ei ole sinulla!"_s, u"Et voi myydä uniikki esineitä!"_s}));
    QCOMPARE(campaign().State().Tavarat, (QStringList{u"Faradin kilpi"_s, u"Suojauspullo"_s}));
    QCOMPARE(campaign().State().Rahat, 12000);
}

void TestServiceWindows::saleNeverPassesToANeighbour()
{
    NewGame(0);
    EditState(campaign(), [](GameState &state) {
        state.Tavarat = QStringList{u"Parannuspullo"_s, u"Voimapullo"_s, u"Parannuspullo"_s};
    });
    WhileShown(m_game->host, *Form7, [] {
        // Chosen by index because the name stands in the list twice, with a different potion
        // between the two.
        Form7->Tavarat->setCurrentIndex(0);
        Click(Form7->Label33);
        QCOMPARE(Form7->Tavarat->Text(), u"Parannuspullo"_s); // another of the same name is left
        QCOMPARE(Form7->Label34->text(), u"350"_s);
        Click(Form7->Label33);
        // If the box simply kept its index, the Voimapullo would slide into the choice and the
        // next click would sell it. That click must bring only the message, and the money stays at
        // 2 x 350 = 700.
        QCOMPARE(Form7->Tavarat->currentIndex(), -1); // the last is gone: nothing is chosen
        QVERIFY(Form7->Label34->text().isEmpty());
        Click(Form7->Label33);
    });
    QCOMPARE(campaign().State().Tavarat, QStringList{u"Voimapullo"_s});
    QCOMPARE(campaign().State().Rahat, 700);
    QCOMPARE(messages(), QStringList{u"Valitsemaasi tavaraa ei ole sinulla!"_s});
}

void TestServiceWindows::describeWhatIsChosen()
{
    NewGame(0);
    EditState(campaign(), [](GameState &state) { state.Tavarat = QStringList{u"Faradin medaljonki"_s}; });
    WhileShown(m_game->host, *Form7, [] {
        // Three clicks but only two messages are expected: with nothing chosen in either box this
        // one stays silent.
        Click(Form7->Label35); // nothing chosen anywhere
        Pick(Form7->ComboBox1, u"Parannuspullo"_s);
        Click(Form7->Label35); // the potion one means to buy
        Pick(Form7->Tavarat, u"Faradin medaljonki"_s);
        // Both boxes have a choice now, and the player's own item wins over the potion on offer.
        Click(Form7->Label35); // what one has comes first
    });
    QCOMPARE(messages().size(), 2);
    QVERIFY(messages()[0].startsWith(u"Parannuspullo antaa henkeä"_s));
    QVERIFY(messages()[1].startsWith(u"Faradin medaljonki on uniikki esine"_s));
}

void TestServiceWindows::typedNamesAreReadAndSoldAsTheirEntries()
{
    NewGame(0);
    EditState(campaign(), [](GameState &state) { state.Tavarat = QStringList{u"Voimapullo"_s}; });
    WhileShown(m_game->host, *Form7, [] {
        // Esc closes the shop until one clicks or tabs into the box to type.
        QCOMPARE(Form7->Tavarat->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!Form7->Tavarat->hasFocus());
        // Typed in lower case, and recognised all the same: the price of 0 below is the one a
        // unique item has.
        QTest::keyClicks(Form7->Tavarat->lineEdit(), u"faradin kilpi"_s);
        Click(Form7->Label35); // not his, and described all the same
        QCOMPARE(Form7->Label34->text(), u"0"_s);
        // The player does not own it, and that is what the message says; the rule about unique
        // items is not reached.
        Click(Form7->Label33);
        // Emptied first, since keyClicks adds to the text that is there.
        Form7->Tavarat->lineEdit()->clear();
        QTest::keyClicks(Form7->Tavarat->lineEdit(), u"VOIMAPULLO"_s);
        QCOMPARE(Form7->Label34->text(), u"12000"_s);
        Click(Form7->Label33);
        // The message uses the spelling of the list entry, not the capitals that were typed.
        QCOMPARE(Form7->Label10->text(), u"Voimapullo myyty!"_s);
        QVERIFY(Form7->Tavarat->Text().isEmpty()); // the last of its name is gone
    });
    QCOMPARE(messages().size(), 2);
    QVERIFY(messages()[0].startsWith(u"Faradin kilpi on uniikki esine"_s));
    QCOMPARE(messages()[1], u"Valitsemaasi tavaraa ei ole sinulla!"_s);
    QVERIFY(campaign().State().Tavarat.isEmpty());
    QCOMPARE(campaign().State().Rahat, 12000);
}

// Widgets need a full QApplication, which this macro sets up before it runs the tests.
QTEST_MAIN(TestServiceWindows)
#include "tst_servicewindows.moc"
