#pragma once

// What the fight benchmarks share: a host that answers every message box at once and runs a
// window's activation without a modal loop, a fight with no window, and the offscreen main.
#include "Fight.h"
#include "FormBase.h"
#include "ModalHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>

class InstantHost final : public ModalHost
{
protected:
    void RunModal(TModalForm &form) override
    {
        form.show();
        RunActivationOf(form);
    }
    void RunMessage(QWidget *, const QString &) override {}
    QString RunOpenFileDialog(QWidget *, const FileDialogRequest &) override { return {}; }
    QString RunSaveFileDialog(QWidget *, const FileDialogRequest &) override { return {}; }
};

struct NoWindow final : FightOutput
{
    void ShowMessage(const QString &) override {}
    void RequestClose() override {}
};

// The time per unit of play (a turn cycle, a hand-over) and the units in one fight.
inline void ReportPer(benchmark::State &state, const char *unit, const char *perFight, std::int64_t units)
{
    state.counters[unit] = benchmark::Counter(double(units), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters[perFight] = double(units) / double(state.iterations());
}

inline int RunOffscreen(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
