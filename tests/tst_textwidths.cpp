#include "BattleFixture.h"
#include "Campaign.h"
#include "ClickLabel.h"
#include "DuelFixture.h"
#include "DuelNetTexts.h"
#include "ElidingLabel.h"
#include "Forms.h"
#include "Hiring.h"
#include "ItemComboBox.h"
#include "Language.h"
#include "Look.h"
#include "MessagePanel.h"
#include "NetDuelForm.h"
#include "Names.h"
#include "ScriptedModalHost.h"
#include "SettingsStore.h"
#include "Shop.h"
#include "Skills.h"
#include "StateAccess.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(Language)

// Lets the test close the battle window once it has measured it.
struct BattleWindowTestAccess
{
    static void EndBattle() { MutableState(Form4->m_battle).BattleOver = true; }
};

namespace {

// The longest a game gives. A fighter's name is as long as the town's edits take, the numbers
// as large as play takes them: a healer of the last level has 1090 HP with the ring, the
// heroic deed at the last difficulty strikes with 105, experience runs on past the last
// level's 215820 and the gold past the millions; a blow of the strongest attack at its
// strongest and doubled, and the life a fighter loses to seven enemies in one round.
constexpr int LongestFighterName = HeroNameLength;
constexpr qint32 LargestHenki = 9999;
constexpr quint16 LargestStat = 999;
constexpr quint16 HighestLevel = MaxLevel - 1; // the last level with a threshold still to show
constexpr qint32 LargestExperience = 9999999;
constexpr qint32 LargestGold = 999999999;
constexpr qint32 LargestDamage = 99999;
constexpr qint32 LargestLoss = 999;

// The letter that takes the most room in the font, as often as a name may hold.
QString WidestName(const QFont &font, int length)
{
    const QFontMetrics metrics(font);
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÅabcdefghijklmnopqrstuvwxyzäöå"_s;
    QChar widest = letters.front();
    for (QChar letter : letters)
        if (metrics.horizontalAdvance(letter) > metrics.horizontalAdvance(widest))
            widest = letter;
    return QString(length, widest);
}

// Where the text of a control is drawn, as its style lays it out.
int Room(const QWidget &control)
{
    if (const auto *box = qobject_cast<const QComboBox *>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.rect = box->rect();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // The edit keeps a margin of two pixels at either side of its text; the label as much.
        return field.width() - 4;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = button->rect();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        return button->style()->subElementRect(contents, &option, button).width();
    }
    const auto &label = static_cast<const QLabel &>(control);
    return label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
}

// Collects every text that its control cuts.
class Fitting
{
public:
    explicit Fitting(Language language)
    {
        if (language != Language::Finnish)
            (void)m_translation.load(u":/i18n/rilmavos_"_s + CodeOf(language));
    }

    // A text the test names as the sources write it, in the player's language. One that the
    // translation does not have (the sources changed it) would be measured in Finnish: it is
    // told as a fault.
    QString Text(const char *context, const char *source)
    {
        if (!m_translation.isEmpty() && m_translation.translate(context, source).isNull())
            m_cut.append(u"not in the translation: %1 \"%2\""_s.arg(QString::fromLatin1(context),
                                                                    QString::fromUtf8(source)));
        return QCoreApplication::translate(context, source);
    }

    void Check(const QWidget &control, const QString &text, const QString &what = {})
    {
        if (text.isEmpty())
            return;
        ++m_checked;
        const int width = QFontMetrics(control.font()).horizontalAdvance(text);
        const int room = Room(control);
        if (width > room)
            m_cut.append(u"%1 %2: \"%3\" needs %4 pixels, has %5"_s.arg(
                Where(control), what, text, QString::number(width), QString::number(room)));
    }

    // Every label, button and box entry of the window, as it stands.
    void CheckWindow(const QWidget &window)
    {
        for (const QWidget *child : window.findChildren<QWidget *>()) {
            if (const auto *box = qobject_cast<const TItemComboBox *>(child)) {
                for (int i = 0; i < box->count(); ++i)
                    Check(*box, box->itemText(i), u"entry"_s);
                Check(*box, box->placeholderText(), u"placeholder"_s);
                Check(*box, box->currentText(), u"text"_s);
            } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
                Check(*button, button->text());
            } else if (const auto *eliding = qobject_cast<const TElidingLabel *>(child)) {
                Check(*eliding, eliding->ShownText(), u"as drawn"_s);
            } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
                Check(*label, label->text());
            }
        }
    }

    [[nodiscard]] int Checked() const { return m_checked; }
    [[nodiscard]] QString Report() const { return m_cut.join(u'\n'); }
    [[nodiscard]] bool AllFit() const { return m_cut.isEmpty(); }

private:
    static QString Where(const QWidget &control)
    {
        return u"%1/%2 (%3)"_s.arg(control.window()->objectName(), control.objectName(),
                                   QString::fromLatin1(control.metaObject()->className()));
    }

    QTranslator m_translation;
    QStringList m_cut;
    int m_checked = 0;
};

QStringList AllNames(auto &table)
{
    QStringList names;
    for (const auto &row : table)
        names.append(row.name.toString());
    return names;
}

// A party at its longest in every place, with every item, attack and spell there is.
void LongestParty(GameState &state, const QString &name)
{
    state.GameBegun = true;
    state.Rahat = LargestGold;
    state.Taso = HighestDifficulty;
    state.Tavarat = AllNames(Items);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter &hero = state.Heroes[slot];
        hero.Henki = LargestHenki - 1; // wounded, for the shop's heal cost
        hero.MaxHenki = LargestHenki;
        hero.Voima = hero.Suojaus = hero.Ampuminen = LargestStat;
        hero.Leveli = HighestLevel;
        hero.Kokemus = LargestExperience;
        // The longest type each place may hold, and an archer where one stands.
        hero.SetTyyppi(TypeName(slot == 7 ? FighterKind::Barbaari : SlotRoles[slot].resetKind));
        state.NameEdits[slot] = name;
        hero.Nimi = name;
        state.Occupied[slot] = true;
        state.Hyokkaykset[slot] = AllNames(Attacks);
        if (IsCasterSlot(slot))
            state.Taiat[slot] = AllNames(Spells);
    }
}

} // namespace

class TestTextWidths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();

private:
    void CheckServiceWindows(Fitting &fit);
    void CheckBattle(Fitting &fit, const QString &name);
    void CheckDuel(Fitting &fit, const QString &name);
    void CheckQuestions(Fitting &fit);
    void CheckDuelSetUp(Fitting &fit);

    std::unique_ptr<ScriptedGameFixture> m_fixture;
};

void TestTextWidths::initTestCase()
{
    UseTemporaryUserFolders();
    // The game's own font, as the program sets it up.
    Look::InstallApplicationLook();
}

void TestTextWidths::everyTextFits_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("Finnish") << Language::Finnish;
    QTest::newRow("English") << Language::English;
}

void TestTextWidths::everyTextFits()
{
    QFETCH(Language, language);
    const InstalledLanguage installed(language);
    m_fixture = std::make_unique<ScriptedGameFixture>();
    // A save file of this language's own: the questions come as they do in a first game.
    const QTemporaryDir saves;
    Settings settings = SettingsStore().ReadAll();
    settings.SavePath = saves.filePath(u"peli.rmv"_s);
    QVERIFY(SettingsStore().WriteAll(settings));
    Form1->FormActivate();
    const QString name = WidestName(Form1->NameEdit[1]->font(), LongestFighterName);
    EditState(m_fixture->game.campaign(), [&name](GameState &state) { LongestParty(state, name); });
    m_fixture->game.campaign().EditSettings([](Settings &settings) { settings.ShowHints = false; });

    Fitting fit(language);
    CheckServiceWindows(fit);
    CheckBattle(fit, name);
    CheckDuel(fit, name);
    CheckQuestions(fit);
    CheckDuelSetUp(fit);
    VerifyNothingUnexpected(m_fixture->game.host);
    m_fixture.reset();
    qInfo("%d texts measured", fit.Checked());
    // QtTest cuts a long message short: each text that does not fit is told in full first.
    if (!fit.AllFit())
        qWarning().noquote() << fit.Report();
    QVERIFY(fit.AllFit());
}

void TestTextWidths::CheckServiceWindows(Fitting &fit)
{
    ScriptedModalHost &host = m_fixture->game.host;
    // The town with the longest status line: an archer's.
    Form1->Image1Click(5);
    fit.CheckWindow(*Form1);

    host.ExpectModal([&](TModalForm &form) {
        Form2->Edit1->setText(u"Tallennus"_s);
        fit.CheckWindow(form);
        Form2->Button7Click(); // the credits
        fit.CheckWindow(form);
    });
    Form2->Open();
    host.ExpectModal([&](TModalForm &form) { fit.CheckWindow(form); });
    Form3->ShowModal();

    // Every place's option and its two lines.
    EditState(m_fixture->game.campaign(), [](GameState &state) {
        for (int slot : HirelingSlots)
            state.Occupied[slot] = false;
    });
    host.ExpectModal([&](TModalForm &form) {
        fit.CheckWindow(form);
        for (std::size_t option = 0; option < HireOptions.size(); ++option) {
            Form5->Label2Click(int(option));
            fit.CheckWindow(form);
        }
    });
    Form5->ShowModal();
    EditState(m_fixture->game.campaign(), [](GameState &state) {
        for (int slot = 1; slot <= SlotCount; ++slot)
            state.Occupied[slot] = true;
    });
    host.ExpectModal([&](TModalForm &form) {
        Form6->Image1Click(5);
        fit.CheckWindow(form);
    });
    Form6->ShowModal();

    host.ExpectModal([&](TModalForm &form) {
        Form7->Image1Click(5);
        fit.CheckWindow(form);
        for (const ItemRow &item : Items) {
            fit.Check(*Form7->Label10, CatalogueText(item.buyMessage), u"bought"_s);
            fit.Check(*Form7->Label10, CatalogueText(item.saleMessage), u"sold"_s);
        }
        fit.Check(*Form7->Label10, NotEnoughMoneyMessage());
        Form7->StaticText1Click(); // a fallen fighter is offered
        fit.CheckWindow(form);
        Form7->FinishResurrection();
        fit.CheckWindow(form);
    });
    EditState(m_fixture->game.campaign(), [](GameState &state) { state.Heroes[5].Henki = 0; });
    Form7->ShowModal();
    EditState(m_fixture->game.campaign(), [](GameState &state) { state.Rahat = ResurrectionPrice - 1; });
    host.ExpectModal([&](TModalForm &form) {
        Form7->StaticText1Click(); // too poor
        fit.CheckWindow(form);
    });
    Form7->ShowModal();
    EditState(m_fixture->game.campaign(), [](GameState &state) {
        state.Rahat = LargestGold;
        state.Heroes[5].Henki = LargestHenki;
    });

    host.ExpectModal([&](TModalForm &form) {
        for (int slot : {4, 5, 3}) { // a caster's lists, an archer's values, then the level-up
            Form8->Label1Click(slot);
            fit.CheckWindow(form);
        }
    });
    Form8->ShowModal();
    host.ExpectModal([&](TModalForm &form) { fit.CheckWindow(form); });
    Form10->ShowModal();
}

// The battle's lines, made by a battle of the longest party against the longest enemies.
void TestTextWidths::CheckBattle(Fitting &fit, const QString &name)
{
    ScriptedModalHost &host = m_fixture->game.host;
    host.ExpectModal([&](TModalForm &) {
        host.ExpectModal([&](TModalForm &form) {
            fit.CheckWindow(form);
            // The second caster's spells too.
            Form4->ComboBox2->SetItems(AllNames(Spells));
            fit.CheckWindow(form);
            BattleWindowTestAccess::EndBattle();
        });
        QTest::mouseClick(Form3->findChild<TClickLabel *>(u"Label11"_s), Qt::LeftButton);
    });
    Form3->ShowModal();

    BattleFixture f;
    EditState(f.campaign, [&name](GameState &state) { LongestParty(state, name); });
    EnemyGroup group;
    for (int slot = 1; slot <= SlotCount; ++slot)
        group.Place(slot, NameOf(EnemyType::Metsanhenki), LargestHenki, LargestStat);
    f.battle.LoadGroup(group);
    f.Begin();
    const BattleState &battle = f.View();
    const auto line = [&fit](const QString &text, const QString &what) {
        fit.Check(*Form4->Label29, text, what);
        fit.Check(*Form4->Label30, text, what);
    };
    for (int slot = 1; slot <= SlotCount; ++slot) {
        line(f.battle.FighterStatusText(slot), u"fighter"_s);
        line(f.battle.EnemyStatusText(slot), u"enemy"_s);
    }
    for (EnemyType type : {EnemyType::Luolapeikko, EnemyType::Kyklooppi, EnemyType::Hanarud})
        line(fit.Text("Battle", "Henki: %1/%2,Tyyppi: %3, Voima: %4")
                 .arg(QString::number(LargestHenki), QString::number(LargestHenki), ShownNameOf(type),
                      QString::number(LargestStat)),
             u"enemy"_s);
    line(battle.Label29, u"the unique items"_s);
    line(battle.Label30, u"the unique items"_s);
    f.battle.Image1Click(3);
    line(f.View().Label30, u"experience"_s);
    line(DefendsLine(name), u"defence"_s);
    line(fit.Text("Battle", "Critical hit! Teit %1 vahinkoa!").arg(LargestDamage), u"a critical hit"_s);
    line(fit.Text("Battle", "Teit %1 vahinkoa!").arg(LargestDamage), u"a hit"_s);
    for (const char *text : {"Et osunut! Ei vahinkoa!", "Vihollinen kuoli!", "Keneen haluat käyttää taian?",
                             "Valitsemasi taika kuuluu käyttää omiin sotilaisiisi!",
                             "Sumu laskee vihollisen voimaa viidellä(5)"})
        line(fit.Text("Battle", text), u"a message"_s);
    line(FightText(SpellFailed), u"a message"_s);
    for (const ItemRow &item : Items)
        line(CatalogueText(item.usedMessage), u"drunk"_s);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Form4->LostHpMark[slot]->setText(u"-%1"_s.arg(LargestLoss));
        fit.Check(*Form4->LostHpMark[slot], Form4->LostHpMark[slot]->text(), u"life lost"_s);
    }
}

// The duel's lines, made by a duel between two longest parties.
void TestTextWidths::CheckDuel(Fitting &fit, const QString &name)
{
    DuelFixture f;
    for (int number = 1; number <= FighterNumbers; ++number) {
        TGameCharacter2 &fighter = f.Put(number, LargestHenki, LargestStat, LargestStat, {}, AllNames(Attacks));
        if (SlotOfNumber(number) == 7)
            fighter.SetTyyppi(TypeName(FighterKind::Barbaari));
        fighter.Leveli = HighestLevel;
        fighter.Nimi = name;
        if (IsCasterSlot(SlotOfNumber(number)))
            f.Spells(number, AllNames(Spells));
    }
    f.Start();
    ScriptedModalHost &host = m_fixture->game.host;
    host.ExpectModal([&](TModalForm &form) {
        fit.CheckWindow(form);
        const auto line = [&fit](const QString &text, const QString &what) {
            fit.Check(*Form12->MessageLine1, text, what);
            fit.Check(*Form12->MessageLine2, text, what);
        };
        for (int number = 1; number <= FighterNumbers; ++number)
            line(f.duel.PropertyLine(number), u"properties"_s);
        line(DefendsLine(name), u"defence"_s);
        line(fit.Text("Duel", "%1 menetti %2 HP:tä!").arg(name, QString::number(LargestDamage)), u"a hit"_s);
        for (const char *text : {"Critical Hit!!!", "Ohi, ei vahinkoa!"})
            line(fit.Text("Duel", text), u"a message"_s);
        line(FightText(SpellFailed), u"a message"_s);
    });
    Form12->ShowDuel(f.Side(1), f.Side(2));
}

// Every question of the confirmation, as the windows ask it.
void TestTextWidths::CheckQuestions(Fitting &fit)
{
    ScriptedModalHost &host = m_fixture->game.host;
    const auto asked = [&](bool yes) {
        host.ExpectModal([&fit, yes](TModalForm &form) {
            fit.CheckWindow(form);
            yes ? Form9->Button1Click() : Form9->Button2Click();
        });
    };
    asked(false);
    (void)Form1->FormCloseQuery();
    host.ExpectModal([](TModalForm &) { Form2->Button2Click(); }); // into the empty first slot
    Form2->Open();
    host.ExpectModal([&](TModalForm &) {
        asked(false); // a new game over the one running
        Form2->Button4Click();
        asked(false); // a save over the slot now used
        Form2->Button2Click();
    });
    Form2->Open();
    host.ExpectModal([&](TModalForm &) {
        asked(false); // a load over the game running
        Form2->Button1Click();
        asked(false);
        Form2->Button5Click();
    });
    Form2->Open();
}

void TestTextWidths::CheckDuelSetUp(Fitting &fit)
{
    ScriptedModalHost &host = m_fixture->game.host;
    host.ExpectModal([&](TModalForm &form) {
        fit.CheckWindow(form);
        host.ExpectModal([&](TModalForm &network) {
            fit.CheckWindow(network);
            // Why a joiner was turned away may run past the line: it is shown cut with an
            // ellipsis there, and whole when hovered.
            QLabel &status = *static_cast<TNetDuelForm &>(network).StatusLabel;
            for (int reason = int(LinkEnd::Left); reason <= int(LinkEnd::NoHost); ++reason) {
                status.setText(LinkEndMessage(LinkEnd(reason), false) + u' '
                               + fit.Text("TNetDuelForm", "Odotetaan vastustajaa…"));
                fit.CheckWindow(network);
            }
        });
        Form11->Button4Click();
    });
    Form11->ShowModal();
}

QTEST_MAIN(TestTextWidths)
#include "tst_textwidths.moc"
