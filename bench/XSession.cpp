/*
 * Starts a program with its own settings folders and measures it from outside, as a client of the
 * same X server. XSession's constructor subscribes to damage and to changes of top-level windows
 * on the root. From then on WaitUntil drains the event queue through Handle, which keeps the table
 * of windows that Find and Window read. The table is therefore only as fresh as the last WaitUntil
 * or Pump, and clicks take their screen position from it. Faked input goes out through XTEST, and
 * failures travel as exceptions that MeasureInSession turns into skipped benchmarks.
 */
#include "XSession.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

extern char **environ;

using namespace Qt::Literals::StringLiterals;

namespace {

// The longest a child's death goes unnoticed while the server is silent; events are not delayed by
// it.
constexpr auto ChildCheckInterval = std::chrono::milliseconds(50);

// The null-terminated array that posix_spawn and execvp take; `strings` must outlive it.
std::vector<char *> PointerArray(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    // The pointers lead into the strings' own buffers, so the vector must not grow or change while
    // they are in use.
    for (std::string &text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Ours for the platform, the folders and the language, the rest as the benchmark was given it.
// The game is measured in Finnish, as its figures always were, and its windows are known by
// their Finnish titles, whatever the desktop's language.
std::vector<std::string> ChildEnvironment(const QTemporaryDir &home)
{
    const std::array<std::pair<std::string, std::string>, 4> own{{
        {"QT_QPA_PLATFORM", "xcb"},
        {"LANGUAGE", "fi"},
        {"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)).toStdString()},
        {"XDG_DATA_HOME", QFile::encodeName(home.filePath(u"data"_s)).toStdString()},
    }};
    std::vector<std::string> environment;
    for (char **variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        // The '=' belongs to the comparison: "LANGUAGE=de" is dropped, but a longer name that
        // merely begins with LANGUAGE is kept.
        const bool replaced = std::ranges::any_of(
            own, [entry](const auto &setting) { return entry.starts_with(setting.first + '='); });
        if (!replaced)
            environment.emplace_back(entry);
    }
    for (const auto &[name, value] : own)
        environment.push_back(name + '=' + value);
    return environment;
}

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands over replies and errors in malloc'd memory that the caller must free. A null reply,
// meaning the request failed, gives an empty pointer that frees nothing.
template <class Reply>
ReplyPointer<Reply> Owned(Reply *reply)
{
    return {reply, &std::free};
}

// The 0 lets the server create an atom that does not exist yet, so a name is usable even before a
// program has used it. Each call waits for one round trip.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto reply = Owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Ranges are half open, so sharing an edge is no overlap: a window at x 100 of width 50 ends
// before a rectangle that starts at x 150.
bool Overlaps(const TopWindow &window, int x, int y, int width, int height)
{
    return x < window.x + window.width && window.x < x + width && y < window.y + window.height
           && window.y < y + height;
}

} // namespace

// The program must be given as a path, since posix_spawn does not search PATH. When the start
// fails the constructor throws and the destructor does not run, so no signal is sent for a child
// that never was.
Child::Child(const Command &command, const QTemporaryDir &home) : m_program(command.program)
{
    std::vector<std::string> arguments{m_program};
    arguments.insert(arguments.end(), command.arguments.begin(), command.arguments.end());
    std::vector<std::string> environment = ChildEnvironment(home);
    posix_spawn_file_actions_t silenced;
    posix_spawn_file_actions_init(&silenced);
    // The order matters: standard output is opened on /dev/null first, then standard error is made
    // a copy of it.
    posix_spawn_file_actions_addopen(&silenced, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&silenced, STDOUT_FILENO, STDERR_FILENO);
    // The error number is the return value, not errno. Both temporary pointer arrays live until
    // the call has returned.
    const int failure = posix_spawn(&m_pid, m_program.c_str(), &silenced, nullptr, PointerArray(arguments).data(),
                                    PointerArray(environment).data());
    posix_spawn_file_actions_destroy(&silenced);
    if (failure != 0)
        throw std::runtime_error("cannot start " + m_program + ": " + std::strerror(failure));
}

Child::~Child()
{
    // Once reaped, the process number may belong to another process, so it must be neither
    // signalled nor waited for again.
    if (m_reaped)
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

bool Child::Running()
{
    // With WNOHANG waitpid returns 0 while the child still runs and its number once it has ended.
    // That second answer also reaps the child, so it is remembered and the question is not put
    // again.
    if (!m_reaped)
        m_reaped = waitpid(m_pid, nullptr, WNOHANG) == m_pid;
    return !m_reaped;
}

// The key includes its colon, and stod skips the blanks after it and stops before the unit:
// "VmRSS: 20480 kB" gives 20. A program that has ended but is not yet reaped has no memory lines,
// so asking for one throws.
double StatusMiB(pid_t pid, std::string_view key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024; // the line gives kB
    throw std::runtime_error("no " + std::string(key) + " for a started program");
}

// Takes a copy because nth_element reorders it. The list must not be empty. Of five values it
// returns the third smallest; of four also the third, the upper of the middle two, with no
// averaging.
double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

XSession::XSession()
{
    int screenNumber = 0;
    // xcb_connect does not return null on failure but a connection in an error state, which must
    // be disconnected all the same; hence it is owned before it is checked.
    m_connection.reset(xcb_connect(nullptr, &screenNumber));
    xcb_connection_t *connection = m_connection.get();
    if (xcb_connection_has_error(connection))
        throw std::runtime_error("no X server: set DISPLAY, or leave it unset with xvfb-run installed");
    const xcb_setup_t *setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // The display name chooses the screen, and the iterator can only step forward: screen 2 takes
    // two steps.
    for (; screenNumber > 0; --screenNumber)
        xcb_screen_next(&screens);
    m_screen = screens.data;

    // These answers are cached in the connection and belong to it, so they are not wrapped in
    // Owned.
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the X server has no DAMAGE or no XTEST extension");
    // The version must be asked before the extension is used.
    Owned(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    // The server assigns extension event numbers when it runs, so this one is no constant and
    // Handle compares it before its switch.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // Every rectangle drawn, as it is drawn: nothing to reset between programs, nothing lost.
    m_damage = xcb_generate_id(connection);
    xcb_damage_create(connection, m_damage, m_screen->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    // On the root this reports mapping, unmapping, moving, resizing and destruction of its direct
    // children.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto error = Owned(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, m_screen->root, XCB_CW_EVENT_MASK, &events)));
    if (error)
        throw std::runtime_error("cannot watch the top-level windows of the X server");

    m_atoms = {Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), Atom(connection, "WM_PROTOCOLS"),
               Atom(connection, "WM_DELETE_WINDOW")};
    m_firstKeyCode = setup->min_keycode;
    // The count includes both ends: key codes 8 to 255 are 248. The answer is one flat table with
    // m_keysymsPerCode entries for each key code in turn, which KeyCode relies on.
    const auto keyboard = Owned(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    if (!keyboard)
        throw std::runtime_error("no keyboard map from the X server");
    m_keysymsPerCode = keyboard->keysyms_per_keycode;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(keyboard.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(keyboard.get()));
}

XSession::~XSession() = default;

bool XSession::ScreenFits(int width, int height) const
{
    return m_screen->width_in_pixels >= width && m_screen->height_in_pixels >= height;
}

// Each round first handles everything queued, then asks `done`, and only then looks for failures.
// A condition already met thus wins over a lost server, an ended child or a passed deadline.
// `child` may be null when no program is being watched.
void XSession::WaitUntil(const std::function<bool()> &done, Clock::time_point deadline, Child *child,
                         const std::string &waitingFor)
{
    xcb_connection_t *connection = m_connection.get();
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            Handle(*event);
            std::free(event);
        }
        if (done())
            return;
        if (xcb_connection_has_error(connection))
            throw std::runtime_error("lost the X server");
        if (child && !child->Running())
            throw std::runtime_error(child->Program() + " ended while waiting for " + waitingFor);
        const Clock::time_point now = Clock::now();
        if (now > deadline)
            throw std::runtime_error("no " + waitingFor + " in time");
        // Wakes at once for an event; the timeout only lets a dead child be noticed.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        // The time left is rounded up, because a remainder of 0.3 ms cut to 0 would make poll
        // return at once and the loop spin. It cannot be negative here, which poll would take as
        // waiting for ever.
        poll(&server, 1, int(std::min(left, ChildCheckInterval).count()));
    }
}

// The extra second keeps the pause from failing: the clock can pass `end` between the question to
// `done` and the deadline check.
void XSession::Pump(Clock::duration duration)
{
    const Clock::time_point end = Clock::now() + duration;
    WaitUntil([end] { return Clock::now() >= end; }, end + std::chrono::seconds(1), nullptr, "the end of a pause");
}

// The focus itself is of no interest; any request with a reply would do. Events that arrive before
// the reply are only queued, and the window table changes at the next WaitUntil or Pump.
void XSession::Sync()
{
    Owned(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
}

// Looks at hidden windows too, so `match` must check visibility where it matters. The pointer
// stays good while other windows come and go, but not after this window's destruction has been
// handled.
const TopWindow *XSession::Find(const std::function<bool(const TopWindow &)> &match) const
{
    for (const auto &[id, window] : m_windows)
        if (match(window))
            return &window;
    return nullptr;
}

const TopWindow *XSession::Window(xcb_window_t id) const
{
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : &found->second;
}

void XSession::Handle(const xcb_generic_event_t &event)
{
    // Times are those of handling, not of the server, so drawing is timed accurately only while
    // events are being pumped.
    const Clock::time_point now = Clock::now();
    // The top bit only marks events sent by another client, and is removed to leave the event's
    // type.
    const std::uint8_t type = event.response_type & ~0x80;
    if (type == m_damageEvent) {
        const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
        Damaged(damage.area.x, damage.area.y, damage.area.width, damage.area.height, now);
        return;
    }
    switch (type) {
    case XCB_MAP_NOTIFY: {
        const auto &map = reinterpret_cast<const xcb_map_notify_event_t &>(event);
        if (map.event == m_screen->root)
            Mapped(map.window);
        break;
    }
    case XCB_UNMAP_NOTIFY:
        // A hidden window keeps its entry, so mapping it again finds the same record.
        if (const auto found = m_windows.find(reinterpret_cast<const xcb_unmap_notify_event_t &>(event).window);
            found != m_windows.end())
            found->second.visible = false;
        break;
    case XCB_DESTROY_NOTIFY:
        m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window);
        break;
    case XCB_CONFIGURE_NOTIFY: {
        const auto &configure = reinterpret_cast<const xcb_configure_notify_event_t &>(event);
        // Windows not mapped so far are passed over; Mapped asks for their geometry when they
        // appear.
        if (const auto found = m_windows.find(configure.window); found != m_windows.end()) {
            TopWindow &window = found->second;
            window.x = configure.x;
            window.y = configure.y;
            window.width = configure.width;
            window.height = configure.height;
        }
        break;
    }
    default:
        break;
    }
}

// Starts a new showing: a higher serial, a new time taken before the round trip, and no first
// pixels yet. If the window is already gone the replies are null and the earlier values stay. The
// title is read only here, so a later change goes unseen until the next map.
void XSession::Mapped(xcb_window_t id)
{
    TopWindow &window = m_windows[id];
    window.id = id;
    window.visible = true;
    window.mapSerial = ++m_maps;
    window.mapped = Clock::now();
    window.firstPixels.reset();
    // Asked together, answered in one wait; what else comes meanwhile is handled after.
    xcb_connection_t *connection = m_connection.get();
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, id);
    // The length counts units of four bytes, so up to 1024 bytes of title are read.
    const xcb_get_property_cookie_t titleAsked =
        xcb_get_property(connection, 0, id, m_atoms.netWmName, m_atoms.utf8String, 0, 256);
    if (const auto geometry = Owned(xcb_get_geometry_reply(connection, geometryAsked, nullptr))) {
        window.x = geometry->x;
        window.y = geometry->y;
        window.width = geometry->width;
        window.height = geometry->height;
    }
    if (const auto title = Owned(xcb_get_property_reply(connection, titleAsked, nullptr)))
        window.title.assign(static_cast<const char *>(xcb_get_property_value(title.get())),
                            std::size_t(xcb_get_property_value_length(title.get())));
}

// The rectangle is in root coordinates, like the windows' positions. Only the first overlap after
// a map is recorded; later drawing leaves the time alone.
void XSession::Damaged(int x, int y, int width, int height, Clock::time_point when)
{
    for (auto &[id, window] : m_windows)
        if (window.visible && !window.firstPixels && Overlaps(window, x, y, width, height))
            window.firstPixels = when;
}

// Searches only the first column, the key pressed without modifiers. With 7 keysyms per code and a
// first code of 8, a match at index 210 is key code 38.
std::uint8_t XSession::KeyCode(std::uint32_t keysym) const
{
    for (std::size_t index = 0; index < m_keysyms.size(); index += m_keysymsPerCode)
        if (m_keysyms[index] == keysym)
            return std::uint8_t(m_firstKeyCode + index / m_keysymsPerCode);
    throw std::runtime_error("no key for keysym " + std::to_string(keysym));
}

// XCB_CURRENT_TIME is 0, here meaning no delay. The position counts for motion only, in root
// coordinates. Nothing is flushed; the caller does that after its last event.
void XSession::FakeInput(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    xcb_test_fake_input(m_connection.get(), type, detail, XCB_CURRENT_TIME, m_screen->root, int16_t(x), int16_t(y),
                        XCB_NONE);
}

void XSession::Click(const TopWindow &window, int x, int y)
{
    // The pointer moves first because a button press lands wherever the pointer is.
    FakeInput(XCB_MOTION_NOTIFY, 0, window.x + x, window.y + y);
    FakeInput(XCB_BUTTON_PRESS, 1);
    FakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(m_connection.get());
}

void XSession::Focus(const TopWindow &window)
{
    constexpr int Inside = 4;
    FakeInput(XCB_MOTION_NOTIFY, 0, window.x + Inside, window.y + Inside);
    xcb_set_input_focus(m_connection.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window.id, XCB_CURRENT_TIME);
}

// Focus sends its requests unflushed, and the server takes them in order, so the window has the
// focus before the key goes down.
void XSession::Key(const TopWindow &window, std::uint32_t keysym)
{
    Focus(window);
    const std::uint8_t code = KeyCode(keysym);
    FakeInput(XCB_KEY_PRESS, code);
    FakeInput(XCB_KEY_RELEASE, code);
    xcb_flush(m_connection.get());
}

void XSession::Type(const TopWindow &window, std::string_view letters)
{
    for (const char letter : letters)
        Key(window, std::uint32_t(letter)); // a lower-case letter's keysym is its code
}

void XSession::AskToClose(const TopWindow &window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.id;
    message.type = m_atoms.wmProtocols;
    message.data.data32[0] = m_atoms.wmDeleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window. It is a request only: the program may ask something first or stay open.
    xcb_send_event(m_connection.get(), 0, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(m_connection.get());
}

void MeasureInSession(benchmark::State &run, int width, int height, const std::function<void(XSession &)> &measure)
{
    // An exception from the session's constructor leaves the static uninitialised, so the next
    // benchmark tries to connect again.
    try {
        // One connection for the whole run: see XSession.
        static XSession session;
        if (!session.ScreenFits(width, height)) {
            const std::string reason = "the X screen is smaller than the " + std::to_string(width) + " x "
                                       + std::to_string(height) + " the benchmark needs";
            run.SkipWithError(reason.c_str());
            return;
        }
        measure(session);
    } catch (const std::exception &error) {
        run.SkipWithError(error.what());
    }
}

int RunXServerBenchmarks(int argc, char **argv, bool playerBuild)
{
    const char *display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp"};
        for (char **argument = argv; *argument; ++argument)
            command.emplace_back(*argument);
        // On success execvp replaces this process, which starts over with the DISPLAY xvfb-run
        // sets. It returns only on failure; the run then goes on, and the session's failed
        // connection becomes the reason for skipping.
        execvp(command.front().c_str(), PointerArray(command).data());
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!playerBuild) {
        benchmark::AddCustomContext("build", "not Release, or with sanitizers: players never see these figures");
        std::cerr << "Not a Release build without sanitizers: these figures mean nothing for players.\n";
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
