/*
 * Runs the main menu: it lists the save slots, saves, loads and deletes games in them, and leads
 * to the settings, the duel and the sliding credits line. Each command reads the save file afresh;
 * a save or a delete changes the document just read and writes that back, so the other slots are
 * kept. The checked radio button is the chosen slot, and SlotSection is set from it before a
 * command touches the file. Open fills the list before showing the window, and FormClose stores
 * the typed name and the chosen slot for next time.
 */
#include "Unit2.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "IniFile.h"
#include "Look.h"
#include "ModalHost.h"
#include "PathMap.h"
#include "SaveGame.h"
#include "SettingsStore.h"
#include "WholeAreaButton.h"
#include "Win1252Validator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int RowHeight = 24;
constexpr int SlotNameLength = 30;


// The credits slide in from the left, rest, and slide back out.
constexpr int CreditsStartX = -498;
// One step beyond the start, so the first tick of a run, which finds the label at -498, does not
// take it for finished.
constexpr int CreditsEndX = -508;
// Must lie a whole number of steps from both ends, because the timer compares positions for
// equality: -498 + 65 * 10 = 152, and 152 - 66 * 10 = -508.
constexpr int CreditsRestX = 152;
constexpr int CreditsStep = 10;
constexpr int CreditsTick = 100;     // ms
constexpr int CreditsRestTicks = 10; // one second

constexpr QSize ButtonSize{137, 25};

} // namespace

QString NoSaveFileMessage()
{
    return TForm2::tr("Tallennusta ei löydy! Tarkista, että olet valinnut oikean tallennuspaikan!");
}

// The edit and the slot rows must exist before CreateButtons, which puts them in the tab order.
// The save controls start hidden and wait for FormActivate.
TForm2::TForm2(Campaign &campaign)
    : TModalForm(tr("Rilmavos - Asetukset"), {752, 453})
    , Label12(new QLabel(tr("Tallenna nimellä:"), this))
    , Edit1(new QLineEdit(DefaultSlotName.toString(), this))
    , Label14(new QLabel(tr("Rilmavos – suunnittelu, ohjelmointi ja kuvat: Rilmavos-tiimi"), this))
    , Timer1(new QTimer(this))
    , m_campaign(campaign)
{
    setObjectName(u"Form2"_s);
    CreateSlotRows();
    Label12->setGeometry(0, 280, 210, RowHeight);
    Label12->setBuddy(Edit1); // a screen reader names the edit by it
    Label12->hide();
    Edit1->setGeometry(216, 272, 380, 28);
    Edit1->setMaxLength(SlotNameLength);
    Edit1->setValidator(new Win1252Validator(Edit1));
    Look::SetBackground(*Edit1, Look::Blue);
    Look::SetTextColour(*Edit1, Qt::white);
    Edit1->hide();
    Label14->setGeometry(CreditsRestX, 392, 495, RowHeight);
    Label14->hide();
    CreateButtons();
    Timer1->setInterval(CreditsTick);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    // A game that is gone cannot be saved until the menu finds a hero again.
    connect(&m_campaign, &Campaign::gameReset, Button2, &QWidget::hide);
}

// Rows are numbered from 1 and entry 0 of both arrays stays null. Slot 1 stands at y 0 and slot 10
// at 9 * 24 = 216. Each label carries its slot number as its tag, so a click on the name checks
// the button beside it.
void TForm2::CreateSlotRows()
{
    for (int n = 1; n <= SaveSlotCount; ++n) {
        const int y = (n - 1) * RowHeight;
        RadioButton[n] = new TRadioButton(QString::number(n), this);
        RadioButton[n]->setObjectName(u"RadioButton%1"_s.arg(n));
        RadioButton[n]->setLayoutDirection(Qt::RightToLeft); // caption left of the button
        RadioButton[n]->setGeometry(0, y, 50, RowHeight);
        Label[n] = new TClickLabel({}, this, n);
        Label[n]->setObjectName(u"Label%1"_s.arg(n));
        Label[n]->setGeometry(56, y, 540, RowHeight);
        connect(Label[n], &TClickLabel::clicked, this, &TForm2::Label1Click);
        ShowSlotName(n, EmptySlotName.toString());
    }
    RadioButton[1]->setChecked(true);
}

void TForm2::CreateButtons()
{
    Button1 = Look::MakeButton(tr("Lataa"), QRect({608, 8}, ButtonSize), this, &TForm2::Button1Click);
    Button5 = Look::MakeButton(tr("Poista"), QRect({608, 216}, ButtonSize), this, &TForm2::Button5Click);
    Button3 = Look::MakeButton(tr("Asetukset..."), QRect({0, 336}, ButtonSize), this, &TForm2::Button3Click);
    Button4 = Look::MakeButton(tr("Uusi peli"), QRect({0, 424}, ButtonSize), this, &TForm2::Button4Click);
    Button6 = Look::MakeButton(tr("Kaksintaistelu"), QRect({152, 424}, ButtonSize), this, &TForm2::Button6Click);
    Button7 = Look::MakeButton(tr("Tietoja"), QRect({344, 424}, ButtonSize), this, &TForm2::Button7Click);
    Button2 = Look::MakeButton(tr("Tallenna"), QRect({608, 424}, ButtonSize), this, &TForm2::Button2Click);
    // Wider than the others, yet it ends at 152 + 180 = 332, short of the next button at 344.
    Button6->resize(180, ButtonSize.height());
    Look::SetTextColour(*Button6, Qt::black);
    Button2->hide();
    // As read: the slots, the commands beside them, the name to save under, then the row of
    // buttons along the bottom.
    std::vector<QWidget *> order(RadioButton.begin() + 1, RadioButton.end());
    order.insert(order.end(), {Button1, Button5, Edit1, Button3, Button4, Button6, Button7, Button2});
    Look::SetTabOrder(order);
}

// The stored path goes to the campaign first, since the settings then take it back from there and
// the slot list is read through it.
void TForm2::Open()
{
    const SettingsStore store;
    m_campaign.SetSaveFilePath(store.ReadMenuSavePath());
    m_campaign.EditSettings([&](Settings &settings) {
        settings.ShowHints = store.ReadShowHints();
        settings.SavePath = m_campaign.SaveFilePath();
    });
    ShowSlotNames(true);
    ShowModal();
}

// With withRemembered false only the names are refreshed, so a name being typed and the checked
// slot stay as they are.
void TForm2::ShowSlotNames(bool withRemembered)
{
    IniDocument file;
    ReadSaveFile(file); // an unreadable file lists as empty slots
    const SlotListing listing = ::ListSlots(file);
    for (int n = 1; n <= SaveSlotCount; ++n)
        ShowSlotName(n, listing.names[n]);
    if (!withRemembered)
        return;
    Edit1->setText(listing.lastName);
    // A number outside the rows leaves the current choice alone; Label1Click would otherwise index
    // the array with it.
    if (listing.lastNumber >= 1 && listing.lastNumber <= SaveSlotCount)
        Label1Click(listing.lastNumber);
}

void TForm2::ShowSlotName(int slot, const QString &name)
{
    const QString shown = ShownSlotName(name);
    Label[slot]->setText(shown);
    // The button is what the keyboard reaches: a screen reader says the slot's name with it.
    Look::SetAccessibleName(*RadioButton[slot], tr("%1: %2").arg(QString::number(slot), shown));
}

void TForm2::FormActivate()
{
    if (!m_campaign.State().Occupied[HeroSlot])
        return;
    Button2->show();
    Edit1->show();
    Label12->show();
    Edit1->setFocus();
}

void TForm2::Label1Click(int tag)
{
    // Radio buttons under one parent exclude each other, so checking this one clears the rest.
    RadioButton.at(tag)->setChecked(true);
}

int TForm2::CheckedSlot() const
{
    for (int n = 1; n <= SaveSlotCount; ++n)
        if (RadioButton[n]->isChecked())
            return n;
    return 1;
}

bool TForm2::ReadSaveFile(IniDocument &file)
{
    QString error;
    if (file.load(MapPath(m_campaign.SavePathInUse()), &error))
        return true;
    ModalHost::Instance().ShowMessage(this, error);
    return false;
}

bool TForm2::WriteSaveFile(const IniDocument &file)
{
    const QString path = m_campaign.SavePathInUse();
    // Should the folder not come, the save below fails and says so.
    PrepareFolderForWriting(path);
    QString error;
    if (file.save(MapPath(path), &error))
        return true;
    ModalHost::Instance().ShowMessage(this, error);
    return false;
}

// The question is asked only when the slot already holds a game. The menu closes whatever the
// outcome, also after a refusal or a failed read.
void TForm2::Button2Click()
{
    SlotSection = ::SlotSection(CheckedSlot());
    IniDocument file;
    if (ReadSaveFile(file)) {
        const bool confirmed = !SlotExists(file, SlotSection)
                               || Form9->Ask(tr("Tämä tallennuspaikka on jo käytössä, "),
                                             tr("haluatko tallentaa tämän tallennuksen päälle?"));
        if (confirmed) {
            SaveSlot(file, SlotSection, m_campaign.State(), Edit1->text());
            WriteSaveFile(file);
        }
    }
    Close();
}

// Sets SlotSection as well, which the load and delete commands use after a true result. An
// unreadable file gets its own message, so messageWhenEmpty is told only for an empty slot.
bool TForm2::ReadCheckedSlot(IniDocument &file, const QString &messageWhenEmpty)
{
    SlotSection = ::SlotSection(CheckedSlot());
    if (!ReadSaveFile(file))
        return false;
    if (SlotExists(file, SlotSection))
        return true;
    ModalHost::Instance().ShowMessage(this, messageWhenEmpty);
    return false;
}

void TForm2::Button1Click()
{
    IniDocument file;
    if (!ReadCheckedSlot(file, tr("Tallennusta ei löydy!")))
        return;
    if (IsGameRunning(m_campaign.State())
        && !Form9->Ask(tr("Sinulla on jo peli käynnissä,"), tr("haluatko varmasti ladata tämän tallennuksen?")))
        return;
    // Loaded before closing, so FormClose already sees the new game as running and starts its
    // music.
    m_campaign.LoadGame(file, SlotSection);
    Close();
}

void TForm2::Button5Click()
{
    IniDocument file;
    if (!ReadCheckedSlot(file, NoSaveFileMessage()))
        return;
    if (!Form9->Ask(tr("Haluatko varmasti poistaa tämän tallennuksen?")))
        return;
    EraseSlot(file, SlotSection);
    // The erasure so far is only in memory; the row turns empty once the file is really written.
    if (WriteSaveFile(file))
        ShowSlotName(CheckedSlot(), EmptySlotName.toString());
}

void TForm2::Button4Click()
{
    if (IsGameRunning(m_campaign.State())
        && !Form9->Ask(tr("Sinulla on jo peli käynnissä,"), tr("haluatko varmasti aloittaa uuden pelin?")))
        return;
    m_campaign.NewGame();
    Close();
}

void TForm2::Button3Click()
{
    Form10->ShowModal();
    // The save path may have changed under the list.
    ShowSlotNames(false);
}

void TForm2::Button6Click()
{
    Close();
    Form11->ShowModal();
}

// A click during a run starts the line again from the left edge with a fresh rest count.
void TForm2::Button7Click()
{
    Label14->move(CreditsStartX, Label14->y());
    m_creditsRestTicks = 0;
    Label14->show();
    Timer1->start();
}

// Each tick moves the label one step or counts one tick of rest. It takes 65 ticks, 6.5 seconds,
// to come in; the tenth tick at rest moves it to 142 and turns it round, and 65 more bring it to
// -508, where the next tick ends the run.
void TForm2::Timer1Timer()
{
    const int x = Label14->x();
    if (x == CreditsEndX) {
        Label14->hide();
        Label14->move(CreditsRestX, Label14->y());
        m_creditsLeaving = false;
        Timer1->stop();
    } else if (x == CreditsRestX) {
        // Rest a second without blocking the window, then turn back.
        if (++m_creditsRestTicks < CreditsRestTicks)
            return;
        m_creditsRestTicks = 0;
        Label14->move(CreditsRestX - CreditsStep, Label14->y());
        m_creditsLeaving = true;
    } else {
        Label14->move(x + (m_creditsLeaving ? -CreditsStep : CreditsStep), Label14->y());
    }
}

// Reads the file again so that what a command has just written is kept. When it cannot be read
// nothing is written, and the file stays as it was.
void TForm2::FormClose()
{
    IniDocument file;
    if (ReadSaveFile(file)) {
        RememberMenu(file, Edit1->text(), CheckedSlot());
        WriteSaveFile(file);
    }
    if (IsGameRunning(m_campaign.State()))
        m_campaign.PlayIfMusicOn(m_campaign.settings().TownTrack);
}
