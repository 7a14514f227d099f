/*
 * Gives fight windows their shared widgets and the path from a click to a redraw. An icon's click
 * goes through Forward, which runs the action and then calls the derived window's ShowFight. The
 * static Show helpers copy the fight's values into the widgets. The campaign is held by reference,
 * so it must outlive the window.
 */
#include "FightForm.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "ModalHost.h"

#include <QFrame>

namespace {

constexpr int IconSize = 32;
constexpr int UnderlineBoxHeight = 10;
constexpr int UnderlineHeight = 2;
constexpr int ChoiceBoxWidth = 241;
constexpr int ChoiceRingWidth = 2;

} // namespace

TFightForm::TFightForm(Campaign &campaign, const QString &caption, QSize clientSize, Look::TitleButtons buttons)
    : TModalForm(caption, clientSize, buttons)
    , m_campaign(campaign)
{
}

void TFightForm::FormClose()
{
    // The fight's track ends with the fight, even where the town has none to play instead.
    m_campaign.Music().StopIfPlaying();
    // Started after the stop above; the other way round, the stop would hit the town's track.
    m_campaign.PlayIfMusicOn(m_campaign.settings().TownTrack);
}

void TFightForm::ShowMessage(const QString &text)
{
    ShowFight(); // the box shows over the fight as it stands
    ModalHost::Instance().ShowMessage(this, text);
}

void TFightForm::RequestClose()
{
    // While the window is showing, this only marks the close as pending and queues it, so the
    // fight code that asked for it still runs to its end.
    Close();
}

TClickLabel *TFightForm::MakeIcon(QWidget *parent, QPoint place, const QString &hint, ActionIcon icon,
                                  std::function<void()> click)
{
    TClickLabel *label = Look::MakeCommand({}, QRect(place, QSize(IconSize, IconSize)), parent);
    label->setPixmap(QPixmap::fromImage(BuiltInActionIcon(icon)));
    label->setToolTip(hint);
    // The connection owns the moved action, and with the form as its context it ends when the form
    // is destroyed.
    connect(label, &TClickLabel::clicked, this, [this, click = std::move(click)] { Forward(click); });
    return label;
}

QFrame *TFightForm::MakeUnderline(QWidget *parent, QPoint boxPlace)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // For a box at y = 100 the line starts at 100 + 10 - 2 = 108 and ends with the box at 110.
    line->setGeometry(boxPlace.x(), boxPlace.y() + UnderlineBoxHeight - UnderlineHeight, IconSize, UnderlineHeight);
    return line;
}

QFrame *TFightForm::MakeChoiceRing(QWidget *icon)
{
    auto *ring = new QFrame(icon);
    ring->setFrameShape(QFrame::Box);
    ring->setFrameShadow(QFrame::Plain);
    ring->setLineWidth(ChoiceRingWidth);
    // Taken from the icon's size at this moment: a later resize of the icon would not carry the
    // ring along.
    ring->setGeometry(icon->rect());
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    Look::SetTextColour(*ring, Look::Yellow);
    ring->hide();
    return ring;
}

TItemComboBox *TFightForm::MakeChoiceBox(QPoint place, const QString &hint,
                                         std::function<void(const QString &)> changed, int height)
{
    auto *combo = new TItemComboBox(TItemComboBox::Mode::Editable, this);
    Look::ShowGameNames(*combo);
    combo->setGeometry(QRect(place, QSize(ChoiceBoxWidth, height > 0 ? height : combo->sizeHint().height())));
    combo->setToolTip(hint);
    // Connected directly rather than through Forward, so typing does not by itself redraw the
    // fight.
    connect(combo, &TItemComboBox::TextEdited, this, std::move(changed));
    return combo;
}

void TFightForm::ShowChoiceBox(TItemComboBox &combo, const ChoiceBox &box)
{
    combo.ShowItems(box.Items);
    // Compared after the new items are in, and written only if different, so a redraw does not
    // write the same text over what the player is typing.
    if (combo.Text() != box.Text)
        combo.SetText(box.Text);
}

void TFightForm::ShowBar(THPline &line, const BarState &bar, bool shown)
{
    line.SetMaxHP(bar.MaxHP);
    line.SetHP(bar.HP);
    line.setVisible(shown);
}

void TFightForm::ShowFighterPicture(TClickLabel &picture, bool shown, const QString &summary)
{
    picture.setVisible(shown);
    picture.setToolTip(shown ? summary : QString());
}
