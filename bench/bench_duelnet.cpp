// A duel between two sessions over 127.0.0.1, both in this process: each turn one player
// defends and the turn passes. Reported per move: from the acting session's call until the
// other session has applied it, checked its digest, sent its confirmation and may act in
// turn. The duel here is a stand-in that costs nothing, so what is measured is the protocol:
// the frames, the digests on both sides, the loopback and the event loop's scheduling.
#include "DuelSession.h"
#include "NetLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns that pass with every action, and a digest of how many there were.
class PassingDuel final : public LockstepDuel
{
public:
    void Start(const DuelStart &) override {}
    int PlayerToAct() const override { return m_moves % 2 == 0 ? 1 : 2; }
    void Apply(const DuelAction &) override { ++m_moves; }
    QByteArray Digest() const override
    {
        DuelStateView view;
        view.currentFighter = PlayerToAct();
        view.draws = m_moves;
        return StateDigest(view);
    }

private:
    quint64 m_moves = 0;
};

PartyOffer Party(const QString &name)
{
    return {name, "[Tallennus1]\r\nOlemassa=1\r\nHenki3=70\r\n"_ba};
}

// Runs the event loop until the condition holds or two seconds have gone.
bool SpinUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void BM_MoveAndConfirmation(benchmark::State &state)
{
    PassingDuel hostDuel, joinerDuel;
    std::unique_ptr<DuelSession> hostSession, joinerSession;
    NetHost host;
    NetJoiner joiner;
    QObject::connect(&host, &NetHost::Joined, [&](FramedLink *link) {
        hostSession = std::make_unique<DuelSession>(DuelSession::Role::Host, link, hostDuel, Party(u"Aino"_s));
    });
    QObject::connect(&joiner, &NetJoiner::Joined, [&](FramedLink *link) {
        joinerSession = std::make_unique<DuelSession>(DuelSession::Role::Joiner, link, joinerDuel, Party(u"Ville"_s));
    });
    if (!host.Listen(QHostAddress::LocalHost, 0) || !joiner.Join(u"127.0.0.1"_s, host.Port(), host.JoinCode())
        || !SpinUntil([&] { return hostSession && joinerSession && hostSession->MayAct(); })) {
        state.SkipWithError("the two sessions did not meet");
        return;
    }
    const DuelAction shield{DuelInput::Shield, 0, {}};
    for (auto _ : state) {
        // Each move waits for the other machine to apply it and for its confirmation.
        if (!hostSession->Act(shield) || !SpinUntil([&] { return joinerSession->MayAct(); })
            || !joinerSession->Act(shield) || !SpinUntil([&] { return hostSession->MayAct(); })) {
            state.SkipWithError("a move did not come through");
            return;
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["per move"] = benchmark::Counter(double(2 * state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MoveAndConfirmation)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
