// Random play: for a few seeds, the twelve windows are played by chance for a fixed number of
// steps, under the sanitizers. Every modal showing runs a bounded number of random steps inside
// itself, so nested windows need no nested event loops. A crash or sanitizer report prints the
// seed and the last steps before the process dies; a window that never gives control back, or a
// run that outgrows its bound of steps, fails the same way. For a longer run than CTest's, set
// RILMAVOS_RANDOMPLAY_SEEDS (how many seeds: the four below, then more drawn from them) and
// RILMAVOS_RANDOMPLAY_STEPS (steps in the town per seed); unset, the run is the usual one.
#include "Campaign.h"
#include "ClickLabel.h"
#include "FakePlayer.h"
#include "Forms.h"
#include "ItemComboBox.h"
#include "NetDuelForm.h"
#include "Random.h"
#include "SaveGame.h"
#include "SettingsStore.h"
#include "TestFiles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <link.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::array<unsigned, 4> Seeds{1, 2718, 31415, 99991};
constexpr int DefaultTownSteps = 200; // steps in the town per seed
constexpr int StepsPerShowing = 25;   // in a window before it is closed as by its close box
constexpr int FightSteps = 300;       // in a battle or a duel, where the game is played out
constexpr int FinishingSteps = 3000;  // a fight played out by a plain policy ends within these
constexpr int MaxDepth = 16;          // no window can open itself again: deeper is a runaway
constexpr int RunBoundPerTownStep = 500; // every step of one seed, nested ones included
constexpr std::size_t RememberedSteps = 20;
// Long enough that only a window caught in a loop trips it, however slow the machine.
constexpr std::chrono::seconds HangBound{90};

// The game's own generator from a fixed state, never re-seeded from the clock (as the duel
// would), so a seed replays the same run.
class SeededGameRandom final : public RandomSource
{
public:
    explicit SeededGameRandom(quint32 seed) : m_generator(seed) {}
    int Random(int n) override { return m_generator.Random(n); }
    void Randomize() override {}

private:
    LinearCongruentialRandom m_generator;
};

// The seed and the last steps, for every way a run can fail; the watchdog reads it from its
// own thread.
class StepLog
{
public:
    void Begin(unsigned seed)
    {
        const std::lock_guard lock(m_mutex);
        m_seed = seed;
        m_steps.clear();
        m_count = 0;
    }
    void Add(const QString &step)
    {
        const std::lock_guard lock(m_mutex);
        m_steps.push_back(QString::number(++m_count) + u": "_s + step);
        if (m_steps.size() > RememberedSteps)
            m_steps.pop_front();
    }
    [[nodiscard]] int Count() const
    {
        const std::lock_guard lock(m_mutex);
        return m_count;
    }
    [[nodiscard]] QString Report() const
    {
        const std::lock_guard lock(m_mutex);
        QStringList lines{u"seed %1, step %2; the last steps:"_s.arg(m_seed).arg(m_count)};
        lines.append(QStringList(m_steps.begin(), m_steps.end()));
        return lines.join(u"\n  "_s);
    }

private:
    mutable std::mutex m_mutex;
    unsigned m_seed = 0;
    int m_count = 0;
    std::deque<QString> m_steps;
};

StepLog g_log;

void PrintReport()
{
    std::fprintf(stderr, "Random play stopped at %s\n", qPrintable(g_log.Report()));
}

// A positive number from the environment, or the usual one.
int FromEnvironment(const char *name, int usual)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : usual;
}

int TownSteps()
{
    static const int steps = FromEnvironment("RILMAVOS_RANDOMPLAY_STEPS", DefaultTownSteps);
    return steps;
}

int RunBound()
{
    return RunBoundPerTownStep * TownSteps();
}

QList<unsigned> PlayedSeeds()
{
    const int count = FromEnvironment("RILMAVOS_RANDOMPLAY_SEEDS", int(Seeds.size()));
    QList<unsigned> seeds(Seeds.begin(), Seeds.end());
    for (unsigned seed = Seeds.back(); seeds.size() < count;)
        seeds.append(seed = seed * 69069u + 1u);
    seeds.resize(count);
    return seeds;
}

// Every sanitizer runtime in the process gets the report as its last step before the process
// dies: GCC loads the address and the undefined-behaviour sanitizers as two libraries, each with
// its own, where clang links one into the program. They are found by the function they export,
// whatever their files are called; without the sanitizers there is none.
void PrintReportOnSanitizerDeath()
{
    using SetDeathCallback = void (*)(void (*)());
    std::set<SetDeathCallback> setters;
    dl_iterate_phdr(
        [](dl_phdr_info *object, std::size_t, void *found) {
            const char *name = object->dlpi_name && *object->dlpi_name ? object->dlpi_name : nullptr;
            if (void *handle = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) {
                if (const auto set = reinterpret_cast<SetDeathCallback>(dlsym(handle, "__sanitizer_set_death_callback")))
                    static_cast<std::set<SetDeathCallback> *>(found)->insert(set);
                dlclose(handle);
            }
            return 0;
        },
        &setters);
    for (const SetDeathCallback set : setters)
        set(PrintReport);
}

[[noreturn]] void Stop(const QString &reason)
{
    qFatal("%s; %s", qPrintable(reason), qPrintable(g_log.Report()));
}

// Aborts with the report when no step has ended for a long time: a step that never returns.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this](std::stop_token stop) { Watch(stop); })
    {
    }

private:
    void Watch(std::stop_token stop)
    {
        int seen = -1;
        std::mutex mutex;
        std::unique_lock lock(mutex);
        while (!m_wake.wait_for(lock, stop, HangBound, [] { return false; })) {
            if (stop.stop_requested())
                return;
            const int count = g_log.Count();
            if (count == seen)
                Stop(u"a step did not return"_s);
            seen = count;
        }
    }

    std::condition_variable_any m_wake;
    std::jthread m_thread; // last: it watches with the members above
};

QString Describe(const QWidget &control)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(&control))
        text = label->text();
    if (text.isEmpty())
        text = control.toolTip();
    if (text.isEmpty())
        text = control.objectName();
    return QString::fromLatin1(control.metaObject()->className()) + u" '"_s + text.left(30) + u'\'';
}

QString WindowName(const QWidget &window)
{
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

bool IsPlayable(const QWidget &control)
{
    // Chance plays at this machine only: hosting would wait on the network, and joining would
    // look up whatever it typed as a host's name.
    if (const auto *network = qobject_cast<const TNetDuelForm *>(control.window());
        network && (&control == network->HostButton || &control == network->JoinButton))
        return false;
    if (!control.isVisible() || !control.isEnabled())
        return false;
    if (qobject_cast<const QLineEdit *>(&control))
        return !qobject_cast<const QComboBox *>(control.parentWidget()); // a box's own edit goes with the box
    return qobject_cast<const QAbstractButton *>(&control) || qobject_cast<const TClickLabel *>(&control)
           || qobject_cast<const TItemComboBox *>(&control);
}

bool IsOneOf(const QWidget &control, std::initializer_list<const QWidget *> controls)
{
    return std::find(controls.begin(), controls.end(), &control) != controls.end();
}

// How much more often than any other control a player heading for the fights picks this one.
int ProgressWeight(const QWidget &control)
{
    const QWidget *window = control.window();
    const bool clickLabel = qobject_cast<const TClickLabel *>(&control);
    if (window == Form1)
        return IsOneOf(control, {Form1->Button2}) ? 6 : IsOneOf(control, {Form1->Button3}) ? 3 : 1;
    if (window == Form2)
        return IsOneOf(control, {Form2->Button1, Form2->Button4, Form2->Button6}) ? 4 : 1;
    if (window == Form3)
        return clickLabel ? 8 : 1;
    if (window == Form4)
        return IsOneOf(control, {Form4->MiekkaKuva}) ? 6
               : std::find(Form4->Image.begin() + SlotCount + 1, Form4->Image.end(), &control) != Form4->Image.end()
                   ? 12
                   : 1;
    if (window == Form11) {
        // Both names are needed before "Lataa..." loads the parties.
        if (IsOneOf(control, {Form11->Edit3(), Form11->Edit4()}))
            return qobject_cast<const QLineEdit *>(&control)->text().isEmpty() ? 8 : 1;
        return IsOneOf(control, {Form11->Button3}) ? 8 : 1;
    }
    if (window == Form12)
        return clickLabel ? 6 : 1;
    return 1;
}

// The saved campaigns both players and the menu load: a party of `fighters` in each slot.
GameState SavedParty(int fighters)
{
    GameState state;
    StartNewGame(state);
    StoreHeroNames(state);
    for (int slot = 1; slot <= fighters; ++slot) {
        TGameCharacter &fighter = state.Heroes[slot];
        fighter.Henki = fighter.MaxHenki = 30 + 10 * slot;
        fighter.Voima = fighter.Ampuminen = quint16(6 + slot);
        fighter.Suojaus = 2;
        fighter.Leveli = 1;
        fighter.SetTyyppi(TypeName(SlotRoles[slot].resetKind));
        state.Occupied[slot] = true;
    }
    state.Rahat = 500;
    return state;
}

[[nodiscard]] bool WriteSaveFile(const QString &path, std::initializer_list<int> slotNumbers)
{
    IniDocument file;
    for (const int slot : slotNumbers)
        SaveSlot(file, SlotSection(slot), SavedParty(1 + slot % SlotCount), u"Peli %1"_s.arg(slot));
    return file.save(path);
}

// Plays the windows by chance and answers every modal showing, message box and file dialog.
class RandomPlayer final : public ModalHost
{
public:
    RandomPlayer(unsigned seed, QStringList saveFiles, QString missingFile)
        : m_random(seed), m_saveFiles(std::move(saveFiles)), m_missingFile(std::move(missingFile))
    {
        ModalHost::Install(this);
    }
    ~RandomPlayer() override { ModalHost::Install(nullptr); }
    RandomPlayer(const RandomPlayer &) = delete;
    RandomPlayer &operator=(const RandomPlayer &) = delete;

    // One random step in the window: a click on one of its controls, or a key.
    void Step(QWidget &window)
    {
        ++m_stepsIn[WindowName(window)];
        if (Chance(5) == 0)
            PressKey(window);
        else if (QWidget *control = PickControl(window))
            Play(*control);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] const QMap<QString, int> &StepsPerWindow() const { return m_stepsIn; }
    [[nodiscard]] const QMap<QString, int> &ShowingsPerWindow() const { return m_showings; }

protected:
    void RunModal(TModalForm &form) override
    {
        const QString name = WindowName(form);
        ++m_showings[name];
        Note(u"open "_s + name);
        if (++m_depth > MaxDepth)
            Stop(u"windows nested deeper than any way through the game goes"_s);
        form.show();
        RunActivationOf(form);
        QCoreApplication::processEvents();
        const bool fight = &form == Form4 || &form == Form12;
        for (int step = 0; step < (fight ? FightSteps : StepsPerShowing) && form.IsShowing(); ++step)
            Step(form);
        if (&form == Form4)
            FinishBattle();
        else if (&form == Form12)
            FinishDuel();
        if (form.IsShowing()) {
            Note(u"close "_s + name);
            form.Close();
        }
        --m_depth;
    }

    void RunMessage(QWidget *, const QString &text) override
    {
        Note(u"message: "_s + text.left(60));
        QCoreApplication::processEvents();
    }

    QString RunOpenFileDialog(QWidget *, const FileDialogRequest &) override { return FileAnswer(u"open"_s); }
    QString RunSaveFileDialog(QWidget *, const FileDialogRequest &) override { return FileAnswer(u"save"_s); }

private:
    int Chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void Note(const QString &step)
    {
        g_log.Add(step);
        if (g_log.Count() > RunBound())
            Stop(u"the run went past its bound of steps"_s);
    }

    // A save file of the test, a file that is not there, or a cancelled dialog.
    QString FileAnswer(const QString &kind)
    {
        const int pick = Chance(int(m_saveFiles.size()) + 2);
        const QString answer = pick < m_saveFiles.size() ? m_saveFiles[pick] : pick == m_saveFiles.size() ? m_missingFile : QString();
        Note(kind + u" dialog: "_s + (answer.isEmpty() ? u"cancel"_s : answer));
        QCoreApplication::processEvents();
        return answer;
    }

    void PressKey(QWidget &window)
    {
        QWidget *focused = window.focusWidget();
        QWidget &target = focused && focused->isVisible() ? *focused : window;
        static constexpr std::array<Qt::Key, 5> Keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_1, Qt::Key_5, Qt::Key_9};
        const Qt::Key key = Keys[std::size_t(Chance(int(Keys.size())))];
        Note(WindowName(window) + u": key "_s + QKeySequence(key).toString() + u" to "_s + Describe(target));
        QTest::keyClick(&target, key);
    }

    QWidget *PickControl(QWidget &window)
    {
        std::vector<QWidget *> controls;
        std::vector<int> weights;
        for (QWidget *control : window.findChildren<QWidget *>())
            if (IsPlayable(*control)) {
                controls.push_back(control);
                weights.push_back(ProgressWeight(*control));
            }
        if (controls.empty())
            return nullptr;
        return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_random)];
    }

    void Play(QWidget &control)
    {
        const QString where = WindowName(*control.window()) + u": "_s;
        if (auto *combo = qobject_cast<TItemComboBox *>(&control); combo && combo->count() > 0 && Chance(3) != 0) {
            const int index = Chance(combo->count());
            Note(where + u"choose "_s + combo->itemText(index) + u" in "_s + Describe(control));
            combo->setCurrentIndex(index);
        } else if (qobject_cast<QLineEdit *>(&control) || qobject_cast<TItemComboBox *>(&control)) {
            const QString text = RandomText();
            Note(where + u"type '"_s + text + u"' in "_s + Describe(control));
            // Focus as a click would give it, without opening a box's drop-down list.
            control.setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(&control, text); // ASCII only: other letters abort QTest
        } else {
            Note(where + u"click "_s + Describe(control));
            QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
        }
    }

    QString RandomText()
    {
        static constexpr QStringView Letters = u"abcdefghijklmnopqrstuvwxyzAEIOU0123456789 ";
        QString text;
        for (int length = 1 + Chance(6); length > 0; --length)
            text.append(Letters[Chance(int(Letters.size()))]);
        return text;
    }

    // Once the random steps are spent, a fight is played to its end: a battle cannot be left,
    // and a duel left by its close box would never show its end. Every fighter strikes the
    // first opponent still standing with his first attack, or defends when he knows none.
    void PlayOut(TModalForm &form, const std::function<void()> &turn)
    {
        for (int step = 0; step < FinishingSteps && form.IsShowing(); ++step) {
            turn();
            QCoreApplication::processEvents();
        }
        if (form.IsShowing())
            Stop(WindowName(form) + u": the fight did not end"_s);
    }

    void StrikeOrDefend(const ChoiceBox &attacks, TItemComboBox &attackBox, bool attackMode, QWidget &sword,
                        QWidget &shield, QWidget &target)
    {
        if (attacks.Items.isEmpty()) {
            Play(shield);
        } else if (!attackMode) {
            Play(sword);
        } else if (!attacks.Contains(attacks.Text)) {
            Note(WindowName(*attackBox.window()) + u": choose the first attack"_s);
            attackBox.setCurrentIndex(0);
        } else {
            Play(target);
        }
    }

    void FinishBattle()
    {
        PlayOut(*Form4, [this] {
            const BattleState &battle = Form4->Engine().View();
            StrikeOrDefend(battle.attackBox, *Form4->ComboBox3, battle.attackMode, *Form4->MiekkaKuva,
                           *Form4->KilpiKuva, *Form4->Image[SlotCount + FirstStandingEnemy(battle)]);
        });
    }

    void FinishDuel()
    {
        PlayOut(*Form12, [this] {
            const Duel &duel = Form12->Engine();
            StrikeOrDefend(duel.NytHyokkaysBox(), *Form12->HyokkaysBox[duel.View().CurrentFighter],
                           duel.View().mode == DuelMode::Attack, *Form12->MiekkaKuva, *Form12->KilpiKuva,
                           *Form12->Image[FirstStandingOpponent(duel.View())]);
        });
    }

    static int FirstStandingEnemy(const BattleState &battle)
    {
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (battle.EnemyPresent[slot] && battle.Enemies[slot].Henki > 0)
                return slot;
        return 1;
    }

    static int FirstStandingOpponent(const DuelState &duel)
    {
        const int opponent = 3 - Duel::PlayerOf(duel.CurrentFighter);
        for (int number = 1; number <= FighterNumbers; ++number)
            if (Duel::PlayerOf(number) == opponent && duel.pictureShown[number] && duel.Fighter(number).Henki > 0)
                return number;
        return 1;
    }

    std::mt19937 m_random;
    QStringList m_saveFiles;
    QString m_missingFile;
    int m_depth = 0;
    QMap<QString, int> m_stepsIn;
    QMap<QString, int> m_showings;
};

std::array<const TModalForm *, 11> ModalForms()
{
    return {Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12};
}

QString Counts(const QMap<QString, int> &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(it.key() + u' ' + QString::number(it.value()));
    return parts.join(u", "_s);
}

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsEverySeedWithoutFault_data();
    void playsEverySeedWithoutFault();

private:
    void PrepareFiles(bool showHints);

    QTemporaryDir m_folder;
    QStringList m_saveFiles;
    Watchdog m_watchdog;
};

void TestRandomPlay::initTestCase()
{
    UseTemporaryUserFolders();
    QVERIFY(m_folder.isValid());
    m_saveFiles = {m_folder.filePath(u"Ensimmainen.rmv"_s), m_folder.filePath(u"Toinen.rmv"_s)};
    PrintReportOnSanitizerDeath();
}

// Both save files with games in several slots, and the settings pointing the menu and both
// duel players at them.
void TestRandomPlay::PrepareFiles(bool showHints)
{
    QVERIFY(WriteSaveFile(m_saveFiles[0], {1, 2, 3, 5, 8}));
    QVERIFY(WriteSaveFile(m_saveFiles[1], {1, 4, 6, 7, 10}));
    Settings settings;
    settings.ShowHints = showHints;
    settings.SavePath = settings.DuelPath1 = m_saveFiles[0];
    settings.DuelPath2 = m_saveFiles[1];
    QFile::remove(SettingsStore::DefaultFilePath());
    QVERIFY(SettingsStore().WriteAll(settings));
}

void TestRandomPlay::playsEverySeedWithoutFault_data()
{
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : PlayedSeeds())
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomPlay::playsEverySeedWithoutFault()
{
    QFETCH(unsigned, seed);
    // Hints are on for a player's first runs: some seeds see them all.
    PrepareFiles(seed % 2 == 0);
    g_log.Begin(seed);
    SeededGameRandom gameRandom(seed);
    const ScopedRandomSource randomInPlace(gameRandom);
    RandomPlayer player(seed, m_saveFiles, m_folder.filePath(u"puuttuu.rmv"_s));
    FakePlayer *music = nullptr; // made for the first track, if the play turns music on
    GameWindows windows;
    WatchPlayer(windows.campaign().Music(), music);
    Form1->ShowAtStart();
    for (int step = 0; step < TownSteps(); ++step) {
        player.Step(*Form1);
        for (const TModalForm *form : ModalForms())
            QVERIFY2(!form->IsShowing(), qPrintable(WindowName(*form) + u" still showing at "_s + g_log.Report()));
        QVERIFY2(Form1->isVisible(), qPrintable(g_log.Report()));
    }
    qInfo("seed %u: %d steps; windows shown: %s; steps per window: %s", seed, g_log.Count(),
          qPrintable(Counts(player.ShowingsPerWindow())), qPrintable(Counts(player.StepsPerWindow())));
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
