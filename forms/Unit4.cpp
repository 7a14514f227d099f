#include "Unit4.h"

#include "ActionIcons.h"
#include "Campaign.h"
#include "ClickLabel.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "Look.h"
#include "MessagePanel.h"
#include "ModalHost.h"
#include "SlotPictureRow.h"

#include <QFrame>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize BarSize{64, 8};
constexpr int PartyBarTop = 16;
constexpr int PartyPictureTop = 32;
constexpr int EnemyBarTop = 296;
constexpr int EnemyPictureTop = 312;
constexpr int UpperIconTop = 104;
constexpr int LowerIconTop = 152;
constexpr int IconSize = 32;
constexpr int SecondIconOffset = 40; // the shield and the flask, right of the sword and the bag
// Until the first turn moves them, the icons stand at the window's design place, where the
// shield and the flask are 48 right of the others.
constexpr int FirstSecondIconLeft = 256;
// The bevel's box is 32 × 10 under the sword; only its bottom line is drawn.
constexpr int Bevel1Top = 128;
constexpr int Bevel1Height = 10;
constexpr int Bevel1LineHeight = 2;
constexpr int Bevel1LineTop = Bevel1Top + Bevel1Height - Bevel1LineHeight;
constexpr int ChoiceTop = 184;
constexpr int ChoiceWidth = 241;
constexpr int ItemBoxLeft = 8;
constexpr int AttackBoxLeft = 256;
constexpr int SpellBoxLeft = 504;

int SecondIconLeft(int iconLeft)
{
    return iconLeft == FirstIconLeft ? FirstSecondIconLeft : iconLeft + SecondIconOffset;
}

} // namespace

TForm4::TForm4(Campaign &campaign)
    : TModalForm(u"Rilmavos"_s, {752, 453}, Look::TitleButtons::MinimiseOnly)
    , Panel1(new TMessagePanel(this, {8, 384, 737, 65}, 2, TMessagePanel::LineFont::Small))
    , Label29(Panel1->Line(0))
    , Label30(Panel1->Line(1))
    , m_campaign(campaign)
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
}

TClickLabel *TForm4::MakeIcon(int y, const QString &hint, const QImage &icon, void (Battle::*click)())
{
    TClickLabel *label = Look::MakeCommand({}, {BattleFirstColumn, y, IconSize, IconSize}, this);
    label->setPixmap(QPixmap::fromImage(icon));
    label->setToolTip(hint);
    connect(label, &TClickLabel::clicked, this, [this, click] { Forward([&] { (m_battle.*click)(); }); });
    return label;
}

void TForm4::CreateActions()
{
    MiekkaKuva = MakeIcon(UpperIconTop, u"Hyökkääminen"_s, BuiltInActionIcon(ActionIcon::Miekka),
                          &Battle::MiekkaKuvaClick);
    KilpiKuva = MakeIcon(UpperIconTop, u"Suojautuminen"_s, BuiltInActionIcon(ActionIcon::Kilpi),
                         &Battle::KilpiKuvaClick);
    TavaraKuva = MakeIcon(LowerIconTop, u"Tavaran käyttäminen"_s, BuiltInActionIcon(ActionIcon::Reppu),
                          &Battle::TavaraKuvaClick);
    TaikaKuva = MakeIcon(LowerIconTop, u"Taian tekeminen"_s, BuiltInActionIcon(ActionIcon::Pullo),
                         &Battle::TaikaKuvaClick);
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(BattleFirstColumn, Bevel1LineTop, IconSize, Bevel1LineHeight);
}

void TForm4::CreateChoiceBoxes()
{
    const auto makeBox = [this](int left, const QString &hint, ChoiceBox Battle::*box) {
        auto *combo = new TItemComboBox(TItemComboBox::Mode::Editable, this);
        combo->setGeometry(left, ChoiceTop, ChoiceWidth, combo->sizeHint().height());
        combo->setToolTip(hint);
        connect(combo, &TItemComboBox::TextEdited, this, [this, box](const QString &text) { (m_battle.*box).Text = text; });
        return combo;
    };
    ComboBox1 = makeBox(ItemBoxLeft, u"Käytettävä tavara"_s, &Battle::ItemBox);
    ComboBox3 = makeBox(AttackBoxLeft, u"Käytettävä hyökkäys"_s, &Battle::AttackBox);
    ComboBox2 = makeBox(SpellBoxLeft, u"Käytettävä taika"_s, &Battle::SpellBox);
}

template <class Click>
void TForm4::Forward(Click &&click)
{
    click();
    ShowBattle();
}

void TForm4::CreateForFirstShowing()
{
    // The start pays nothing for decoding the icons or for the boxes' completers (Qt makes one
    // for every editable box, even one told never to complete).
    CreateActions();
    CreateChoiceBoxes();
}

void TForm4::FormActivate()
{
    // Whatever the music setting: the town's track does not go on under a battle.
    m_campaign.Music().StopIfPlaying();
    for (int slot = 1; slot <= SlotCount; ++slot)
        Image[slot]->ShowPicture(m_campaign.SlotPicture(slot));
    m_battle.SetUp();
    m_campaign.PlayIfMusicOn(m_campaign.settings().BattleTrack);
    Forward([this] { m_battle.NextFighter(); });
}

bool TForm4::FormCloseQuery()
{
    return m_battle.BattleOver;
}

void TForm4::FormClose()
{
    m_campaign.PlayIfMusicOn(m_campaign.settings().TownTrack);
}

void TForm4::ShowMessage(const QString &text)
{
    ShowBattle(); // the box shows over the battle as it stands
    ModalHost::Instance().ShowMessage(this, text);
}

void TForm4::RequestClose()
{
    Close();
}

void TForm4::ShowBattle()
{
    ShowEnemyPictures();
    ShowBars();
    ShowTurn();
    Label29->setText(m_battle.Label29);
    Label30->setText(m_battle.Label30);
}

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
    for (int number = 1; number <= FighterNumbers; ++number) {
        const BarState &bar = m_battle.Bars[number];
        HPline[number]->SetMaxHP(bar.MaxHP);
        HPline[number]->SetHP(bar.HP);
        HPline[number]->setVisible(m_battle.PictureShown[number]);
        Image[number]->setVisible(m_battle.PictureShown[number]);
    }
}

void TForm4::ShowTurn()
{
    const int left = m_battle.IconLeft;
    MiekkaKuva->move(left, UpperIconTop);
    KilpiKuva->move(SecondIconLeft(left), UpperIconTop);
    TavaraKuva->move(left, LowerIconTop);
    TaikaKuva->move(SecondIconLeft(left), LowerIconTop);
    Bevel1->move(left, Bevel1LineTop);
    Bevel1->setVisible(m_battle.AttackMode);
    TaikaKuva->setVisible(m_battle.SpellChoiceShown);
    ComboBox2->setVisible(m_battle.SpellChoiceShown);
    const std::array<std::pair<TItemComboBox *, const ChoiceBox *>, 3> boxes{
        {{ComboBox1, &m_battle.ItemBox}, {ComboBox3, &m_battle.AttackBox}, {ComboBox2, &m_battle.SpellBox}}};
    for (const auto &[combo, box] : boxes) {
        combo->ShowItems(box->Items);
        if (combo->Text() != box->Text)
            combo->SetText(box->Text);
    }
}
