#include "Unit11.h"

#include "Campaign.h"
#include "Duel.h"
#include "Forms.h"
#include "IniFile.h"
#include "Look.h"
#include "PathMap.h"
#include "WholeAreaButton.h"
#include "Win1252Validator.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView NamesNeeded =
    u"Pelaajien nimet tarvitaan kaksintaistelua varten. Olkaa hyvät ja antakaa nimenne!";
constexpr QStringView FirstFileMissing = u"Ensimmäistä tallennusta ei löydä, tarkista latauspolku!";
constexpr QStringView SecondFileMissing = u"Toista tallennusta ei löydä, tarkista latauspolku!";
constexpr QStringView SlotMissing = u"Tallennusta ei löydy!";
constexpr QStringView LoadsFailed =
    u"Toista tallennuksista ei löytynyt, tarkista ovatko määrittämäsi tallennukset olemassa!";

const FileDialogRequest DuelFileDialog{u"Rilmavos Tallennus|*.rmv|Kaikki Tiedostot|*.*"_s, u"rmv"_s, {}};

constexpr int PlayerNameLength = 30;
constexpr int RowHeight = 25;
constexpr QSize ButtonSize{137, 28};
// Player 1's controls on the left, player 2's on the right.
constexpr std::array<int, 3> ColumnX{0, 8, 392};
constexpr int ColumnWidth = 372;
constexpr int SlotsTop = 112;
constexpr int NamesTop = 392;

} // namespace

TForm11::TForm11(Campaign &campaign)
    : TModalForm(u"Rilmavos - Kaksintaistelu - Asetukset"_s, {772, 482})
    , OpenDialog1(DuelFileDialog)
    , OpenDialog2(DuelFileDialog)
    , m_campaign(campaign)
{
    setObjectName(u"Form11"_s);
}

void TForm11::CreateForFirstShowing()
{
    // Made when first needed: the start pays nothing for the duel.
    CreatePathRow(1, 8);
    CreatePathRow(2, 44);
    Label23 = new QLabel(u"Pelaaja1"_s, this);
    Label23->setGeometry(ColumnX[1], 80, ColumnWidth, RowHeight);
    Label24 = new QLabel(u"Pelaaja2"_s, this);
    Label24->setGeometry(ColumnX[2], 80, ColumnWidth, RowHeight);
    CreateSlotColumn(1);
    CreateSlotColumn(2);
    CreateNameRow(1);
    CreateNameRow(2);
    Button3 = Look::MakeButton(u"Lataa..."_s, QRect({317, 440}, ButtonSize), this, &TForm11::Button3Click);
    Button3->setDefault(true);
}

void TForm11::CreatePathRow(int player, int y)
{
    auto *label = new QLabel(u"Tallennuspolku%1:"_s.arg(player), this);
    label->setGeometry(8, y, 200, ButtonSize.height());
    auto *edit = new QLineEdit(DefaultSavePath.toString(), this);
    edit->setGeometry(208, y, 400, ButtonSize.height());
    QPushButton *button = Look::MakeButton(u"Selaa"_s, QRect({624, y}, ButtonSize), this,
                                           player == 1 ? &TForm11::Button1Click : &TForm11::Button2Click);
    (player == 1 ? Label1 : Label2) = label;
    (player == 1 ? Edit1 : Edit2) = edit;
    (player == 1 ? Button1 : Button2) = button;
}

void TForm11::CreateSlotColumn(int player)
{
    // Each panel is a radio group of its own: each player has exactly one slot chosen.
    auto *panel = new QFrame(this);
    panel->setObjectName(u"Panel%1"_s.arg(player));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(ColumnX[player], SlotsTop, ColumnWidth, SaveSlotCount * RowHeight + 12);
    (player == 1 ? Panel1 : Panel2) = panel;
    const int firstButton = (player - 1) * SaveSlotCount;
    for (int k = 1; k <= SaveSlotCount; ++k) {
        const int y = 6 + (k - 1) * RowHeight;
        QRadioButton *&button = RadioButton[firstButton + k];
        button = new TRadioButton(QString::number(k), panel);
        button->setObjectName(u"RadioButton%1"_s.arg(firstButton + k));
        button->setGeometry(8, y, 56, RowHeight);
        QLabel *&label = Label[2 + firstButton + k];
        label = new QLabel(EmptySlotName.toString(), panel);
        label->setObjectName(u"Label%1"_s.arg(2 + firstButton + k));
        label->setTextFormat(Qt::PlainText); // slot names come from the files
        label->setGeometry(64, y, ColumnWidth - 72, RowHeight);
    }
    RadioButton[firstButton + 1]->setChecked(true);
}

void TForm11::CreateNameRow(int player)
{
    auto *label = new QLabel(u"Nimesi:"_s, this);
    label->setGeometry(ColumnX[player], NamesTop, 96, ButtonSize.height());
    auto *edit = new QLineEdit(this);
    edit->setGeometry(ColumnX[player] + 104, NamesTop, ColumnWidth - 104, ButtonSize.height());
    edit->setMaxLength(PlayerNameLength);
    edit->setValidator(new Win1252Validator(edit));
    (player == 1 ? Label25 : Label26) = label;
    (player == 1 ? Edit3 : Edit4) = edit;
}

void TForm11::FormActivate()
{
    Edit1->setText(m_campaign.settings().DuelPath1);
    Edit2->setText(m_campaign.settings().DuelPath2);
    // Always: names from a file no longer in force must not stay on show.
    RefreshSlotNames();
}

void TForm11::Button1Click()
{
    Browse(*Edit1, OpenDialog1);
}

void TForm11::Button2Click()
{
    Browse(*Edit2, OpenDialog2);
}

void TForm11::Browse(QLineEdit &edit, FileDialogRequest &dialog)
{
    dialog.initialFile = edit.text();
    const QString chosen = ModalHost::Instance().OpenFileName(this, dialog);
    if (chosen.isEmpty())
        return;
    edit.setText(chosen);
    RefreshSlotNames();
}

QLineEdit &TForm11::PathEdit(int player) const
{
    return player == 1 ? *Edit1 : *Edit2;
}

void TForm11::RefreshSlotNames()
{
    for (int player = 1; player <= 2; ++player)
        ShowSlotNames(player, PathEdit(player).text());
}

void TForm11::ShowSlotNames(int player, const QString &path)
{
    IniDocument file;
    (void)file.load(MapPath(path)); // a file that is missing or cannot be read lists as empty slots
    const SlotListing listing = ListSlots(file);
    for (int k = 1; k <= SaveSlotCount; ++k)
        Label[2 + (player - 1) * SaveSlotCount + k]->setText(listing.names[k]);
}

int TForm11::CheckedSlot(int player) const
{
    const int firstButton = (player - 1) * SaveSlotCount;
    for (int k = 1; k <= SaveSlotCount; ++k)
        if (RadioButton[firstButton + k]->isChecked())
            return k;
    return 1;
}

void TForm11::Button3Click()
{
    ModalHost &host = ModalHost::Instance();
    // Blanks alone name nobody: the end message would praise an empty name.
    if (Edit3->text().trimmed().isEmpty() || Edit4->text().trimmed().isEmpty()) {
        host.ShowMessage(this, NamesNeeded.toString());
        return;
    }
    if (!FileExists(Edit1->text())) {
        host.ShowMessage(this, FirstFileMissing.toString());
        return;
    }
    if (!FileExists(Edit2->text())) {
        host.ShowMessage(this, SecondFileMissing.toString());
        return;
    }
    LoadFailed = false;
    LoadParty(1);
    LoadParty(2);
    if (LoadFailed) {
        host.ShowMessage(this, LoadsFailed.toString());
        return;
    }
    Duel &duel = Form12->Engine();
    duel.Player1.Name = Edit3->text();
    duel.Player2.Name = Edit4->text();
    Form12->ShowModal();
    // Only now: the set-up never takes the duel window down with it.
    Close();
}

void TForm11::LoadParty(int player)
{
    // A file that cannot be read holds no game to load, as far as the players can tell.
    IniDocument SaveFile;
    (void)SaveFile.load(MapPath(PathEdit(player).text()));
    if (::LoadParty(SaveFile, CheckedSlot(player), DefaultMaxHenki[player], Form12->Engine().Side(player)))
        return;
    ModalHost::Instance().ShowMessage(this, SlotMissing.toString());
    LoadFailed = true;
}
