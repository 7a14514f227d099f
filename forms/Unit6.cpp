/*
 * Shows the hired fighters and dismisses the one picked. A click on a picture stores its slot in
 * DismissChoice and shows that fighter's status; the command or Enter then passes the slot to
 * Campaign. The window does not redraw itself after a dismissal: Campaign's stateChanged signal
 * leads back to ShowParty.
 */
#include "Unit6.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "Hiring.h"
#include "Look.h"
#include "MessagePanel.h"
#include "SlotPictureRow.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

// The town's order with a gap where the hero stands, names alternately above and below.
constexpr int PictureTop = 48;
// Places are 79 apart, x = 46 + 79 * (slot - 1), which leaves slot 3's place at 204 free.
constexpr std::array<SlotPlace, 6> PicturePlaces{{
    {1, {46, PictureTop}, NamePlace::Above},
    {2, {125, PictureTop}, NamePlace::Below},
    {4, {283, PictureTop}, NamePlace::Below},
    {5, {362, PictureTop}, NamePlace::Above},
    {6, {441, PictureTop}, NamePlace::Below},
    {7, {520, PictureTop}, NamePlace::Above},
}};

} // namespace

TForm6::TForm6(Campaign &campaign)
    : TServiceForm(tr("Rilmavos - Erottaminen"), {632, 453})
    , StaticText1(Look::MakeCommand(tr("Erota"), {24, 372, 120, 28}, this, 0, Look::CommandLook::StaticText))
    , Panel1(new TMessagePanel(this, {8, 412, 616, 33}, 1, TMessagePanel::LineFont::Window, 6))
    , Label8(Panel1->Line(0))
    , m_campaign(campaign)
{
    setObjectName(u"Form6"_s);
    CreatePictures();
    connect(StaticText1, &TClickLabel::clicked, this, &TForm6::StaticText1Click);
    // While the window is shown a dismissed fighter leaves it at once; each showing starts afresh.
    connect(&m_campaign, &Campaign::stateChanged, this, [this] {
        if (IsShowing())
            ShowParty();
    });
}

// Controls are stored by the picture's tag, which is its slot. The hero's entries stay null, so
// loops over these arrays must go through HirelingSlots. Pictures and names stay hidden until
// ShowParty knows who is there.
void TForm6::CreatePictures()
{
    const std::vector<SlotPicture> row = MakeSlotPictureRow(this, PicturePlaces);
    std::vector<QWidget *> order;
    for (const SlotPicture &place : row) {
        Image[place.picture->Tag] = place.picture;
        NameLabel[place.picture->Tag] = place.name;
        place.picture->hide();
        place.name->hide();
        place.picture->TakeKeyboardFocus();
        connect(place.picture, &TClickLabel::clicked, this, &TForm6::Image1Click);
        order.push_back(place.picture);
    }
    // The pictures from the left, as they are read, then the command under them.
    order.push_back(StaticText1);
    Look::SetTabOrder(order);
}

void TForm6::FormActivate()
{
    Label8->clear();
    DismissChoice = 0;
    ShowParty();
}

// Fills in each hireling slot and then shows only the occupied ones, so those who remain keep
// their places when one leaves.
void TForm6::ShowParty()
{
    const GameState &state = m_campaign.State();
    for (int slot : HirelingSlots) {
        NameLabel[slot]->setText(state.NameEdits[slot]);
        Image[slot]->ShowPicture(m_campaign.SlotPicture(slot));
        Look::SetAccessibleName(*Image[slot], Look::FighterPictureName(state, slot));
        Image[slot]->setVisible(state.Occupied[slot]);
        NameLabel[slot]->setVisible(state.Occupied[slot]);
    }
}

void TForm6::Image1Click(int tag)
{
    const GameState &state = m_campaign.State();
    Label8->setText(state.NameEdits[tag] + HeroStatusText(state, tag));
    DismissChoice = tag;
}

void TForm6::StaticText1Click()
{
    // The choice is not cleared after a dismissal, so CanDismiss is also asked about 0 and about a
    // slot just emptied.
    const int slot = DismissChoice;
    if (CanDismiss(m_campaign.State(), slot))
        m_campaign.Dismiss(slot);
}

void TForm6::FormKeyPress(QChar key)
{
    if (key == EnterKey)
        StaticText1Click();
    else
        TServiceForm::FormKeyPress(key);
}
