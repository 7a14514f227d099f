// The memory the game holds after a player has opened and closed each of its twelve windows
// once, beside the yardstick's: the bare window with one line of text in the game's font, once
// painted. And how quickly a window that has been shown before comes up again: the time from
// the click that opens it to its first pixels on the screen.
//
// The game is played from outside, in a real X server, with the mouse and the keyboard (XTEST),
// in settings and save folders of its own: a new game saved into slot 1, the bears beaten on
// the quest board, a barbarian hired, the dismissal, shop and skills windows opened and left,
// the settings window opened from the menu, the closing question answered "En", and a duel of
// slot 1 against itself fought to its end. Without a DISPLAY the benchmark runs itself under
// xvfb-run.
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

const Command Game{RILMAVOS_GAME, {}};
const Command BareWindow{RILMAVOS_BARE_WINDOW, {}};
constexpr bool PlayerBuild = RILMAVOS_PLAYER_BUILD;

constexpr int RoundsMeasured = 3;
constexpr int Reopenings = 5;
// A sanitizer build runs many times slower; only a real hang should run into these.
constexpr auto StepTimeout = 60s;
// Memory just given back and windows just closed are settled by then.
constexpr auto Settling = 500ms;
// What a player leaves between two clicks of a fight.
constexpr auto BetweenClicks = 100ms;
constexpr int MaximumClicks = 400;

constexpr std::uint32_t ReturnKey = 0xff0d;
constexpr std::uint32_t EscapeKey = 0xff1b;

struct WindowKind
{
    std::string_view name; // in counters
    std::string_view title;
    int width;
    int height;
};

// Where the benchmark clicks, in a window's client area.
struct Place
{
    int x;
    int y;
};

// Each window with the commands the benchmark uses in it. The town, the battle and the menu
// are of one size: they are told apart by their titles and by when they came.
constexpr WindowKind Town{"town", "Rilmavos", 752, 453};
constexpr Place PalkkaaButton{68, 392};
constexpr Place ErotaButton{204, 392};
constexpr Place KauppaButton{340, 392};
constexpr Place TaidotButton{468, 392};
constexpr Place ValikkoButton{692, 352};
constexpr Place TehtavatButton{692, 392};

constexpr WindowKind Menu{"menu", "Rilmavos - Asetukset", 752, 453};
constexpr Place AsetuksetButton{68, 348};
constexpr Place UusiPeliButton{68, 436};
constexpr Place KaksintaisteluButton{242, 436};
constexpr Place TallennaButton{676, 436};

constexpr WindowKind QuestBoard{"quest_board", "Rilmavos - Tehtävät", 632, 453};
constexpr Place BearsQuest{300, 268};
constexpr WindowKind Battle{"battle", "Rilmavos", 752, 453};

constexpr WindowKind Hiring{"hiring", "Rilmavos - Palkkaaminen", 632, 453};
constexpr Place BarbarianChoice{320, 242};
constexpr Place HireCommand{188, 342};
constexpr WindowKind Dismissal{"dismissal", "Rilmavos - Erottaminen", 632, 453};
constexpr WindowKind Shop{"shop", "Rilmavos - Kauppa", 663, 453};
constexpr WindowKind Skills{"skills", "Rilmavos - Sankarien taidot", 632, 453};

constexpr WindowKind Confirmation{"confirmation", "Oletko varma..?", 547, 107};
constexpr Place EnButton{348, 83};
constexpr WindowKind SettingsWindow{"settings", "Rilmavos-Asetukset", 752, 495};

constexpr WindowKind DuelSetUp{"duel_setup", "Rilmavos - Kaksintaistelu - Asetukset", 772, 482};
constexpr Place FirstPlayerName{250, 406};
constexpr Place SecondPlayerName{650, 406};
constexpr Place DuelLoadButton{385, 454};
constexpr WindowKind Duel{"duel", "Rilmavos - Kaksintaistelu", 792, 573};

// A fighter's picture in a fight's row: slots 104 pixels apart.
constexpr int BattleEnemyRowY = 316;
constexpr int BattleSlotX(int slot) { return 8 + 104 * (slot - 1) + 32; }
constexpr std::array<int, 2> DuelRowY{28, 316};
constexpr int DuelHeroX = 48 + 104 * 2 + 32;

// The game played through the session, one window at a time.
class Player
{
public:
    Player(XSession &session, Child &game) : m_session(session), m_game(game) {}

    // The next window of this kind mapped, once its first pixels are on the screen.
    xcb_window_t WaitFor(const WindowKind &kind, const std::string &step)
    {
        const std::uint64_t since = m_mapsSeen;
        const TopWindow *found = nullptr;
        m_session.WaitUntil(
            [&] {
                found = m_session.Find([&](const TopWindow &window) {
                    return window.mapSerial > since && window.Is(kind.title, kind.width, kind.height);
                });
                return found && found->firstPixels;
            },
            Clock::now() + StepTimeout, &m_game, std::string(kind.name) + " window (" + step + ")");
        m_mapsSeen = found->mapSerial;
        return found->id;
    }

    // Does what opens a window, a moment after the last step as a player would; the
    // milliseconds from then to the window's first pixels.
    double Open(const std::function<void()> &opening, const WindowKind &kind, xcb_window_t *opened = nullptr)
    {
        m_session.Pump(BetweenClicks);
        m_mapsSeen = m_session.MapsSoFar();
        const Clock::time_point began = Clock::now();
        opening();
        const xcb_window_t window = WaitFor(kind, "opening");
        if (opened)
            *opened = window;
        return Milliseconds(*At(window).firstPixels - began);
    }

    // Clicks in one window to open another.
    double Open(xcb_window_t from, Place place, const WindowKind &kind, xcb_window_t *opened = nullptr)
    {
        return Open([&] { Click(from, place); }, kind, opened);
    }

    void Click(xcb_window_t window, Place place) { m_session.Click(At(window), place.x, place.y); }
    void Key(xcb_window_t window, std::uint32_t keysym) { m_session.Key(At(window), keysym); }
    void Type(xcb_window_t window, Place place, std::string_view letters)
    {
        Click(window, place);
        m_session.Type(At(window), letters);
    }
    void AskToClose(xcb_window_t window) { m_session.AskToClose(At(window)); }

    void WaitGone(xcb_window_t window, const std::string &what)
    {
        m_session.WaitUntil(
            [&] {
                const TopWindow *shown = m_session.Window(window);
                return !shown || !shown->visible;
            },
            Clock::now() + StepTimeout, &m_game, "closing of the " + what);
    }

    void CloseWithKey(xcb_window_t window, std::uint32_t keysym, const std::string &what)
    {
        Key(window, keysym);
        WaitGone(window, what);
    }

    // Answers a message box, if one is up.
    bool AnswerMessageBox()
    {
        const TopWindow *box = MessageBox();
        if (!box)
            return false;
        const xcb_window_t id = box->id;
        CloseWithKey(id, ReturnKey, "message box");
        return true;
    }

    void AnswerNextMessageBox(const std::string &step)
    {
        m_session.WaitUntil([this] { return MessageBox() && MessageBox()->firstPixels; }, Clock::now() + StepTimeout,
                            &m_game, "message box (" + step + ")");
        AnswerMessageBox();
    }

    // Clicks where `target` says until the window closes, answering every message box; a box
    // tells `target` that its last click was refused.
    void PlayUntilGone(xcb_window_t window, const std::function<Place(bool refused)> &target)
    {
        bool refused = false;
        for (int clicks = 0; IsVisible(window); ++clicks) {
            if (clicks > MaximumClicks)
                throw std::runtime_error("a fight did not end in " + std::to_string(MaximumClicks) + " clicks");
            if (AnswerMessageBox()) {
                refused = true;
                continue;
            }
            const Place place = target(refused);
            refused = false;
            Click(window, place);
            m_session.Pump(BetweenClicks);
        }
    }

    void Settle() { m_session.Pump(Settling); }

private:
    // The game's message boxes are titled like the town, and are never of its size.
    [[nodiscard]] const TopWindow *MessageBox() const
    {
        return m_session.Find([](const TopWindow &window) {
            return window.visible && window.title == Town.title
                   && (window.width != Town.width || window.height != Town.height);
        });
    }

    [[nodiscard]] const TopWindow &At(xcb_window_t window) const
    {
        const TopWindow *shown = m_session.Window(window);
        if (!shown)
            throw std::runtime_error("a window of the game is gone");
        return *shown;
    }

    [[nodiscard]] bool IsVisible(xcb_window_t window) const
    {
        const TopWindow *shown = m_session.Window(window);
        return shown && shown->visible;
    }

    XSession &m_session;
    Child &m_game;
    std::uint64_t m_mapsSeen = 0;
};

// The player's settings: no hints, the saves and both duel files in a folder that is there.
void WriteSettings(const QTemporaryDir &home)
{
    const QString saveFile = home.filePath(u"pelit/Rilmavos.rmv"_s);
    QDir().mkpath(home.filePath(u"pelit"_s));
    QDir().mkpath(home.filePath(u"config"_s));
    QFile settings(home.filePath(u"config/Rilmavos (voi poistaa).ini"_s));
    if (!settings.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the game's settings");
    settings.write(u"[Tiedosto1]\npolku=%1\n[Vihjeet]\nNäytä=0\n[Kaksintaistelu]\nPolku1=%1\nPolku2=%1\n"_s
                       .arg(saveFile)
                       .toUtf8());
}

// Each player strikes the other's hero, the rows clicked in turn: a click on one's own row
// only shows the fighter, and the duel goes on until one hero falls.
void FightDuel(Player &player, xcb_window_t duel)
{
    std::size_t row = 0;
    player.PlayUntilGone(duel, [&row](bool) {
        row = 1 - row;
        return Place{DuelHeroX, DuelRowY[row]};
    });
}

// The hero alone strikes the bears in this order, the next one whenever a fallen one is refused.
void FightBears(Player &player, xcb_window_t battle)
{
    constexpr std::array<int, 2> order{1, 3};
    std::size_t target = 0;
    player.PlayUntilGone(battle, [&target, &order](bool refused) {
        if (refused)
            ++target;
        return Place{BattleSlotX(order[target % order.size()]), BattleEnemyRowY};
    });
}

// From the town at start to the town again, every one of the twelve windows opened and closed.
void OpenEveryWindow(Player &player, xcb_window_t town)
{
    xcb_window_t window = 0;
    player.Open(town, ValikkoButton, Menu, &window);
    player.Click(window, UusiPeliButton);
    player.WaitGone(window, "menu after a new game");
    player.Open(town, ValikkoButton, Menu, &window);
    player.Click(window, TallennaButton); // slot 1, the duel's party
    player.WaitGone(window, "menu after the save");

    xcb_window_t board = 0;
    player.Open(town, TehtavatButton, QuestBoard, &board);
    player.Open(board, BearsQuest, Battle, &window);
    FightBears(player, window);
    player.WaitGone(board, "quest board after the battle");

    player.Open(town, PalkkaaButton, Hiring, &window);
    player.Click(window, BarbarianChoice);
    player.Click(window, HireCommand);
    player.AnswerNextMessageBox("hired");
    player.CloseWithKey(window, EscapeKey, "hiring window");
    for (const auto &[button, kind] : {std::pair{ErotaButton, Dismissal}, {KauppaButton, Shop}, {TaidotButton, Skills}}) {
        player.Open(town, button, kind, &window);
        player.CloseWithKey(window, EscapeKey, std::string(kind.name));
    }

    xcb_window_t menu = 0;
    player.Open(town, ValikkoButton, Menu, &menu);
    player.Open(menu, AsetuksetButton, SettingsWindow, &window);
    player.AskToClose(window);
    player.WaitGone(window, "settings window");
    player.AskToClose(menu);
    player.WaitGone(menu, "menu");

    player.Open([&] { player.AskToClose(town); }, Confirmation, &window);
    player.Click(window, EnButton);
    player.WaitGone(window, "confirmation");

    player.Open(town, ValikkoButton, Menu, &menu);
    xcb_window_t setUp = 0;
    player.Open(menu, KaksintaisteluButton, DuelSetUp, &setUp);
    player.Type(setUp, FirstPlayerName, "aino");
    player.Type(setUp, SecondPlayerName, "eero");
    player.Open(setUp, DuelLoadButton, Duel, &window);
    FightDuel(player, window);
    player.WaitGone(setUp, "duel set-up after the duel");
    player.WaitGone(menu, "menu after the duel");
}

using Timings = std::map<std::string, std::vector<double>, std::less<>>;

// Windows opened again and closed, each as often, none changing the game: the milliseconds from
// the click (or the close request) that opens each to its first pixels.
void ReopenEach(Player &player, xcb_window_t town, Timings &timings)
{
    const auto opened = [&](const WindowKind &kind, double milliseconds) {
        timings[std::string(kind.name)].push_back(milliseconds);
    };
    xcb_window_t window = 0;
    for (int round = 0; round < Reopenings; ++round) {
        for (const auto &[button, kind] : {std::pair{TehtavatButton, QuestBoard}, {PalkkaaButton, Hiring},
                                           {ErotaButton, Dismissal}, {KauppaButton, Shop}, {TaidotButton, Skills}}) {
            opened(kind, player.Open(town, button, kind, &window));
            player.CloseWithKey(window, EscapeKey, std::string(kind.name));
        }
        opened(Menu, player.Open(town, ValikkoButton, Menu, &window));
        player.AskToClose(window);
        player.WaitGone(window, "menu");
        opened(Confirmation, player.Open([&] { player.AskToClose(town); }, Confirmation, &window));
        player.Click(window, EnButton);
        player.WaitGone(window, "confirmation");
    }
}

constexpr WindowKind BareWindowShown{"bare", "Bare window", 752, 453};

// Kills the program and waits until the server has taken its window away.
void End(XSession &session, std::unique_ptr<Child> &child, xcb_window_t window)
{
    child.reset();
    session.WaitUntil([&] { return !session.Window(window); }, Clock::now() + StepTimeout, nullptr,
                      "the end of a program");
    session.Sync();
}

// Resident memory (VmRSS) once a started program's first window has been painted and settled.
struct Started
{
    std::unique_ptr<Child> child;
    std::unique_ptr<Player> player;
    xcb_window_t window = 0;
};

Started Start(XSession &session, const Command &command, const QTemporaryDir &home, const WindowKind &first)
{
    Started started;
    started.child = std::make_unique<Child>(command, home);
    started.player = std::make_unique<Player>(session, *started.child);
    started.window = started.player->WaitFor(first, "start");
    started.player->Settle();
    return started;
}

void MemoryAfterEveryWindow(benchmark::State &run)
{
    MeasureInSession(run, Duel.width, Duel.height, [&](XSession &session) {
        std::vector<double> bare;
        std::vector<double> town;
        std::vector<double> windows;
        std::vector<double> windowsPeak;
        Timings reopened;
        for (auto _ : run) {
            const Clock::time_point began = Clock::now();
            {
                const QTemporaryDir home;
                Started yardstick = Start(session, BareWindow, home, BareWindowShown);
                bare.push_back(StatusMiB(yardstick.child->Pid(), "VmRSS:"));
                End(session, yardstick.child, yardstick.window);
            }
            const QTemporaryDir home;
            WriteSettings(home);
            Started game = Start(session, Game, home, Town);
            town.push_back(StatusMiB(game.child->Pid(), "VmRSS:"));
            OpenEveryWindow(*game.player, game.window);
            game.player->Settle();
            windows.push_back(StatusMiB(game.child->Pid(), "VmRSS:"));
            windowsPeak.push_back(StatusMiB(game.child->Pid(), "VmHWM:"));
            ReopenEach(*game.player, game.window, reopened);
            End(session, game.child, game.window);
            run.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
        }
        run.counters["bare_MiB"] = Median(bare);
        run.counters["town_MiB"] = Median(town);
        run.counters["windows_MiB"] = Median(windows);
        run.counters["windows_peak_MiB"] = Median(windowsPeak);
        run.counters["town_ratio"] = Median(town) / Median(bare);
        run.counters["windows_ratio"] = Median(windows) / Median(bare);
        std::vector<double> all;
        for (const auto &[name, milliseconds] : reopened) {
            run.counters["reopen_" + name + "_ms"] = Median(milliseconds);
            all.insert(all.end(), milliseconds.begin(), milliseconds.end());
        }
        run.counters["reopen_ms"] = Median(all);
    });
}

} // namespace

// Each round: the yardstick started and measured once painted, then the game at start, after
// every window, and reopening its windows. The counters are medians over the rounds; the
// ratios are the game's resident memory to the yardstick's.
BENCHMARK(MemoryAfterEveryWindow)->Iterations(RoundsMeasured)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char *argv[])
{
    return RunXServerBenchmarks(argc, argv, PlayerBuild);
}
