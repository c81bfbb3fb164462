// A real match, driven by autoplay through the real controls:
//   - autoplay speed headless, without drawing and with the software renderer (1280 × 720),
//     as simulated seconds per wall second ("x_real_time");
//   - one fought frame split into physics, game logic, interface routing and drawing, with its
//     median and 99th percentile, and the heap allocations per frame;
//   - the worst frames of ten matches of autoplay (and of one drawn in software), against a
//     phone's frame budget and the median, each listed with what it did, also with every
//     point's instant replay shown as the game loop shows it;
//   - an idle round (two players, nobody pressing) for the allocations of a steady frame;
//   - the same match worlds stepped by bare Box2D, the floor a frame is compared with.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "engine/physics/physics_world.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_library.h"
#include "engine/replay/frame_driver.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_renderer.h"
#include "fresh_dir.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/core/loading.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/match/game_over_popup.h"
#include "game/match/round_replay.h"
#include "game/match/score_helper.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/product.h"
#include "game_output.h"
#include "heap_counter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kOutput{1280, 720};

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Where each part of a frame begins, stamped by stage hooks while `on`.
struct Stamps {
    Clock::time_point start, input, routing, update, post;
    bool on = true;
};

// The game booted headless with test services, on the menu, with an optional drawing device.
struct Game {
    explicit Game(bool draw, uint64_t seed = 5, engine::Vec2 output = kOutput)
        : services(engine::MakeTestServices(Dir(), seed)), engine(services) {
        game::UseGameArt(engine);
        std::FILE* sink = std::fopen("/dev/null", "w");
        out.reset(sink);
        game::ScoreHelper::OnReset();
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = false;
        game::Loading::NextScene = game::Configs::MenuScene;
        // Registered before the interface's router, so it stamps the end of the physics.
        engine.AddStageHook(engine::FrameStage::PreUpdate, [this] {
            if (stamps.on) stamps.routing = Clock::now();
        });
        engine.AddStageHook(engine::FrameStage::Input, [this] {
            if (stamps.on) stamps.input = Clock::now();
        });
        engine.AddStageHook(engine::FrameStage::PostUpdate, [this] {
            if (stamps.on) stamps.post = Clock::now();
        });
        device = bench::AttachOutput(engine, draw, output);
        game::RegisterGameScenes(engine);
        engine.LoadSceneImmediately(game::Configs::Loading);
        // After the router's hook: stamps the end of the interface routing.
        engine.AddStageHook(engine::FrameStage::PreUpdate, [this] {
            if (stamps.on) stamps.update = Clock::now();
        });
    }
    ~Game() { game::ScoreHelper::OnReset(); }

    static std::string Dir() { return bench::FreshDataDir("hh-bench-match"); }
    void Autoplay(app::AutoplayMode mode) {
        autoplay = std::make_unique<app::Autoplay>(engine, mode, 1000000, 5, out.get());
        autoplay->Install();
    }
    void Frame() {
        stamps.start = Clock::now();
        if (throughDriver) engine::RunFrame(engine, kFrame);
        else engine.Frame(kFrame);
        if (device) engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
    }
    // A round is being fought: the match scene, both sides ready and the match not won, with
    // no transition, pause or replay show.
    bool Fighting() {
        return engine.ActiveSceneName().rfind("GamePlay", 0) == 0 && game::GameManager::IsReadyAll() &&
               !game::GameManager::IsPause && !game::ScoreHelper::IsWin() &&
               !game::TransitionManager::Instance().Covering() && !game::RoundReplay::Of(engine).Showing();
    }
    // Until the menu shows (the loading screen hands over to it through the transition).
    void RunUntilMenu() {
        for (int i = 0; i < 600; ++i) {
            if (engine.ActiveSceneName() == game::Configs::MenuScene && !game::TransitionManager::Instance().Covering())
                return;
            Frame();
        }
    }
    // An idle round of two players: both ready, nobody pressing.
    void StartIdleRound() {
        RunUntilMenu();
        game::Manager::Instance().SetGameMode(game::GameMode::P2);
        game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = true;
        game::Manager::Instance().SetIdSceneCurrnet(1);
        engine.LoadScene(game::Configs::GamePlayScene);
        for (int i = 0; i < 300; ++i) Frame();
    }
    // Until a round of a match is being played.
    void RunUntilPlaying() {
        for (int i = 0; i < 6000; ++i) {
            const std::string& scene = engine.ActiveSceneName();
            if (scene.rfind("GamePlay", 0) == 0 && game::GameManager::IsReadyAll() &&
                !game::TransitionManager::Instance().Covering())
                break;
            Frame();
        }
        for (int i = 0; i < 60; ++i) Frame();
    }

    struct FileCloser {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, FileCloser> out;
    engine::Services services;
    engine::Engine engine;
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<app::Autoplay> autoplay;
    Stamps stamps;
    // Frames run through the frame driver, as the game loop runs them: the round's recorder
    // closes each frame and a point is replayed. The autoplay speed runs step Engine::Frame
    // directly.
    bool throughDriver = false;
};

void AutoplaySpeed(benchmark::State& state, bool draw, app::AutoplayMode mode) {
    Game g(draw);
    g.Autoplay(mode);
    g.RunUntilPlaying();
    constexpr int kFrames = 600;  // ten simulated seconds per iteration
    for (auto _ : state)
        for (int i = 0; i < kFrames; ++i) g.Frame();
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kFrame, benchmark::Counter::kIsRate);
    state.counters["matches"] = g.autoplay->MatchesDone();
}

void BM_AutoplayNoDraw(benchmark::State& state) { AutoplaySpeed(state, false, app::AutoplayMode::P1); }
BENCHMARK(BM_AutoplayNoDraw)->Unit(benchmark::kMillisecond)->MinTime(3);
void BM_AutoplayNoDrawTwoPlayers(benchmark::State& state) { AutoplaySpeed(state, false, app::AutoplayMode::P2); }
BENCHMARK(BM_AutoplayNoDrawTwoPlayers)->Unit(benchmark::kMillisecond)->MinTime(3);
void BM_AutoplaySoftwareDraw(benchmark::State& state) { AutoplaySpeed(state, true, app::AutoplayMode::P1); }
BENCHMARK(BM_AutoplaySoftwareDraw)->Unit(benchmark::kMillisecond)->MinTime(3);

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// One timed frame of MatchFrame, for its log.
struct FoughtFrameNote {
    double frameUs, bareUs, physicsUs, routingUs, logicUs;
    int steps, objectsMade, bodiesMade;  // made less removed
    std::string Describe() const {
        char line[200];
        std::snprintf(
            line, sizeof line,
            "frame %7.2f bare %4.0f steps %d  physics %7.2f routing %6.2f logic %7.2f  objects %+d bodies %+d", frameUs,
            bareUs, steps, physicsUs, routingUs, logicUs, objectsMade, bodiesMade);
        return line;
    }
};

// One frame of a fought round, and where its time goes. Drawn in software, the floor of the
// drawing is a fill of a surface of the output's size, timed in the same frames.
//
// Autoplay runs match after match, so the loop also meets menus, transitions, game-over popups,
// pauses, replay shows and scene loads. Only fought frames are timed and counted: the round
// was on before and after the frame, which neither loaded a scene nor was the first frame of
// one (that frame runs the new scene's Start calls, the end of its load). The others' heap
// allocations are counted apart. Allocations are the main thread's: a save written by its
// worker meanwhile is not the frame's. HH_ALLOC_TRACE=1 prints a backtrace of every allocation made
// in a frame that began in a fought round.
// HH_FOUGHT_FRAME_LOG=FILE writes one line per frame whose parts were timed (its parts, its bare step, and the
// objects and bodies it made less those it removed), to tell what the frames of the tail do.
//
// Each clock read of the stamps costs about half a percent of a frame, so the parts are timed
// on every other fought frame and the whole frame, its bare step and its tail on the others.
void MatchFrame(benchmark::State& state, bool draw, engine::Vec2 output = kOutput, bool copyCache = true) {
    Game g(draw, 5, output);
    if (g.device) g.device->SetDirectDrawing(!copyCache);
    g.throughDriver = true;
    g.Autoplay(app::AutoplayMode::P1);
    g.RunUntilPlaying();
    std::vector<double> frames, physics, routing, logic, drawing, uiDrawing, bareSteps, fills;
    for (auto* v : {&frames, &physics, &routing, &logic, &drawing, &uiDrawing, &bareSteps, &fills}) v->reserve(1 << 20);
    SDL_Surface* floor = draw ? SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(output.x),
                                                               static_cast<int>(output.y), 32, SDL_PIXELFORMAT_ABGR8888)
                              : nullptr;
    Uint32 floorColour = 0xFF203040;
    engine::PhysicsWorld& world = g.engine.physics();
    engine::Ref<engine::Canvas> canvas;
    const bool trace = std::getenv("HH_ALLOC_TRACE") != nullptr;
    long long fought = 0, foughtAllocs = 0, allocatingFrames = 0, others = 0, otherAllocs = 0;
    int previousLoads = g.engine.SceneLoads();
    const char* logPath = std::getenv("HH_FOUGHT_FRAME_LOG");
    std::vector<FoughtFrameNote> notes;
    if (logPath && *logPath) notes.reserve(1 << 20);
    bool stamped = false;
    for (auto _ : state) {
        stamped = !stamped;
        g.stamps.on = stamped;
        const int loads = g.engine.SceneLoads();
        const bool sceneStarting = loads != previousLoads;
        previousLoads = loads;
        const bool fightingBefore = !sceneStarting && g.Fighting();
        bench::TraceAllocations(trace && fightingBefore);
        const long long allocsBefore = bench::ThreadHeapAllocations();
        const int stepsBefore = world.StepCount();
        const int objectsBefore = g.engine.ObjectCount(), bodiesBefore = world.World().GetBodyCount();
        const Clock::time_point start = Clock::now();
        engine::RunFrame(g.engine, kFrame);
        const Clock::time_point simulated = Clock::now();
        const long long allocated = bench::ThreadHeapAllocations() - allocsBefore;
        bench::TraceAllocations(false);
        if (g.device) g.engine.GetSubsystem<engine::SceneRenderer>().Render(*g.device);
        const Clock::time_point end = Clock::now();
        if (!fightingBefore || g.engine.SceneLoads() != loads || !g.Fighting()) {
            if (trace && fightingBefore && allocated)
                std::fprintf(stderr, "^ %lld in a frame that left the round\n", allocated);
            ++others;
            otherAllocs += allocated;
            continue;
        }
        if (trace && allocated) std::fprintf(stderr, "^ %lld in a fought frame\n", allocated);
        ++fought;
        foughtAllocs += allocated;
        if (allocated) ++allocatingFrames;
        if (frames.size() == frames.capacity()) continue;
        if (g.device) {
            // The match interface alone, drawn once more to time it apart from the world.
            if (!canvas) {
                engine::GameObject* o = g.engine.FindObject("MatchCanvas");
                canvas = o ? o->GetComponent<engine::Canvas>() : nullptr;
            }
            if (engine::Canvas* c = canvas.Get()) {
                const Clock::time_point before = Clock::now();
                c->Draw(*g.device);
                uiDrawing.push_back(Micros(before, Clock::now()));
            }
            const Clock::time_point before = Clock::now();
            SDL_FillRect(floor, nullptr, floorColour++);
            benchmark::DoNotOptimize(floor->pixels);
            fills.push_back(Micros(before, Clock::now()));
        }
        drawing.push_back(Micros(simulated, end));
        // The floor in the very same frames: Box2D times its own b2World::Step (in ms). A frame
        // holds at most one step at normal speed; for more, the last one stands for each.
        const double bareUs = (world.StepCount() - stepsBefore) * 1000.0 * world.World().GetProfile().step;
        if (!stamped) {
            frames.push_back(Micros(start, simulated));
            bareSteps.push_back(bareUs);
            continue;
        }
        const Stamps& s = g.stamps;
        physics.push_back(Micros(s.input, s.routing));
        routing.push_back(Micros(s.routing, s.update));
        logic.push_back(Micros(start, s.input) + Micros(s.update, simulated));
        if (notes.size() < notes.capacity())
            notes.push_back({Micros(start, simulated), bareUs, physics.back(), routing.back(), logic.back(),
                             world.StepCount() - stepsBefore, g.engine.ObjectCount() - objectsBefore,
                             world.World().GetBodyCount() - bodiesBefore});
    }
    if (!notes.empty())
        if (std::FILE* log = std::fopen(logPath, "w")) {
            for (const FoughtFrameNote& n : notes) std::fprintf(log, "%s\n", n.Describe().c_str());
            std::fclose(log);
        }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    };
    state.counters["physics_us"] = mean(physics);
    state.counters["logic_us"] = mean(logic);
    state.counters["ui_routing_us"] = mean(routing);
    state.counters["draw_us"] = mean(drawing);
    if (draw) {
        state.counters["ui_draw_us"] = mean(uiDrawing);
        state.counters["fill_floor_us"] = mean(fills);
        state.counters["draw_vs_fill_ratio"] = mean(fills) > 0 ? mean(drawing) / mean(fills) : 0;
        SDL_FreeSurface(floor);
    }
    state.counters["frame_p50_us"] = Percentile(frames, 0.5);
    state.counters["frame_p99_us"] = Percentile(frames, 0.99);
    const double bare = mean(bareSteps), bareP99 = Percentile(bareSteps, 0.99);
    state.counters["bare_step_us"] = bare;
    state.counters["bare_step_p99_us"] = bareP99;
    // Targets: the frame within 1.2 × the bare steps it holds, and its p99 within 1.2 × theirs.
    if (!draw) {
        state.counters["frame_vs_bare_ratio"] = bare > 0 ? mean(frames) / bare : 0;
        state.counters["p99_vs_bare_p99_ratio"] = bareP99 > 0 ? Percentile(frames, 0.99) / bareP99 : 0;
    }
    state.counters["p99_over_p50"] =
        Percentile(frames, 0.5) > 0 ? Percentile(frames, 0.99) / Percentile(frames, 0.5) : 0;
    state.counters["frames_allocating_pct"] =
        100.0 * static_cast<double>(allocatingFrames) / std::max(1.0, static_cast<double>(fought));
    state.counters["allocs_per_frame"] = static_cast<double>(foughtAllocs) / std::max(1.0, static_cast<double>(fought));
    state.counters["fought_frames_pct"] =
        100.0 * static_cast<double>(fought) / std::max(1.0, static_cast<double>(fought + others));
    state.counters["allocs_per_other_frame"] =
        static_cast<double>(otherAllocs) / std::max(1.0, static_cast<double>(others));
}

// The calling thread's CPU time and context switches so far.
struct ThreadClock {
    double cpuUs = 0;
    long voluntary = 0, involuntary = 0;
    static ThreadClock Now() {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3, usage.ru_nvcsw,
                usage.ru_nivcsw};
    }
};

// What one frame of the hitch run did, to tell what the worst frames were.
struct FrameNote {
    double wallUs = 0;
    double cpuUs = 0;  // of the main thread
    double startPhysicsUs = 0, routingUs = 0, updateUs = 0, drawUs = 0;
    std::string scene;
    int sceneFrame = 0;  // frames since that scene loaded
    int match = 0;       // matches done before it
    int scoreBlue = 0, scoreRed = 0;
    int objectsMade = 0;  // live objects after less before
    long long allocations = 0;
    uint64_t textsRasterised = 0;
    int artRasterised = 0;
    long waits = 0, preemptions = 0;  // the thread blocked (on a file, a lock) or was descheduled
    bool gameOverOpened = false;
    bool replayShown = false;  // an instant replay was on screen before or after it

    // The frame's cost as the game made it. A frame that never blocked counts the CPU time of
    // the main thread: its wall time also holds whatever the shared machine (other processes,
    // the virtual machine's host) took from it. A frame that blocked (a file synced, a lock)
    // counts its wall time, the wait included.
    double Us() const { return waits == 0 ? cpuUs : wallUs; }

    std::string Describe() const {
        char line[400];
        std::snprintf(line, sizeof line,
                      "%7.0f us (cpu %6.0f)  %-10s frame %4d of its scene, match %2d, %d:%d  start+physics %5.0f  "
                      "routing %4.0f  update+late %5.0f  draw %5.0f us  objects %+4d  allocations %5lld  "
                      "texts %llu  art %d  waits %ld  preempted %ld%s%s",
                      Us(), cpuUs, scene.c_str(), sceneFrame, match + 1, scoreBlue, scoreRed, startPhysicsUs, routingUs,
                      updateUs, drawUs, objectsMade, allocations, static_cast<unsigned long long>(textsRasterised),
                      artRasterised, waits, preemptions, gameOverOpened ? "  game-over popup opened" : "",
                      replayShown ? "  replay" : "");
        return line;
    }
};

// Autoplay of `matches` one-player matches: the worst frames outside the frames that load a
// scene, against a phone's budget of 1.4 ms on this machine and against the median frame.
// `throughDriver` runs each frame as the game loop does, so the instant replay after every
// point is shown (its rebuild of the round is a scene load; the frames of the show are not).
// worst_frame counts each frame as FrameNote::Us() does (waits on files included, time the
// shared machine took left out); worst_cpu is the main thread's CPU time alone. The worst few
// are listed with what they did; HH_FRAME_LOG=FILE writes every frame.
void AutoplayHitches(benchmark::State& state, const char* name, bool draw, int matches, bool throughDriver = false) {
    constexpr double kBudgetUs = 1400;
    constexpr size_t kListed = 8;
    std::vector<FrameNote> notes;
    notes.reserve(1 << 18);
    for (auto _ : state) {
        Game g(draw);
        engine::TextRenderer& texts = g.engine.GetSubsystem<engine::TextRenderer>();
        engine::SpriteLibrary& art = g.engine.GetSubsystem<engine::SpriteLibrary>();
        g.Autoplay(app::AutoplayMode::P1);
        g.RunUntilPlaying();
        notes.clear();
        int sceneFrame = 0;
        for (int i = 0; i < 200000 && g.autoplay->MatchesDone() < matches; ++i) {
            const int loads = g.engine.SceneLoads();
            const int objects = g.engine.ObjectCount();
            const int matchesBefore = g.autoplay->MatchesDone();
            const bool popupBefore = g.engine.FindObjectOfType<game::GameOverPopup>() != nullptr;
            const bool showingBefore = game::RoundReplay::Of(g.engine).Showing();
            const uint64_t textsBefore = texts.RasterizeCount();
            const int artBefore = art.GetStats().rasterised;
            const long long allocations = bench::HeapAllocations();
            const ThreadClock before = ThreadClock::Now();
            const Clock::time_point start = Clock::now();
            g.stamps.start = start;
            if (throughDriver) engine::RunFrame(g.engine, kFrame);
            else g.engine.Frame(kFrame);
            const Clock::time_point simulated = Clock::now();
            if (g.device) g.engine.GetSubsystem<engine::SceneRenderer>().Render(*g.device);
            const Clock::time_point end = Clock::now();
            const ThreadClock after = ThreadClock::Now();
            const long long allocated = bench::HeapAllocations() - allocations;
            ++sceneFrame;
            if (g.engine.SceneLoads() != loads) {
                sceneFrame = 0;
                continue;
            }
            const Stamps& s = g.stamps;
            FrameNote note;
            note.wallUs = Micros(start, end);
            note.cpuUs = after.cpuUs - before.cpuUs;
            note.startPhysicsUs = Micros(s.input, s.routing);
            note.routingUs = Micros(s.routing, s.update);
            note.updateUs = Micros(s.update, s.post);
            note.drawUs = Micros(simulated, end);
            note.scene = g.engine.ActiveSceneName();
            note.sceneFrame = sceneFrame;
            note.match = matchesBefore;
            note.scoreBlue = game::ScoreHelper::ScorePlayer1();
            note.scoreRed = game::ScoreHelper::ScorePlayer2();
            note.objectsMade = g.engine.ObjectCount() - objects;
            note.allocations = allocated;
            note.textsRasterised = texts.RasterizeCount() - textsBefore;
            note.artRasterised = art.GetStats().rasterised - artBefore;
            note.waits = after.voluntary - before.voluntary;
            note.preemptions = after.involuntary - before.involuntary;
            note.gameOverOpened = !popupBefore && g.engine.FindObjectOfType<game::GameOverPopup>() != nullptr;
            note.replayShown = showingBefore || game::RoundReplay::Of(g.engine).Showing();
            notes.push_back(std::move(note));
        }
        state.counters["matches"] = g.autoplay->MatchesDone();
    }
    if (const char* path = std::getenv("HH_FRAME_LOG"); path && *path) {
        if (std::FILE* log = std::fopen(path, "w")) {
            for (const FrameNote& n : notes) std::fprintf(log, "%s\n", n.Describe().c_str());
            std::fclose(log);
        }
    }
    std::vector<double> frames, cpu;
    for (const FrameNote& n : notes) {
        frames.push_back(n.Us());
        cpu.push_back(n.cpuUs);
    }
    std::vector<const FrameNote*> worst;
    for (const FrameNote& n : notes) worst.push_back(&n);
    const size_t listed = std::min(kListed, worst.size());
    std::partial_sort(worst.begin(), worst.begin() + static_cast<std::ptrdiff_t>(listed), worst.end(),
                      [](const FrameNote* a, const FrameNote* b) { return a->Us() > b->Us(); });
    std::fprintf(stderr, "%s: the %zu worst of %zu frames\n", name, listed, notes.size());
    for (size_t i = 0; i < listed; ++i) std::fprintf(stderr, "  %s\n", worst[i]->Describe().c_str());
    const double worstUs = listed ? worst[0]->Us() : 0, median = Percentile(frames, 0.5);
    const double worstCpu = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    state.counters["worst_frame_us"] = worstUs;
    state.counters["worst_cpu_us"] = worstCpu;
    state.counters["frame_p50_us"] = median;
    state.counters["frame_p99_us"] = Percentile(frames, 0.99);
    state.counters["worst_vs_median_ratio"] = median > 0 ? worstUs / median : 0;
    state.counters["worst_cpu_vs_median_ratio"] = Percentile(cpu, 0.5) > 0 ? worstCpu / Percentile(cpu, 0.5) : 0;
    if (draw) {
        // Frames that rasterised a text or a picture on first use, the hitches drawing adds.
        double worstFirstUse = 0;
        int firstUses = 0;
        for (const FrameNote& n : notes)
            if (n.textsRasterised > 0 || n.artRasterised > 0) {
                ++firstUses;
                worstFirstUse = std::max(worstFirstUse, n.Us());
            }
        state.counters["first_use_frames"] = firstUses;
        state.counters["worst_first_use_us"] = worstFirstUse;
        state.counters["worst_first_use_vs_median_ratio"] = median > 0 ? worstFirstUse / median : 0;
    } else {
        // A software-drawn frame is over the budget on its own; there the ratio to the median
        // is what shows a hitch.
        state.counters["worst_vs_budget_ratio"] = worstUs / kBudgetUs;
        state.counters["worst_cpu_vs_budget_ratio"] = worstCpu / kBudgetUs;
        state.counters["frames_over_budget"] =
            static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double us) { return us > kBudgetUs; }));
    }
}

void BM_AutoplayHitches(benchmark::State& state) { AutoplayHitches(state, "BM_AutoplayHitches", false, 10); }
BENCHMARK(BM_AutoplayHitches)->Unit(benchmark::kMillisecond)->Iterations(1);
// The same matches with every point's instant replay shown, as the game loop shows it.
void BM_AutoplayHitchesWithReplays(benchmark::State& state) {
    AutoplayHitches(state, "BM_AutoplayHitchesWithReplays", false, 10, true);
}
BENCHMARK(BM_AutoplayHitchesWithReplays)->Unit(benchmark::kMillisecond)->Iterations(1);
// Drawn in software, first uses of art and texts show too; one match, as a drawn frame is slow.
void BM_AutoplayHitchesSoftwareDraw(benchmark::State& state) {
    AutoplayHitches(state, "BM_AutoplayHitchesSoftwareDraw", true, 1);
}
BENCHMARK(BM_AutoplayHitchesSoftwareDraw)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MatchFrameNoDraw(benchmark::State& state) { MatchFrame(state, false); }
BENCHMARK(BM_MatchFrameNoDraw)->MinTime(3);
void BM_MatchFrameSoftwareDraw(benchmark::State& state) { MatchFrame(state, true); }
BENCHMARK(BM_MatchFrameSoftwareDraw)->MinTime(2);
void BM_MatchFrameSoftwareDraw1080(benchmark::State& state) { MatchFrame(state, true, {1920, 1080}); }
BENCHMARK(BM_MatchFrameSoftwareDraw1080)->MinTime(2);
// Every draw straight through SDL, without the software renderer's ready-made copies.
void BM_MatchFrameSoftwareDrawDirect(benchmark::State& state) { MatchFrame(state, true, kOutput, false); }
BENCHMARK(BM_MatchFrameSoftwareDrawDirect)->MinTime(2);

// Two players who never press anything: the round runs (upright correction, camera, clouds,
// the elevator when rolled) but nothing is fired, so a frame should allocate nothing.
void BM_IdleRoundFrame(benchmark::State& state) {
    Game g(false);
    g.StartIdleRound();
    const long long allocs = bench::HeapAllocations();
    for (auto _ : state) g.engine.Frame(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - allocs) / static_cast<double>(state.iterations());
    state.counters["bodies"] = g.engine.physics().World().GetBodyCount();
}
BENCHMARK(BM_IdleRoundFrame)->MinTime(2);

// The floor of the idle round: its b2World stepped directly.
void BM_IdleWorldBareBox2DStep(benchmark::State& state) {
    Game g(false);
    g.StartIdleRound();
    b2World& world = g.engine.physics().World();
    state.counters["bodies"] = world.GetBodyCount();
    for (auto _ : state)
        world.Step(0.02f, g.engine.physics().VelocityIterations(), g.engine.physics().PositionIterations());
}
BENCHMARK(BM_IdleWorldBareBox2DStep)->MinTime(2);

// The physics floor: the very b2World of a fought round, stepped directly.
void BM_MatchWorldBareBox2DStep(benchmark::State& state) {
    Game g(false);
    g.Autoplay(app::AutoplayMode::P1);
    g.RunUntilPlaying();
    b2World& world = g.engine.physics().World();
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["contacts"] = world.GetContactCount();
    for (auto _ : state)
        world.Step(0.02f, g.engine.physics().VelocityIterations(), g.engine.physics().PositionIterations());
}
BENCHMARK(BM_MatchWorldBareBox2DStep)->MinTime(2);

}  // namespace
