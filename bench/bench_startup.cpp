// The game's start-up beside a bare Qt window of the town's size with one line of text in the
// game's font: the time from the start of the process to its first window being mapped, and
// its peak memory at that moment. The bare window pays what every Qt window with text pays;
// the ratios say what the game adds on top of it. The same window without text, the floor of
// any Qt window, is the second figure.
//
// The programs take turns within one run, each in a real X server with settings and drive
// folders of its own, and are killed once their window is mapped. Without a DISPLAY the
// benchmark runs itself under xvfb-run.
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char **environ;

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// A program and what it is started with.
struct Command
{
    std::string program;
    std::vector<std::string> arguments;
};

const Command Game{RILMAVOS_GAME, {}};
const Command BareWindow{RILMAVOS_BARE_WINDOW, {}};
const Command EmptyWindow{RILMAVOS_BARE_WINDOW, {"empty"}};
// Players run a Release build without sanitizers; any other build starts at another speed.
constexpr bool PlayerBuild = RILMAVOS_PLAYER_BUILD;

constexpr int RoundsMeasured = 25;
// A sanitizer build starts many times slower; only a real hang should run into this.
constexpr auto StartTimeout = std::chrono::seconds(60);
constexpr auto ChildCheckInterval = std::chrono::milliseconds(50);
// Below this the game shows its refusal instead of the town.
constexpr int MinimumScreenWidth = 800;
constexpr int MinimumScreenHeight = 600;

struct Start
{
    double milliseconds = 0;
    double peakMiB = 0;
};

// The null-terminated array that posix_spawn and execvp take; `strings` must outlive it.
std::vector<char *> PointerArray(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Ours for the platform and the folders, the rest as the benchmark was given it.
std::vector<std::string> ChildEnvironment(const QTemporaryDir &home)
{
    const std::array<std::pair<std::string, std::string>, 3> own{{
        {"QT_QPA_PLATFORM", "xcb"},
        {"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)).toStdString()},
        {"XDG_DATA_HOME", QFile::encodeName(home.filePath(u"data"_s)).toStdString()},
    }};
    std::vector<std::string> environment;
    for (char **variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const bool replaced = std::ranges::any_of(
            own, [entry](const auto &setting) { return entry.starts_with(setting.first + '='); });
        if (!replaced)
            environment.emplace_back(entry);
    }
    for (const auto &[name, value] : own)
        environment.push_back(name + '=' + value);
    return environment;
}

// A program started with its folders in `home` and its output silenced; killed and reaped
// when this goes. The game asks before it closes, so nothing gentler.
class Child
{
public:
    Child(const Command &command, const QTemporaryDir &home)
        : m_program(command.program)
    {
        const std::string &program = command.program;
        std::vector<std::string> arguments{program};
        arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
        std::vector<std::string> environment = ChildEnvironment(home);
        posix_spawn_file_actions_t silenced;
        posix_spawn_file_actions_init(&silenced);
        posix_spawn_file_actions_addopen(&silenced, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&silenced, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawn(&m_pid, program.c_str(), &silenced, nullptr,
                                        PointerArray(arguments).data(), PointerArray(environment).data());
        posix_spawn_file_actions_destroy(&silenced);
        if (failure != 0)
            throw std::runtime_error("cannot start " + program + ": " + std::strerror(failure));
    }

    ~Child()
    {
        if (m_reaped)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    [[nodiscard]] pid_t Pid() const { return m_pid; }
    [[nodiscard]] const std::string &Program() const { return m_program; }

    [[nodiscard]] bool Running()
    {
        if (!m_reaped)
            m_reaped = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
        return !m_reaped;
    }

private:
    std::string m_program;
    pid_t m_pid = 0;
    bool m_reaped = false;
};

// Our own client of the X server, told of every top-level window mapped there. The event
// comes as the server maps the window, so the time is exact to the scheduler's wake-up
// rather than to a polling interval. With no window manager and nothing else running in the
// server, the first map after a start is the started program's window.
class MapWatcher
{
public:
    MapWatcher()
    {
        int screenNumber = 0;
        m_connection.reset(xcb_connect(nullptr, &screenNumber));
        if (xcb_connection_has_error(m_connection.get()))
            throw std::runtime_error("no X server: set DISPLAY, or leave it unset with xvfb-run installed");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get()));
        for (; screenNumber > 0; --screenNumber)
            xcb_screen_next(&screens);
        m_screen = screens.data;

        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_void_cookie_t selected =
            xcb_change_window_attributes_checked(m_connection.get(), m_screen->root, XCB_CW_EVENT_MASK, &events);
        const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
            xcb_request_check(m_connection.get(), selected), &std::free};
        if (error)
            throw std::runtime_error("cannot watch the top-level windows of the X server");
    }

    [[nodiscard]] bool ScreenFitsTheGame() const
    {
        return m_screen->width_in_pixels >= MinimumScreenWidth && m_screen->height_in_pixels >= MinimumScreenHeight;
    }

    // Drops what the earlier programs' windows reported, once the server has sent all of it.
    void ForgetEarlierEvents()
    {
        std::free(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get()))
            std::free(event);
    }

    [[nodiscard]] Clock::time_point WaitForMap(Child &child, Clock::time_point deadline)
    {
        pollfd server{xcb_get_file_descriptor(m_connection.get()), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped)
                    return Clock::now();
            }
            if (xcb_connection_has_error(m_connection.get()))
                throw std::runtime_error("lost the X server");
            if (!child.Running())
                throw std::runtime_error(child.Program() + " ended before it showed a window");
            if (Clock::now() > deadline)
                throw std::runtime_error(child.Program() + " showed no window in time");
            // Wakes at once for an event; the timeout only lets a dead child be noticed.
            poll(&server, 1, int(ChildCheckInterval.count()));
        }
    }

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
    };

    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    const xcb_screen_t *m_screen = nullptr;
};

// One connection for the whole run: an X server resets when its last client leaves, and
// refuses a client that comes back at once, as the next repetition would.
MapWatcher &Watcher()
{
    static MapWatcher watcher;
    return watcher;
}

// VmHWM: the most resident memory the process has held so far.
[[nodiscard]] double PeakMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    constexpr std::string_view Key = "VmHWM:";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(Key))
            return std::stod(line.substr(Key.size())) / 1024; // the line gives kB
    throw std::runtime_error("no VmHWM for a started program");
}

Start StartOnce(MapWatcher &watcher, const Command &program)
{
    const QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder for a started program");
    watcher.ForgetEarlierEvents();
    const Clock::time_point begin = Clock::now();
    Child child(program, home);
    const Clock::time_point shown = watcher.WaitForMap(child, begin + StartTimeout);
    const double peak = PeakMiB(child.Pid());
    return {std::chrono::duration<double, std::milli>(shown - begin).count(), peak};
}

struct Samples
{
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;

    void Add(const Start &start)
    {
        milliseconds.push_back(start.milliseconds);
        peakMiB.push_back(start.peakMiB);
    }
};

[[nodiscard]] double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct Measured
{
    const Command &command;
    Samples samples;
};

// The medians of one program, and their ratios to the yardstick's when it is not the yardstick.
void Report(benchmark::State &run, const std::string &name, const Samples &samples, const Samples &yardstick)
{
    const double ms = Median(samples.milliseconds);
    const double peak = Median(samples.peakMiB);
    run.counters[name + "_ms"] = ms;
    run.counters[name + "_peak_MiB"] = peak;
    if (&samples != &yardstick) {
        run.counters[name + "_time_ratio"] = ms / Median(yardstick.milliseconds);
        run.counters[name + "_memory_ratio"] = peak / Median(yardstick.peakMiB);
    }
}

// Each round starts the programs in an order turned by one from the last, so that none always
// gains from what another left in the caches, and a busy moment of the machine falls on all.
void StartUpToFirstWindow(benchmark::State &run)
{
    try {
        MapWatcher &watcher = Watcher();
        if (!watcher.ScreenFitsTheGame()) {
            run.SkipWithError("the X screen is smaller than the 800 x 600 the game needs");
            return;
        }
        std::array<Measured, 3> programs{{{Game, {}}, {BareWindow, {}}, {EmptyWindow, {}}}};
        Samples &game = programs[0].samples;
        const Samples &bare = programs[1].samples;
        // Unmeasured: brings the programs and their libraries into the page cache.
        for (const Measured &program : programs)
            StartOnce(watcher, program.command);

        std::size_t first = 0;
        for (auto _ : run) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                Measured &program = programs[(first + turn) % programs.size()];
                program.samples.Add(StartOnce(watcher, program.command));
            }
            run.SetIterationTime(game.milliseconds.back() / 1000);
            first = (first + 1) % programs.size();
        }

        Report(run, "game", game, bare);
        Report(run, "bare", bare, bare);
        Report(run, "empty", programs[2].samples, bare);
    } catch (const std::exception &error) {
        run.SkipWithError(error.what());
    }
}

// Returns only when xvfb-run cannot be started; the benchmark then reports that it has no X server.
void RunInOwnXServer(char **argv)
{
    std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp"};
    for (char **argument = argv; *argument; ++argument)
        command.emplace_back(*argument);
    execvp(command.front().c_str(), PointerArray(command).data());
}

} // namespace

// The reported time is the game's own mean; the counters are the medians of each program, and
// the game's and the empty window's ratios to the bare window with text.
BENCHMARK(StartUpToFirstWindow)->Iterations(RoundsMeasured)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    const char *display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        RunInOwnXServer(argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!PlayerBuild) {
        benchmark::AddCustomContext("build", "not Release, or with sanitizers: players never see these figures");
        std::cerr << "Not a Release build without sanitizers: these start-up figures mean nothing for players.\n";
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
