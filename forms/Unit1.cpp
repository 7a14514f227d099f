/*
 * Runs the town window: the fighter slots with their pictures, names and level-up marks, the
 * money, and the buttons that open the other forms. The Campaign holds the state; its stateChanged
 * signal brings UpdateTownView, which sets the widgets from it, while typed names go back through
 * SetNameEdit as they change and StoreHeroNames when an edit loses focus. ShowAtStart first gets
 * the window on the screen and only then runs FormActivate, which reads the settings and loads the
 * pictures. Button handlers with hints show them before doing anything else.
 */
#include "Unit1.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "Look.h"
#include "MessagePanel.h"
#include "ModalHost.h"
#include "Screen.h"
#include "SettingsStore.h"
#include "Win1252Validator.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto SlotX = MakeSlotTable<int>({16, 120, 224, 328, 432, 536, 640});
// Neighbouring names take turns at two heights because an edit is wider than the step between
// them: the first reaches from 8 to 8 + 136 = 144, while the second already begins at 96.
constexpr auto NameEditPos = MakeSlotTable<QPoint>({{8, 0}, {96, 96}, {200, 0}, {312, 96}, {416, 0}, {520, 96}, {616, 0}});
constexpr int PictureY = 32;
constexpr int LevelUpY = 144;
// Nine wide letters of the calligraphic font; slot 7 leaves no more room before the edge.
constexpr QSize NameEditSize{136, 26};

// QT_TRANSLATE_NOOP only marks the text for translation; the lookup is made by tr() in ShowHints.
// The context must stay "TForm1", the one tr() searches there, or the hint would appear
// untranslated.
constexpr const char *PalkkaaHint = QT_TRANSLATE_NOOP(
    "TForm1", "Voit palkata itsellesi lisää sotilaita, jos entiset ovat kuolleet tai olet erottanut heidät. "
    "Valitset vain haluamasi sotilaan ja painat \"Osta\"!");
constexpr const char *ErotaHint = QT_TRANSLATE_NOOP(
    "TForm1", "Voit erottaa sotilaitasi, jos haluat saada ryhmään tilaa. Valitsen sotilaan, jonka haluat erottaa, "
    "ja painat \"Erota\"! Sankaria ei voi erottaa!");
constexpr const char *KauppaHint1 = QT_TRANSLATE_NOOP(
    "TForm1", "Kaupasta voit ostaa tavaraa ja parannuttaa sotilaitasi. Voit ostaa tavaran valitsemalla sen "
    "valikosta ja painamalla \"Osta\"!");
constexpr const char *KauppaHint2 = QT_TRANSLATE_NOOP(
    "TForm1", "Voit parantaa sotilaasi painamalla pientä, punaista ristiä. Voit myös herättää sotilaasi henkiin "
    "painamalla \"Herätä henkiin\" ja painamalla isoa, punaista ristiä, sen sotilaan kohdalla, jonka "
    "haluat herättää henkiin!");
constexpr const char *TaidotHint = QT_TRANSLATE_NOOP(
    "TForm1", "Taidoista näet sotilaidesi ominaisuuksia, kuten hengen, kokemuksen ja hyökkäykset ja taiat.");
constexpr const char *ValikkoHint = QT_TRANSLATE_NOOP(
    "TForm1", "Asetukset-valikosta voit ladata ja tallentaa pelisi, aloittaa uuden pelin tai poistaa vanhan. "
    "Voit myös siirtyä Asetukset-valikkoon ja valita sieltä, näytetäänkö vihjeitä, minne haluat "
    "tallentaa pelisi ja missä pelin kuvat sijaitsevat.");
constexpr const char *TehtavatHint1 = QT_TRANSLATE_NOOP(
    "TForm1", "Voit valita mihin taisteluun haluat mennä mukaan. Kun teet urotyön, pääset seuraavalle "
    "vaikeustasolle! 3 on viimeinen vaikeustaso!");
constexpr const char *TehtavatHint2 = QT_TRANSLATE_NOOP(
    "TForm1", "Palkkatyöt ovat helppoja ja niistä saa rahaa, mutta uniikki-esineitä voi saada vain taisteluista "
    "ja urotyöstä!");

// Long enough for any window system to show a window; a window that is never shown (on a
// desktop of its own, say) must not keep the game from starting.
constexpr int LongestWaitForExposure = 1000; // ms

// Ends the loop once the window's first exposure has been handled, that is painted and on the
// screen. Until then a close request is turned down: it would ask the confirmation window,
// which is not made yet.
class ExposureWatcher final : public QObject
{
public:
    explicit ExposureWatcher(QEventLoop &loop) : m_loop(loop) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // A filter sees the event before the window does, so the quit is queued rather than
        // called: the loop runs on until the window has handled the exposure. Returning false
        // below lets the event through to it.
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        return false;
    }

private:
    // Only a reference, so the loop must outlive the watcher; WaitUntilExposed declares the loop
    // first, and so it is destroyed last.
    QEventLoop &m_loop;
};

void WaitUntilExposed(QWindow &window)
{
    // A window that is already exposed may get no further expose event, and the loop would then
    // run for the full 1000 ms.
    if (window.isExposed())
        return;
    QEventLoop loop;
    ExposureWatcher watcher(loop);
    window.installEventFilter(&watcher);
    // The loop is also the timer's context object: when the exposure comes first, the loop is
    // destroyed on return and the pending shot goes with it.
    QTimer::singleShot(LongestWaitForExposure, &loop, &QEventLoop::quit);
    // Clicks and keys are held back, not lost, so no button can open another window during this
    // wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window.removeEventFilter(&watcher);
}

bool ScreenLargeEnough()
{
    // No screen at all counts as too small.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && IsScreenLargeEnough(screen->size());
}

constexpr QSize ButtonSize{121, 33};
constexpr QSize RightButtonSize{104, 33};

} // namespace

TForm1::TForm1(Campaign &campaign) : m_campaign(campaign)
{
    setObjectName(u"Form1"_s);
    // The look before the widgets: they are made in the game's font rather than told of it.
    Look::SetUpWindow(*this, u"Rilmavos"_s, {752, 453});
    Label8 = new QLabel(tr("Rahaa:"), this);
    Label9 = new QLabel(u"0"_s, this);
    Panel1 = new TMessagePanel(this, {8, 416, 737, 33}, 1, TMessagePanel::LineFont::Small, 6);
    Label1 = Panel1->Line(0);
    // A small screen does not break off the constructor: the flag is only noted, and the widgets
    // below are made all the same. The message has no parent because this window is not shown yet.
    if (!ScreenLargeEnough()) {
        ModalHost::Instance().ShowMessage(nullptr, tr("Näyttösi resoluutio on liian pieni. Ohjelma vaatii toimiakseen "
                                                      "ainakin 800x600. Muuta näytön asetuksia ja kokeile sitten "
                                                      "uudelleen."));
        m_terminateRequested = true;
    }
    // The slots come before the buttons, since CreateButtons puts the widgets of both into one tab
    // order.
    CreateSlotControls();
    Label8->setGeometry(8, 344, 90, 24);
    Label9->setGeometry(104, 344, 200, 24);
    Look::SetTextColour(*Label9, Look::Yellow);
    CreateButtons();
    connect(&m_campaign, &Campaign::stateChanged, this, &TForm1::UpdateTownView);
    connect(&m_campaign, &Campaign::picturesChanged, this, &TForm1::RefreshSlotPictures);
    // The media back end reports from inside its own handling: the message waits until the
    // step under way, a battle's set-up say, has run to its end.
    connect(&m_campaign, &Campaign::trackUnplayable, this, &TForm1::ShowUnplayableTrack, Qt::QueuedConnection);
    // The signals above report later changes only, so the first view is filled in here. It has to
    // follow both Create calls, whose widgets it uses.
    UpdateTownView();
}

TForm1::~TForm1() = default;

void TForm1::CreateSlotControls()
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // The slot number goes in as the label's tag and comes back with clicked, so one handler
        // can serve all the slots.
        Image[slot] = new TClickLabel({}, this, slot);
        Image[slot]->setObjectName(u"Image%1"_s.arg(slot));
        Image[slot]->setGeometry(SlotX[slot], PictureY, Look::PictureSize, Look::PictureSize);
        Image[slot]->TakeKeyboardFocus();
        connect(Image[slot], &TClickLabel::clicked, this, &TForm1::Image1Click);

        NameEdit[slot] = new QLineEdit(m_campaign.State().NameEdits[slot], this);
        NameEdit[slot]->setObjectName(u"H%1NameEdit"_s.arg(slot));
        NameEdit[slot]->setGeometry(QRect(NameEditPos[slot], NameEditSize));
        NameEdit[slot]->setFrame(false);
        NameEdit[slot]->setMaxLength(HeroNameLength);
        NameEdit[slot]->setValidator(new Win1252Validator(NameEdit[slot]));
        NameEdit[slot]->setAccessibleName(tr("Sotilaan %1 nimi").arg(slot));
        Look::SetBackground(*NameEdit[slot], Look::Green);
        // Connected after the edit got its first text, so only later changes reach the campaign.
        // The setText in UpdateTownView is one of those: it hands back the text just read from the
        // state.
        connect(NameEdit[slot], &QLineEdit::textChanged, this,
                [this, slot](const QString &text) { m_campaign.SetNameEdit(slot, text); });
        // editingFinished would miss an exit that changed nothing, as after a hire renamed the slot.
        NameEdit[slot]->installEventFilter(this);

        LVLUpLBL[slot] = Look::MakeCommand(tr("lvl +"), {SlotX[slot], LevelUpY, Look::PictureSize, 24}, this, slot);
        LVLUpLBL[slot]->setObjectName(u"Hero%1LVLUpLBL"_s.arg(slot));
        Look::SetTextColour(*LVLUpLBL[slot], Look::Yellow);
        connect(LVLUpLBL[slot], &TClickLabel::clicked, this, &TForm1::Hero1LVLUpLBLClick);
    }
}

void TForm1::CreateButtons()
{
    Button4 = Look::MakeButton(tr("Palkkaa"), QRect({8, 376}, ButtonSize), this, &TForm1::Button4Click);
    Button1 = Look::MakeButton(tr("Erota"), QRect({144, 376}, ButtonSize), this, &TForm1::Button1Click);
    Button5 = Look::MakeButton(tr("Kauppa"), QRect({280, 376}, ButtonSize), this, &TForm1::Button5Click);
    Button6 = Look::MakeButton(tr("Taidot"), QRect({408, 376}, ButtonSize), this, &TForm1::Button6Click);
    Button3 = Look::MakeButton(tr("Valikko"), QRect({640, 336}, RightButtonSize), this, &TForm1::Button3Click);
    Button2 = Look::MakeButton(tr("Tehtävät"), QRect({640, 376}, RightButtonSize), this, &TForm1::Button2Click);
    Button2->setDefault(true); // Enter presses it: see keyPressEvent
    // Fighter by fighter from the left, each with his name, picture and level-up mark; then
    // the buttons, from the top left.
    std::vector<QWidget *> order;
    for (int slot = 1; slot <= SlotCount; ++slot)
        order.insert(order.end(), {NameEdit[slot], Image[slot], LVLUpLBL[slot]});
    order.insert(order.end(), {Button3, Button4, Button1, Button5, Button6, Button2});
    Look::SetTabOrder(order);
}

void TForm1::ShowFirstPicture()
{
    // A visible window has had its first showing, so ShowAtStart may follow an earlier call of
    // this method without centring and waiting again.
    if (isVisible())
        return;
    Look::CentreOnScreen(*this);
    show();
    // windowHandle() is null until the native window exists; show() has just seen to that.
    WaitUntilExposed(*windowHandle());
}

void TForm1::ShowAtStart()
{
    ShowFirstPicture();
    FormActivate();
}

void TForm1::FormActivate()
{
    m_campaign.StoreHeroNames();
    QString error;
    // The settings that come back are put to use even when an error is reported; the error is only
    // shown to the player.
    m_campaign.SetSettings(SettingsStore().ReadAtStart(&error));
    if (!error.isEmpty())
        ModalHost::Instance().ShowMessage(this, error);
    // Comes after SetSettings because the player can choose in the settings where the pictures
    // lie.
    m_campaign.LoadPictures();
    Label1->clear();
}

void TForm1::RefreshSlotPictures()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        Image[slot]->ShowPicture(m_campaign.SlotPicture(slot));
}

void TForm1::UpdateTownView()
{
    const GameState &state = m_campaign.State();
    RefreshSlotPictures(); // slots 2, 6 and 7 show who stands there
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Widgets of an empty slot are hidden, not destroyed, so the pointers stay valid and the
        // slot can be filled again later.
        Image[slot]->setVisible(state.Occupied[slot]);
        NameEdit[slot]->setVisible(state.Occupied[slot]);
        // setText moves the cursor to the end, so an unchanged name is left alone; otherwise a
        // state change while the player edits the middle of a name would throw him out of place.
        if (NameEdit[slot]->text() != state.NameEdits[slot])
            NameEdit[slot]->setText(state.NameEdits[slot]);
        LVLUpLBL[slot]->setVisible(ShowsLevelUpMark(state, slot));
        Look::SetAccessibleName(*Image[slot], Look::FighterPictureName(state, slot));
        Look::SetAccessibleName(*LVLUpLBL[slot], tr("%1: lvl +").arg(state.NameEdits[slot]));
    }
    Label9->setText(QString::number(state.Rahat));
    Label8->setVisible(state.GameBegun);
    Label9->setVisible(state.GameBegun);
    // Button3, "Valikko", is left out on purpose of this list: a game is begun or loaded through
    // it, so it has to work while GameBegun is still false.
    for (QPushButton *button : {Button1, Button2, Button4, Button5, Button6})
        button->setEnabled(state.GameBegun);
}

void TForm1::Image1Click(int tag)
{
    Label1->setText(SlotStatusLine(m_campaign.State(), tag));
}

void TForm1::H1NameEditExit()
{
    m_campaign.StoreHeroNames();
}

void TForm1::Hero1LVLUpLBLClick(int tag)
{
    Form8->ShownSlot = tag;
    Form8->ShowModal();
}

void TForm1::ShowHints(std::initializer_list<const char *> hints)
{
    // With hints on, each text gets a message of its own, and the next one appears when the last
    // has been closed; "Tehtävät" thus shows two before its form opens.
    if (!m_campaign.settings().ShowHints)
        return;
    for (const char *hint : hints)
        ModalHost::Instance().ShowMessage(this, tr(hint));
}

void TForm1::ShowNoHeroMessage()
{
    ModalHost::Instance().ShowMessage(this, NoHeroMessage());
}

void TForm1::ShowUnplayableTrack(const QString &fileName)
{
    // The track may fail while another form is open. That modal form blocks this window, so the
    // message is given to it as parent and opens above it.
    QWidget *above = QApplication::activeModalWidget();
    ModalHost::Instance().ShowMessage(above ? above : this,
                                      tr("Musiikkikappaletta %1 ei voi soittaa: tiedosto voi olla vioittunut, sen "
                                         "muotoa ei tueta tai koneesta puuttuu äänen toisto. Peli jatkuu ilman sitä.")
                                          .arg(fileName));
}

void TForm1::Button1Click()
{
    ShowHints({ErotaHint});
    // Three cases in this order: no running game, at least one hireling to dismiss, or a hero who
    // stands alone. The hero cannot be dismissed, so in the last case Form6 would have nobody to
    // offer.
    if (!IsGameRunning(m_campaign.State()))
        ShowNoHeroMessage();
    else if (IsOccupiedByAnyHireling(m_campaign.State()))
        Form6->ShowModal();
    else
        ModalHost::Instance().ShowMessage(this, tr("Et ole palkannut ketään!"));
}

void TForm1::Button2Click()
{
    ShowHints({TehtavatHint1, TehtavatHint2});
    Form3->ShowModal();
}

void TForm1::Button3Click()
{
    ShowHints({ValikkoHint});
    Form2->Open();
}

void TForm1::Button4Click()
{
    ShowHints({PalkkaaHint});
    Form5->ShowModal();
}

void TForm1::Button5Click()
{
    ShowHints({KauppaHint1, KauppaHint2});
    // GameBegun enables the button, but IsGameRunning is a check of its own: when it says no, the
    // player gets the message in place of the shop.
    if (!IsGameRunning(m_campaign.State()))
        ShowNoHeroMessage();
    else
        Form7->ShowModal();
}

void TForm1::Button6Click()
{
    ShowHints({TaidotHint});
    Form8->LevelUpSlot = 0;
    Form8->ShowModal();
}

bool TForm1::FormCloseQuery()
{
    return Form9->Ask(tr("Haluatko varmasti poistua pelistä?"));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the name edits, and the lookup keeps other objects from storing
    // names. It runs before the edit handles the event itself, which still happens because the
    // event is passed on below.
    if (event->type() == QEvent::FocusOut && std::find(NameEdit.begin(), NameEdit.end(), watched) != NameEdit.end())
        H1NameEditExit();
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // A plain widget has no default button of its own, and the name edits pass Enter on.
    if (Look::IsEnterKey(*event)) {
        // A focused button takes Enter for itself; otherwise Enter means "Tehtävät", for example
        // from a name edit. Before a game has begun that button is disabled, and click() is not
        // reached.
        if (!Look::ClickFocusedButton(*this) && Button2->isEnabled())
            Button2->click();
        // The key is used up here even when nothing was pressed, so it does not go on to the base
        // class.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Qt closes the window only if the event stays accepted, so a "no" to the question must ignore
    // it.
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
