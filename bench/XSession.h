// What the benchmarks that start the real program need: the program started in folders of its
// own, and a client of the X server that sees every top-level window mapped, when its first
// pixels reach the screen, and that plays the mouse and the keyboard as a player does (XTEST,
// as xdotool does it).
#pragma once

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Clock = std::chrono::steady_clock;

// A program and what it is started with.
struct Command
{
    std::string program;
    std::vector<std::string> arguments;
};

// A program started with its settings and drive folders in `home` and its output silenced;
// killed and reaped when this goes. The game asks before it closes, so nothing gentler.
class Child
{
public:
    Child(const Command &command, const QTemporaryDir &home);
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    [[nodiscard]] pid_t Pid() const { return m_pid; }
    [[nodiscard]] const std::string &Program() const { return m_program; }
    [[nodiscard]] bool Running();

private:
    std::string m_program;
    pid_t m_pid = 0;
    bool m_reaped = false;
};

// A line of /proc/PID/status in MiB: "VmHWM:" the most resident memory so far, "VmRSS:" now.
[[nodiscard]] double StatusMiB(pid_t pid, std::string_view key);
[[nodiscard]] double Median(std::vector<double> values);
[[nodiscard]] double Milliseconds(Clock::duration duration);

// A top-level window of the X server as last reported.
struct TopWindow
{
    xcb_window_t id = 0;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    std::uint64_t mapSerial = 0; // counts every map, so a window shown again is new again
    Clock::time_point mapped;
    std::optional<Clock::time_point> firstPixels; // since the last map

    [[nodiscard]] bool Is(std::string_view name, int w, int h) const
    {
        return visible && title == name && width == w && height == h;
    }
};

// One connection for a whole run: an X server resets when its last client leaves, and refuses
// a client that comes back at once. With no window manager, every window a program shows is
// a child of the root: its map comes to us, and drawing into it is damage of the root.
class XSession
{
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    [[nodiscard]] bool ScreenFits(int width, int height) const;

    // Handles what the server reports until `done` holds; throws when the child ends or the
    // deadline passes first (`waitingFor` says for what).
    void WaitUntil(const std::function<bool()> &done, Clock::time_point deadline, Child *child,
                   const std::string &waitingFor);
    // Handles what the server reports for this long.
    void Pump(Clock::duration duration);
    // Once the server has answered this, it has sent everything before it.
    void Sync();

    [[nodiscard]] const TopWindow *Find(const std::function<bool(const TopWindow &)> &match) const;
    [[nodiscard]] const TopWindow *Window(xcb_window_t id) const;
    [[nodiscard]] std::uint64_t MapsSoFar() const { return m_maps; }

    // Coordinates inside the window's client area.
    void Click(const TopWindow &window, int x, int y);
    // Keys go where the pointer is, as without a window manager: the window is given the focus.
    void Key(const TopWindow &window, std::uint32_t keysym);
    // Lower-case letters only.
    void Type(const TopWindow &window, std::string_view letters);
    // As a window manager's close button: WM_DELETE_WINDOW.
    void AskToClose(const TopWindow &window);

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
    };

    void Handle(const xcb_generic_event_t &event);
    void Mapped(xcb_window_t id);
    void Damaged(int x, int y, int width, int height, Clock::time_point when);
    [[nodiscard]] std::uint8_t KeyCode(std::uint32_t keysym) const;
    void FakeInput(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);
    void Focus(const TopWindow &window);

    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    const xcb_screen_t *m_screen = nullptr;
    struct Atoms
    {
        xcb_atom_t netWmName = XCB_ATOM_NONE;
        xcb_atom_t utf8String = XCB_ATOM_NONE;
        xcb_atom_t wmProtocols = XCB_ATOM_NONE;
        xcb_atom_t wmDeleteWindow = XCB_ATOM_NONE;
    } m_atoms;
    std::uint8_t m_damageEvent = 0;
    std::uint32_t m_damage = 0;
    std::map<xcb_window_t, TopWindow> m_windows;
    std::uint64_t m_maps = 0;
    std::vector<std::uint32_t> m_keysyms; // the server's keyboard map, column 0 of each key code
    std::uint8_t m_firstKeyCode = 0;
    std::uint8_t m_keysymsPerCode = 0;
};

// Runs a benchmark's measurement in the shared session, on an X screen of at least this size;
// whatever goes wrong skips the benchmark with the reason.
void MeasureInSession(benchmark::State &run, int width, int height, const std::function<void(XSession &)> &measure);

// The main of a benchmark that starts the real program: without a DISPLAY it runs itself under
// xvfb-run, and a build players never run is named in the results.
int RunXServerBenchmarks(int argc, char **argv, bool playerBuild);
