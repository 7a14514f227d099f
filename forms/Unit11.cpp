#include "Unit11.h"

#include "Campaign.h"
#include "Duel.h"
#include "DuelNetTexts.h"
#include "Forms.h"
#include "IniFile.h"
#include "Look.h"
#include "NetDuel.h"
#include "NetDuelForm.h"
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

// By player.
constexpr auto FileMissing = MakeNumberedTable<2, const char *>({
    QT_TRANSLATE_NOOP("TForm11", "Ensimmäistä tallennusta ei löydä, tarkista latauspolku!"),
    QT_TRANSLATE_NOOP("TForm11", "Toista tallennusta ei löydä, tarkista latauspolku!"),
});

constexpr int PlayerNameLength = 30;
constexpr int RowHeight = 25;
constexpr QSize ButtonSize{137, 28};
// Player 1's controls on the left, player 2's on the right.
constexpr auto ColumnX = MakeNumberedTable<2, int>({8, 392}); // by player
constexpr int ColumnWidth = 372;
constexpr int SlotsTop = 112;
constexpr int NamesTop = 392;
constexpr int FirstSlotNameLabel = 3; // Label3, beside player 1's first slot

} // namespace

TForm11::TForm11(Campaign &campaign)
    : TModalForm(tr("Rilmavos - Kaksintaistelu - Asetukset"), {772, 482})
    , m_campaign(campaign)
{
    setObjectName(u"Form11"_s);
    // Only the descriptions are the player's to read; the patterns stay as the dialog needs them.
    const FileDialogRequest duelFileDialog{
        tr("Rilmavos Tallennus") + u"|*.rmv|"_s + tr("Kaikki Tiedostot") + u"|*.*"_s, u"rmv"_s, {}};
    for (int player = 1; player <= 2; ++player) {
        m_players[player - 1].player = player;
        m_players[player - 1].openDialog = duelFileDialog;
    }
}

TForm11::~TForm11() = default;

QRadioButton *TForm11::SlotButton(int player, int saveSlot) const
{
    return m_players.at(player - 1).slotButtons.at(saveSlot - 1);
}

QLabel *TForm11::SlotName(int player, int saveSlot) const
{
    return m_players.at(player - 1).slotNames.at(saveSlot - 1);
}

void TForm11::CreateForFirstShowing()
{
    // Made when first needed: the start pays nothing for the duel.
    CreatePathRow(m_players[0], 8);
    CreatePathRow(m_players[1], 44);
    for (PlayerColumn &column : m_players) {
        column.heading = new QLabel(tr("Pelaaja%1").arg(column.player), this);
        column.heading->setObjectName(u"Label%1"_s.arg(22 + column.player));
        column.heading->setGeometry(ColumnX[column.player], 80, ColumnWidth, RowHeight);
    }
    for (PlayerColumn &column : m_players)
        CreateSlotColumn(column);
    for (PlayerColumn &column : m_players)
        CreateNameRow(column);
    Button3 = Look::MakeButton(tr("Lataa..."), QRect({317, 440}, ButtonSize), this, &TForm11::Button3Click);
    Button3->setObjectName(u"Button3"_s);
    Button3->setDefault(true);
    // In the free corner beside "Lataa...": nothing else moves.
    Button4 = Look::MakeButton(tr("Verkko..."), QRect({627, 440}, ButtonSize), this, &TForm11::Button4Click);
    Button4->setObjectName(u"Button4"_s);
}

void TForm11::CreatePathRow(PlayerColumn &column, int y)
{
    const int player = column.player;
    column.pathLabel = new QLabel(tr("Tallennuspolku%1:").arg(player), this);
    column.pathLabel->setObjectName(u"Label%1"_s.arg(player));
    column.pathLabel->setGeometry(8, y, 200, ButtonSize.height());
    column.pathEdit = new QLineEdit(DefaultSavePath.toString(), this);
    column.pathEdit->setObjectName(u"Edit%1"_s.arg(player));
    column.pathEdit->setGeometry(208, y, 400, ButtonSize.height());
    connect(column.pathEdit, &QLineEdit::editingFinished, this, &TForm11::Edit1Exit);
    column.pathLabel->setBuddy(column.pathEdit); // a screen reader names the edit by it
    column.browseButton = Look::MakeButton(tr("Selaa"), QRect({624, y}, ButtonSize), this,
                                           player == 1 ? &TForm11::Button1Click : &TForm11::Button2Click);
    column.browseButton->setObjectName(u"Button%1"_s.arg(player));
}

void TForm11::CreateSlotColumn(PlayerColumn &column)
{
    // Each panel is a radio group of its own: each player has exactly one slot chosen.
    const int player = column.player;
    column.panel = new QFrame(this);
    column.panel->setObjectName(u"Panel%1"_s.arg(player));
    column.panel->setFrameShape(QFrame::Panel);
    column.panel->setFrameShadow(QFrame::Raised);
    column.panel->setGeometry(ColumnX[player], SlotsTop, ColumnWidth, SaveSlotCount * RowHeight + 12);
    // The controls are numbered on through both columns: player 2's buttons from 11.
    const int numbersBefore = (player - 1) * SaveSlotCount;
    for (int k = 1; k <= SaveSlotCount; ++k) {
        const int y = 6 + (k - 1) * RowHeight;
        QRadioButton *button = new TRadioButton(QString::number(k), column.panel);
        button->setObjectName(u"RadioButton%1"_s.arg(numbersBefore + k));
        button->setGeometry(8, y, 56, RowHeight);
        auto *label = new QLabel(ShownSlotName(EmptySlotName.toString()), column.panel);
        label->setObjectName(u"Label%1"_s.arg(FirstSlotNameLabel + numbersBefore + k - 1));
        label->setTextFormat(Qt::PlainText); // slot names come from the files
        label->setGeometry(64, y, ColumnWidth - 72, RowHeight);
        column.slotButtons[std::size_t(k - 1)] = button;
        column.slotNames[std::size_t(k - 1)] = label;
    }
    column.slotButtons.front()->setChecked(true);
}

void TForm11::CreateNameRow(PlayerColumn &column)
{
    const int player = column.player;
    column.nameLabel = new QLabel(tr("Nimesi:"), this);
    column.nameLabel->setObjectName(u"Label%1"_s.arg(24 + player));
    column.nameLabel->setGeometry(ColumnX[player], NamesTop, 96, ButtonSize.height());
    column.nameEdit = new QLineEdit(this);
    column.nameEdit->setObjectName(u"Edit%1"_s.arg(2 + player));
    column.nameEdit->setGeometry(ColumnX[player] + 104, NamesTop, ColumnWidth - 104, ButtonSize.height());
    column.nameEdit->setMaxLength(PlayerNameLength);
    column.nameEdit->setValidator(new Win1252Validator(column.nameEdit));
    column.nameLabel->setBuddy(column.nameEdit);
}

void TForm11::FormActivate()
{
    m_players[0].pathEdit->setText(m_campaign.settings().DuelPath1);
    m_players[1].pathEdit->setText(m_campaign.settings().DuelPath2);
    // Always: names from a file no longer in force must not stay on show.
    RefreshSlotNames();
}

void TForm11::Button1Click()
{
    Browse(m_players[0]);
}

void TForm11::Button2Click()
{
    Browse(m_players[1]);
}

void TForm11::Edit1Exit()
{
    RefreshSlotNames();
}

void TForm11::Browse(PlayerColumn &column)
{
    // The folder of the file named, else of the game's own save file: a new player's duel
    // paths are empty, and his saves lie in a hidden folder a dialog would not show.
    const QString typed = column.pathEdit->text();
    const QString path = typed.trimmed().isEmpty() ? m_campaign.SavePathInUse() : typed;
    const BrowseFolder start = FolderForBrowsing(path);
    column.openDialog.folder = start.folder;
    column.openDialog.showHidden = start.hidden;
    column.openDialog.initialFile = FileExists(path) ? path : QString();
    const QString chosen = ModalHost::Instance().OpenFileName(this, column.openDialog);
    if (chosen.isEmpty())
        return;
    column.pathEdit->setText(chosen);
    RefreshSlotNames();
}

void TForm11::RefreshSlotNames()
{
    for (const PlayerColumn &column : m_players)
        ShowSlotNames(column);
}

void TForm11::ShowSlotNames(const PlayerColumn &column)
{
    // A file that is missing or cannot be read lists as empty slots, and so does no name.
    IniDocument file;
    if (!column.pathEdit->text().isEmpty())
        (void)file.load(MapPath(column.pathEdit->text()));
    const SlotListing listing = ListSlots(file);
    for (int k = 1; k <= SaveSlotCount; ++k) {
        const QString name = ShownSlotName(listing.names[k]);
        column.slotNames[std::size_t(k - 1)]->setText(name);
        // The button is what the keyboard reaches: a screen reader says the slot's name with it.
        Look::SetAccessibleName(*column.slotButtons[std::size_t(k - 1)], tr("%1: %2").arg(QString::number(k), name));
    }
}

int TForm11::CheckedSlot(const PlayerColumn &column)
{
    for (int k = 1; k <= SaveSlotCount; ++k)
        if (column.slotButtons[std::size_t(k - 1)]->isChecked())
            return k;
    return 1;
}

void TForm11::Button3Click()
{
    ModalHost &host = ModalHost::Instance();
    // Blanks alone name nobody: the end message would praise an empty name.
    for (const PlayerColumn &column : m_players)
        if (column.nameEdit->text().trimmed().isEmpty()) {
            host.ShowMessage(this, tr("Pelaajien nimet tarvitaan kaksintaistelua varten. Olkaa hyvät ja antakaa "
                                      "nimenne!"));
            return;
        }
    for (const PlayerColumn &column : m_players)
        if (!FileExists(column.pathEdit->text())) {
            host.ShowMessage(this, tr(FileMissing[column.player]));
            return;
        }
    LoadFailed = false;
    for (PlayerColumn &column : m_players)
        LoadPlayer(column);
    if (LoadFailed) {
        host.ShowMessage(this, tr("Toista tallennuksista ei löytynyt, tarkista ovatko määrittämäsi tallennukset "
                                  "olemassa!"));
        return;
    }
    for (PlayerColumn &column : m_players)
        column.side.Name = column.nameEdit->text();
    Form12->ShowDuel(m_players[0].side, m_players[1].side);
    // Only now: the set-up never takes the duel window down with it.
    Close();
}

void TForm11::Button4Click()
{
    if (!m_network)
        m_network = std::make_unique<TNetDuelForm>();
    m_network->ShowModal();
    switch (m_network->Result()) {
    case TNetDuelForm::Outcome::None:
        return;
    case TNetDuelForm::Outcome::Here:
        return Button3Click();
    case TNetDuelForm::Outcome::NetworkDuel:
        if (const std::unique_ptr<NetDuel> duel = m_network->TakeDuel())
            Form12->ShowNetworkDuel(*duel);
        // As after a duel at this machine, the town is next.
        Close();
        return;
    }
}

std::optional<PartyOffer> TForm11::NetworkOffer(int player, QWidget *parent)
{
    const PlayerColumn &column = m_players.at(std::size_t(player - 1));
    ModalHost &host = ModalHost::Instance();
    const QString name = column.nameEdit->text();
    if (!IsPlayerName(name)) {
        host.ShowMessage(parent, OfferFaultMessage(OfferFault::BadName));
        return std::nullopt;
    }
    if (!FileExists(column.pathEdit->text())) {
        host.ShowMessage(parent, tr(FileMissing[player]));
        return std::nullopt;
    }
    IniDocument file;
    (void)file.load(MapPath(column.pathEdit->text()));
    OfferResult result = MakeOffer(file, CheckedSlot(column), name);
    if (result.fault != OfferFault::None) {
        host.ShowMessage(parent, OfferFaultMessage(result.fault));
        return std::nullopt;
    }
    return std::move(result.offer);
}

void TForm11::LoadPlayer(PlayerColumn &column)
{
    // A file that cannot be read holds no game to load, as far as the players can tell.
    IniDocument SaveFile;
    (void)SaveFile.load(MapPath(column.pathEdit->text()));
    if (LoadParty(SaveFile, CheckedSlot(column), DefaultMaxHenki[column.player], column.side))
        return;
    ModalHost::Instance().ShowMessage(this, tr("Tallennusta ei löydy!"));
    LoadFailed = true;
}
