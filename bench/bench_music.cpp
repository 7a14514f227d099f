// What the game's music costs while it plays in the town, beside the same engine without the
// game: `gst-launch-1.0 playbin` of the same wave file. For each, the CPU time and the wake-ups
// (voluntary and involuntary context switches) a second, summed over all of its threads; and
// from a recording of what the sound server was given, the longest silence inside the music,
// which for the game is its loop's turn.
//
// Everything runs in a world of its own: an Xvfb X server, a PulseAudio server whose only sink
// is a null sink (paced by the server's clock, like a sound card, and silent), and settings and
// drive folders in a temporary folder. The game is started with music on and a ten-second town
// track, and is brought into the town as a player does it: "Valikko", then "Uusi peli", whose
// closing menu starts the town track. The two programs take turns, a round each.
#include "ToneWave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int RoundsMeasured = 3;
constexpr int TrackMs = 10000;
constexpr qint32 TrackRate = 44100;
constexpr qint16 TrackChannels = 2;
// The game is measured over two turns of its loop; gst-launch, which plays the track once,
// over most of it.
constexpr auto GameWindow = std::chrono::seconds(20);
constexpr auto GstWindow = std::chrono::seconds(7);
// From the first sound to the start of the window: the pipeline has been built.
constexpr auto Settle = std::chrono::seconds(1);
constexpr auto SampleInterval = std::chrono::milliseconds(200);
constexpr int StepTimeoutMs = 30000;

// The recording: mono, at the track's rate. A run of samples this close to zero for this long
// is a silence; the tone's own zero crossings last a fraction of a sample.
constexpr int RecordRate = TrackRate;
constexpr int SilentLevel = 64;
constexpr int SilentSamples = RecordRate / 1000;

const QString SinkName = u"rilmavos_bench"_s;
// Where the town's buttons are, from the town window's and the menu window's layouts.
const QStringList ValikkoButton{u"692"_s, u"352"_s};
const QStringList UusiPeliButton{u"68"_s, u"436"_s};

[[noreturn]] void Fail(const QString &what)
{
    throw std::runtime_error(what.toStdString());
}

// Asks every 50 ms, for at most the step timeout.
template<typename Check>
void WaitUntil(Check &&check, const QString &failure)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(StepTimeoutMs);
    while (!check()) {
        if (Clock::now() > deadline)
            Fail(failure);
        QThread::msleep(50);
    }
}

QString Tool(const QString &name, const QString &package)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        Fail(u"%1 is missing (package %2)"_s.arg(name, package));
    return path;
}

struct Tools
{
    QString xvfb = Tool(u"Xvfb"_s, u"xvfb"_s);
    QString xdotool = Tool(u"xdotool"_s, u"xdotool"_s);
    QString pulseaudio = Tool(u"pulseaudio"_s, u"pulseaudio"_s);
    QString pactl = Tool(u"pactl"_s, u"pulseaudio-utils"_s);
    QString parec = Tool(u"parec"_s, u"pulseaudio-utils"_s);
    QString gstLaunch = Tool(u"gst-launch-1.0"_s, u"gstreamer1.0-tools"_s);
};

const Tools &Programs()
{
    static const Tools tools;
    return tools;
}

// A program that runs while this lives, killed and reaped when it goes. Its standard output
// goes to the file named, or to this program's reading when the name is empty; what it says on
// its standard error is dropped.
class Running
{
public:
    Running(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
            const QString &output = QProcess::nullDevice())
    {
        m_process.setProcessEnvironment(environment);
        if (!output.isEmpty())
            m_process.setStandardOutputFile(output);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(StepTimeoutMs))
            Fail(u"cannot start %1: %2"_s.arg(program, m_process.errorString()));
    }
    ~Running()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

    [[nodiscard]] pid_t Pid() const { return pid_t(m_process.processId()); }
    QProcess &Process() { return m_process; }

private:
    QProcess m_process;
};

// The world the programs run in: folders, an X server and a sound server of their own.
class Sandbox
{
public:
    Sandbox()
    {
        if (!m_home.isValid())
            Fail(u"no temporary folder"_s);
        for (const QString &folder : {u"config"_s, u"data"_s, u"runtime"_s})
            QDir().mkpath(m_home.filePath(folder));
        QFile::setPermissions(RuntimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!WriteToneWave(Track(), TrackMs, TrackRate, TrackChannels))
            Fail(u"cannot write the track"_s);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(u"HOME"_s, m_home.path());
        m_environment.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        m_environment.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        m_environment.insert(u"XDG_RUNTIME_DIR"_s, RuntimeDir());
        m_environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + SoundSocket());
        m_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        // Its windows are known by their Finnish titles, whatever the desktop's language.
        m_environment.insert(u"LANGUAGE"_s, u"fi"_s);
        StartXServer();
        StartSoundServer();
    }

    [[nodiscard]] const QProcessEnvironment &Environment() const { return m_environment; }
    [[nodiscard]] QString Track() const { return m_home.filePath(u"tone.wav"_s); }
    [[nodiscard]] QString FilePath(const QString &name) const { return m_home.filePath(name); }

    // Runs a short program to its end, keeping what it printed; false when it failed or did
    // not end in time.
    bool Run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(StepTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        if (output)
            *output = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    [[nodiscard]] QString RuntimeDir() const { return m_home.filePath(u"runtime"_s); }
    [[nodiscard]] QString SoundSocket() const { return m_home.filePath(u"runtime/native"_s); }

    // Xvfb writes the display it took to the descriptor it is given, once it takes clients.
    void StartXServer()
    {
        m_xServer = std::make_unique<Running>(
            Programs().xvfb,
            QStringList{u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s, u"-nolisten"_s, u"tcp"_s},
            m_environment, QString());
        QProcess &server = m_xServer->Process();
        while (!server.canReadLine())
            if (!server.waitForReadyRead(StepTimeoutMs))
                Fail(u"Xvfb named no display"_s);
        m_environment.insert(u"DISPLAY"_s, u':' + QString::fromLatin1(server.readLine().trimmed()));
    }

    void StartSoundServer()
    {
        m_soundServer = std::make_unique<Running>(
            Programs().pulseaudio,
            QStringList{u"--daemonize=no"_s, u"--use-pid-file=no"_s, u"--exit-idle-time=-1"_s, u"-n"_s,
                        u"--load=module-null-sink sink_name=%1"_s.arg(SinkName),
                        u"--load=module-native-protocol-unix auth-anonymous=1 socket=%1"_s.arg(SoundSocket())},
            m_environment);
        WaitUntil([this] { return Run(Programs().pactl, {u"info"_s}); }, u"the sound server did not start"_s);
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<Running> m_xServer;
    std::unique_ptr<Running> m_soundServer;
};

// One thread's counters, from /proc.
struct ThreadCounts
{
    std::string name;
    std::uint64_t cpuNs = 0;
    std::uint64_t switches = 0;
};

std::uint64_t FieldAfter(const std::string &text, const std::string &key)
{
    const std::size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::stoull(text.substr(at + key.size()));
}

std::string ReadText(const std::string &path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every thread the process has now. A thread may end while it is read: it is left out.
std::map<pid_t, ThreadCounts> ReadThreads(pid_t pid)
{
    std::map<pid_t, ThreadCounts> threads;
    const QString tasks = u"/proc/%1/task"_s.arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string folder = (tasks + u'/' + tid + u'/').toStdString();
        const std::string status = ReadText(folder + "status");
        const std::string schedstat = ReadText(folder + "schedstat");
        if (status.empty() || schedstat.empty())
            continue;
        std::string name = ReadText(folder + "comm");
        name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
        threads[pid_t(tid.toInt())] = {name, std::stoull(schedstat),
                                       FieldAfter(status, "\nvoluntary_ctxt_switches:")
                                           + FieldAfter(status, "\nnonvoluntary_ctxt_switches:")};
    }
    return threads;
}

// CPU time and wake-ups a second.
struct Rates
{
    double cpuMs = 0;
    double wakeups = 0;

    Rates &operator+=(const Rates &other)
    {
        cpuMs += other.cpuMs;
        wakeups += other.wakeups;
        return *this;
    }
};

struct Cost
{
    Rates total;
    std::map<std::string, Rates> byThread;
};

// Counts what a process's threads spend from its making to its result. The threads are read
// often, so that one that ends on the way (GStreamer's come and go with their pipelines) is
// counted up to its last reading.
class CostMeter
{
public:
    explicit CostMeter(pid_t pid) : m_pid(pid), m_first(ReadThreads(pid)), m_last(m_first), m_begin(Clock::now()) {}

    void Sample()
    {
        for (auto &[tid, counts] : ReadThreads(m_pid))
            m_last[tid] = counts;
    }

    [[nodiscard]] Cost Result() const
    {
        const double seconds = Seconds(Clock::now() - m_begin).count();
        Cost cost;
        for (const auto &[tid, counts] : m_last) {
            const auto first = m_first.find(tid);
            const ThreadCounts start = first == m_first.end() ? ThreadCounts{} : first->second;
            const Rates rates{double(counts.cpuNs - start.cpuNs) / 1e6 / seconds,
                              double(counts.switches - start.switches) / seconds};
            cost.total += rates;
            cost.byThread[counts.name] += rates;
        }
        return cost;
    }

private:
    pid_t m_pid;
    std::map<pid_t, ThreadCounts> m_first;
    std::map<pid_t, ThreadCounts> m_last;
    Clock::time_point m_begin;
};

// The longest silence between the first and the last sound of a mono 16-bit recording, in ms
// (0 when none lasts a millisecond); negative when nothing was heard at all.
double LongestSilenceMs(const QString &recording)
{
    QFile file(recording);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"no recording"_s);
    const QByteArray bytes = file.readAll();
    qsizetype lastLoud = -1;
    qsizetype longest = 0;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        if (std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + at))) <= SilentLevel)
            continue;
        if (lastLoud >= 0)
            longest = std::max(longest, (at - lastLoud) / 2 - 1);
        lastLoud = at;
    }
    if (lastLoud < 0)
        return -1;
    return longest >= SilentSamples ? 1000.0 * double(longest) / RecordRate : 0;
}

struct Measured
{
    Cost cost;
    double silenceMs = 0;
};

class Round
{
public:
    explicit Round(const Sandbox &sandbox) : m_sandbox(sandbox) {}

    // Records what reaches the sound server from now on.
    void StartRecording()
    {
        m_recording = m_sandbox.FilePath(u"recording.raw"_s);
        m_recorder = std::make_unique<Running>(
            Programs().parec,
            QStringList{u"--device=%1.monitor"_s.arg(SinkName), u"--format=s16le"_s,
                        u"--rate=%1"_s.arg(RecordRate), u"--channels=1"_s},
            m_sandbox.Environment(), m_recording);
    }

    // Waits for the program to play, lets it settle, and measures it for the window.
    Measured Measure(const Running &program, Clock::duration window)
    {
        WaitForSound();
        QThread::msleep(std::chrono::duration_cast<std::chrono::milliseconds>(Settle).count());
        CostMeter meter(program.Pid());
        const Clock::time_point end = Clock::now() + window;
        while (Clock::now() < end) {
            QThread::msleep(SampleInterval.count());
            meter.Sample();
        }
        Measured measured{meter.Result(), 0};
        m_recorder.reset();
        measured.silenceMs = LongestSilenceMs(m_recording);
        if (measured.silenceMs < 0)
            Fail(u"the sound server heard nothing"_s);
        return measured;
    }

private:
    // A stream reaches the server when the program's player has started.
    void WaitForSound() const
    {
        WaitUntil(
            [this] {
                QByteArray streams;
                return m_sandbox.Run(Programs().pactl, {u"list"_s, u"short"_s, u"sink-inputs"_s}, &streams)
                       && !streams.trimmed().isEmpty();
            },
            u"no stream reached the sound server"_s);
    }

    const Sandbox &m_sandbox;
    QString m_recording;
    std::unique_ptr<Running> m_recorder;
};

// Music on, the town track the tone, no hints to answer; the save file need not exist.
void WriteSettings(const Sandbox &sandbox)
{
    QFile settings(sandbox.FilePath(u"config/Rilmavos (voi poistaa).ini"_s));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(u"cannot write the settings"_s);
    settings.write(u"[Tiedosto1]\npolku=%1\n[Musiikki]\nON/OFF=1\nKaupunki=%2\n[Vihjeet]\nNäytä=0\n"_s
                       .arg(sandbox.FilePath(u"Rilmavos.rmv"_s), sandbox.Track())
                       .toUtf8());
}

// The id of the visible window with exactly this title, once there is one.
QString WaitForWindow(const Sandbox &sandbox, const QString &title)
{
    QByteArray found;
    if (!sandbox.Run(Programs().xdotool,
                     {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u'^' + title + u'$'}, &found))
        Fail(u"no window \"%1\""_s.arg(title));
    return QString::fromLatin1(found.split('\n').front());
}

void Click(const Sandbox &sandbox, const QString &window, const QStringList &at)
{
    if (!sandbox.Run(Programs().xdotool,
                     QStringList{u"mousemove"_s, u"--window"_s, window} + at + QStringList{u"click"_s, u"1"_s}))
        Fail(u"cannot click in window %1"_s.arg(window));
}

Measured MeasureGame(const Sandbox &sandbox)
{
    WriteSettings(sandbox);
    Round round(sandbox);
    const Running game(QStringLiteral(RILMAVOS_GAME), {}, sandbox.Environment());
    Click(sandbox, WaitForWindow(sandbox, u"Rilmavos"_s), ValikkoButton);
    const QString menu = WaitForWindow(sandbox, u"Rilmavos - Asetukset"_s);
    round.StartRecording();
    Click(sandbox, menu, UusiPeliButton);
    return round.Measure(game, GameWindow);
}

Measured MeasureGstLaunch(const Sandbox &sandbox)
{
    Round round(sandbox);
    round.StartRecording();
    const Running gst(Programs().gstLaunch,
                      {u"-q"_s, u"playbin"_s, u"uri="_s + QUrl::fromLocalFile(sandbox.Track()).toString()},
                      sandbox.Environment());
    return round.Measure(gst, GstWindow);
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

template<typename Value>
double MedianOf(const std::vector<Measured> &rounds, Value &&value)
{
    std::vector<double> values;
    for (const Measured &round : rounds)
        values.push_back(value(round));
    return Median(values);
}

// Where each program's time and wake-ups went, on the mean of the rounds: by thread name.
void PrintThreads(const std::string &program, const std::vector<Measured> &rounds)
{
    std::map<std::string, Rates> mean;
    for (const Measured &round : rounds)
        for (const auto &[name, rates] : round.cost.byThread)
            mean[name] += Rates{rates.cpuMs / double(rounds.size()), rates.wakeups / double(rounds.size())};
    std::cerr << program << ", by thread (CPU ms/s, wake-ups/s):\n";
    for (const auto &[name, rates] : mean)
        if (rates.wakeups >= 0.05)
            std::cerr << "  " << name << ": " << rates.cpuMs << ", " << rates.wakeups << '\n';
}

void Report(benchmark::State &run, const std::vector<Measured> &game, const std::vector<Measured> &gst)
{
    const auto cpu = [](const Measured &round) { return round.cost.total.cpuMs; };
    const auto wakeups = [](const Measured &round) { return round.cost.total.wakeups; };
    const auto silence = [](const Measured &round) { return round.silenceMs; };
    run.counters["game_cpu_ms_per_s"] = MedianOf(game, cpu);
    run.counters["game_wakeups_per_s"] = MedianOf(game, wakeups);
    run.counters["game_loop_silence_ms"] = MedianOf(game, silence);
    run.counters["gst_cpu_ms_per_s"] = MedianOf(gst, cpu);
    run.counters["gst_wakeups_per_s"] = MedianOf(gst, wakeups);
    run.counters["gst_silence_ms"] = MedianOf(gst, silence);
    std::vector<double> cpuRatios;
    std::vector<double> wakeupRatios;
    for (std::size_t round = 0; round < game.size(); ++round) {
        cpuRatios.push_back(cpu(game[round]) / cpu(gst[round]));
        wakeupRatios.push_back(wakeups(game[round]) / wakeups(gst[round]));
    }
    run.counters["cpu_ratio"] = Median(cpuRatios);
    run.counters["wakeup_ratio"] = Median(wakeupRatios);
    PrintThreads("game", game);
    PrintThreads("gst-launch", gst);
}

void MusicBesideGstLaunch(benchmark::State &run)
{
    try {
        const Sandbox sandbox;
        std::vector<Measured> game;
        std::vector<Measured> gst;
        for (auto _ : run) {
            const Clock::time_point begin = Clock::now();
            game.push_back(MeasureGame(sandbox));
            gst.push_back(MeasureGstLaunch(sandbox));
            run.SetIterationTime(Seconds(Clock::now() - begin).count());
        }
        Report(run, game, gst);
    } catch (const std::exception &error) {
        run.SkipWithError(error.what());
    }
}

} // namespace

// The reported time is a round's (the game, then gst-launch); the counters are the medians of
// the rounds, and the ratios the medians of each round's own ratios, game over gst-launch.
BENCHMARK(MusicBesideGstLaunch)->Iterations(RoundsMeasured)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv); // for QProcess
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The game built otherwise plays the same music at another cost than players pay.
    if (!RILMAVOS_PLAYER_BUILD)
        benchmark::AddCustomContext("build", "not Release, or with sanitizers: the game's figures are not a player's");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
