/*
 * Plays the networked duel from both ends: the real windows on one side, and on the other a
 * scripted peer with its own duel engine. Control goes from Form11 through TNetDuelForm to Form12,
 * each opened from within the script of the one before, and SetUp builds that chain. Once linked,
 * both sides apply the same numbered moves and compare digests after each, so a test can check the
 * window's state against the other engine's. The handshake, the party offers and the start must
 * come in that order before the first move.
 */
#include "BattleFixture.h" // RecordingOutput
#include "ClickLabel.h"
#include "DuelLockstep.h"
#include "Forms.h"
#include "ItemComboBox.h"
#include "NetDuelForm.h"
#include "ScriptedModalHost.h"
#include "ScriptedPeer.h"
#include "TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// The duel across two machines as its players meet it: the set-up's "Verkko...", the window
// that hosts or joins, and the duel window, against another machine scripted over 127.0.0.1
// that runs a duel engine of its own.
class TestNetDuelWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hostedDuelPlaysToItsEnd();
    void joinedDuelShowsTheHostsTurns();
    void hereStartsTheDuelAtThisMachine();
    void wrongCodeIsToldAndTheJoinerMayTryAgain();
    void wrongCodesAtTheHostEndItsWaiting();
    void duelEndsOnBothMachines_data();
    void duelEndsOnBothMachines();
    void closingTheWindowTellsTheOtherMachine();

private:
    // Opens the set-up with both names typed and "Verkko..." clicked; `inNetwork` runs in the
    // window that opens, `inDuel` in the duel window if that opens.
    void SetUp(const std::function<void(TNetDuelForm &)> &inNetwork, const std::function<void()> &inDuel = {});
    // The fixture owns the host, so this reference is good only between init and cleanup.
    [[nodiscard]] ScriptedModalHost &host() { return m_fixture->game.host; }

    std::unique_ptr<ScriptedGameFixture> m_fixture;
};

namespace {

const QString File1 = u"C:\\Rilmavos\\Isanta.rmv"_s;
const QString File2 = u"C:\\Rilmavos\\Liittyja.rmv"_s;
// The code when the scripted machine hosts. Where a real host makes its own code, this serves as a
// wrong one, with 314159 in its place should the two happen to be equal.
const QString Code = u"271828"_s;

// Slot 1 with the hero alone, who knows the plain blow and the charge.
QByteArray HeroSave(qint32 henki, quint16 voima)
{
    // The hero starts at full health, as one value fills both Henki3 and MaxHenki3: HeroSave(60,
    // 40) writes 60, 60 and a Voima3 of 40. ComboM7=2 agrees with the two Line entries of the
    // second section; change them together.
    return "[Tallennus1]\r\nOlemassa=1\r\nTNimi=Kaksintaistelu\r\nHenki3=" + QByteArray::number(henki)
           + "\r\nMaxHenki3=" + QByteArray::number(henki) + "\r\nVoima3=" + QByteArray::number(voima)
           + "\r\nComboM7=2\r\n[Tallennus1C7]\r\nLine1=Normaali\r\nLine2=Charge\r\n";
}

[[nodiscard]] bool Write(const QString &path, const QByteArray &bytes)
{
    // Both calls start from the game's own path, but WriteAll needs it mapped first. If the folder
    // cannot be prepared, nothing is written and the test's QVERIFY fails.
    return PrepareFolderForWriting(path) && WriteAll(MapPath(path), bytes);
}

// Makes the other player's party straight from save text in memory, without a file. The slot
// number 1 has to match the [Tallennus1] section that HeroSave writes.
PartyOffer Offer(const QString &name, const QByteArray &save)
{
    IniDocument file;
    file.parse(save);
    return MakeOffer(file, 1, name).offer;
}

// The other machine: a raw socket and a duel engine of its own, which takes the window's
// moves as an honest machine would.
struct OtherMachine
{
    // Starts this engine from the window's start frame and confirms it as index 0, the state
    // before any move. Returns false when no frame comes or it is not a start, and then confirms
    // nothing.
    [[nodiscard]] bool TakeStart()
    {
        const std::optional<Frame> frame = peer->Next();
        const std::optional<DuelStart> start = frame ? DecodeStart(*frame) : std::nullopt;
        if (!start)
            return false;
        lockstep.Start(*start);
        peer->Send(ConfirmFrame({0, lockstep.Digest()}));
        return true;
    }
    // The window's next move, applied here and confirmed.
    [[nodiscard]] std::optional<DuelAction> TakeMove()
    {
        const std::optional<Frame> frame = peer->Next();
        const std::optional<DuelMove> move = frame ? DecodeMove(*frame) : std::nullopt;
        // Moves must come without gaps or repeats: after two applied moves only index 3 is taken.
        if (!move || move->index != applied + 1)
            return std::nullopt;
        lockstep.Apply(move->action);
        ++applied;
        // The digest describes the state after the move, so it can be compared only once the move
        // is applied here. On a difference no confirmation goes out, and the caller sees an empty
        // result.
        if (lockstep.Digest() != move->digest)
            return std::nullopt;
        peer->Send(ConfirmFrame({applied, lockstep.Digest()}));
        return move->action;
    }
    // The counterpart of TakeMove: applies the move here first, so that the frame carries the
    // digest of the state it leads to. True means that the window confirmed the same index and
    // reached the same digest.
    [[nodiscard]] bool Act(const DuelAction &action)
    {
        lockstep.Apply(action);
        ++applied;
        peer->Send(MoveFrame({applied, action, lockstep.Digest()}));
        const std::optional<Frame> frame = peer->Next();
        const std::optional<DuelConfirm> confirm = frame ? DecodeConfirm(*frame) : std::nullopt;
        return confirm && confirm->index == applied && confirm->digest == lockstep.Digest();
    }
    [[nodiscard]] int ToAct() const { return lockstep.PlayerToAct(); }

    std::unique_ptr<ScriptedPeer> peer = std::make_unique<ScriptedPeer>();
    // The order of these three matters: the duel refers to the output and the lockstep to the
    // duel, and members are built in this order and destroyed in reverse.
    RecordingOutput output;
    Duel duel{output};
    DuelLockstep lockstep{duel};
    // Counts the moves of both machines together, as they share one numbering.
    quint32 applied = 0;
};

// The window hosts on a free port; the other machine joins with the code it shows.
[[nodiscard]] bool JoinTheWindow(TNetDuelForm &form, OtherMachine &other, const QByteArray &save,
                                 const LinkTimings &timings = TestTimings())
{
    form.SetLinkTimings(timings);
    form.HostButton->click();
    // Port 0 lets the system pick a free one, so parallel runs do not collide. The window puts the
    // real number in the same field when it starts to listen, which is why it is read back only
    // after the click.
    form.PortEdit->setText(u"0"_s);
    form.StartButton->click();
    const quint16 port = form.PortEdit->text().toUShort();
    // Each step runs only if the one before succeeded. The comma sends the party and leaves the
    // verdict to TakeStart. The last wait lets the window's events run, as it has yet to read the
    // confirmation just sent.
    return port != 0 && other.peer->Connect(port) && other.peer->ProveCode(form.CodeEdit->text())
           && (other.peer->Send(PartyFrame(Offer(u"Ville"_s, save))), other.TakeStart())
           && QTest::qWaitFor([&] { return form.Result() == TNetDuelForm::Outcome::NetworkDuel; }, 3000);
}

// The other machine hosts with the code on a port of 127.0.0.1; the window joins it.
struct OtherHost
{
    // The other way round from JoinTheWindow: here the scripted side checks the code and sends the
    // start. Returns false at the first step that fails, so the test stops before a duel window is
    // expected to work.
    [[nodiscard]] bool Meet(TNetDuelForm &form, const QByteArray &save, const LinkTimings &timings = TestTimings())
    {
        form.SetLinkTimings(timings);
        form.JoinButton->click();
        form.AddressEdit->setText(u"127.0.0.1"_s);
        form.PortEdit->setText(QString::number(server.Port()));
        form.CodeEdit->setText(Code);
        form.StartButton->click();
        other.peer = server.Accept();
        if (!other.peer)
            return false;
        HostHandshake handshake(Code, NewNonce());
        // The handshake takes two frames from the joiner and answers each; a frame that gets no
        // reply ends the attempt.
        for (int step = 0; step < 2; ++step) {
            const std::optional<Frame> frame = other.peer->Next();
            const HandshakeStep answer = frame ? handshake.Take(*frame) : HandshakeStep{};
            if (!answer.reply)
                return false;
            other.peer->Send(*answer.reply);
        }
        const std::optional<Frame> party = other.peer->Next();
        const std::optional<PartyOffer> joiner = party ? DecodeParty(*party) : std::nullopt;
        if (!joiner)
            return false;
        // The host's party comes first and the joiner's second, which makes the joiner player 2.
        // The joiner's offer is the one received over the link, not one made up here, so both
        // engines start from the same data.
        const DuelStart start{4242, {Offer(u"Aino"_s, save), *joiner}};
        other.peer->Send(StartFrame(start));
        other.lockstep.Start(start);
        const std::optional<Frame> confirm = other.peer->Next();
        // Index 0 with an equal digest shows that both engines agree before the first move.
        return confirm && DecodeConfirm(*confirm) == DuelConfirm{0, other.lockstep.Digest()}
               && QTest::qWaitFor([&] { return form.Result() == TNetDuelForm::Outcome::NetworkDuel; }, 3000);
    }

    ScriptedHost server;
    OtherMachine other;
};

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Judges by the title, as the player would, and takes no arguments so that it can be handed to
// qWaitFor as it stands.
bool WindowMayAct()
{
    return Form12->windowTitle() == u"Rilmavos - Kaksintaistelu - Sinun vuorosi"_s;
}

// Keeps a duel script running until the window has closed by itself. If the script returned
// earlier, its end would close the window and hide whether the duel did. Gives up with false after
// five seconds.
[[nodiscard]] bool WaitDuelClosed()
{
    return QTest::qWaitFor([] { return !Form12->IsShowing(); }, 5000);
}

} // namespace

void TestNetDuelWindow::init()
{
    m_fixture.reset();
    m_fixture = std::make_unique<ScriptedGameFixture>();
    m_fixture->game.campaign().EditSettings([](Settings &settings) {
        settings.DuelPath1 = File1;
        settings.DuelPath2 = File2;
    });
}

void TestNetDuelWindow::cleanup()
{
    // Has to come before the reset, since the host it looks at belongs to the fixture.
    VerifyNothingUnexpected(host());
    m_fixture.reset();
}

void TestNetDuelWindow::SetUp(const std::function<void(TNetDuelForm &)> &inNetwork, const std::function<void()> &inDuel)
{
    // The lambdas capture by reference, which holds because ShowModal at the end does not return
    // until the whole chain of windows is done.
    host().ExpectModal([&](TModalForm &) {
        Form11->Edit3()->setText(u"Aino"_s);
        Form11->Edit4()->setText(u"Ville"_s);
        host().ExpectModal([&](TModalForm &form) {
            QCOMPARE(form.objectName(), u"NetDuelForm"_s);
            // The name check above guards this cast: on a mismatch QCOMPARE leaves the lambda, and
            // the cast is not reached.
            auto &network = static_cast<TNetDuelForm &>(form);
            // At this machine, as before, unless the players choose otherwise.
            QVERIFY(network.HereButton->isChecked());
            const bool duelOpens = bool(inDuel);
            // Queued before inNetwork runs, because the duel window follows from what that
            // callback does. Without inDuel nothing is queued, so such a test expects no duel.
            if (duelOpens)
                host().ExpectModal([&](TModalForm &) { inDuel(); });
            inNetwork(network);
        });
        // Opens the network window at once and inside this script, so its own script must already
        // be in the queue.
        Click(Form11->Button4);
    });
    Form11->ShowModal();
}

void TestNetDuelWindow::hostedDuelPlaysToItsEnd()
{
    QVERIFY(Write(File1, HeroSave(60, 40)));
    QVERIFY(Write(File2, HeroSave(100, 1)));
    // Kept to show at the end that a network duel leaves the player's save as it was.
    const QByteArray file1 = ReadAll(MapPath(File1));
    OtherMachine other;
    QList<DuelAction> moves;
    SetUp([&](TNetDuelForm &form) { QVERIFY(JoinTheWindow(form, other, HeroSave(100, 1))); },
          [&] {
              QVERIFY(WindowMayAct());
              QVERIFY(Form12->HyokkaysBox[3]->isEnabled());
              // The host picks his charge in the box: it goes across with the blow that uses it.
              Form12->HyokkaysBox[3]->lineEdit()->selectAll();
              // The old text is selected first, so typing replaces it instead of adding to it.
              QTest::keyClicks(Form12->HyokkaysBox[3]->lineEdit(), u"Charge"_s);
              // Ends when nobody is to act any more, which is ToAct() 0. The limit of 40 turns
              // stops a duel that never finishes; the checks after the loop then fail.
              for (int turn = 0; turn < 40 && other.ToAct() != 0; ++turn) {
                  if (other.ToAct() == 1) {
                      QVERIFY(QTest::qWaitFor(WindowMayAct, 3000));
                      Click(Form12->Image[10]);
                      // One click can send several moves. In the first turn it is the typed attack
                      // for fighter 3 and then the picture; the picture is the blow itself and
                      // ends the batch. A missing or differing move ends the loop too.
                      for (std::optional<DuelAction> move; (move = other.TakeMove());) {
                          moves.append(*move);
                          if (move->input == DuelInput::Picture)
                              break;
                      }
                      continue;
                  }
                  // The other's turn: the boxes wait, a click only shows a fighter, and
                  // nothing of it goes across.
                  QCOMPARE(Form12->windowTitle(), u"Rilmavos - Kaksintaistelu - Vuorossa: Ville"_s);
                  QVERIFY(!Form12->HyokkaysBox[10]->isEnabled());
                  Click(Form12->Image[10]);
                  QCOMPARE(Form12->MessageLine2->text(), Form12->Engine().PropertyLine(10));
                  Click(Form12->KilpiKuva);
                  // Silence for a tenth of a second is taken as proof that neither click was sent.
                  QVERIFY(!other.peer->Next(100ms));
                  QVERIFY(other.Act({DuelInput::Picture, 3, {}}));
              }
              QVERIFY(WaitDuelClosed());
          });
    QCOMPARE(other.peer->Farewell(), std::optional(LinkEnd::Finished));
    QCOMPARE(moves.first(), (DuelAction{DuelInput::AttackText, 3, u"Charge"_s}));
    // The chosen attack crosses once in the whole duel, not again with every later blow.
    QCOMPARE(moves.count(DuelAction{DuelInput::AttackText, 3, u"Charge"_s}), 1);
    // The same duel on both machines, to its last line, and the end told once.
    QCOMPARE(other.duel.View().MessageHistory.last(), Form12->Engine().View().MessageHistory.last());
    // Fighter 10 is the joiner's hero, beaten in the other engine as well, though its health was
    // never sent as a number.
    QCOMPARE(other.duel.View().Fighter(10).Henki, 0);
    QCOMPARE(host().messages, QStringList{u"Taistelu on ohi! Aino voitti tämän taistelun taistelun!"_s});
    QCOMPARE(host().shownForms, (QStringList{u"Form11"_s, u"NetDuelForm"_s, u"Form12"_s}));
    QVERIFY(!Form11->IsShowing());
    QCOMPARE(Form12->windowTitle(), u"Rilmavos - Kaksintaistelu"_s);
    QCOMPARE(ReadAll(MapPath(File1)), file1); // nothing written
}

void TestNetDuelWindow::joinedDuelShowsTheHostsTurns()
{
    // Only the joiner's own save is written: the host's party reaches the window over the link.
    QVERIFY(Write(File2, HeroSave(500, 5)));
    OtherHost other;
    SetUp([&](TNetDuelForm &form) { QVERIFY(other.Meet(form, HeroSave(500, 5))); },
          [&] {
              // The joiner is player 2, in the bottom row; the host acts first.
              QCOMPARE(Form12->Engine().View().Player2.Name, u"Ville"_s);
              QCOMPARE(Form12->windowTitle(), u"Rilmavos - Kaksintaistelu - Vuorossa: Aino"_s);
              Click(Form12->Image[10]); // his own hero's values, as in a duel at one machine
              const QString before = Form12->MessageLine1->text() + Form12->MessageLine2->text();
              // A blow the host's box cannot give is refused at his machine; the joiner is not
              // told of it, and the turn stays with the host.
              QVERIFY(other.other.Act({DuelInput::AttackText, 3, u"Kamikaze"_s}));
              // Act still returns true for the refused blow: it is numbered, sent and confirmed
              // like any other move, and both engines agree that it changed no turn.
              QVERIFY(other.other.Act({DuelInput::Picture, 10, {}}));
              // The refusal shows in the scripted machine's own output; that the window's player
              // saw no message is checked at the end.
              QCOMPARE(other.other.output.messages, QStringList{u"Et osaa valitsemaasi hyökkäystä!"_s});
              QVERIFY(!WindowMayAct());
              QVERIFY(other.other.Act({DuelInput::AttackText, 3, u"Normaali"_s}));
              QVERIFY(other.other.Act({DuelInput::Picture, 10, {}}));
              QVERIFY(QTest::qWaitFor(WindowMayAct, 3000));
              QVERIFY(Form12->MessageLine1->text() + Form12->MessageLine2->text() != before);
              QCOMPARE(Form12->Panel2->pos(), QPoint(248, 384));
              QVERIFY(Form12->HyokkaysBox[10]->isEnabled());
              Click(Form12->KilpiKuva);
              // Clicking the shield sends a move with fighter 0 and no text, and Suojaus has to be
              // 2 in both engines afterwards.
              QCOMPARE(other.other.TakeMove(), std::optional(DuelAction{DuelInput::Shield, 0, {}}));
              QCOMPARE(Form12->Engine().View().Fighter(10).Suojaus, quint16(2));
              QCOMPARE(other.other.duel.View().Fighter(10).Suojaus, quint16(2));
              Form12->close();
          });
    // Closing the window in the middle of a duel says goodbye as Left, where a duel played to its
    // end gives Finished.
    QCOMPARE(other.other.peer->Farewell(), std::optional(LinkEnd::Left));
    QVERIFY(host().messages.isEmpty());
}

void TestNetDuelWindow::hereStartsTheDuelAtThisMachine()
{
    QVERIFY(Write(File1, HeroSave(60, 40)));
    QVERIFY(Write(File2, HeroSave(100, 1)));
    // Stays false if the duel window never opens, so the check below also catches a script that
    // did not run.
    bool hotSeat = false;
    // The start button alone is enough, because playing at this machine is the choice already set.
    // The title then names no turn, which tells this duel from a networked one.
    SetUp([](TNetDuelForm &form) { form.StartButton->click(); },
          [&] { hotSeat = Form12->windowTitle() == u"Rilmavos - Kaksintaistelu"_s && Form12->Image[10]->isVisible(); });
    QVERIFY(hotSeat);
    QVERIFY(!Form11->IsShowing());
}

void TestNetDuelWindow::wrongCodeIsToldAndTheJoinerMayTryAgain()
{
    QVERIFY(Write(File2, HeroSave(500, 5)));
    // A real NetHost instead of the scripted one, since here its own refusal of the code and its
    // readiness for a second joiner are part of the test.
    NetHost realHost(TestTimings());
    QVERIFY(realHost.Listen(QHostAddress::LocalHost, 0));
    HostWatch watch(realHost);
    SetUp([&](TNetDuelForm &form) {
        form.SetLinkTimings(TestTimings());
        form.JoinButton->click();
        form.AddressEdit->setText(u"127.0.0.1"_s);
        form.PortEdit->setText(QString::number(realHost.Port()));
        // The host's code is not known beforehand, so the wrong one is chosen to differ from it.
        form.CodeEdit->setText(realHost.JoinCode() == Code ? u"314159"_s : Code);
        form.StartButton->click();
        QVERIFY(QTest::qWaitFor([&] { return !host().messages.isEmpty(); }, 3000));
        QCOMPARE(host().messages, QStringList{u"Väärä liittymiskoodi!"_s});
        QVERIFY(form.StartButton->isEnabled());
        // The right code at the second try.
        form.CodeEdit->setText(realHost.JoinCode());
        form.StartButton->click();
        QVERIFY(QTest::qWaitFor([&] { return bool(watch.joined); }, 3000));
        // Closed as soon as the host has its joiner, so no duel starts and Form12 must be missing
        // from the shown forms.
        form.close();
    });
    // One refusal in all: the second attempt was let in.
    QCOMPARE(watch.turnedAway, QList<LinkEnd>{LinkEnd::WrongCode});
    QCOMPARE(host().shownForms, (QStringList{u"Form11"_s, u"NetDuelForm"_s}));
}

void TestNetDuelWindow::wrongCodesAtTheHostEndItsWaiting()
{
    QVERIFY(Write(File1, HeroSave(60, 40)));
    SetUp([&](TNetDuelForm &form) {
        form.SetLinkTimings(TestTimings());
        form.HostButton->click();
        form.PortEdit->setText(u"0"_s);
        form.StartButton->click();
        const quint16 port = form.PortEdit->text().toUShort();
        const QString wrong = form.CodeEdit->text() == Code ? u"314159"_s : Code;
        // Every attempt is a new peer with its own connection, and the host counts them together.
        // The last allowed one ends the waiting, so the status line is read after the first, while
        // the host still waits.
        for (int attempt = 1; attempt <= NetHost::MaxWrongCodes; ++attempt) {
            ScriptedPeer stranger;
            QVERIFY(stranger.Connect(port));
            QVERIFY(!stranger.ProveCode(wrong));
            if (attempt == 1) {
                QVERIFY(QTest::qWaitFor([&] { return form.StatusLabel->text().startsWith(u"Joku"_s); }, 3000));
                QCOMPARE(form.StatusLabel->text(), u"Joku yritti liittyä väärällä liittymiskoodilla. Odotetaan vastustajaa…"_s);
            }
        }
        QVERIFY(QTest::qWaitFor([&] { return !host().messages.isEmpty(); }, 3000));
        // The window stays open and can be started again after giving up.
        QVERIFY(form.StartButton->isEnabled());
        QCOMPARE(form.windowTitle(), u"Rilmavos - Kaksintaistelu - Verkko"_s);
        ScriptedPeer late;
        QVERIFY(!late.Connect(port)); // nobody waits any more
    });
    QCOMPARE(host().messages, QStringList{u"Liian monta väärää liittymiskoodia, joten odotus lopetettiin."_s});
}

void TestNetDuelWindow::duelEndsOnBothMachines_data()
{
    QTest::addColumn<bool>("windowHosts");
    QTest::addColumn<std::function<void(ScriptedPeer &)>>("fault");
    QTest::addColumn<QString>("message");
    // Held as std::function and not as plain lambdas, because the type put into a row must be
    // exactly that of its column.
    const std::function<void(ScriptedPeer &)> cut = [](ScriptedPeer &peer) { peer.Cut(); };
    // Does nothing on purpose: the connection stays open but no more frames come, so only the time
    // limit can find it out.
    const std::function<void(ScriptedPeer &)> silent = [](ScriptedPeer &) {};
    const std::function<void(ScriptedPeer &)> leaves = [](ScriptedPeer &peer) { peer.Send(ByeFrame(LinkEnd::Left)); };
    const QString lost = u"Yhteys katkesi."_s;
    const QString quiet = u"Toinen kone lakkasi vastaamasta, joten yhteys katkaistiin."_s;
    QTest::newRow("host: connection cut mid-duel") << true << cut << lost;
    QTest::newRow("host: the joiner goes silent") << true << silent << quiet;
    QTest::newRow("host: the joiner leaves") << true << leaves << u"Vastustaja lopetti kaksintaistelun."_s;
    QTest::newRow("joiner: connection cut mid-duel") << false << cut << lost;
    QTest::newRow("joiner: the host goes silent") << false << silent << quiet;
}

void TestNetDuelWindow::duelEndsOnBothMachines()
{
    QFETCH(bool, windowHosts);
    QFETCH(std::function<void(ScriptedPeer &)>, fault);
    QFETCH(QString, message);
    QVERIFY(Write(File1, HeroSave(500, 5)));
    QVERIFY(Write(File2, HeroSave(500, 5)));
    const QByteArray file1 = ReadAll(MapPath(File1));
    const QByteArray file2 = ReadAll(MapPath(File2));
    // Short limits: silence is found within two seconds; the honest part of the script keeps
    // well inside them even on a loaded machine.
    const LinkTimings quick{3000ms, 3000ms, 50ms, 1500ms};
    // Both helpers are built, but a row uses just one; the reference below picks its machine so
    // that the duel script can be the same for either role.
    OtherHost joined;
    OtherMachine joiner;
    OtherMachine &other = windowHosts ? joiner : joined.other;
    bool messageOverDuel = false;
    SetUp(
        [&](TNetDuelForm &form) {
            if (windowHosts) {
                QVERIFY(JoinTheWindow(form, joiner, HeroSave(500, 5), quick));
            } else {
                QVERIFY(joined.Meet(form, HeroSave(500, 5), quick));
            }
        },
        [&] {
            // One blow each way, then the other machine's turn, and its fault.
            if (!windowHosts)
                QVERIFY(other.Act({DuelInput::Picture, 10, {}}));
            QVERIFY(QTest::qWaitFor(WindowMayAct, 3000));
            // The window strikes at the opposing hero: 10 when it hosts, 3 when it joined.
            Click(Form12->Image[windowHosts ? 10 : 3]);
            QVERIFY(other.TakeMove());
            // A hosting window moves first, so it takes three blows to reach the other's turn:
            // window, other, window, then ToAct() is 2. A joined one needs two: other, window,
            // then ToAct() is 1.
            if (windowHosts)
                QVERIFY(other.Act({DuelInput::Picture, 3, {}}) && QTest::qWaitFor(WindowMayAct, 3000)
                        && (Click(Form12->Image[10]), other.TakeMove()));
            QCOMPARE(other.ToAct(), windowHosts ? 2 : 1);
            // Notes whether the duel window was still up behind the message. The flag starts as
            // false, so it also fails the test when no message shows.
            host().whileMessageShows = [&](const QString &) { messageOverDuel = Form12->IsShowing(); };
            fault(*other.peer);
            QVERIFY(WaitDuelClosed());
        });
    QCOMPARE(host().messages, QStringList{message});
    QVERIFY(messageOverDuel);
    QVERIFY(!Form11->IsShowing()); // the town is next
    // A duel that breaks off must leave both saves untouched, byte for byte.
    QCOMPARE(ReadAll(MapPath(File1)), file1);
    QCOMPARE(ReadAll(MapPath(File2)), file2);
}

void TestNetDuelWindow::closingTheWindowTellsTheOtherMachine()
{
    QVERIFY(Write(File1, HeroSave(500, 5)));
    OtherMachine other;
    SetUp([&](TNetDuelForm &form) { QVERIFY(JoinTheWindow(form, other, HeroSave(500, 5))); },
          [&] {
              // Mid-turn, before any blow: the window's close box.
              Form12->close();
          });
    // The other machine is told that the player left, so it need not wait for its time limit.
    QCOMPARE(other.peer->Farewell(), std::optional(LinkEnd::Left));
    QVERIFY(host().messages.isEmpty()); // he closed it himself
    QVERIFY(!Form11->IsShowing());
}

QTEST_MAIN(TestNetDuelWindow)
#include "tst_netduelwindow.moc"
