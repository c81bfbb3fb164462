// What a save of the player's progress costs the frame that asks for it: the durable write
// waited for on the main thread (Flush, the per-action save the game used to make) against the
// same write handed to the store's writer thread (FlushInBackground, what the game does now).
// Both run in the same process on the same folder; the ratio and the budget ratio are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "fresh_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// About the size of the game's store after a few matches: the progress record and settings.
void FillLikeTheGame(engine::PreferencesStore& store) {
    std::string record = "{\"_coin\":0,\"_herosData\":[";
    for (int i = 0; i < 12; ++i) record += "{\"_type\":" + std::to_string(i) + ",\"_hpExtra\":3},";
    record += "{}]}";
    store.SetString("-1790232344", record);
    for (int i = 0; i < 20; ++i) store.SetInt("setting-" + std::to_string(i), i);
}

void BM_ProgressSaveOnTheMainThread(benchmark::State& state) {
    constexpr double kBudgetUs = 1400;
    engine::log::Capture quiet;
    engine::PreferencesStore store(bench::FreshDataDir("hh-bench-save"));
    FillLikeTheGame(store);
    store.Flush();
    double waitedSum = 0, waitedWorst = 0, behindSum = 0, behindWorst = 0;
    int coins = 0, saves = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++coins);
        Clock::time_point start = Clock::now();
        store.Flush();
        const double waited = std::chrono::duration<double, std::micro>(Clock::now() - start).count();

        store.SetInt("coins", ++coins);
        start = Clock::now();
        store.FlushInBackground();
        const double behind = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        store.WaitForWrites();  // each save finds the writer idle, as a match end does

        waitedSum += waited;
        behindSum += behind;
        waitedWorst = std::max(waitedWorst, waited);
        behindWorst = std::max(behindWorst, behind);
        ++saves;
    }
    const double waitedMean = waitedSum / saves, behindMean = behindSum / saves;
    state.counters["waited_mean_us"] = waitedMean;
    state.counters["waited_worst_us"] = waitedWorst;
    state.counters["behind_mean_us"] = behindMean;
    state.counters["behind_worst_us"] = behindWorst;
    state.counters["waited_vs_behind_mean_ratio"] = behindMean > 0 ? waitedMean / behindMean : 0;
    state.counters["waited_worst_vs_budget_ratio"] = waitedWorst / kBudgetUs;
    state.counters["behind_worst_vs_budget_ratio"] = behindWorst / kBudgetUs;
}
BENCHMARK(BM_ProgressSaveOnTheMainThread)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
