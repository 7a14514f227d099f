/*
 * Lets the player choose a duel at this machine, host one or join one, and follows a network
 * choice until it starts or fails. Host and Join check the fields, have Prepare make the NetDuel
 * and connect its signals, then start it and lock the controls with ShowBusy. Started records the
 * outcome and closes the window, while Ended leads through FailLater back to the idle state. The
 * outcome decides what becomes of the duel: at NetworkDuel it is kept for TakeDuel, otherwise
 * StopAll lets it go.
 */
#include "NetDuelForm.h"

#include "DuelNetTexts.h"
#include "ElidingLabel.h"
#include "Forms.h"
#include "Look.h"
#include "NetDuel.h"
#include "NetHandshake.h"
#include "WholeAreaButton.h"

#include <QButtonGroup>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QSize ClientSize{560, 300};
constexpr int RowHeight = 28;
constexpr int EditLeft = 200;
constexpr QSize ButtonSize{137, 28};
constexpr quint16 HighestPort = 65535;

// Leaves the duel to the event loop: it may be the one whose signal is being handled.
void LetGo(std::unique_ptr<NetDuel> &owner)
{
    // release() empties the owner at once, so this form can no longer reach the old duel, while
    // deleteLater destroys it only after control is back in the event loop. With an empty owner
    // nothing happens, so a repeated call is allowed.
    if (owner)
        owner.release()->deleteLater();
}

} // namespace

QString TNetDuelForm::Caption()
{
    return tr("Rilmavos - Kaksintaistelu - Verkko");
}

TNetDuelForm::TNetDuelForm()
    : TServiceForm(Caption(), ClientSize)
{
    setObjectName(u"NetDuelForm"_s);
}

// Defined here because the header only declares NetDuel, and destroying the unique_ptr needs the
// whole type.
TNetDuelForm::~TNetDuelForm() = default;

void TNetDuelForm::CreateForFirstShowing()
{
    auto *choices = new QButtonGroup(this);
    const auto makeChoice = [&](const QString &caption, int y) {
        QRadioButton *button = new TRadioButton(caption, this);
        button->setGeometry(8, y, ClientSize.width() - 16, RowHeight);
        choices->addButton(button);
        connect(button, &QRadioButton::toggled, this, &TNetDuelForm::ShowIdle);
        return button;
    };
    HereButton = makeChoice(tr("Tällä koneella"), 8);
    HostButton = makeChoice(tr("Isännöi: odota vastustajaa (pelaaja 1)"), 40);
    JoinButton = makeChoice(tr("Liity isännän kaksintaisteluun (pelaaja 2)"), 72);
    HereButton->setChecked(true);
    AddressEdit = MakeRow(116, tr("Osoite:"));
    PortEdit = MakeRow(152, tr("Portti:"));
    PortEdit->setText(QString::number(DefaultDuelPort));
    PortEdit->setValidator(new QIntValidator(0, HighestPort, PortEdit));
    CodeEdit = MakeRow(188, tr("Liittymiskoodi:"));
    CodeEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,6}"_s), CodeEdit));
    for (QLineEdit *edit : {PortEdit, CodeEdit})
        edit->resize(120, RowHeight);
    // Why a joiner was turned away may be longer than the line.
    StatusLabel = new TElidingLabel(this);
    StatusLabel->setGeometry(8, 228, ClientSize.width() - 16, RowHeight);
    StatusLabel->setTextFormat(Qt::PlainText);
    StartButton = Look::MakeButton(tr("Aloita"), QRect({136, 264}, ButtonSize), this, &TNetDuelForm::StartButtonClick);
    StartButton->setDefault(true);
    CancelButton = Look::MakeButton(tr("Peruuta"), QRect({288, 264}, ButtonSize), this, &TNetDuelForm::CancelButtonClick);
}

QLineEdit *TNetDuelForm::MakeRow(int y, const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setGeometry(8, y, EditLeft - 16, RowHeight);
    auto *edit = new QLineEdit(this);
    edit->setGeometry(EditLeft, y, ClientSize.width() - EditLeft - 8, RowHeight);
    label->setBuddy(edit);
    return edit;
}

void TNetDuelForm::FormActivate()
{
    // Must be reset for each showing: with NetworkDuel left over from the last one, StopAll would
    // keep a duel that is still only waiting.
    m_outcome = Outcome::None;
    ShowIdle();
}

void TNetDuelForm::FormClose()
{
    StopAll();
}

std::unique_ptr<NetDuel> TNetDuelForm::TakeDuel()
{
    return std::move(m_duel);
}

void TNetDuelForm::StartButtonClick()
{
    if (HostButton->isChecked())
        return Host();
    if (JoinButton->isChecked())
        return Join();
    m_outcome = Outcome::Here;
    Close();
}

void TNetDuelForm::CancelButtonClick()
{
    Close();
}

std::optional<quint16> TNetDuelForm::ChosenPort(quint16 lowest)
{
    // The validator does not stop an empty field from being submitted; toUInt then leaves `number`
    // false. A 0 passes for the host, whose lowest is 0, but brings the message for a joiner,
    // whose lowest is 1.
    bool number = false;
    const uint port = PortEdit->text().toUInt(&number);
    if (number && port >= lowest && port <= HighestPort)
        return quint16(port);
    ModalHost::Instance().ShowMessage(this, tr("Anna portiksi numero %1–%2!").arg(lowest).arg(HighestPort));
    return std::nullopt;
}

bool TNetDuelForm::Prepare(int player)
{
    std::optional<PartyOffer> offer = Form11->NetworkOffer(player, this);
    if (!offer)
        return false;
    m_duel = Form12->NetworkDuel(std::move(*offer));
    connect(m_duel.get(), &NetDuel::TurnedAway, this, [this](LinkEnd reason) {
        ShowBusy(LinkEndMessage(reason, false) + u' ' + tr("Odotetaan vastustajaa…"));
    });
    connect(m_duel.get(), &NetDuel::Started, this, [this] {
        // Set before Close: FormClose calls StopAll, which would otherwise let go of the duel that
        // has just begun.
        m_outcome = Outcome::NetworkDuel;
        Close();
    });
    connect(m_duel.get(), &NetDuel::Ended, this, [this] {
        // Once started, the duel window tells how it ended.
        if (m_outcome != Outcome::NetworkDuel)
            FailLater(m_duel->EndMessage());
    });
    return true;
}

void TNetDuelForm::Host()
{
    // Port 0: any port that is free, shown once the host waits on it.
    const std::optional<quint16> port = ChosenPort(0);
    if (!port || !Prepare(1))
        return;
    if (QString failure; !m_duel->Host(*port, m_timings, failure)) {
        // This runs in the button's click and not in one of the duel's signals, so the duel can be
        // destroyed directly, without LetGo. It goes before the message opens.
        m_duel.reset();
        ModalHost::Instance().ShowMessage(this, failure);
        return;
    }
    // If 0 was typed, the field now shows the port really taken. It stays there after the wait, so
    // the next start asks for that same port unless the player edits it.
    PortEdit->setText(QString::number(m_duel->Port()));
    CodeEdit->setText(m_duel->JoinCode());
    // In the title too, where the player finds it from any window he is in.
    setWindowTitle(tr("Rilmavos - Kaksintaistelu - Liittymiskoodi %1").arg(m_duel->JoinCode()));
    ShowBusy(tr("Odotetaan vastustajaa…"));
}

void TNetDuelForm::Join()
{
    ModalHost &modal = ModalHost::Instance();
    const QString address = AddressEdit->text().trimmed();
    if (address.isEmpty()) {
        modal.ShowMessage(this, tr("Anna isännän osoite!"));
        return;
    }
    const std::optional<quint16> port = ChosenPort(1);
    if (!port)
        return;
    // The validator accepts anything from no digits to six, so a half-typed code such as 123 can
    // get this far.
    const QString code = CodeEdit->text();
    if (!IsJoinCode(code)) {
        modal.ShowMessage(this, tr("Liittymiskoodissa on kuusi numeroa: kysy se isännältä!"));
        return;
    }
    // Made only after address, port and code have passed, so a mistake in the fields leaves no
    // duel behind.
    if (!Prepare(2))
        return;
    if (QString failure; !m_duel->Join(address, *port, code, m_timings, failure)) {
        m_duel.reset();
        modal.ShowMessage(this, failure);
        return;
    }
    ShowBusy(tr("Yhdistetään…"));
}

void TNetDuelForm::FailLater(const QString &message)
{
    // The caller has already fetched the message, since m_duel is empty after this. The rest is
    // queued so that the handler of the duel's signal has returned before a message window starts
    // its own event loop.
    StopAll();
    QMetaObject::invokeMethod(this, [this, message] {
        ShowIdle();
        if (!message.isEmpty())
            ModalHost::Instance().ShowMessage(this, message);
    }, Qt::QueuedConnection);
}

void TNetDuelForm::StopAll()
{
    // A duel that both machines hold goes on in the duel window; anything short of it ends here.
    if (m_outcome != Outcome::NetworkDuel)
        LetGo(m_duel);
}

void TNetDuelForm::ShowIdle()
{
    // Checking HereButton in CreateForFirstShowing already calls this through toggled, before the
    // edits exist. StartButton is made after all the other controls used below, so once it is set
    // they are too.
    if (!StartButton)
        return;
    const bool host = HostButton->isChecked();
    const bool join = JoinButton->isChecked();
    for (QRadioButton *button : {HereButton, HostButton, JoinButton})
        button->setEnabled(true);
    AddressEdit->setEnabled(join);
    PortEdit->setEnabled(host || join);
    // The host's code is shown here to be read out, and typed here by the one who joins.
    CodeEdit->setEnabled(host || join);
    CodeEdit->setReadOnly(!join);
    if (host)
        CodeEdit->clear(); // a new one comes with each wait
    StartButton->setEnabled(true);
    StatusLabel->clear();
    // Takes the join code of an earlier wait out of the title.
    setWindowTitle(Caption());
}

void TNetDuelForm::ShowBusy(const QString &status)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{HereButton, HostButton, JoinButton, AddressEdit, PortEdit, StartButton})
        control->setEnabled(false);
    // The host's code stays enabled, though read-only since ShowIdle, so that it can still be
    // selected and copied. CancelButton is not in the list above either: it is the way out of the
    // wait.
    CodeEdit->setEnabled(HostButton->isChecked());
    StatusLabel->setText(status);
}
