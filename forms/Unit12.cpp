#include "Unit12.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "MessagePanel.h"
#include "SlotPictureRow.h"
#include "SpinButton.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int FirstPictureLeft = 48;
// The action icons stand under the acting fighter: 8 left of his picture, in his row.
constexpr int FirstPanelLeft = 40;
constexpr auto PanelTop = MakeNumberedTable<2, int>({96, 384}); // by player
constexpr auto PictureTop = MakeNumberedTable<2, int>({24, 312}); // by player
constexpr auto BarTop = MakeNumberedTable<2, int>({8, 296});
constexpr QSize BarSize{65, 8};
constexpr auto BoxTop = MakeNumberedTable<2, int>({184, 472});
constexpr int AttackBoxLeft = 256;
constexpr int SpellBoxLeft = 504;
constexpr int BoxHeight = 29;
constexpr int MessageLineWidth = 728; // up to the spin button
// A player's name stands left of his boxes, where nothing else of his row does.
constexpr int PlayerNameLeft = 8;
constexpr int PlayerNameWidth = AttackBoxLeft - 2 * PlayerNameLeft;

} // namespace

TForm12::TForm12(Campaign &campaign)
    : TFightForm(campaign, u"Rilmavos - Kaksintaistelu"_s, {792, 573})
    , m_duel(*this)
{
    setObjectName(u"Form12"_s);
}

void TForm12::CreateForFirstShowing()
{
    // Few players ever open the duel: none of it is paid for at start.
    CreateRows();
    CreateChoiceBoxes();
    CreateActionPanel();
    CreateMessagePanel();
    CreatePlayerNames();
}

void TForm12::CreateRows()
{
    // Both rows' pictures carry their slot; the second row's numbers run on from the first's.
    std::array<SlotPlace, FighterNumbers> places{};
    for (int number = 1; number <= FighterNumbers; ++number) {
        const int slot = SlotOfNumber(number);
        places[number - 1] = {slot, {ColumnLeft(slot, FirstPictureLeft), PictureTop[Duel::PlayerOf(number)]},
                              NamePlace::None};
    }
    const std::vector<SlotPicture> pictures = MakeSlotPictureRow(this, places);
    for (int number = 1; number <= FighterNumbers; ++number) {
        const int slot = SlotOfNumber(number);
        Image[number] = pictures[number - 1].picture;
        Image[number]->setObjectName(u"Image%1"_s.arg(number));
        Image[number]->hide();
        const int rowOffset = InTopRow(number) ? 0 : SlotCount;
        connect(Image[number], &TClickLabel::clicked, this,
                [this, rowOffset](int tag) { Forward([&] { m_duel.ImageClick(tag + rowOffset); }); });
        HPline[number] = new THPline(this);
        HPline[number]->setObjectName(u"HPline%1"_s.arg(number));
        HPline[number]->setGeometry(
            QRect({ColumnLeft(slot, FirstPictureLeft), BarTop[Duel::PlayerOf(number)]}, BarSize));
        HPline[number]->SetHP(1);
        HPline[number]->hide();
    }
}

TItemComboBox *TForm12::MakeBox(QPoint place, const ChoiceBox &box, std::function<void(const QString &)> changed)
{
    // Unlike the battle's, the duel's boxes carry no hint: only its icons do.
    TItemComboBox *combo = MakeChoiceBox(place, {}, std::move(changed), BoxHeight);
    combo->hide();
    m_boxes.emplace_back(combo, &box);
    return combo;
}

void TForm12::CreateChoiceBoxes()
{
    for (int number = 1; number <= FighterNumbers; ++number) {
        const int player = Duel::PlayerOf(number);
        HyokkaysBox[number] = MakeBox({AttackBoxLeft, BoxTop[player]},
                                      m_duel.View().Side(player).HyokkaysBox[SlotOfNumber(number)],
                                      [this, number](const QString &text) { m_duel.HyokkaysBoxChange(number, text); });
        HyokkaysBox[number]->setObjectName(u"HyokkaysBox%1"_s.arg(number));
    }
    int number = 0;
    for (int player = 1; player <= 2; ++player)
        for (int slot : CasterSlots) {
            const int caster = NumberOf(player, slot);
            TaikaBox[++number] = MakeBox({SpellBoxLeft, BoxTop[player]}, m_duel.View().Side(player).TaikaBox[slot],
                                         [this, caster](const QString &text) { m_duel.TaikaBoxChange(caster, text); });
            TaikaBox[number]->setObjectName(u"TaikaBox%1"_s.arg(number));
        }
}

TClickLabel *TForm12::MakeIcon(QPoint place, const QString &hint, ActionIcon icon, void (Duel::*click)())
{
    return TFightForm::MakeIcon(Panel2, place, hint, icon, [this, click] { (m_duel.*click)(); });
}

void TForm12::CreateActionPanel()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->resize(81, 81);
    MiekkaKuva = MakeIcon({0, 0}, u"Hyökkääminen"_s, ActionIcon::Miekka, &Duel::MiekkaKuvaClick);
    MiekkaViiva = MakeUnderline(Panel2, {0, 23});
    KilpiKuva = MakeIcon({48, 0}, u"Suojautuminen"_s, ActionIcon::Kilpi, &Duel::KilpiKuvaClick);
    TaikaKuva = MakeIcon({48, 48}, u"Taian tekeminen"_s, ActionIcon::Pullo, &Duel::TaikaKuvaClick);
    TaikaViiva = MakeUnderline(Panel2, {48, 71});
    MiekkaRing = MakeChoiceRing(MiekkaKuva);
    TaikaRing = MakeChoiceRing(TaikaKuva);
}

void TForm12::CreatePlayerNames()
{
    for (int player = 1; player <= 2; ++player) {
        PlayerName[player] = new QLabel(this);
        PlayerName[player]->setObjectName(u"PlayerName%1"_s.arg(player));
        PlayerName[player]->setGeometry(PlayerNameLeft, BoxTop[player], PlayerNameWidth, BoxHeight);
        PlayerName[player]->setTextFormat(Qt::PlainText); // as the player typed it
    }
}

void TForm12::CreateMessagePanel()
{
    Panel1 = new TMessagePanel(this, {8, 512, 777, 57}, 2, TMessagePanel::LineFont::Window);
    MessageLine1 = Panel1->Line(0);
    MessageLine2 = Panel1->Line(1);
    for (QLabel *line : {MessageLine1, MessageLine2})
        line->resize(MessageLineWidth, line->height());
    SpinButton1 = new TSpinButton(Panel1);
    SpinButton1->setGeometry(744, 8, 20, 41);
    connect(SpinButton1, &TSpinButton::UpClick, this, [this] { Forward([this] { m_duel.SpinButton1UpClick(); }); });
    connect(SpinButton1, &TSpinButton::DownClick, this, [this] { Forward([this] { m_duel.SpinButton1DownClick(); }); });
}

void TForm12::ShowDuel(const DuelSide &first, const DuelSide &second)
{
    m_sides = {first, second};
    ShowModal();
}

void TForm12::FormActivate()
{
    m_campaign.Music().StopIfPlaying();
    m_campaign.PlayIfMusicOn(m_campaign.settings().DuelTrack);
    Forward([this] { m_duel.Start(m_sides[0], m_sides[1]); });
}

void TForm12::ShowFight()
{
    ShowFighters();
    ShowPlayerNames();
    ShowActionPanel();
    ShowChoiceBoxes();
    MessageLine1->setText(m_duel.View().MessageLine1);
    MessageLine2->setText(m_duel.View().MessageLine2);
}

void TForm12::ShowFighters()
{
    const DuelState &duel = m_duel.View();
    for (int number = 1; number <= FighterNumbers; ++number) {
        const bool shown = duel.pictureShown[number];
        if (shown)
            Image[number]->ShowPicture(PictureOf(number));
        ShowFighterPicture(*Image[number], shown, m_duel.FighterSummary(number));
        ShowBar(*HPline[number], duel.bars[number], shown);
    }
}

const QImage &TForm12::PictureOf(int number)
{
    const QImage &own = m_campaign.SlotPicture(SlotOfNumber(number), m_duel.View().Fighter(number).Kind);
    if (!m_duel.FighterFallen(number))
        return own;
    auto &[madeOf, fallen] = m_fallenPictures[number];
    if (madeOf != own.cacheKey() || fallen.isNull()) {
        fallen = StruckThrough(own);
        madeOf = own.cacheKey();
    }
    return fallen;
}

void TForm12::ShowPlayerNames()
{
    for (int player = 1; player <= 2; ++player) {
        QLabel &label = *PlayerName[player];
        // A long name is cut where the boxes begin; the whole of it shows when hovered.
        const QString &name = m_duel.View().Side(player).Name;
        label.setText(QFontMetrics(label.font()).elidedText(name, Qt::ElideRight, label.width()));
        label.setToolTip(name);
    }
}

void TForm12::ShowActionPanel()
{
    const DuelState &duel = m_duel.View();
    Panel2->move(ColumnLeft(SlotOfNumber(duel.CurrentFighter), FirstPanelLeft),
                 PanelTop[Duel::PlayerOf(duel.CurrentFighter)]);
    MiekkaViiva->setVisible(duel.mode == DuelMode::Attack);
    TaikaViiva->setVisible(duel.mode == DuelMode::Spell);
    TaikaKuva->setVisible(duel.spellIconShown);
    MiekkaRing->setVisible(duel.mode == DuelMode::Neither);
    TaikaRing->setVisible(duel.mode == DuelMode::Neither);
}

void TForm12::ShowChoiceBoxes()
{
    const ChoiceBox *attacks = &m_duel.NytHyokkaysBox();
    const ChoiceBox *spells = m_duel.View().spellIconShown ? &m_duel.NytTaikaBox() : nullptr;
    for (const auto &[combo, box] : m_boxes) {
        ShowChoiceBox(*combo, *box);
        combo->setVisible(box == attacks || box == spells);
    }
}
