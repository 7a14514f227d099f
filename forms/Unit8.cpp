#include "Unit8.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "ItemComboBox.h"
#include "Look.h"
#include "ModalHost.h"
#include "Names.h"
#include "Skills.h"

#include <QLabel>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The selectors and the ">" beside them sit at these heights, one per slot.
constexpr auto SelectorY = MakeSlotTable<int>({0, 56, 104, 160, 200, 248, 296});
constexpr int SelectorX = 592;
constexpr int MarkerX = 568;
constexpr QSize SelectorSize{32, 40};
constexpr int SelectorFontPixels = 32;

constexpr int CaptionX = 16;
constexpr int ValueX = 152;
// The preview column begins where the number fields end, which leaves them 264 - 152 = 112 pixels.
constexpr int PreviewX = 264;
constexpr int FirstStatY = 96;
constexpr int StatStep = 30;
constexpr int LineHeight = 26;
constexpr int HpLineY = 316;
constexpr int HpStripY = 346;
constexpr int HpStripHeight = 8;
constexpr QRect AttackBoxPlace{344, 96, 216, 26};
constexpr QRect SpellBoxPlace{344, 136, 216, 26};
constexpr int CommandY = 410;

// Row y of the column of stats, from the top.
constexpr int StatY(int row)
{
    // Row 0 lies at 96 and row 6 at 96 + 6 * 30 = 276, so the last row ends at 302, clear of the
    // HP line at 316.
    return FirstStatY + row * StatStep;
}

QLabel *MakeLabel(const QString &text, const QRect &geometry, QWidget *parent)
{
    // The parent owns the label and deletes it, so the form's pointers need no cleanup.
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // names come from the player and from save files
    label->setText(text);
    label->setGeometry(geometry);
    return label;
}

QLabel *MakePreviewLabel(const QString &text, const QRect &geometry, QWidget *parent)
{
    QLabel *label = MakeLabel(text, geometry, parent);
    Look::SetTextColour(*label, Look::Red);
    label->hide();
    return label;
}

TItemComboBox *MakeListBox(const QString &placeholder, const QRect &geometry, QWidget *parent)
{
    auto *box = new TItemComboBox(TItemComboBox::Mode::SelectionOnly, parent);
    Look::ShowGameNames(*box);
    box->SetPlaceholder(placeholder);
    box->setGeometry(geometry);
    // The lists are only looked at: a click leaves the keyboard with the window, for its digits,
    // Enter and Esc. Tab reaches them, to read them from the keyboard.
    box->setFocusPolicy(Qt::TabFocus);
    box->hide();
    return box;
}

// The slot a digit key selects; 0 for any other key.
int SlotOfKey(QChar key)
{
    // digitValue also accepts digits of other scripts, so only ASCII gets that far. With seven
    // slots, "7" gives 7, while "0", "8" and "9" give 0.
    const int digit = key.unicode() < 0x80 ? key.digitValue() : -1;
    return digit >= 1 && digit <= SlotCount ? digit : 0;
}

} // namespace

TForm8::TForm8(Campaign &campaign)
    : TServiceForm(tr("Rilmavos - Sankarien taidot"), {632, 453})
    , Label31(new QLabel(u">"_s, this))
    , Image1(new QLabel(this))
    , Label30(Look::MakeCommand(tr("Hyväksy lvl up"), {416, CommandY, 200, LineHeight}, this))
    , Label25(Look::MakeCommand(tr("Näytä Tiedot"), {CaptionX, CommandY, 200, LineHeight}, this))
    , m_campaign(campaign)
{
    setObjectName(u"Form8"_s);
    CreateSelectors();
    Image1->setGeometry(CaptionX, 16, Look::PictureSize, Look::PictureSize);
    CreateStatLines();
    CreateHpLine();
    CreatePreview();
    connect(Label25, &TClickLabel::clicked, this, &TForm8::Label25Click);
    Label30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(Label30, &TClickLabel::clicked, this, &TForm8::Label30Click);
    Label30->hide();
}

void TForm8::CreateSelectors()
{
    // Slots count from 1, so entry 0 of each slot array is a filler. One handler serves all the
    // selectors and tells them apart by the slot number given as the tag.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Label[slot] = Look::MakeCommand(QString::number(slot), QRect({SelectorX, SelectorY[slot]}, SelectorSize), this, slot);
        Label[slot]->setObjectName(u"Label%1"_s.arg(slot));
        Label[slot]->setAlignment(Qt::AlignCenter);
        Look::SetPixelSize(*Label[slot], SelectorFontPixels);
        connect(Label[slot], &TClickLabel::clicked, this, &TForm8::Label1Click);
    }
    Label31->setGeometry(QRect({MarkerX, SelectorY[HeroSlot]}, SelectorSize));
    Label31->setAlignment(Qt::AlignCenter);
    Look::SetPixelSize(*Label31, SelectorFontPixels);
    Look::SetTextColour(*Label31, Look::Red);
}

void TForm8::CreateStatLines()
{
    const auto caption = [this](const QString &text, int row) {
        return MakeLabel(text, QRect(CaptionX, StatY(row), ValueX - CaptionX, LineHeight), this);
    };
    Label8 = caption(tr("Nimi: "), 0);
    Label9 = caption(tr("Tyyppi: "), 1);
    Label10 = caption(tr("Voima: "), 2);
    Label11 = caption(tr("Ampuminen: "), 3);
    Label12 = caption(tr("Suojaus: "), 4);
    Label13 = caption(tr("Kokemus: "), 5);
    Label14 = caption(tr("Level: "), 6);
    // Numbers stop short of their "+1"; the name, type and experience may run wider.
    const auto value = [this](int row, int right) {
        return MakeLabel({}, QRect(ValueX, StatY(row), right - ValueX, LineHeight), this);
    };
    Label16 = value(0, AttackBoxPlace.left());
    Label17 = value(1, AttackBoxPlace.left());
    Label18 = value(2, PreviewX);
    Label19 = value(3, PreviewX);
    Label20 = value(4, PreviewX);
    Label21 = value(5, MarkerX);
    Label22 = value(6, PreviewX);
}

void TForm8::CreateHpLine()
{
    Label24 = MakeLabel({}, QRect(CaptionX, HpLineY, PreviewX - CaptionX, LineHeight), this);
    // The black ground is made before the red part because later siblings are drawn on top; in the
    // other order it would cover the red.
    Label15 = MakeLabel({}, QRect(CaptionX, HpStripY, HpBarFullWidth, HpStripHeight), this);
    Look::SetBackground(*Label15, Qt::black);
    Label23 = MakeLabel({}, QRect(CaptionX, HpStripY, 0, HpStripHeight), this);
    Look::SetBackground(*Label23, Look::Red);
}

void TForm8::CreatePreview()
{
    // The rows must match those in CreateStatLines: strength 2, shooting 3, defence 4 and level 6.
    // Experience, row 5, has no preview.
    const auto plusOne = [this](int y) { return MakePreviewLabel(u"+1"_s, QRect(PreviewX, y, 48, LineHeight), this); };
    Label26 = plusOne(StatY(2));
    Label27 = plusOne(StatY(3));
    Label32 = plusOne(StatY(4));
    Label28 = plusOne(StatY(6));
    Label29 = MakePreviewLabel({}, QRect(PreviewX, HpLineY, 64, LineHeight), this);
}

void TForm8::CreateListBoxes()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        Hyokkaykset[slot] = MakeListBox(tr("(Hyökkäykset)"), AttackBoxPlace, this);
        Hyokkaykset[slot]->setObjectName(u"Hyokkaykset%1"_s.arg(slot));
        Hyokkaykset[slot]->setAccessibleName(tr("Hyökkäykset"));
    }
    for (int slot : CasterSlots) {
        Taiat[slot] = MakeListBox(tr("(Taiat)"), SpellBoxPlace, this);
        Taiat[slot]->setObjectName(u"Taiat%1"_s.arg(slot));
        Taiat[slot]->setAccessibleName(tr("Taiat"));
    }
}

void TForm8::CreateForFirstShowing()
{
    // No item box is made at start: Qt's combo box code alone weighs a third of a megabyte.
    CreateListBoxes();
    // As read: the shown fighter's lists beside his values, the column of slots, then the
    // commands along the bottom from the left. Only the shown slot's lists are ever visible.
    std::vector<QWidget *> order(Hyokkaykset.begin() + 1, Hyokkaykset.end());
    for (int slot : CasterSlots)
        order.push_back(Taiat[slot]);
    order.insert(order.end(), Label.begin() + 1, Label.end());
    order.insert(order.end(), {Label25, Label30});
    Look::SetTabOrder(order);
}

void TForm8::FormActivate()
{
    const GameState &state = m_campaign.State();
    // The hero's selector stays enabled: he is there in every game.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (slot != HeroSlot)
            Label[slot]->setEnabled(state.Heroes[slot].Leveli != 0);
    for (int slot = 1; slot <= SlotCount; ++slot)
        Look::SetAccessibleName(*Label[slot], tr("%1: %2").arg(QString::number(slot), state.NameEdits[slot]));
    UpdateLevelUpState(ShownSlotChoice::Remembered);
    Label1Click(LevelUpSlot != 0 ? LevelUpSlot : HeroSlot);
    setFocus(); // the digits, Enter and Esc reach the window from the start
}

void TForm8::UpdateLevelUpState(ShownSlotChoice choice)
{
    // Every spell box is hidden here, so a caller that wants one on view must show it afterwards.
    for (int slot : CasterSlots)
        Taiat[slot]->hide();
    LevelUpSlot = LevelUpSlotFor(m_campaign.State(), ShownSlot, choice);
}

void TForm8::Label1Click(int tag)
{
    Label31->move(MarkerX, SelectorY.at(tag));
    ShowFighter(tag);
    // Clears what the previous slot left: going from a fighter with a level-up to one without must
    // leave no "+1" and no accept command behind.
    for (QWidget *preview : std::initializer_list<QWidget *>{Label26, Label27, Label28, Label29, Label32, Label30})
        preview->hide();
    ShowLists(tag);
    // Set before UpdateLevelUpState, which hands ShownSlot on to LevelUpSlotFor; otherwise the
    // answer would be for the slot shown before.
    ShownSlot = tag;
    UpdateLevelUpState(ShownSlotChoice::Picked);
    // Comes after UpdateLevelUpState, which has just hidden the box. IsCaster may be true only for
    // slots in CasterSlots, as the pointer is null elsewhere.
    if (IsCaster(tag, m_campaign.State().Heroes[tag].Kind))
        Taiat[tag]->show();
    if (LevelUpSlot == tag)
        ShowPreview(tag);
}

void TForm8::ShowFighter(int slot)
{
    const GameState &state = m_campaign.State();
    const TGameCharacter &hero = state.Heroes[slot];
    Image1->setPixmap(QPixmap::fromImage(m_campaign.SlotPicture(slot)));
    Look::SetAccessibleName(*Image1, Look::FighterPictureName(state, slot));
    Label16->setText(state.NameEdits[slot]);
    Label17->setText(ShownName(hero.Tyyppi));
    Label18->setText(QString::number(hero.Voima));
    const bool archer = IsArcher(slot, hero.Kind);
    Label11->setEnabled(archer);
    Label19->setText(archer ? QString::number(hero.Ampuminen) : u"0"_s);
    Label20->setText(QString::number(hero.Suojaus));
    Label21->setText(ExperienceLine(hero));
    Label22->setText(QString::number(hero.Leveli));
    Label24->setText(HpText(hero));
    Label23->resize(HpBarWidth(hero), HpStripHeight);
    Look::SetAccessibleName(*Label15, Label24->text()); // the strip says what the line says
}

void TForm8::ShowLists(int slot)
{
    const GameState &state = m_campaign.State();
    for (int other = 1; other <= SlotCount; ++other)
        Hyokkaykset[other]->setVisible(other == slot);
    // A lesson learned adds to the list the player may be looking through.
    Hyokkaykset[slot]->ShowItemsKeepingChoice(state.Hyokkaykset[slot]);
    // Filled even if the fighter in a caster slot is no caster; Label1Click decides whether the
    // box is seen.
    if (Taiat[slot])
        Taiat[slot]->ShowItemsKeepingChoice(state.Taiat[slot]);
}

void TForm8::ShowPreview(int slot)
{
    const LevelUpPreview preview = PreviewLevelUp(slot, m_campaign.State().Heroes[slot]);
    // The level and HP marks appear for every level-up, while the flags in preview decide on
    // strength, defence and shooting.
    Label28->show();
    Label29->setText(preview.henki);
    Label29->show();
    Label30->show();
    Label26->setVisible(preview.voima);
    Label32->setVisible(preview.suojaus);
    Label27->setVisible(preview.ampuminen);
}

void TForm8::Label30Click()
{
    const int slot = LevelUpSlot;
    if (slot == 0)
        return;
    if (!CanTakeLevelUp(m_campaign.State().Heroes[slot])) {
        ModalHost::Instance().ShowMessage(this, tr("Ukon pitää olla hengissä, jotta hän voisi nousta seuraavalle "
                                                   "levelille!"));
        return;
    }
    Label28->hide();
    Label29->hide();
    Label30->hide();
    // The news of a lesson comes between the new level and the lesson learned: one action.
    const Campaign::ActionScope action(m_campaign);
    if (const std::optional<Lesson> lesson = m_campaign.RaiseLevel(slot)) {
        ModalHost::Instance().ShowMessage(this, LessonMessage(*lesson));
        m_campaign.Learn(slot, *lesson);
    }
    LevelUpSlot = 0;
    // With his next level-up if he has earned it already.
    Label1Click(slot);
}

void TForm8::Label25Click()
{
    ModalHost &host = ModalHost::Instance();
    host.ShowMessage(this, tr("Kaikilla sotilailla on Normaali hyökkäys ja lisäksi he voivat saada "
                              "erikoishyökkäyksiä.  Erittäin tehokkaat hyökkäykset tekevät paljon vahinkoa, mutta "
                              "hyökkääjä menettää henkeä, koska ei pysty hyökkäämään tehokkaasti ja puolustautumaan "
                              "yhtä aikaa!"));
    host.ShowMessage(this, tr("HYÖKKÄYKSET:"));
    for (const AttackRow &attack : Attacks)
        host.ShowMessage(this, CatalogueText(attack.help));
    host.ShowMessage(this, tr("TAIAT:"));
    for (const SpellRow &spell : Spells)
        host.ShowMessage(this, CatalogueText(spell.help));
}

void TForm8::FormKeyPress(QChar key)
{
    // Enter stops here even with nothing to accept, and is not passed to the base class.
    if (key == EnterKey) {
        if (!Label30->isHidden())
            Label30Click();
    } else if (const int slot = SlotOfKey(key)) {
        // Also a slot whose selector is disabled: it shows its zero values.
        Label1Click(slot);
    } else {
        TServiceForm::FormKeyPress(key);
    }
}
