#include "Unit10.h"

#include "Campaign.h"
#include "ItemComboBox.h"
#include "Language.h"
#include "Look.h"
#include "PathMap.h"
#include "SettingsStore.h"
#include "WholeAreaButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int LabelX = 8;
constexpr int EditX = 232;
constexpr int EditWidth = 384;
constexpr int BrowseX = 632;
constexpr int BrowseWidth = 112;
constexpr int RowHeight = 28;
// The language's choice stands on the hints' row, in the room right of the check box, and
// ends where the buttons under it end.
constexpr int LanguageBoxX = EditX + 240;
constexpr QRect LanguageLabelPlace{EditX + 120, 8, LanguageBoxX - EditX - 128, RowHeight};
constexpr QRect LanguageBoxPlace{LanguageBoxX, 8, BrowseX + BrowseWidth - LanguageBoxX, RowHeight};

void AddBevel(QWidget *parent, int y)
{
    auto *bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, y, 736, 4);
}

} // namespace

TForm10::TForm10(Campaign &campaign)
    : TModalForm(tr("Rilmavos-Asetukset"), {752, 495})
    , CheckBox1(new TCheckBox(tr("Näytä vihjeitä"), this))
    , RadioButton1(new TRadioButton(tr("On"), this))
    , RadioButton2(new TRadioButton(tr("Off"), this))
    , m_campaign(campaign)
{
    setObjectName(u"Form10"_s);
    CheckBox1->setGeometry(LabelX, 8, 300, RowHeight);
    m_languageLabel = new QLabel(tr("Kieli:"), this);
    m_languageLabel->setGeometry(LanguageLabelPlace);
    m_languageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Only the descriptions are the player's to read; the patterns stay as the dialogs need them.
    const QString rmv = u"|*.rmv"_s;
    const QString anyFile = u"|*.*"_s;
    Edit1 = AddRow(48, tr("Tallennustiedosto:"), &Settings::SavePath);
    QWidget *saveBrowse =
        AddBrowseButton(1, 48, Edit1, {tr("Tallennustiedosto (rmv)") + rmv, u"rmv"_s, {}}, DialogKind::Save);
    Edit2 = AddRow(88, tr("Kuva1:"), &Settings::PicturePath);
    QWidget *pictureBrowse = AddBrowseButton(2, 88, Edit2, {tr("bittikartta(*.bmp)") + u"|*.bmp"_s, u"bmp"_s, {}});
    AddBevel(this, 128);

    const FileDialogRequest musicDialog{
        tr("Aaltoääni(*.wav)") + u"|*.wav|MP3|*.mp3|"_s + tr("Kaikki tiedostot") + anyFile, u"wav"_s, {}};
    const FileDialogRequest duelFileDialog{tr("Rilmavos Tallennus") + rmv + u'|' + tr("Kaikki Tiedostot") + anyFile,
                                           u"rmv"_s, {}};
    const QLabel *music = AddLabel(140, tr("Musiikki:"));
    RadioButton1->setGeometry(EditX, 140, 80, RowHeight);
    RadioButton2->setGeometry(EditX + 96, 140, 80, RowHeight);
    RadioButton1->setAccessibleDescription(music->text());
    RadioButton2->setAccessibleDescription(music->text());

    Edit3 = AddRow(180, tr("Kaupungissa"), &Settings::TownTrack);
    QWidget *townBrowse = AddBrowseButton(3, 180, Edit3, musicDialog);
    Edit4 = AddRow(220, tr("Taistelussa"), &Settings::BattleTrack);
    QWidget *battleBrowse = AddBrowseButton(4, 220, Edit4, musicDialog);
    Edit7 = AddRow(260, tr("Kaksintaistelussa"), &Settings::DuelTrack);
    // The duel-music dialog remembers the file it last chose instead.
    QWidget *duelMusicBrowse = AddBrowseButton(7, 260, Edit7, musicDialog, DialogKind::Open, StartsAt::LastChoice);
    AddBevel(this, 300);

    AddLabel(312, tr("Kaksintaistelu:"));
    Edit5 = AddRow(352, tr("Tallennus1:"), &Settings::DuelPath1);
    QWidget *firstDuelBrowse = AddBrowseButton(5, 352, Edit5, duelFileDialog);
    Edit6 = AddRow(392, tr("Tallennus2:"), &Settings::DuelPath2);
    QWidget *secondDuelBrowse = AddBrowseButton(6, 392, Edit6, duelFileDialog);

    // As read, row by row: each edit with its button; the language's box joins the first row
    // once it is made.
    m_tabOrder = {CheckBox1, Edit1, saveBrowse, Edit2, pictureBrowse, RadioButton1, RadioButton2, Edit3, townBrowse,
                  Edit4, battleBrowse, Edit7, duelMusicBrowse, Edit5, firstDuelBrowse, Edit6, secondDuelBrowse};
    Look::SetTabOrder(m_tabOrder);
    ShowSettings();
    connect(&m_campaign, &Campaign::settingsChanged, this, &TForm10::ShowSettings);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        m_campaign.EditSettings([checked](Settings &settings) { settings.ShowHints = checked; });
    });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        m_campaign.EditSettings([checked](Settings &settings) { settings.MusicOn = checked; });
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton2Click();
    });
}

QLabel *TForm10::AddLabel(int y, const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setGeometry(LabelX, y, EditX - LabelX - 8, RowHeight);
    return label;
}

QLineEdit *TForm10::AddRow(int y, const QString &caption, QString Settings::*setting)
{
    auto *edit = new QLineEdit(this);
    AddLabel(y, caption)->setBuddy(edit); // a screen reader names the edit by its row
    edit->setGeometry(EditX, y, EditWidth, RowHeight);
    m_edits.emplace_back(edit, setting);
    connect(edit, &QLineEdit::textChanged, this, [this, edit, setting](const QString &text) {
        // Where on disk a drive path's file lies, for the player who goes there to find it.
        edit->setToolTip(DriveFolderOnDisk(text));
        m_campaign.EditSettings([&](Settings &settings) { settings.*setting = text; });
    });
    return edit;
}

QString TForm10::RowCaption(const QLineEdit &edit) const
{
    for (const QLabel *label : findChildren<QLabel *>())
        if (label->buddy() == &edit)
            return label->text();
    return {};
}

// The controls follow the campaign's settings; a control already showing the value is
// left alone, so mirroring never echoes back.
void TForm10::ShowSettings()
{
    const Settings &settings = m_campaign.settings();
    for (const auto &[edit, setting] : m_edits)
        if (edit->text() != settings.*setting)
            edit->setText(settings.*setting);
    CheckBox1->setChecked(settings.ShowHints);
    // A checked radio button cannot be unchecked, only its partner checked.
    (settings.MusicOn ? RadioButton1 : RadioButton2)->setChecked(true);
    // A code the game does not know leaves the language to the desktop, as it does at start.
    if (LanguageBox)
        LanguageBox->SetText(LanguageOfCode(settings.ChosenLanguage) ? settings.ChosenLanguage : QString());
}

void TForm10::CreateForFirstShowing()
{
    // No item box is made at start: Qt's combo box code alone weighs a third of a megabyte.
    LanguageBox = new TItemComboBox(TItemComboBox::Mode::SelectionOnly, this);
    LanguageBox->setGeometry(LanguageBoxPlace);
    LanguageBox->setFont(font());
    LanguageBox->setAccessibleName(m_languageLabel->text());
    m_languageLabel->setBuddy(LanguageBox);
    // Each language by its own name, so that a player finds his own in a language he cannot read.
    const QString desktop = tr("Työpöydän kieli");
    LanguageBox->SetEntryNames({[desktop](const QString &code) {
                                    const std::optional<Language> language = LanguageOfCode(code);
                                    return language ? LanguageName(*language) : desktop;
                                },
                                {}});
    QStringList codes{QString()};
    for (Language language : SpokenLanguages)
        codes.append(CodeOf(language));
    LanguageBox->SetItems(codes);
    m_tabOrder.insert(m_tabOrder.begin() + 1, LanguageBox);
    Look::SetTabOrder(m_tabOrder);
    ShowSettings();
    connect(LanguageBox, &TItemComboBox::TextEdited, this, &TForm10::LanguageBoxChange);
}

void TForm10::LanguageBoxChange()
{
    m_campaign.EditSettings([this](Settings &settings) { settings.ChosenLanguage = LanguageBox->Text(); });
    // The windows were made in the language of the start.
    ModalHost::Instance().ShowMessage(this, tr("Peli puhuu valitsemaasi kieltä, kun käynnistät sen seuraavan "
                                               "kerran."));
}

QPushButton *TForm10::AddBrowseButton(int tag, int y, QLineEdit *edit, FileDialogRequest dialog, DialogKind kind,
                              StartsAt startsAt)
{
    QPushButton *button = Look::MakeButton(tr("Selaa..."), {BrowseX, y, BrowseWidth, RowHeight}, this);
    button->setObjectName(u"Button%1"_s.arg(tag));
    // Every row's button reads alike: a screen reader tells them apart by the row's edit.
    button->setAccessibleDescription(RowCaption(*edit));
    connect(button, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
    m_rows[tag] = BrowseRow{edit, std::move(dialog), kind, startsAt};
    return button;
}

// Rows marked StartsAt::Edit begin at the path their edit shows now. The others keep what
// Button1Click last stored, which is empty until a first choice. Entries of m_rows without a
// button have a null edit and are skipped.
void TForm10::FormActivate()
{
    for (BrowseRow &row : m_rows)
        if (row.edit && row.startsAt == StartsAt::Edit)
            row.dialog.initialFile = row.edit->text();
}

void TForm10::Button1Click(int tag)
{
    BrowseRow &row = m_rows.at(tag);
    ModalHost &host = ModalHost::Instance();
    const QString chosen = row.kind == DialogKind::Save ? host.SaveFileName(this, row.dialog)
                                                         : host.OpenFileName(this, row.dialog);
    // An empty name means the dialog was cancelled: the edit and the remembered file both stay as
    // they were.
    if (chosen.isEmpty())
        return;
    row.edit->setText(chosen);
    // The next browse starts at this file. A path typed by hand moves the start only at the next
    // FormActivate.
    row.dialog.initialFile = chosen;
}

void TForm10::RadioButton2Click()
{
    // Music off stops what plays and the loop timer (the campaign sees to both).
    m_campaign.EditSettings([](Settings &settings) { settings.MusicOn = false; });
}

// Until now the changes live only in the campaign. If writing fails the player is told, but the
// form still closes and the campaign keeps the new values.
void TForm10::FormClose()
{
    QString error;
    if (!SettingsStore().WriteAll(m_campaign.settings(), &error))
        ModalHost::Instance().ShowMessage(this, error);
}
