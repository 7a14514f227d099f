/*
 * Builds the hiring window and turns a choice in it into a hire. The constructor lays out one row
 * per place from the HireOptions table, and each label carries its table row as its tag. Clicking
 * an option only remembers it and shows its stats and picture; the command or Enter then checks
 * the choice against the game state and makes the hire. RefreshHireWindow reads money and occupied
 * places back from Campaign, at each showing and after each press of the command.
 */
#include "Unit5.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "Look.h"
#include "MessagePanel.h"
#include "ModalHost.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row per place; a place of two types offers "<one> tai <other>".
constexpr int FirstRowTop = 48;
constexpr int RowStep = 36;
constexpr int RowHeight = 28;
constexpr int OptionX = 128;
constexpr int OrX = 232;
constexpr int SecondOptionX = 272;
constexpr QSize OptionSize{96, RowHeight};
constexpr QRect PriceBox{488, 0, 112, RowHeight};

// Entries follow the order of HireOption, since the table row is the index. The macro only marks
// the text for translation; tr() looks it up where a label or picture needs it.
constexpr auto OptionCaption = MakeTable<HireOption, const char *>({
    QT_TRANSLATE_NOOP("TForm5", "Soturi"), QT_TRANSLATE_NOOP("TForm5", "Soturi"), QT_TRANSLATE_NOOP("TForm5", "Velho"),
    QT_TRANSLATE_NOOP("TForm5", "Jousimies"), QT_TRANSLATE_NOOP("TForm5", "Parantaja"),
    QT_TRANSLATE_NOOP("TForm5", "jousimies"), QT_TRANSLATE_NOOP("TForm5", "Velho"),
    QT_TRANSLATE_NOOP("TForm5", "barbaari"),
});

// Rows follow a slot's position in HirelingSlots, not its number, so a slot missing there leaves
// no gap. The third slot listed stands at 48 + 2 * 36 = 120.
int RowTop(int slot)
{
    const auto row = std::ranges::find(HirelingSlots, slot) - HirelingSlots.begin();
    return FirstRowTop + int(row) * RowStep;
}

// Looks only one row back, so the two options of a place must be neighbours in HireOptions.
bool IsSecondOfItsPlace(HireOption option)
{
    const std::size_t row = RowIndex(option);
    return row > 0 && HireOptions[row - 1].slot == RowOf(option).slot;
}

} // namespace

TForm5::TForm5(Campaign &campaign)
    : TServiceForm(tr("Rilmavos - Palkkaaminen"), {632, 453})
    , Label1(new QLabel(tr("Palkattavat:"), this))
    , Image1(new QLabel(this))
    , Label19(new QLabel(tr("Rahaa:"), this))
    , Label20(new QLabel(this))
    , StaticText1(Look::MakeCommand(tr("Palkkaa"), {128, 328, 120, RowHeight}, this, 0, Look::CommandLook::StaticText))
    , Panel1(new TMessagePanel(this, {8, 380, 616, 65}, 2, TMessagePanel::LineFont::Window))
    , Label18(Panel1->Line(0))
    , Label21(Panel1->Line(1))
    , m_campaign(campaign)
{
    setObjectName(u"Form5"_s);
    Label1->setGeometry(16, 8, 200, RowHeight);
    Image1->setGeometry(24, RowTop(4), Look::PictureSize, Look::PictureSize);
    Image1->setAlignment(Qt::AlignCenter);
    CreateOptionRows();
    Label19->setGeometry(16, 280, 96, RowHeight);
    Label20->setGeometry(128, 280, 200, RowHeight);
    Look::SetTextColour(*Label20, Look::Yellow);
    connect(StaticText1, &TClickLabel::clicked, this, &TForm5::StaticText1Click);
}

void TForm5::CreateOptionRows()
{
    for (std::size_t row = 0; row < HireOptions.size(); ++row) {
        const auto option = HireOption(row);
        const int slot = RowOf(option).slot;
        const int x = IsSecondOfItsPlace(option) ? SecondOptionX : OptionX;
        const QString caption = tr(OptionCaption[row]);
        TClickLabel *label = Look::MakeCommand(caption, QRect({x, RowTop(slot)}, OptionSize), this, int(row));
        // Stays disabled until FormActivate, through RefreshHireWindow, enables the options of
        // free places.
        label->setEnabled(false);
        // "Soturi" twice: the price tells a screen reader's listener which row he is on.
        label->setAccessibleName(tr("%1, %2").arg(caption, QString::number(RowOf(option).price)));
        connect(label, &TClickLabel::clicked, this, &TForm5::Label2Click);
        OptionLabel[row] = label;
        // Two options of one place share a price label; it is made by the first and shows that
        // one's price.
        if (!PriceLabel[slot]) {
            PriceLabel[slot] = new QLabel(QString::number(RowOf(option).price), this);
            PriceLabel[slot]->setGeometry(PriceBox.translated(0, RowTop(slot)));
            PriceLabel[slot]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Look::SetTextColour(*PriceLabel[slot], Look::Yellow);
        }
    }
    Label7 = new QLabel(tr("tai"), this);
    Label7->setGeometry(OrX, RowTop(6), 32, RowHeight);
    Label10 = new QLabel(tr("tai"), this);
    Label10->setGeometry(OrX, RowTop(7), 32, RowHeight);
    // The options row by row, as they are read, then the command under them.
    std::vector<QWidget *> order(OptionLabel.begin(), OptionLabel.end());
    order.push_back(StaticText1);
    Look::SetTabOrder(order);
}

void TForm5::FormActivate()
{
    HireChoice.reset();
    Image1->clear();
    Look::SetAccessibleName(*Image1, {});
    RefreshHireWindow();
}

// Clears the message lines too, so it must run before an option's stats are written, not after.
void TForm5::RefreshHireWindow()
{
    const GameState &state = m_campaign.State();
    Label20->setText(QString::number(state.Rahat));
    Panel1->SetLines({}, {});
    for (std::size_t row = 0; row < HireOptions.size(); ++row)
        OptionLabel[row]->setEnabled(!state.Occupied[HireOptions[row].slot]);
    // The joining words are dimmed together with the options on either side of them.
    Label7->setEnabled(!state.Occupied[6]);
    Label10->setEnabled(!state.Occupied[7]);
}

void TForm5::Label2Click(int tag)
{
    const auto option = HireOption(tag);
    const StatLines lines = HireStatLines(option);
    Panel1->SetLines(lines.first, lines.second);
    HireChoice = option;
    const HireRow &row = RowOf(option);
    // The place is still empty when an option is looked at, so the kind comes from the option's
    // row.
    Image1->setPixmap(QPixmap::fromImage(m_campaign.SlotPicture(row.slot, row.kind)));
    Look::SetAccessibleName(*Image1, tr(OptionCaption[RowIndex(option)]));
}

// A refusal for lack of money keeps the choice, so a second press tries the same option again.
// With nothing chosen, only the refresh runs.
void TForm5::StaticText1Click()
{
    if (HireChoice) {
        const HireOption option = *HireChoice;
        switch (CheckHire(m_campaign.State(), option)) {
        case HireCheck::SlotTaken:
            break; // nobody is hired over a fighter who stands there
        case HireCheck::TooPoor:
            ModalHost::Instance().ShowMessage(this, NotEnoughMoneyMessage());
            break;
        case HireCheck::Allowed:
            ModalHost::Instance().ShowMessage(this, HiredMessage(option));
            m_campaign.Hire(option);
            // Forgotten once hired, so another press of Enter does not repeat the hire.
            HireChoice.reset();
            break;
        }
    }
    RefreshHireWindow();
}

void TForm5::FormKeyPress(QChar key)
{
    if (key == EnterKey)
        StaticText1Click();
    else
        TServiceForm::FormKeyPress(key);
}
