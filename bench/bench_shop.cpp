// The shop:
//   - opening it (all items and the preview fighter): the scene load and the first frame after
//     it (drawn by the software renderer at 1280 × 720), cold (the shop's art rasterised for
//     the first time in this engine) and warm (the same engine opening it again), and the
//     ratio of the two; repeated on fresh engines, reported as medians;
//   - a purchase: how many times it writes the progress record, its time against one save
//     of a changed record (the ratio is how many saves it costs), and its share of a 60 Hz
//     frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/canvas_system.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/game_scenes.h"
#include "game/core/loading.h"
#include "game/core/transition_manager.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/item_info_preview_ui.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double Millis(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct ShopGame {
    ShopGame() : services(engine::MakeTestServices(Dir(), 3)), engine(services) {
        game::UserDataHelper::ResetForTests();
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
        game::Loading::NextScene = game::Configs::MenuScene;
        device = engine::SdlRenderDevice::ForSurface(1280, 720);
        engine::AttachRenderDevice(engine, *device);
        game::RegisterGameScenes(engine);
        engine.LoadSceneImmediately(game::Configs::Loading);
        for (int i = 0; i < 600 && (engine.ActiveSceneName() != game::Configs::MenuScene ||
                                    game::TransitionManager::Instance().Covering());
             ++i)
            Frame();
    }
    ~ShopGame() { game::UserDataHelper::ResetForTests(); }

    static std::string Dir() {
        auto dir = std::filesystem::temp_directory_path() / "hh-bench-shop";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir.string();
    }
    void Frame() {
        engine.Frame(kFrame);
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
    }
    // Loads the shop directly (no transition) and draws its first frame; the two times in ms.
    std::pair<double, double> OpenShop() {
        const auto t0 = Clock::now();
        engine.LoadSceneImmediately(game::Configs::Shop);
        const auto t1 = Clock::now();
        Frame();
        const auto t2 = Clock::now();
        return {Millis(t0, t1), Millis(t1, t2)};
    }

    engine::Services services;
    engine::Engine engine;
    std::unique_ptr<engine::SdlRenderDevice> device;
};

void BM_ShopOpen(benchmark::State& state) {
    double coldLoad = 0, coldFrame = 0, warmLoad = 0, warmFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<ShopGame>();
        state.ResumeTiming();
        const auto cold = g->OpenShop();
        state.PauseTiming();
        g->engine.LoadSceneImmediately(game::Configs::MenuScene);
        g->Frame();
        state.ResumeTiming();
        const auto warm = g->OpenShop();
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
        coldLoad += cold.first;
        coldFrame += cold.second;
        warmLoad += warm.first;
        warmFrame += warm.second;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cold_load_ms"] = coldLoad / n;
    state.counters["cold_first_frame_ms"] = coldFrame / n;
    state.counters["warm_load_ms"] = warmLoad / n;
    state.counters["warm_first_frame_ms"] = warmFrame / n;
    state.counters["cold_over_warm"] = (coldLoad + coldFrame) / (warmLoad + warmFrame);
}
BENCHMARK(BM_ShopOpen)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Counts the progress record's saves (each one JSON text written and flushed to disk).
int Saves(const engine::log::Capture& log) {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.rfind("Save {", 0) == 0;
    return n;
}

void BM_ShopPurchase(benchmark::State& state) {
    ShopGame g;
    g.OpenShop();
    g.Frame();
    game::UserData& user = game::UserDataHelper::UserData();
    user.SetCoin(1 << 30);
    auto* preview = g.engine.FindObjectOfType<game::ItemInfoPreviewUI>();
    engine::log::Capture log;
    double purchaseMs = 0, saveMs = 0;
    int writes = 0, purchases = 0;
    for (auto _ : state) {
        // One upgrade of the hero in use, and beside it one save of a changed record (a coin
        // less: an unchanged record is not written again).
        const int before = Saves(log);
        const auto t0 = Clock::now();
        preview->OnBuyOrUpgrade();
        const auto t1 = Clock::now();
        writes += Saves(log) - before;
        user.SetCoin(user.Coin() - 1);
        const auto t2 = Clock::now();
        purchaseMs += Millis(t0, t1);
        saveMs += Millis(t1, t2);
        ++purchases;
        state.PauseTiming();
        g.Frame();  // the burst and the log lines of one purchase do not pile up
        state.ResumeTiming();
    }
    state.counters["store_writes_per_purchase"] = static_cast<double>(writes) / purchases;
    state.counters["purchase_ms"] = purchaseMs / purchases;
    state.counters["one_save_ms"] = saveMs / purchases;
    state.counters["purchase_over_one_save"] = purchaseMs / saveMs;
    state.counters["share_of_frame"] = purchaseMs / purchases / kFrameBudgetMs;
}
BENCHMARK(BM_ShopPurchase)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
