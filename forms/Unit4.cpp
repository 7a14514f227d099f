#include "Unit4.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "MessagePanel.h"
#include "SlotPictureRow.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize BarSize{64, 8};
constexpr int PartyBarTop = 16;
constexpr int PartyPictureTop = 32;
constexpr int EnemyBarTop = 296;
constexpr int EnemyPictureTop = 312;
constexpr int UpperIconTop = 104;
constexpr int LowerIconTop = 152;
constexpr int SecondIconOffset = 40; // the shield and the flask, right of the sword and the bag
// Until the first turn moves them, the icons stand at the window's design place, where the
// shield and the flask are 48 right of the others.
constexpr int StartIconLeft = 208;
constexpr int StartSecondIconLeft = 256;
constexpr int Bevel1Top = 128; // its box, 32 × 10 under the sword
constexpr int ChoiceTop = 184;
constexpr int ItemBoxLeft = 8;
constexpr int AttackBoxLeft = 256;
constexpr int SpellBoxLeft = 504;
// The marks of lost life stand right of the party bars, in the gap before the next column.
constexpr int LostHpGap = 2;
constexpr QSize LostHpSize{ColumnStep - BarSize.width() - 2 * LostHpGap, 22};

// The sword and the bag, then the shield and the flask, by the slot the icons stand under.
int FirstIconLeft(int iconSlot)
{
    return iconSlot == 0 ? StartIconLeft : ColumnLeft(iconSlot);
}

int SecondIconLeft(int iconSlot)
{
    return iconSlot == 0 ? StartSecondIconLeft : ColumnLeft(iconSlot) + SecondIconOffset;
}

} // namespace

TForm4::TForm4(Campaign &campaign)
    : TFightForm(campaign, u"Rilmavos"_s, {752, 453}, Look::TitleButtons::MinimiseOnly)
    , Panel1(new TMessagePanel(this, {8, 384, 737, 65}, 2, TMessagePanel::LineFont::Small))
    , Label29(Panel1->Line(0))
    , Label30(Panel1->Line(1))
    , m_battle(campaign, *this)
{
    setObjectName(u"Form4"_s);
    CreateRows();
}

void TForm4::CreateRows()
{
    // Party pictures carry their roster slot, enemy pictures their enemy slot.
    std::array<SlotPlace, FighterNumbers> places{};
    for (int number = 1; number <= FighterNumbers; ++number) {
        const int top = number <= SlotCount ? PartyPictureTop : EnemyPictureTop;
        places[number - 1] = {SlotOfNumber(number), {ColumnLeft(SlotOfNumber(number)), top}, NamePlace::None};
    }
    const std::vector<SlotPicture> pictures = MakeSlotPictureRow(this, places);
    for (int number = 1; number <= FighterNumbers; ++number) {
        const bool party = number <= SlotCount;
        HPline[number] = new THPline(this);
        HPline[number]->setObjectName(u"HPline%1"_s.arg(number));
        HPline[number]->setGeometry(QRect({ColumnLeft(SlotOfNumber(number)), party ? PartyBarTop : EnemyBarTop}, BarSize));
        if (!party)
            HPline[number]->SetHPcolor(clRed);
        Image[number] = pictures[number - 1].picture;
        Image[number]->setObjectName(u"Image%1"_s.arg(number));
        connect(Image[number], &TClickLabel::clicked, this, [this, party](int slot) {
            Forward([&] { party ? m_battle.Image1Click(slot) : m_battle.EnemyClick(slot); });
        });
    }
    for (int slot = 1; slot <= SlotCount; ++slot)
        LostHpMark[slot] = MakeLostHpMark(slot);
}

QLabel *TForm4::MakeLostHpMark(int slot)
{
    const QRect bar = HPline[slot]->geometry();
    auto *mark = new QLabel(this);
    mark->setObjectName(u"LostHpMark%1"_s.arg(slot));
    mark->setGeometry(QRect({bar.right() + 1 + LostHpGap, bar.center().y() - LostHpSize.height() / 2}, LostHpSize));
    // Red on the game's green is hard to make out: on black, as the bar's empty part is.
    Look::SetTextColour(*mark, Look::Red);
    Look::SetBackground(*mark, Qt::black);
    mark->setAutoFillBackground(true);
    mark->setAlignment(Qt::AlignCenter);
    mark->hide();
    return mark;
}

TClickLabel *TForm4::MakeIcon(int y, const QString &hint, ActionIcon icon, void (Battle::*click)())
{
    return TFightForm::MakeIcon(this, {StartIconLeft, y}, hint, icon, [this, click] { (m_battle.*click)(); });
}

void TForm4::CreateActions()
{
    MiekkaKuva = MakeIcon(UpperIconTop, tr("Hyökkääminen"), ActionIcon::Miekka,
                          &Battle::MiekkaKuvaClick);
    KilpiKuva = MakeIcon(UpperIconTop, tr("Suojautuminen"), ActionIcon::Kilpi,
                         &Battle::KilpiKuvaClick);
    TavaraKuva = MakeIcon(LowerIconTop, tr("Tavaran käyttäminen"), ActionIcon::Reppu,
                          &Battle::TavaraKuvaClick);
    TaikaKuva = MakeIcon(LowerIconTop, tr("Taian tekeminen"), ActionIcon::Pullo,
                         &Battle::TaikaKuvaClick);
    Bevel1 = MakeUnderline(this, {StartIconLeft, Bevel1Top});
    MiekkaRing = MakeChoiceRing(MiekkaKuva);
    TaikaRing = MakeChoiceRing(TaikaKuva);
}

void TForm4::CreateChoiceBoxes()
{
    ComboBox1 = MakeChoiceBox({ItemBoxLeft, ChoiceTop}, tr("Käytettävä tavara"),
                              [this](const QString &text) { m_battle.ComboBox1Change(text); });
    ComboBox3 = MakeChoiceBox({AttackBoxLeft, ChoiceTop}, tr("Käytettävä hyökkäys"),
                              [this](const QString &text) { m_battle.ComboBox3Change(text); });
    ComboBox2 = MakeChoiceBox({SpellBoxLeft, ChoiceTop}, tr("Käytettävä taika"),
                              [this](const QString &text) { m_battle.ComboBox2Change(text); });
}

// ShowTurn uses these widgets without a null check, so this must have run before the first
// ShowFight.
void TForm4::CreateForFirstShowing()
{
    // The start pays nothing for decoding the icons or for the boxes' completers (Qt makes one
    // for every editable box, even one told never to complete).
    CreateActions();
    CreateChoiceBoxes();
}

void TForm4::ShowQuest(Quest quest)
{
    m_battle.LoadQuest(quest);
    ShowModal();
}

void TForm4::FormActivate()
{
    // Whatever the music setting: the town's track does not go on under a battle.
    m_campaign.Music().StopIfPlaying();
    for (int slot = 1; slot <= SlotCount; ++slot)
        Image[slot]->ShowPicture(m_campaign.SlotPicture(slot));
    m_battle.SetUp();
    m_campaign.PlayIfMusicOn(m_campaign.settings().BattleTrack);
    Forward([this] { m_battle.FirstTurn(); });
}

bool TForm4::FormCloseQuery()
{
    return m_battle.View().BattleOver;
}

void TForm4::ShowFight()
{
    const BattleState &battle = m_battle.View();
    ShowEnemyPictures();
    ShowBars();
    ShowLostHp();
    ShowTurn();
    Label29->setText(battle.Label29);
    Label30->setText(battle.Label30);
}

// Enemy pictures follow the party's in Image, so with seven slots a side enemy slot 3 is
// Image[10]. A slot of kind 0 keeps the picture it had, and PictureShown decides in ShowBars
// whether it is seen.
void TForm4::ShowEnemyPictures()
{
    const TownPictures &pictures = m_campaign.Pictures();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // An empty slot has no kind, and no picture to show.
        if (const int kind = m_battle.EnemyKind(slot); kind > 0)
            Image[SlotCount + slot]->ShowPicture(m_battle.EnemyFallen(slot) ? pictures.FallenEnemyPictures[kind]
                                                                             : pictures.EnemyPictures[kind]);
    }
}

void TForm4::ShowBars()
{
    const BattleState &battle = m_battle.View();
    for (int number = 1; number <= FighterNumbers; ++number) {
        ShowBar(*HPline[number], battle.bars[number], battle.pictureShown[number]);
        ShowFighterPicture(*Image[number], battle.pictureShown[number], m_battle.FighterSummary(number));
    }
}

void TForm4::ShowLostHp()
{
    const BattleState &battle = m_battle.View();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const qint32 lost = battle.lostInEnemyPhase[slot];
        LostHpMark[slot]->setText(lost > 0 ? u"-%1"_s.arg(lost) : QString());
        LostHpMark[slot]->setVisible(lost > 0 && battle.pictureShown[slot]);
    }
}

void TForm4::ShowTurn()
{
    const BattleState &battle = m_battle.View();
    const int left = FirstIconLeft(battle.iconSlot);
    const int secondLeft = SecondIconLeft(battle.iconSlot);
    MiekkaKuva->move(left, UpperIconTop);
    KilpiKuva->move(secondLeft, UpperIconTop);
    TavaraKuva->move(left, LowerIconTop);
    TaikaKuva->move(secondLeft, LowerIconTop);
    Bevel1->move(left, Bevel1->y());
    Bevel1->setVisible(battle.attackMode);
    TaikaKuva->setVisible(battle.spellChoiceShown);
    MiekkaRing->setVisible(m_battle.AwaitsChoice());
    TaikaRing->setVisible(m_battle.AwaitsChoice());
    ComboBox2->setVisible(battle.spellChoiceShown);
    ShowChoiceBox(*ComboBox1, battle.itemBox);
    ShowChoiceBox(*ComboBox3, battle.attackBox);
    ShowChoiceBox(*ComboBox2, battle.spellBox);
}
