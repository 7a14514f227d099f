/*
 * Plays duels over loopback and checks what a session reports when they end. A small counting game
 * stands in for the real duel on each side, so that turns, move numbers and digests are real
 * enough for the two sides to disagree about. A test pairs either two real sessions, or one real
 * session with a scripted peer that sends its frames by hand. Session and watch are created when
 * the link reports Joined, so a test has to get past the join before it touches them. The fault
 * tests are table driven: a row holds a function that breaks the protocol and the end the session
 * must report for it.
 */
#include "DuelNetTexts.h"
#include "DuelSession.h"
#include "ScriptedPeer.h"

#include <QSignalSpy>

#include <functional>

// Test tables store their cells by metatype; this lets LinkEnd stand in the reason columns.
Q_DECLARE_METATYPE(LinkEnd)

using namespace Qt::Literals::StringLiterals;

// A duel between two machines over 127.0.0.1: two honest sessions playing to the end, and a
// session against a scripted peer that breaks the protocol in every way it can.
class TestDuelSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void duelPlaysToItsEndOnBothMachines();
    void duelOverAtItsStartFinishesAtOnce();
    void onlyThePlayerWhoseTurnItIsActs();
    void leavingTellsTheOtherMachine();
    void hostEndsTheDuelWithTheScriptsFault_data();
    void hostEndsTheDuelWithTheScriptsFault();
    void joinerEndsTheDuelWithTheScriptsFault_data();
    void joinerEndsTheDuelWithTheScriptsFault();
    void confirmationDuringAnActionWaitsForIt();
    void everyEndHasItsText();
};

namespace {

// A small duel of the same shape as the real one: two sides with the life the party's save
// gives its hero, turns that pass with a picture or the shield, a blow of 1..3 drawn from
// the seed, and a digest over all of it. What the session checks it checks against this.
class CountingDuel final : public LockstepDuel
{
public:
    // Expects saves that ReadOfferedSave can read, and takes each side's life from slot 1's
    // Henki3, with 0 if the key is missing. The mode and the list of applied actions are not
    // reset, so one object serves for one duel.
    void Start(const DuelStart &start) override
    {
        m_start = start;
        m_random.emplace(start.seed);
        for (int player = 1; player <= 2; ++player)
            m_life[std::size_t(player)] = ReadOfferedSave(start.Player(player).save)->readInteger(u"Tallennus1", u"Henki3", 0);
        m_turn = 1;
        // A side without life ends the duel before any move: with lives 0 and 6 PlayerToAct()
        // gives 0 from the start.
        m_over = m_life[1] <= 0 || m_life[2] <= 0;
    }

    // Players are 1 and 2; 0 means that nobody may act any more.
    int PlayerToAct() const override { return m_over ? 0 : m_turn; }

    // Must give the same result on both machines for the same actions in the same order. The sword
    // only flips the mode and keeps the turn; any other input passes the turn, and a picture also
    // strikes the opponent, who is 3 - m_turn: 2 when 1 acts, 1 when 2 acts.
    void Apply(const DuelAction &action) override
    {
        // Recorded before anything else, so that a test can compare what the two machines applied,
        // in order, or see that a refused action never got here.
        applied.append(action);
        if (action.input == DuelInput::Sword) {
            m_mode = 1 - m_mode;
        } else {
            if (action.input == DuelInput::Picture)
                m_life[std::size_t(3 - m_turn)] -= m_random->Random(3) + 1;
            m_over = m_life[1] <= 0 || m_life[2] <= 0;
            // The turn passes even after the last blow. It is part of the digest, so both sides
            // must do this alike, while PlayerToAct() already answers 0.
            m_turn = 3 - m_turn;
        }
        // Waits after the state has changed and with the event loop running, so frames that arrive
        // now are handled while the caller is still inside this action.
        if (spinOnApply > 0)
            QTest::qWait(spinOnApply); // as a message box over the changed duel would
    }

    // Packs the few values of this game into the view the real digest is made from: player 1 goes
    // to the first fighter of the first side, player 2 to the first of the second. Anything left
    // out here could differ between the machines without the session noticing.
    QByteArray Digest() const override
    {
        DuelStateView view;
        view.fighters[0].Henki = m_life[1];
        view.fighters[SlotCount].Henki = m_life[2];
        view.currentFighter = m_turn;
        view.mode = m_mode;
        view.duelOver = m_over;
        // The tamper value is added to the count of draws, so one side's digest changes while
        // lives and turn stay as they were: after one draw a tamper of 1 digests as two. Before
        // Start there is no generator and the count is 0 whatever the tamper.
        view.draws = m_random ? m_random->Draws() + tamper : 0;
        return StateDigest(view);
    }

    [[nodiscard]] const DuelStart &Started() const { return m_start; }

    QList<DuelAction> applied;
    // Milliseconds to wait inside each Apply; 0 does not wait.
    int spinOnApply = 0;
    quint64 tamper = 0; // a duel that went its own way
private:
    DuelStart m_start;
    // Empty until Start brings the seed.
    std::optional<LockstepRandom> m_random;
    // Indexed by player number, so element 0 is unused.
    std::array<qint32, 3> m_life{};
    int m_turn = 1;
    int m_mode = 0;
    bool m_over = false;
};

// The smallest save the session takes: slot 1 marked as used by Olemassa=1, and the hero's life.
// The same arguments give the same bytes, which is what lets a party be compared after it has
// crossed the link.
PartyOffer Party(const QString &name, int life)
{
    return {name, "[Tallennus1]\r\nOlemassa=1\r\nHenki3=" + QByteArray::number(life) + "\r\n"};
}

struct SessionWatch
{
    // The slots hold a pointer to this watch, so it must not move once connected; the fixtures
    // keep it behind a unique_ptr.
    explicit SessionWatch(DuelSession &session)
    {
        QObject::connect(&session, &DuelSession::Started, &session, [this] { ++started; });
        QObject::connect(&session, &DuelSession::RemoteActed, &session, [this] { ++remoteActions; });
        QObject::connect(&session, &DuelSession::Ended, &session, [this](LinkEnd reason, bool peer) {
            ++ends;
            end = reason;
            byPeer = peer;
        });
    }
    // Returns at once if the session has ended already, so it may be called after the event as
    // well as before it.
    [[nodiscard]] bool WaitEnd() { return QTest::qWaitFor([this] { return end.has_value(); }, 5000); }

    int started = 0;
    int remoteActions = 0;
    // Counted apart from the reason, since a second Ended would merely overwrite that and go
    // unseen.
    int ends = 0;
    std::optional<LinkEnd> end;
    bool byPeer = false;
};

// Two machines in one test: the host's session and the joiner's, each over its own game.
struct TwoMachines
{
    // Both Joined handlers are connected before the joiner sets out, so neither can be missed. The
    // sessions appear later, while a test waits and the event loop runs.
    TwoMachines(int hostLife, int joinerLife) : host(TestTimings()), joiner(TestTimings())
    {
        // Port 0 has the system pick a free port, so that test runs side by side do not collide;
        // the joiner asks the host for the number.
        if (!host.Listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
        QObject::connect(&host, &NetHost::Joined, &host, [this, hostLife](FramedLink *link) {
            hostSession = std::make_unique<DuelSession>(DuelSession::Role::Host, link, hostGame, Party(u"Aino"_s, hostLife));
            // A fixed seed makes each run draw the same blows, and gives the test a known value to
            // look for in both games.
            hostSession->SetSeedSource([] { return 20240601u; });
            hostWatch = std::make_unique<SessionWatch>(*hostSession);
        });
        QObject::connect(&joiner, &NetJoiner::Joined, &joiner, [this, joinerLife](FramedLink *link) {
            joinerSession = std::make_unique<DuelSession>(DuelSession::Role::Joiner, link, joinerGame,
                                                          Party(u"Ville"_s, joinerLife));
            joinerWatch = std::make_unique<SessionWatch>(*joinerSession);
        });
        if (!joiner.Join(u"127.0.0.1"_s, host.Port(), host.JoinCode()))
            qFatal("join code refused");
    }
    [[nodiscard]] bool WaitStarted()
    {
        // The watches are null until each side has joined, so they are tested before their
        // counters are read.
        return QTest::qWaitFor([this] { return hostWatch && joinerWatch && hostWatch->started && joinerWatch->started; }, 5000);
    }

    NetHost host;
    NetJoiner joiner;
    // The sessions work on these games directly and the tests read the outcome from them, so they
    // are declared before the sessions and outlive them.
    CountingDuel hostGame;
    CountingDuel joinerGame;
    std::unique_ptr<DuelSession> hostSession;
    std::unique_ptr<DuelSession> joinerSession;
    std::unique_ptr<SessionWatch> hostWatch;
    std::unique_ptr<SessionWatch> joinerWatch;
};

// Short limits, for the faults that are found by the clock.
const LinkTimings QuickLimits{3000ms, 300ms, 30ms, 600ms};

// The host's session against a scripted joiner, who plays honestly up to the step the test
// names and is then let loose.
struct AgainstScriptedJoiner
{
    // The host's hero has 50 life, so a few blows do not end the duel by accident. A joiner's life
    // of 1 makes the first blow the last. The seed is not fixed here; the peer's game has to take
    // it from the start frame.
    explicit AgainstScriptedJoiner(const LinkTimings &timings, int joinerLife = 50) : host(timings), life(joinerLife)
    {
        if (!host.Listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen on 127.0.0.1");
        QObject::connect(&host, &NetHost::Joined, &host, [this](FramedLink *link) {
            session = std::make_unique<DuelSession>(DuelSession::Role::Host, link, hostGame, Party(u"Aino"_s, 50));
            watch = std::make_unique<SessionWatch>(*session);
        });
    }

    // Comes before all other steps. The peer's part can be done before the host has handled it,
    // hence the wait for the session; the watch is made in the same handler and is there as well.
    [[nodiscard]] bool Join()
    {
        return peer.Connect(host.Port()) && peer.ProveCode(host.JoinCode())
               && QTest::qWaitFor([this] { return session != nullptr; }, 3000);
    }
    void SendParty() { peer.Send(PartyFrame(Party(u"Ville"_s, life))); }
    [[nodiscard]] bool TakeStart()
    {
        const std::optional<Frame> frame = peer.Next();
        const std::optional<DuelStart> start = frame ? DecodeStart(*frame) : std::nullopt;
        // The peer's game begins from the frame itself, seed and both parties, so its later
        // digests agree with the host's unless a row tampers with them.
        if (start)
            peerGame.Start(*start);
        return start.has_value();
    }
    // Number 0 confirms the start; moves count from 1.
    void ConfirmStart() { peer.Send(ConfirmFrame({0, peerGame.Digest()})); }
    // The host may act only once the confirmed start has reached it, so this waits for Started
    // first. A picture needs a fighter's number, here 9; the other inputs go with 0. False means
    // no start came or the session refused the action.
    [[nodiscard]] bool HostActs(DuelInput input = DuelInput::Picture)
    {
        return QTest::qWaitFor([this] { return watch->started > 0; }, 3000)
               && session->Act({input, input == DuelInput::Picture ? 9 : 0, {}});
    }
    // The host's next move, as the scripted joiner's own game takes it.
    [[nodiscard]] bool TakeMove()
    {
        const std::optional<Frame> frame = peer.Next();
        const std::optional<DuelMove> move = frame ? DecodeMove(*frame) : std::nullopt;
        // Applied before the numbers are compared, as Confirm() will need the digest of the state
        // after this move. The host's first move must carry index 1, the next one 2.
        if (move) {
            peerGame.Apply(move->action);
            ++applied;
        }
        return move && move->index == applied;
    }
    void Confirm() { peer.Send(ConfirmFrame({applied, peerGame.Digest()})); }
    // The scripted joiner's own action, as an honest one would send it.
    [[nodiscard]] Frame OwnMove(DuelInput input = DuelInput::Shield)
    {
        // The digest has to describe the state after the move, so it is applied here first. After
        // one move by the host this yields number 2. The frame is only built; the caller sends it.
        peerGame.Apply({input, 0, {}});
        ++applied;
        return MoveFrame({applied, {input, 0, {}}, peerGame.Digest()});
    }

    NetHost host;
    int life;
    ScriptedPeer peer;
    CountingDuel hostGame;
    CountingDuel peerGame;
    // Number of the last move in the peer's game. Both players' moves share this one count.
    quint32 applied = 0;
    std::unique_ptr<DuelSession> session;
    std::unique_ptr<SessionWatch> watch;
};

// How far the scripted joiner plays honestly before its fault.
enum class Honest {
    // The order of the values matters: the test compares with >=, so each step includes the ones
    // before it.
    Handshake, // the code proven
    Party,     // his party sent
    Start,     // the host's start taken, not yet confirmed
    Playing,   // the start confirmed: the host's turn
    FirstMove, // the host's first blow taken, not yet confirmed
    Confirmed, // and confirmed: the joiner's turn
};

using JoinerFault = std::function<void(AgainstScriptedJoiner &)>;

// The joiner's session against a scripted host, who proves the code and takes the party.
struct AgainstScriptedHost
{
    explicit AgainstScriptedHost(const LinkTimings &timings) : joiner(timings)
    {
        QObject::connect(&joiner, &NetJoiner::Joined, &joiner, [this](FramedLink *link) {
            session = std::make_unique<DuelSession>(DuelSession::Role::Joiner, link, joinerGame, Party(u"Ville"_s, 50));
            watch = std::make_unique<SessionWatch>(*session);
        });
    }

    // Takes the joiner through the handshake and up to his party. The party comes from the
    // session, so once this returns true the session and its watch exist.
    [[nodiscard]] bool TakeParty()
    {
        if (!joiner.Join(u"127.0.0.1"_s, server.Port(), Code))
            return false;
        peer = server.Accept();
        if (!peer)
            return false;
        HostHandshake handshake(Code, NewNonce());
        // The handshake takes two frames from the joiner and answers each; a missing answer means
        // the code was not accepted.
        for (int step = 0; step < 2; ++step) {
            const std::optional<Frame> frame = peer->Next();
            if (!frame)
                return false;
            const HandshakeStep answer = handshake.Take(*frame);
            if (!answer.reply)
                return false;
            peer->Send(*answer.reply);
        }
        const std::optional<Frame> party = peer->Next();
        // Compared as a whole, name and save, since the start must later carry this same party
        // back.
        return party && DecodeParty(*party) == Party(u"Ville"_s, 50);
    }
    // The start as an honest host makes it, with the joiner's own party.
    [[nodiscard]] Frame HonestStart()
    {
        // Also starts the host's own game, so the rows can apply moves to it and send true
        // digests. The caller sends the frame.
        const DuelStart start{7, {Party(u"Aino"_s, 50), Party(u"Ville"_s, 50)}};
        hostGame.Start(start);
        return StartFrame(start);
    }

    const QString Code = u"271828"_s;
    ScriptedHost server;
    NetJoiner joiner;
    std::unique_ptr<ScriptedPeer> peer;
    CountingDuel joinerGame;
    CountingDuel hostGame;
    std::unique_ptr<DuelSession> session;
    std::unique_ptr<SessionWatch> watch;
};

using HostFault = std::function<void(AgainstScriptedHost &)>;

// The length that goes before a frame, on its own, so that a row can promise more bytes than it
// sends.
QByteArray Header(quint32 payloadSize)
{
    return EncodeU32(payloadSize);
}

// Swaps one field of an otherwise honest frame. Field 0 is the frame's name, so the contents begin
// at 1.
Frame With(Frame frame, int field, QByteArray value)
{
    frame[field] = std::move(value);
    return frame;
}

} // namespace

// These come after the anonymous namespace has closed because the macro has to stand at global
// scope.
Q_DECLARE_METATYPE(Honest)
Q_DECLARE_METATYPE(JoinerFault)
Q_DECLARE_METATYPE(HostFault)

void TestDuelSession::duelPlaysToItsEndOnBothMachines()
{
    // With 6 life and blows of 1 to 3 the duel lasts at most 11 blows: five of 1 on each side
    // leave both at 1, and the next one ends it. The limit of 100 steps is there for a duel that
    // gets stuck.
    TwoMachines machines(6, 6);
    QVERIFY(machines.WaitStarted());
    // Both hold the same duel: the host's party first, the host's seed.
    QCOMPARE(machines.joinerGame.Started(), machines.hostGame.Started());
    QCOMPARE(machines.hostGame.Started().seed, 20240601u);
    QCOMPARE(machines.hostGame.Started().Player(1).name, u"Aino"_s);
    QCOMPARE(machines.hostGame.Started().Player(2).name, u"Ville"_s);
    QCOMPARE(machines.hostSession->LocalPlayer(), 1);
    QCOMPARE(machines.joinerSession->LocalPlayer(), 2);

    int actions = 0;
    for (int step = 0; step < 100 && !machines.hostWatch->end; ++step) {
        // Whoever's turn it is acts once it has come to his machine: a sword click now and
        // then, which keeps the turn, then a blow.
        DuelSession *acting = nullptr;
        // A move has to cross the link before the other side may act, so for a while neither
        // session may. The host's end also stops the wait, as after the last blow nobody gets a
        // turn.
        QVERIFY(QTest::qWaitFor([&] {
            acting = machines.hostSession->MayAct() ? machines.hostSession.get()
                     : machines.joinerSession->MayAct() ? machines.joinerSession.get() : nullptr;
            return acting || machines.hostWatch->end;
        }, 3000));
        if (!acting)
            break;
        // Steps 0, 3, 6 and so on make two actions in one turn. The blow follows without the event
        // loop running in between, so the session must take it while the sword click is still
        // unconfirmed.
        if (step % 3 == 0)
            QVERIFY(acting->Act({DuelInput::Sword, 0, {}}));
        // Each player picks a fighter on the other side. The counting game ignores the number, but
        // the session checks it.
        QVERIFY(acting->Act({DuelInput::Picture, acting->LocalPlayer() == 1 ? 8 : 1, {}}));
        actions += step % 3 == 0 ? 2 : 1;
    }
    QVERIFY(machines.hostWatch->WaitEnd());
    QVERIFY(machines.joinerWatch->WaitEnd());
    QCOMPARE(machines.hostWatch->end, LinkEnd::Finished);
    QCOMPARE(machines.joinerWatch->end, LinkEnd::Finished);
    // One end on each machine, not two on one of them.
    QCOMPARE(machines.hostWatch->ends + machines.joinerWatch->ends, 2);
    QCOMPARE(machines.hostGame.PlayerToAct(), 0);
    QCOMPARE(machines.hostGame.Digest(), machines.joinerGame.Digest());
    QCOMPARE(machines.hostGame.applied, machines.joinerGame.applied);
    QCOMPARE(machines.hostGame.applied.size(), actions);
    // An action is remote on exactly one of the two machines, so the two counts add up to all
    // actions.
    QCOMPARE(machines.hostWatch->remoteActions + machines.joinerWatch->remoteActions, actions);
    QVERIFY(!machines.hostSession->IsRunning());
}

void TestDuelSession::duelOverAtItsStartFinishesAtOnce()
{
    // The host's hero has no life, so both games are over as soon as they start and the sessions
    // must finish without a move.
    TwoMachines machines(0, 6);
    QVERIFY(QTest::qWaitFor([&] { return machines.hostWatch && machines.joinerWatch; }, 3000));
    QVERIFY(machines.hostWatch->WaitEnd());
    QVERIFY(machines.joinerWatch->WaitEnd());
    QCOMPARE(machines.hostWatch->end, LinkEnd::Finished);
    QCOMPARE(machines.joinerWatch->end, LinkEnd::Finished);
    QVERIFY(machines.hostGame.applied.isEmpty());
}

void TestDuelSession::onlyThePlayerWhoseTurnItIsActs()
{
    TwoMachines machines(50, 50);
    QVERIFY(machines.WaitStarted());
    QVERIFY(machines.hostSession->MayAct());
    QVERIFY(!machines.joinerSession->MayAct());
    // A refused action returns false and must leave the game untouched, which the empty list below
    // confirms for the host.
    QVERIFY(!machines.joinerSession->Act({DuelInput::Shield, 0, {}}));
    // Nor what the window could never make, on his own turn.
    QVERIFY(!machines.hostSession->Act({DuelInput::Picture, 15, {}}));
    QVERIFY(!machines.hostSession->Act({DuelInput::AttackText, 1, u"Ē"_s}));
    QVERIFY(machines.hostGame.applied.isEmpty());
    QVERIFY(machines.hostSession->Act({DuelInput::Shield, 0, {}}));
    // The turn is gone as soon as Act returns, before the joiner has answered; he gets it once the
    // move has reached him.
    QVERIFY(!machines.hostSession->MayAct());
    QVERIFY(QTest::qWaitFor([&] { return machines.joinerSession->MayAct(); }, 3000));
    QCOMPARE(machines.joinerWatch->remoteActions, 1);
    QVERIFY(!machines.hostWatch->end && !machines.joinerWatch->end);
}

void TestDuelSession::leavingTellsTheOtherMachine()
{
    TwoMachines machines(50, 50);
    QVERIFY(machines.WaitStarted());
    // Both machines report Left; byPeer tells the one who left from the one who was left.
    machines.hostSession->Leave();
    QVERIFY(machines.joinerWatch->WaitEnd());
    QCOMPARE(machines.hostWatch->end, LinkEnd::Left);
    QVERIFY(!machines.hostWatch->byPeer);
    QCOMPARE(machines.joinerWatch->end, LinkEnd::Left);
    QVERIFY(machines.joinerWatch->byPeer);
    QCOMPARE(LinkEndMessage(*machines.joinerWatch->end, true), u"Vastustaja lopetti kaksintaistelun."_s);
    // A window that closes without a word says farewell as well.
    TwoMachines again(50, 50);
    QVERIFY(again.WaitStarted());
    // Destroys the session without calling Leave(), so the farewell has to come from its
    // destructor.
    again.joinerSession.reset();
    QVERIFY(again.hostWatch->WaitEnd());
    QCOMPARE(again.hostWatch->end, LinkEnd::Left);
    QVERIFY(again.hostWatch->byPeer);
}

void TestDuelSession::hostEndsTheDuelWithTheScriptsFault_data()
{
    QTest::addColumn<Honest>("honest");
    QTest::addColumn<JoinerFault>("fault");
    QTest::addColumn<LinkEnd>("reason");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("farewell"); // the host tells the joiner why; not when the joiner went first
    using S = AgainstScriptedJoiner;
    // quick is for rows where a time limit must run out; they would be slow with the usual limits.
    const auto row = [](const char *name, Honest honest, JoinerFault fault, LinkEnd reason, bool quick = false,
                        bool farewell = true) {
        QTest::newRow(name) << honest << std::move(fault) << reason << quick << farewell;
    };
    // The literal keeps its zero bytes, where a plain C string would end at the first. The length
    // says 3 and three bytes follow, so the contents are at fault, not the size.
    row("garbage", Honest::Handshake, [](S &s) { s.peer.Write("\0\0\0\x03\x02\0\0"_ba); }, LinkEnd::Malformed);
    // Announces 1048576 bytes and sends 4096, so the host must refuse on the announced length and
    // not wait for the rest.
    row("a frame of a megabyte", Honest::Handshake,
        [](S &s) { s.peer.Write(Header(1 << 20) + QByteArray(4096, 'x')); }, LinkEnd::Malformed);
    row("nine fields", Honest::Handshake, [](S &s) { s.peer.Send(Frame(9, "party")); }, LinkEnd::Malformed);
    row("a frame the duel does not know", Honest::Handshake, [](S &s) { s.peer.Send({"hello"}); }, LinkEnd::Malformed);
    // The life is there but Olemassa=1 is not, so the slot does not count as used.
    row("a party whose slot holds no game", Honest::Handshake,
        [](S &s) { s.peer.Send({"party", "Ville", "[Tallennus1]\r\nHenki3=50\r\n"}); }, LinkEnd::Malformed);
    row("a party without a name", Honest::Handshake, [](S &s) { s.peer.Send(PartyFrame(Party({}, 50))); },
        LinkEnd::Malformed);
    // Well formed, with a digest of the right length, so that its coming too early is what is
    // wrong with it.
    row("a move before the party", Honest::Handshake,
        [](S &s) { s.peer.Send(MoveFrame({1, {DuelInput::Shield, 0, {}}, QByteArray(DigestBytes, 'd')})); },
        LinkEnd::Unexpected);
    row("no party at all", Honest::Handshake, [](S &) {}, LinkEnd::NoReply, true);
    row("a party twice", Honest::Party, [](S &s) { s.SendParty(); }, LinkEnd::Unexpected);
    row("a start of its own", Honest::Start, [](S &s) { s.peer.Send(StartFrame(s.peerGame.Started())); },
        LinkEnd::Unexpected);
    // No blow has been drawn yet, so the host's digest counts 0 draws and the peer's counts 1.
    row("another duel from the start", Honest::Start,
        [](S &s) {
            s.peerGame.tamper = 1;
            s.ConfirmStart();
        },
        LinkEnd::Desync);
    row("no confirmation of the start", Honest::Start, [](S &) {}, LinkEnd::NoReply, true);
    // Number and digest are those of an honest move 1; only the turn is wrong, which sets
    // OutOfTurn apart from Unexpected.
    row("a move on the host's turn", Honest::Playing, [](S &s) { s.peer.Send(s.OwnMove()); }, LinkEnd::OutOfTurn);
    row("a confirmation of nothing", Honest::Playing,
        [](S &s) { s.peer.Send(ConfirmFrame({1, QByteArray(DigestBytes, 'd')})); }, LinkEnd::Unexpected);
    // The host's game still runs, so the claim means that the two games differ: the host reports
    // Desync as its own finding, although the peer spoke first.
    row("finished while the duel runs", Honest::Playing, [](S &s) { s.peer.Send(ByeFrame(LinkEnd::Finished)); },
        LinkEnd::Desync, false, false);
    // The host waits for its own player here and the peer owes no answer, so this is Silent and
    // not NoReply.
    row("a joiner who goes silent", Honest::Playing, [](S &) {}, LinkEnd::Silent, true);
    row("another digest after the host's move", Honest::FirstMove,
        [](S &s) {
            s.peerGame.tamper = 1;
            s.Confirm();
        },
        LinkEnd::Desync);
    row("a confirmation of another move", Honest::FirstMove,
        [](S &s) {
            // Confirms move 2 while move 1 is the one waiting.
            ++s.applied;
            s.Confirm();
        },
        LinkEnd::Unexpected);
    // Here it would be the joiner's turn, but the host's move still awaits its confirmation, so
    // the frame is Unexpected and not OutOfTurn.
    row("a move before confirming the host's", Honest::FirstMove, [](S &s) { s.peer.Send(s.OwnMove()); },
        LinkEnd::Unexpected);
    row("no confirmation of the host's move", Honest::FirstMove, [](S &) {}, LinkEnd::NoReply, true);
    row("connection cut mid-duel", Honest::FirstMove, [](S &s) { s.peer.Cut(); }, LinkEnd::ConnectionLost, false,
        false);
    row("a move whose digest differs", Honest::Confirmed,
        [](S &s) {
            s.peerGame.tamper = 1;
            s.peer.Send(s.OwnMove());
        },
        LinkEnd::Desync);
    row("a move numbered wrong", Honest::Confirmed,
        [](S &s) {
            // OwnMove() counts up once more, so the frame says 3 where 2 is due.
            ++s.applied;
            s.peer.Send(s.OwnMove());
        },
        LinkEnd::Unexpected);
    // The digest is taken without applying the move, so Malformed also shows that the action is
    // judged before its digest.
    row("a move the window cannot make", Honest::Confirmed,
        [](S &s) { s.peer.Send(MoveFrame({2, {DuelInput::Picture, 0, {}}, s.peerGame.Digest()})); },
        LinkEnd::Malformed);
    // Fields in order: name, move number 2, then the action's input, number and text, then a
    // digest of the right length.
    row("a move with a text the save cannot hold", Honest::Confirmed,
        [](S &s) { s.peer.Send({"move", EncodeU32(2), "\x05", "\x01", "Ber\x81", QByteArray(DigestBytes, 'd')}); },
        LinkEnd::Malformed);
}

void TestDuelSession::hostEndsTheDuelWithTheScriptsFault()
{
    QFETCH(Honest, honest);
    QFETCH(JoinerFault, fault);
    QFETCH(LinkEnd, reason);
    QFETCH(bool, quick);
    QFETCH(bool, farewell);
    AgainstScriptedJoiner s(quick ? QuickLimits : TestTimings());
    QVERIFY(s.Join());
    // Climbs the honest steps in protocol order up to the one the row names; each relies on the
    // one before it.
    if (honest >= Honest::Party)
        s.SendParty();
    if (honest >= Honest::Start)
        QVERIFY(s.TakeStart());
    if (honest >= Honest::Playing)
        s.ConfirmStart();
    if (honest >= Honest::FirstMove) {
        QVERIFY(s.HostActs());
        QVERIFY(s.TakeMove());
    }
    if (honest >= Honest::Confirmed)
        s.Confirm();
    fault(s);
    QVERIFY(s.watch->WaitEnd());
    QCOMPARE(*s.watch->end, reason);
    // The peer caused the end, but this session declared it, so byPeer stays false.
    QVERIFY(!s.watch->byPeer);
    QCOMPARE(s.watch->ends, 1);
    if (farewell)
        QCOMPARE(s.peer.Farewell(), std::optional(reason));
    QVERIFY(!s.session->IsRunning());
    // An ended session refuses even an action that would be valid on the host's turn.
    QVERIFY(!s.session->Act({DuelInput::Shield, 0, {}}));
    QVERIFY(!LinkEndMessage(reason, false).isEmpty());
}

void TestDuelSession::joinerEndsTheDuelWithTheScriptsFault_data()
{
    QTest::addColumn<HostFault>("fault");
    QTest::addColumn<LinkEnd>("reason");
    QTest::addColumn<bool>("byPeer");
    QTest::addColumn<bool>("quick");
    using S = AgainstScriptedHost;
    const auto row = [](const char *name, HostFault fault, LinkEnd reason, bool byPeer = false, bool quick = false) {
        QTest::newRow(name) << std::move(fault) << reason << byPeer << quick;
    };
    // Perfectly readable, but the joiner's life has gone from 50 to 500: he must find in the start
    // the party he sent.
    row("a start with the joiner's party changed",
        [](S &s) { s.peer->Send(StartFrame({7, {Party(u"Aino"_s, 50), Party(u"Ville"_s, 500)}})); },
        LinkEnd::Unexpected);
    row("a start with the joiner's name changed",
        [](S &s) { s.peer->Send(StartFrame({7, {Party(u"Aino"_s, 50), Party(u"Kalle"_s, 50)}})); },
        LinkEnd::Unexpected);
    row("a start that cannot be read", [](S &s) { s.peer->Send({"start", "x"}); }, LinkEnd::Malformed);
    row("a start whose seed is short", [](S &s) { s.peer->Send(With(s.HonestStart(), 1, "\x01")); },
        LinkEnd::Malformed);
    row("a confirmation before the start",
        [](S &s) { s.peer->Send(ConfirmFrame({0, QByteArray(DigestBytes, 'd')})); }, LinkEnd::Unexpected);
    row("a party of the host's own", [](S &s) { s.peer->Send(PartyFrame(Party(u"Aino"_s, 50))); },
        LinkEnd::Unexpected);
    row("no start at all", [](S &) {}, LinkEnd::NoReply, false, true);
    // The move follows the start at once, without reading the joiner's confirmation; frames arrive
    // in the order they were sent.
    row("a first move whose digest differs",
        [](S &s) {
            s.peer->Send(s.HonestStart());
            s.hostGame.Apply({DuelInput::Picture, 9, {}});
            s.hostGame.tamper = 1;
            s.peer->Send(MoveFrame({1, {DuelInput::Picture, 9, {}}, s.hostGame.Digest()}));
        },
        LinkEnd::Desync);
    row("a first move numbered 2",
        [](S &s) {
            s.peer->Send(s.HonestStart());
            s.hostGame.Apply({DuelInput::Shield, 0, {}});
            s.peer->Send(MoveFrame({2, {DuelInput::Shield, 0, {}}, s.hostGame.Digest()}));
        },
        LinkEnd::Unexpected);
    // Both moves are numbered and digested honestly. The first shield passes the turn to the
    // joiner, so the second is out of turn.
    row("two moves in a row",
        [](S &s) {
            s.peer->Send(s.HonestStart());
            for (quint32 index = 1; index <= 2; ++index) {
                s.hostGame.Apply({DuelInput::Shield, 0, {}});
                s.peer->Send(MoveFrame({index, {DuelInput::Shield, 0, {}}, s.hostGame.Digest()}));
            }
        },
        LinkEnd::OutOfTurn);
    // The reason is the host's, so the joiner reports it with byPeer true and sends no finding of
    // his own.
    row("the host says the duels went apart",
        [](S &s) {
            s.peer->Send(s.HonestStart());
            s.peer->Send(ByeFrame(LinkEnd::Desync));
        },
        LinkEnd::Desync, true);
    row("the host leaves", [](S &s) { s.peer->Send(ByeFrame(LinkEnd::Left)); }, LinkEnd::Left, true);
    row("the host goes without a word",
        [](S &s) {
            s.peer->Send(s.HonestStart());
            s.peer->Cut();
        },
        LinkEnd::ConnectionLost);
}

void TestDuelSession::joinerEndsTheDuelWithTheScriptsFault()
{
    QFETCH(bool, quick);
    AgainstScriptedHost s(quick ? QuickLimits : TestTimings());
    QVERIFY(s.TakeParty());
    QFETCH(HostFault, fault);
    fault(s);
    QFETCH(LinkEnd, reason);
    QFETCH(bool, byPeer);
    QVERIFY(s.watch->WaitEnd());
    QCOMPARE(*s.watch->end, reason);
    QCOMPARE(s.watch->byPeer, byPeer);
    QCOMPARE(s.watch->ends, 1);
    // A farewell is due only when the joiner found the fault himself and the link still stands to
    // carry it.
    if (!byPeer && reason != LinkEnd::ConnectionLost)
        QCOMPARE(s.peer->Farewell(), std::optional(reason));
    QVERIFY(!LinkEndMessage(reason, byPeer).isEmpty());
}

void TestDuelSession::confirmationDuringAnActionWaitsForIt()
{
    // The host's second action ends the duel and shows a message box meanwhile, and the
    // confirmation of his first comes while it is open: the duel must not count as settled
    // before the second has gone out.
    AgainstScriptedJoiner s(TestTimings(), 1);
    // The joiner's hero has 1 life, so whatever the blow draws, it ends the duel.
    QVERIFY(s.Join());
    s.SendParty();
    QVERIFY(s.TakeStart());
    s.ConfirmStart();
    // The sword keeps the turn, so the host can act again while this move is still unconfirmed.
    QVERIFY(s.HostActs(DuelInput::Sword));
    QVERIFY(s.TakeMove());
    // Set after the first action, so only the blow lingers. The timer fires after 50 ms, well
    // inside these 300.
    s.hostGame.spinOnApply = 300;
    QTimer::singleShot(50, s.session.get(), [&s] { s.Confirm(); });
    QVERIFY(s.HostActs(DuelInput::Picture));
    QCOMPARE(s.hostGame.PlayerToAct(), 0);
    // The host's game is over, but its last move has not been confirmed, so the session must still
    // be running.
    QVERIFY(!s.watch->end);
    QVERIFY(s.TakeMove()); // the blow that ends it, before any farewell
    s.Confirm();
    QVERIFY(s.watch->WaitEnd());
    QCOMPARE(*s.watch->end, LinkEnd::Finished);
    QCOMPARE(s.peer.Farewell(), std::optional(LinkEnd::Finished));
}

void TestDuelSession::everyEndHasItsText()
{
    // Finished has an empty text, as checked below, so it must stay outside this range. A new end
    // placed before NoHost is covered without a change here.
    for (quint8 code = 2; code <= quint8(LinkEnd::NoHost); ++code)
        for (const bool byPeer : {false, true})
            QVERIFY2(!LinkEndMessage(LinkEnd(code), byPeer).isEmpty(), qPrintable(QString::number(code)));
    QVERIFY(LinkEndMessage(LinkEnd::Finished, true).isEmpty());
    QCOMPARE(LinkEndMessage(LinkEnd::ConnectionLost, false), u"Yhteys katkesi."_s);
    QCOMPARE(OfferFaultMessage(OfferFault::SlotNotInUse), u"Tallennusta ei löydy!"_s);
    QCOMPARE(ListenFailedMessage(true, 28470),
             u"Porttia 28470 ei voitu avata: se on jo käytössä."_s);
}

// No widgets are needed, but the sockets and timers need an event loop, which this main's
// application object provides.
QTEST_GUILESS_MAIN(TestDuelSession)
#include "tst_duelsession.moc"
