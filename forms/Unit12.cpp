#include "Unit12.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "DuelLockstep.h"
#include "HPlines.h"
#include "ItemComboBox.h"
#include "MessagePanel.h"
#include "NetDuel.h"
#include "SlotPictureRow.h"
#include "SpinButton.h"
#include "Win1252Validator.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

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
    : TFightForm(campaign, tr("Rilmavos - Kaksintaistelu"), {792, 573})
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
                [this, rowOffset](int tag) { Forward([&] { Input({DuelInput::Picture, tag + rowOffset, {}}); }); });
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
    // What a box holds may cross to another machine as a save file's text would.
    combo->lineEdit()->setValidator(new Win1252Validator(combo));
    combo->lineEdit()->setMaxLength(int(MaxBoxTextLength));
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
                                      [this, number](const QString &text) {
                                          // Against another machine the text waits in the box
                                          // for the click that uses it.
                                          if (!m_net)
                                              m_duel.HyokkaysBoxChange(number, text);
                                      });
        HyokkaysBox[number]->setObjectName(u"HyokkaysBox%1"_s.arg(number));
    }
    int number = 0;
    for (int player = 1; player <= 2; ++player)
        for (int slot : CasterSlots) {
            const int caster = NumberOf(player, slot);
            TaikaBox[++number] = MakeBox({SpellBoxLeft, BoxTop[player]}, m_duel.View().Side(player).TaikaBox[slot],
                                         [this, caster](const QString &text) {
                                             if (!m_net)
                                                 m_duel.TaikaBoxChange(caster, text);
                                         });
            TaikaBox[number]->setObjectName(u"TaikaBox%1"_s.arg(number));
        }
}

TClickLabel *TForm12::MakeIcon(QPoint place, const QString &hint, ActionIcon icon, DuelInput input)
{
    return TFightForm::MakeIcon(Panel2, place, hint, icon, [this, input] { Input({input, 0, {}}); });
}

void TForm12::CreateActionPanel()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->resize(81, 81);
    MiekkaKuva = MakeIcon({0, 0}, tr("Hyökkääminen"), ActionIcon::Miekka, DuelInput::Sword);
    MiekkaViiva = MakeUnderline(Panel2, {0, 23});
    KilpiKuva = MakeIcon({48, 0}, tr("Suojautuminen"), ActionIcon::Kilpi, DuelInput::Shield);
    TaikaKuva = MakeIcon({48, 48}, tr("Taian tekeminen"), ActionIcon::Pullo, DuelInput::Spell);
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
    // The history scrolls at each machine alone; a text typed meanwhile must not be lost.
    connect(SpinButton1, &TSpinButton::UpClick, this, [this] {
        Forward([this] {
            SendBoxTexts();
            m_duel.SpinButton1UpClick();
        });
    });
    connect(SpinButton1, &TSpinButton::DownClick, this, [this] {
        Forward([this] {
            SendBoxTexts();
            m_duel.SpinButton1DownClick();
        });
    });
}

void TForm12::ShowDuel(const DuelSide &first, const DuelSide &second)
{
    m_net = nullptr;
    m_sides = {first, second};
    ShowModal();
}

std::unique_ptr<NetDuel> TForm12::NetworkDuel(PartyOffer own)
{
    // From here the engine's messages are the network duel's, even before the window shows:
    // a duel may end as it starts.
    auto duel = std::make_unique<NetDuel>(m_duel, std::move(own));
    m_net = duel.get();
    return duel;
}

void TForm12::ShowNetworkDuel(NetDuel &duel)
{
    m_net = &duel;
    const auto news = [this] {
        if (Panel1)
            ShowFight();
        // Not inside the session's own signal: a message box waits for the player.
        QMetaObject::invokeMethod(this, &TForm12::ShowNetworkNews, Qt::QueuedConnection);
    };
    connect(&duel, &NetDuel::RemoteActed, this, news);
    connect(&duel, &NetDuel::Ended, this, news);
    ShowModal();
    disconnect(&duel, nullptr, this, nullptr);
    m_net = nullptr;
    ShowTurn();
}

void TForm12::FormActivate()
{
    m_campaign.Music().StopIfPlaying();
    m_campaign.PlayIfMusicOn(m_campaign.settings().DuelTrack);
    if (m_net) {
        // Both machines started the duel when they met; it may have gone on since.
        ShowFight();
        QMetaObject::invokeMethod(this, &TForm12::ShowNetworkNews, Qt::QueuedConnection);
        return;
    }
    Forward([this] { m_duel.Start(m_sides[0], m_sides[1]); });
}

void TForm12::FormClose()
{
    // A window closed while the duel runs ends it on the other machine too.
    if (m_net && !m_net->HasEnded())
        m_net->Leave();
    TFightForm::FormClose();
}

void TForm12::ShowMessage(const QString &text)
{
    if (m_net)
        m_net->EngineMessage(text, m_duel.View().DuelOver);
    else
        TFightForm::ShowMessage(text);
}

void TForm12::RequestClose()
{
    // Against another machine the window closes once both machines have seen the end.
    if (!m_net)
        TFightForm::RequestClose();
}

void TForm12::Input(const DuelAction &action)
{
    if (!m_net) {
        ApplyDuelAction(m_duel, action);
        return;
    }
    if (m_net->MayAct()) {
        SendBoxTexts();
        m_net->Act(action);
    } else if (action.input == DuelInput::Picture) {
        // On the other's turn a click only shows the fighter's values, at this machine alone.
        m_duel.OminaisuudetClick(action.number);
    }
    ShowNetworkNews();
}

void TForm12::SendBoxTexts()
{
    if (!m_net || !m_net->MayAct())
        return;
    const DuelState &duel = m_duel.View();
    const int slot = SlotOfNumber(duel.CurrentFighter);
    for (const auto &[combo, box] : m_boxes) {
        const bool attacks = box == &m_duel.NytHyokkaysBox();
        const bool spells = duel.spellIconShown && box == &m_duel.NytTaikaBox();
        if ((attacks || spells) && combo->Text() != box->Text)
            m_net->Act({attacks ? DuelInput::AttackText : DuelInput::SpellText, slot, combo->Text()});
    }
}

void TForm12::ShowNetworkNews()
{
    // One showing at a time: what comes while a box is open is shown after it.
    if (m_showingNews || !m_net || !IsShowing())
        return;
    const QScopedValueRollback showing(m_showingNews, true);
    for (QStringList due; m_net && !(due = m_net->TakeMessages()).isEmpty();)
        for (const QString &text : due)
            TFightForm::ShowMessage(text);
    if (!m_net || !m_net->HasEnded())
        return;
    if (const QString why = m_net->EndMessage(); !why.isEmpty())
        TFightForm::ShowMessage(why);
    Close();
}

void TForm12::ShowTurn()
{
    const DuelState &duel = m_duel.View();
    if (!m_net || duel.DuelOver || m_net->HasEnded()) {
        setWindowTitle(tr("Rilmavos - Kaksintaistelu"));
        return;
    }
    setWindowTitle(m_net->MayAct()
                       ? tr("Rilmavos - Kaksintaistelu - Sinun vuorosi")
                       : tr("Rilmavos - Kaksintaistelu - Vuorossa: %1")
                             .arg(duel.Side(Duel::PlayerOf(duel.CurrentFighter)).Name));
}

void TForm12::ShowFight()
{
    ShowTurn();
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
        const bool shown = box == attacks || box == spells;
        combo->setVisible(shown);
        // Against another machine a player chooses only on his own turns. A box is told so
        // only while it shows: every change repaints and restyles it.
        if (shown)
            combo->setEnabled(!m_net || m_net->MayAct());
    }
}
