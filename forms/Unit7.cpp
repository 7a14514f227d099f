#include "Unit7.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "ItemComboBox.h"
#include "Look.h"
#include "MessagePanel.h"
#include "ModalHost.h"
#include "Shop.h"
#include "SlotPictureRow.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int PictureTop = 32;
constexpr int SlotStep = 84;
constexpr int FirstPictureX = 46;
constexpr int HealRowTop = 124;
constexpr int RowHeight = 28;
constexpr int HealCrossPixels = 26; // the font's plus is thin at the text's size
constexpr int ResurrectionCrossPixels = 64;

constexpr const char *ResurrectionTooPoorMessage =
    QT_TRANSLATE_NOOP("TForm7", "Rahasi eivät riitä! Henkiinherättäminen maksaa %1!");

int PictureX(int slot)
{
    return FirstPictureX + (slot - 1) * SlotStep;
}

// Names above the pictures of slots 1, 3, 5 and 7, below those of 2, 4 and 6, as in town.
std::array<SlotPlace, SlotCount> PicturePlaces()
{
    std::array<SlotPlace, SlotCount> places{};
    for (int slot = 1; slot <= SlotCount; ++slot)
        places[std::size_t(slot - 1)] = {slot, {PictureX(slot), PictureTop},
                                         slot % 2 ? NamePlace::Above : NamePlace::Below};
    return places;
}

QString PriceText(const QString &name, qint32 ItemRow::*price)
{
    const std::optional<Item> item = FindItem(name);
    return item ? QString::number(RowOf(*item).*price) : QString();
}

QString WithResurrectionPrice(const QString &message)
{
    return message.arg(ResurrectionPrice);
}

} // namespace

TForm7::TForm7(Campaign &campaign)
    : TServiceForm(tr("Rilmavos - Kauppa"), {663, 453})
    , Label8(new QLabel(tr("Rahaa:"), this))
    , Label9(new QLabel(this))
    , StaticText1(Look::MakeCommand(tr("+Herätä henkiin"), {432, 168, 216, RowHeight}, this, 0,
                                    Look::CommandLook::StaticText))
    , Panel1(new TMessagePanel(this, {8, 380, 647, 65}, 2, TMessagePanel::LineFont::Window))
    , Label10(Panel1->Line(0))
    , Label25(Panel1->Line(1))
    , m_campaign(campaign)
{
    setObjectName(u"Form7"_s);
    CreateSlotControls();
    CreateResurrectionCrosses();
    Label8->setGeometry(16, 168, 96, RowHeight);
    Label9->setGeometry(112, 168, 200, RowHeight);
    Look::SetTextColour(*Label9, Look::Yellow);
    connect(StaticText1, &TClickLabel::clicked, this, &TForm7::StaticText1Click);
    // While the window is shown it follows every change at once; each showing starts afresh.
    connect(&m_campaign, &Campaign::stateChanged, this, [this] {
        if (IsShowing())
            ShowState();
    });
}

void TForm7::CreateSlotControls()
{
    for (const SlotPicture &place : MakeSlotPictureRow(this, PicturePlaces())) {
        const int slot = place.picture->Tag;
        Image[slot] = place.picture;
        NameLabel[slot] = place.name;
        place.picture->TakeKeyboardFocus();
        connect(place.picture, &TClickLabel::clicked, this, &TForm7::Image1Click);

        const int x = PictureX(slot);
        HealCross[slot] = Look::MakeCommand(u"+"_s, {x, HealRowTop, 20, RowHeight}, this, slot);
        CostLabel[slot] = Look::MakeCommand({}, {x + 22, HealRowTop, 58, RowHeight}, this, slot);
        Look::SetPixelSize(*HealCross[slot], HealCrossPixels);
        Look::SetTextColour(*HealCross[slot], Look::Red);
        Look::SetTextColour(*CostLabel[slot], Look::Yellow);
        // Tab stops at the cross alone: the cost beside it does the same.
        CostLabel[slot]->setFocusPolicy(Qt::NoFocus);
        for (TClickLabel *heal : {HealCross[slot], CostLabel[slot]}) {
            heal->hide();
            connect(heal, &TClickLabel::clicked, this, &TForm7::Label11Click);
        }
    }
}

void TForm7::CreateResurrectionCrosses()
{
    // Made after the pictures, so they lie on top where the fallen would stand.
    for (int slot : HirelingSlots) {
        const QRect overPicture(PictureX(slot), PictureTop, Look::PictureSize, Look::PictureSize);
        TClickLabel *cross = Look::MakeCommand(u"+"_s, overPicture, this, slot);
        cross->setAlignment(Qt::AlignCenter);
        Look::SetPixelSize(*cross, ResurrectionCrossPixels);
        Look::SetTextColour(*cross, Look::Red);
        cross->hide();
        connect(cross, &TClickLabel::clicked, this, &TForm7::Label26Click);
        ResurrectionCross[slot] = cross;
    }
}

void TForm7::CreateTradeRows()
{
    Label33 = Look::MakeCommand(tr("Myy"), {16, 232, 72, RowHeight}, this);
    // Any of the eight names may be typed, to read about it with "Tutki": the unique items are
    // worth reading about before one is found.
    Tavarat = new TItemComboBox(TItemComboBox::Mode::Editable, this);
    Look::ShowGameNames(*Tavarat);
    Tavarat->setGeometry(96, 232, 240, RowHeight);
    Tavarat->SetPlaceholder(tr("(Tavarasi)"));
    Label34 = new QLabel(this);
    Label34->setGeometry(352, 232, 96, RowHeight);
    Look::SetTextColour(*Label34, Look::Yellow);
    Label35 = Look::MakeCommand(tr("Tutki"), {464, 232, 96, RowHeight}, this);
    Tavarat->setAccessibleName(tr("Tavarasi"));

    StaticText2 = Look::MakeCommand(tr("Osta"), {16, 288, 72, RowHeight}, this, 0, Look::CommandLook::StaticText);
    // Only what the shop offers can be chosen; with nothing chosen the box stays empty.
    ComboBox1 = new TItemComboBox(TItemComboBox::Mode::SelectionOnly, this);
    Look::ShowGameNames(*ComboBox1);
    ComboBox1->setGeometry(96, 288, 240, RowHeight);
    // Only the inventory, which may hold the longest names, is drawn smaller.
    ComboBox1->setFont(font());
    ComboBox1->setAccessibleName(tr("Ostettavat pullot"));
    Label32 = new QLabel(this);
    Label32->setGeometry(352, 288, 96, RowHeight);
    Look::SetTextColour(*Label32, Look::Yellow);

    // Picking with the mouse needs no keyboard focus, and typing takes it only on a click into
    // the inventory. Left with the window, it lets Esc close the shop as it closes the other
    // service windows. Tab reaches both boxes.
    ComboBox1->setFocusPolicy(Qt::TabFocus);
    Tavarat->setFocusPolicy(Qt::StrongFocus);

    connect(Label33, &TClickLabel::clicked, this, &TForm7::Label33Click);
    connect(Tavarat, &TItemComboBox::TextEdited, this, &TForm7::TavaratChange);
    connect(Label35, &TClickLabel::clicked, this, &TForm7::Label35Click);
    connect(StaticText2, &TClickLabel::clicked, this, &TForm7::StaticText2Click);
    connect(ComboBox1, &TItemComboBox::TextEdited, this, &TForm7::ComboBox1Change);
}

void TForm7::CreateForFirstShowing()
{
    // No item box is made at start: Qt's combo box code alone weighs a third of a megabyte.
    CreateTradeRows();
    // As read: the row of fighters (a fallen one's cross stands in his place), the row of heal
    // crosses, then the commands and the boxes, row by row.
    std::vector<QWidget *> order;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        order.push_back(Image[slot]);
        if (ResurrectionCross[slot])
            order.push_back(ResurrectionCross[slot]);
    }
    for (int slot = 1; slot <= SlotCount; ++slot)
        order.push_back(HealCross[slot]);
    order.insert(order.end(), {StaticText1, Label33, Tavarat, Label35, StaticText2, ComboBox1});
    Look::SetTabOrder(order);
}

void TForm7::FormActivate()
{
    Panel1->SetLines({}, {});
    ComboBox1->SetItems(PotionsOffered(m_campaign.State().Taso));
    ComboBox1Change();
    HideResurrectionCrosses();
    ShowState();
}

void TForm7::ShowState()
{
    const GameState &state = m_campaign.State();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const TGameCharacter &hero = state.Heroes[slot];
        NameLabel[slot]->setText(state.NameEdits[slot]);
        Image[slot]->ShowPicture(m_campaign.SlotPicture(slot));
        Image[slot]->setVisible(hero.Henki > 0);
        NameLabel[slot]->setVisible(hero.Henki > 0);
        CostLabel[slot]->setText(QString::number(HealCost(hero)));
        DescribeSlot(slot);
        HealCross[slot]->setVisible(IsWounded(hero));
        CostLabel[slot]->setVisible(IsWounded(hero));
        Fallen[slot] = IsFallen(state, slot);
    }
    Label9->setText(QString::number(state.Rahat));
    StaticText1->setVisible(AnyFallen(state));
    ShowInventory();
}

void TForm7::DescribeSlot(int slot)
{
    const GameState &state = m_campaign.State();
    Look::SetAccessibleName(*Image[slot], Look::FighterPictureName(state, slot));
    const QString heal = tr("Paranna %1, hinta %2").arg(state.NameEdits[slot], CostLabel[slot]->text());
    Look::SetAccessibleName(*HealCross[slot], heal);
    Look::SetAccessibleName(*CostLabel[slot], heal);
    if (ResurrectionCross[slot])
        Look::SetAccessibleName(*ResurrectionCross[slot], tr("Herätä henkiin %1").arg(state.NameEdits[slot]));
}

void TForm7::ShowInventory()
{
    // The choice goes with the last of its name: the next "Myy" can never sell the neighbour
    // that took its place.
    if (Tavarat->ShowItemsKeepingChoice(m_campaign.State().Tavarat))
        TavaratChange();
}

void TForm7::Image1Click(int tag)
{
    const GameState &state = m_campaign.State();
    Panel1->SetLines(state.NameEdits[tag] + ShopStatusText(state, tag),
                     tr("Kokemus: %1").arg(state.Heroes[tag].Kokemus));
}

void TForm7::Label11Click(int tag)
{
    if (!CanPayHealing(m_campaign.State(), tag)) {
        ModalHost::Instance().ShowMessage(this, NotEnoughMoneyMessage());
        return;
    }
    m_campaign.Heal(tag);
    Image1Click(tag);
}

void TForm7::StaticText1Click()
{
    if (!CanPayResurrection(m_campaign.State())) {
        Label10->setText(WithResurrectionPrice(tr(ResurrectionTooPoorMessage)));
        return;
    }
    for (int slot : HirelingSlots)
        ResurrectionCross[slot]->setVisible(Fallen[slot]);
    Panel1->SetLines(WithResurrectionPrice(tr("Henkiinherättäminen maksaa %1,")),
                     tr("kenet haluat herättää henkiin?"));
}

void TForm7::Label26Click(int tag)
{
    // Money spent since the offer buys no life on credit.
    if (!CanPayResurrection(m_campaign.State())) {
        HideResurrectionCrosses();
        Panel1->SetLines(WithResurrectionPrice(tr(ResurrectionTooPoorMessage)));
        return;
    }
    m_campaign.Resurrect(tag);
    FinishResurrection();
}

void TForm7::FinishResurrection()
{
    // Every further resurrection is offered, and checked, anew.
    HideResurrectionCrosses();
    Panel1->SetLines(WithResurrectionPrice(tr("Henkiinherätys suoritettu. Se maksoi sinulle %1!")));
}

void TForm7::HideResurrectionCrosses()
{
    for (int slot : HirelingSlots)
        ResurrectionCross[slot]->hide();
}

void TForm7::StaticText2Click()
{
    Label25->clear();
    const std::optional<Item> item = FindItem(ComboBox1->Text());
    if (!item)
        return;
    switch (CheckBuy(m_campaign.State(), *item)) {
    case BuyCheck::NotOffered:
        break;
    case BuyCheck::TooPoor:
        Label10->setText(NotEnoughMoneyMessage());
        break;
    case BuyCheck::Allowed:
        m_campaign.Buy(*item);
        Label10->setText(CatalogueText(RowOf(*item).buyMessage));
        break;
    }
}

void TForm7::ComboBox1Change()
{
    Label32->setText(PriceText(ComboBox1->Text(), &ItemRow::buyPrice));
}

void TForm7::Label33Click()
{
    const QString entry = ChosenEntry();
    switch (CheckSale(m_campaign.State(), entry)) {
    case SaleCheck::NotOwned:
        ModalHost::Instance().ShowMessage(this, tr("Valitsemaasi tavaraa ei ole sinulla!"));
        break;
    case SaleCheck::Unique:
        ModalHost::Instance().ShowMessage(this, tr("Et voi myydä uniikki esineitä!"));
        break;
    case SaleCheck::Unknown:
        break; // nobody here buys what the shop has never heard of
    case SaleCheck::Allowed:
        m_campaign.Sell(entry);
        Label10->setText(CatalogueText(RowOf(*FindItem(entry)).saleMessage));
        break;
    }
}

QString TForm7::ChosenEntry() const
{
    // A name typed in other letters' case sells the entry it names.
    const int index = Tavarat->IndexOf(Tavarat->Text());
    return index >= 0 ? Tavarat->EntryAt(index) : Tavarat->Text();
}

void TForm7::TavaratChange()
{
    Label34->setText(PriceText(Tavarat->Text(), &ItemRow::salePrice));
}

void TForm7::Label35Click()
{
    // With no item named in the inventory box the player can read about the potion he means
    // to buy.
    std::optional<Item> item = FindItem(Tavarat->Text());
    if (!item)
        item = FindItem(ComboBox1->Text());
    if (item)
        ModalHost::Instance().ShowMessage(this, CatalogueText(RowOf(*item).description));
}
