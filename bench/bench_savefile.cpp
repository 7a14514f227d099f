// A save, a load and the slot list on a file holding ten full slots, each as the menu window
// does it: the file is read, changed in memory and written back whole. The save runs in turns
// with its yardstick, one raw atomic write of the same bytes into the same folder (write,
// flush to disk, rename), which no way of saving can beat, and reports an error when it takes
// more than MaxSaveRatio times as long. Beside them, the same save done the way a per-key INI
// writer does it, rewriting the whole file for every key.
#include "SaveGame.h"
#include "Win1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

GameState FullState()
{
    GameState state;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        TGameCharacter &hero = state.Heroes[slot];
        hero.Henki = 250 + slot;
        hero.MaxHenki = 300 + slot;
        hero.Kokemus = 123456 + slot;
        hero.Voima = quint16(40 + slot);
        hero.Suojaus = quint16(30 + slot);
        hero.Leveli = quint16(20 + slot);
        hero.Ampuminen = quint16(slot);
        hero.SetTyyppi(u"Jousimies"_s);
        state.NameEdits[slot] = u"Sankari Äijänpoika %1"_s.arg(slot);
        state.Viimeksi[slot] = u"Heavy Hit"_s;
        state.Hyokkaykset[slot] = QStringList{u"Normaali"_s, u"Charge"_s, u"Berserk"_s, u"Kamikaze"_s, u"Heavy Hit"_s};
    }
    state.Rahat = 98765;
    state.Taso = 12;
    for (int n = 0; n < 20; ++n)
        state.Tavarat.append(u"Parannusjuoma %1"_s.arg(n % 4));
    for (int n = 0; n < 10; ++n) {
        state.Taiat[4].append(u"Tulipallo %1"_s.arg(n));
        state.Taiat[6].append(u"Jäänuoli %1"_s.arg(n));
        state.Taiat[7].append(u"Salama %1"_s.arg(n));
    }
    state.ViimeksiTaika[4] = u"Tulipallo 3"_s;
    return state;
}

// The save file of ten full slots in a folder of its own.
class FullFile
{
public:
    FullFile()
        : path(dir.filePath(u"Rilmavos.rmv"_s))
    {
        IniDocument file;
        for (int number = 1; number <= SaveSlotCount; ++number)
            SaveSlot(file, SlotSection(number), state, u"Tallennus %1"_s.arg(number));
        RememberMenu(file, u"Tallennus 5"_s, 5);
        if (!file.save(path))
            throw std::runtime_error("cannot write the benchmark file");
    }

    QTemporaryDir dir;
    GameState state = FullState();
    QString path;
};

// What a save may cost beside the least any safe save must do: the work in memory is there to
// be read by whoever maintains the file format, not to be squeezed.
constexpr double MaxSaveRatio = 1.6;

using Clock = std::chrono::steady_clock;

template <class Work>
double Microseconds(const Work &work)
{
    const Clock::time_point begin = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
}

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The least any atomic save must do: the bytes into a new file beside the old one, flushed to
// the disk, renamed over it.
void WriteRawAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray written = target + ".new";
    const int descriptor = ::open(written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool done = descriptor >= 0 && ::write(descriptor, bytes.constData(), std::size_t(bytes.size())) == bytes.size()
                && ::fsync(descriptor) == 0;
    done = descriptor >= 0 && ::close(descriptor) == 0 && done;
    if (!done || std::rename(written.constData(), target.constData()) != 0)
        throw std::runtime_error("the raw atomic write failed");
}

void SaveSlotFive(const FullFile &fixture)
{
    IniDocument file;
    file.load(fixture.path);
    SaveSlot(file, SlotSection(5), fixture.state, u"Tallennus 5"_s);
    if (!file.save(fixture.path))
        throw std::runtime_error("the save failed");
}

// The reported time is the save's; the counters are the medians of both and their ratio. The
// two take turns at going first, so that a busy moment of the disk falls on both.
void SaveOneSlot(benchmark::State &run)
{
    FullFile fixture;
    // A save moves the slot's list sections to the end of the file; from then on it writes
    // the same bytes every time, and the yardstick writes those.
    SaveSlotFive(fixture);
    IniDocument saved;
    saved.load(fixture.path);
    const QByteArray bytes = saved.serialize();
    std::vector<double> saves;
    std::vector<double> rawWrites;
    const auto save = [&] { saves.push_back(Microseconds([&] { SaveSlotFive(fixture); })); };
    const auto rawWrite = [&] { rawWrites.push_back(Microseconds([&] { WriteRawAtomically(fixture.path, bytes); })); };
    bool saveFirst = false;
    for (auto _ : run) {
        if (saveFirst)
            save();
        rawWrite();
        if (!saveFirst)
            save();
        run.SetIterationTime(saves.back() / 1e6);
        saveFirst = !saveFirst;
    }
    const double ratio = Median(saves) / Median(rawWrites);
    run.counters["save_us"] = Median(saves);
    run.counters["raw_write_us"] = Median(rawWrites);
    run.counters["save_ratio"] = ratio;
    run.counters["fileBytes"] = double(bytes.size());
    QFile written(fixture.path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != bytes)
        run.SkipWithError("the save wrote other bytes than its yardstick");
    else if (ratio > MaxSaveRatio)
        run.SkipWithError(QStringLiteral("a save took %1 times the raw atomic write, over its budget of %2")
                              .arg(ratio, 0, 'f', 2)
                              .arg(MaxSaveRatio)
                              .toUtf8()
                              .constData());
}

// The same save without the disk: what the program itself spends, apart from the write and
// the flush to disk that QSaveFile makes before it renames.
void SaveOneSlotInMemory(benchmark::State &run)
{
    FullFile fixture;
    IniDocument original;
    original.load(fixture.path);
    const QByteArray bytes = original.serialize();
    for (auto _ : run) {
        IniDocument file;
        file.parse(bytes);
        SaveSlot(file, SlotSection(5), fixture.state, u"Tallennus 5"_s);
        benchmark::DoNotOptimize(file.serialize());
    }
    run.counters["fileBytes"] = double(bytes.size());
}

void LoadOneSlot(benchmark::State &run)
{
    FullFile fixture;
    GameState loaded;
    for (auto _ : run) {
        IniDocument file;
        file.load(fixture.path);
        LoadSlot(file, SlotSection(5), loaded);
        benchmark::DoNotOptimize(loaded);
    }
}

void ListAllSlots(benchmark::State &run)
{
    FullFile fixture;
    for (auto _ : run) {
        IniDocument file;
        file.load(fixture.path);
        benchmark::DoNotOptimize(ListSlots(file));
    }
}

// One step of a save as a per-key writer sees it: erase a section, or write one key.
struct Step
{
    QString section;
    QString key; // empty: erase the section
    QString value;
};

// The steps of SaveSlot in its order: the slot's keys, the eleven erases, the list lines.
std::vector<Step> SaveSteps(const GameState &state, const QString &slot)
{
    IniDocument written;
    SaveSlot(written, slot, state, u"Tallennus 5"_s);
    std::vector<Step> steps;
    QString section;
    const QStringList lines = FromWin1252(written.serialize()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(u'[')) {
            if (section == slot)
                for (int k = 1; k <= ListCount; ++k)
                    steps.push_back({slot + u'C' + QString::number(k), QString(), QString()});
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        steps.push_back({section, line.left(equals), line.mid(equals + 1)});
    }
    return steps;
}

void SaveOneSlotRewritingPerKey(benchmark::State &run)
{
    FullFile fixture;
    const std::vector<Step> steps = SaveSteps(fixture.state, SlotSection(5));
    for (auto _ : run) {
        for (const Step &step : steps) {
            IniDocument file;
            file.load(fixture.path);
            if (step.key.isEmpty())
                file.eraseSection(step.section);
            else
                file.writeString(step.section, step.key, step.value);
            benchmark::DoNotOptimize(file.save(fixture.path));
        }
    }
    run.counters["rewrites"] = double(steps.size());
}

} // namespace

BENCHMARK(SaveOneSlot)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveOneSlotInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadOneSlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListAllSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveOneSlotRewritingPerKey)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
