// The game's start-up beside a bare Qt window of the town's size with one line of text in the
// game's font: the time from the start of the process to its first window's first pixels on
// the screen (and, beside it, to the window being mapped), and its peak memory at that moment.
// The bare window pays what every Qt window with text pays; the ratios say what the game adds
// on top of it. The same window without text, the floor of any Qt window, is the third figure.
//
// The programs take turns within one run, each in a real X server with settings and drive
// folders of its own (the settings as an earlier start left them), and are killed once their
// window has been painted. Without a DISPLAY the
// benchmark runs itself under xvfb-run.
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const Command Game{RILMAVOS_GAME, {}};
const Command BareWindow{RILMAVOS_BARE_WINDOW, {}};
const Command EmptyWindow{RILMAVOS_BARE_WINDOW, {"empty"}};
// Players run a Release build without sanitizers; any other build starts at another speed.
constexpr bool PlayerBuild = RILMAVOS_PLAYER_BUILD;

constexpr int RoundsMeasured = 25;
// A sanitizer build starts many times slower; only a real hang should run into this.
constexpr auto StartTimeout = std::chrono::seconds(60);
constexpr auto EndTimeout = std::chrono::seconds(10);
// Below this the game shows its refusal instead of the town.
constexpr int MinimumScreenWidth = 800;
constexpr int MinimumScreenHeight = 600;

struct Start
{
    double mapMilliseconds = 0;
    double pixelsMilliseconds = 0;
    double peakMiB = 0;
};

// A player starts the game most times where it has started before: the settings store holds
// what the first start left there, the usage marker.
void LeaveSettingsOfAnEarlierStart(const QTemporaryDir &home)
{
    QDir().mkpath(home.filePath(u"config"_s));
    QFile settings(home.filePath(u"config/Rilmavos (voi poistaa).ini"_s));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Ohjelma]\nk\xc3\xa4ytetty=1\n") < 0)
        throw std::runtime_error("cannot write the settings of an earlier start");
}

// The first window mapped after the start, with no window manager and nothing else running in
// the server, is the started program's; its first pixels are the first drawing inside it.
Start StartOnce(XSession &session, const Command &program)
{
    const QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder for a started program");
    LeaveSettingsOfAnEarlierStart(home);
    const std::uint64_t mapsBefore = session.MapsSoFar();
    const auto started = [&session, mapsBefore] {
        return session.Find([mapsBefore](const TopWindow &window) { return window.mapSerial > mapsBefore; });
    };
    Start start;
    const Clock::time_point begin = Clock::now();
    {
        Child child(program, home);
        session.WaitUntil([&started] { return started() && started()->firstPixels; }, begin + StartTimeout, &child,
                          "first pixels of " + child.Program());
        start.peakMiB = StatusMiB(child.Pid(), "VmHWM:");
        start.mapMilliseconds = Milliseconds(started()->mapped - begin);
        start.pixelsMilliseconds = Milliseconds(*started()->firstPixels - begin);
    }
    // Its windows gone, and what the server drew in their place reported, before the next starts.
    session.WaitUntil([&started] { return !started(); }, Clock::now() + EndTimeout, nullptr, "the end of a program");
    session.Sync();
    return start;
}

struct Samples
{
    std::vector<double> mapMilliseconds;
    std::vector<double> pixelsMilliseconds;
    std::vector<double> peakMiB;

    void Add(const Start &start)
    {
        mapMilliseconds.push_back(start.mapMilliseconds);
        pixelsMilliseconds.push_back(start.pixelsMilliseconds);
        peakMiB.push_back(start.peakMiB);
    }
};

struct Measured
{
    const Command &command;
    Samples samples;
};

// The medians of one program, and their ratios to the yardstick's when it is not the yardstick.
void Report(benchmark::State &run, const std::string &name, const Samples &samples, const Samples &yardstick)
{
    const double ms = Median(samples.pixelsMilliseconds);
    const double peak = Median(samples.peakMiB);
    run.counters[name + "_pixels_ms"] = ms;
    run.counters[name + "_map_ms"] = Median(samples.mapMilliseconds);
    run.counters[name + "_peak_MiB"] = peak;
    if (&samples != &yardstick) {
        run.counters[name + "_time_ratio"] = ms / Median(yardstick.pixelsMilliseconds);
        run.counters[name + "_memory_ratio"] = peak / Median(yardstick.peakMiB);
    }
}

// Each round starts the programs in an order turned by one from the last, so that none always
// gains from what another left in the caches, and a busy moment of the machine falls on all.
void StartUpToFirstPixels(benchmark::State &run)
{
    MeasureInSession(run, MinimumScreenWidth, MinimumScreenHeight, [&](XSession &session) {
        std::array<Measured, 3> programs{{{Game, {}}, {BareWindow, {}}, {EmptyWindow, {}}}};
        Samples &game = programs[0].samples;
        const Samples &bare = programs[1].samples;
        // Unmeasured: brings the programs and their libraries into the page cache.
        for (const Measured &program : programs)
            StartOnce(session, program.command);

        std::size_t first = 0;
        for (auto _ : run) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                Measured &program = programs[(first + turn) % programs.size()];
                program.samples.Add(StartOnce(session, program.command));
            }
            run.SetIterationTime(game.pixelsMilliseconds.back() / 1000);
            first = (first + 1) % programs.size();
        }

        Report(run, "game", game, bare);
        Report(run, "bare", bare, bare);
        Report(run, "empty", programs[2].samples, bare);
    });
}

} // namespace

// The reported time is the game's own mean to its first pixels; the counters are the medians of
// each program, and the game's and the empty window's ratios to the bare window with text.
BENCHMARK(StartUpToFirstPixels)->Iterations(RoundsMeasured)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    return RunXServerBenchmarks(argc, argv, PlayerBuild);
}
