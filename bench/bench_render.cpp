// Cost of drawing a world frame with the software renderer at 1280 × 720: 200 hero sprites
// and 3 looping particle bursts, against a plain fill of the same surface (the floor no frame
// can beat); what drawing bodies between their physics steps costs; and the start-up cost of
// the demo scene up to its first drawn frame.
//
// Variants: "upright" sprites are copied as rectangles, "turned" ones (every sprite at some
// angle) are sampled by the device itself, "direct" sends every draw straight through SDL (its
// triangle filler for the turned ones); "null" draws to the null device and so isolates the
// engine's own work (sorting, transforms, vertex building) from pixel filling.
// main() comes from the bench target, shared by every benchmark file.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_device.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/scenes/demo_scene.h"
#include "game/scenes/product.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 200;
constexpr int kBursts = 3;
constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path FreshDir() {
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("hh-bench-render-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir);
    return dir;
}

void AddCamera(engine::Engine& e) {
    engine::GameObject& cam = e.CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().SetOrthographicSize(7);
}

// The i-th of the heroes spread over the view in a grid, all 18 bodies in turn.
engine::SpriteRenderer& AddHero(engine::Engine& e, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "heroes/p%02d_body", i % 18 + 1);
    engine::GameObject& o = e.CreateObject(name);
    o.transform().SetPosition(
        {-11.5f + static_cast<float>(i % 20) * 1.2f, -5.5f + static_cast<float>(i / 20) * 1.2f, 0});
    return o.AddComponent<engine::SpriteRenderer>(e.GetSubsystem<engine::SpriteLibrary>().Get(name));
}

void FillFloor(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    Uint32 colour = 0xFF203040;
    for (auto _ : state) {
        SDL_FillRect(surface, nullptr, colour++);
        benchmark::DoNotOptimize(surface->pixels);
    }
    SDL_FreeSurface(surface);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FillFloor)->Name("Render/FillFloor_1280x720")->Unit(benchmark::kMicrosecond);

enum class Target { Software, SoftwareDirect, Null };

struct World {
    World(Target target, bool turned)
        : dir(FreshDir()), services(engine::MakeTestServices(dir.string(), 7)), e(services) {
        game::UseGameArt(e);
        if (target != Target::Null) {
            auto software = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
            software->SetDirectDrawing(target == Target::SoftwareDirect);
            device = std::move(software);
        } else device = std::make_unique<engine::NullRenderDevice>(engine::Vec2{kWidth, kHeight});
        engine::AttachRenderDevice(e, *device);
        AddCamera(e);
        for (int i = 0; i < kSprites; ++i) {
            engine::SpriteRenderer& hero = AddHero(e, i);
            hero.SetSortingOrder(i % 7);
            engine::Transform& t = hero.transform();
            if (turned) t.SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
            if (i % 2) t.SetLocalScale({-1, 1, 1});  // half of them face left
        }
        for (int b = 0; b < kBursts; ++b) {
            engine::GameObject& o = e.CreateObject("Burst");
            o.transform().SetPosition({-6.0f + 6.0f * static_cast<float>(b), 1, 0});
            engine::ParticleSettings s;
            s.burstCount = 40;
            s.duration = 0.5f;
            s.loop = true;
            s.minLifetime = 0.6f;
            s.maxLifetime = 1.0f;
            s.startSize = 0.4f;
            o.AddComponent<engine::ParticleEmitter>(s).SetSortingOrder(10);
        }
        for (int i = 0; i < 60; ++i) Step();  // bursts reach their steady population
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Step() {
        e.Frame(kFrame);
        e.GetSubsystem<engine::SceneRenderer>().Render(*device);
        device->Present();
    }

    std::filesystem::path dir;
    engine::Services services;
    engine::Engine e;
    std::unique_ptr<engine::RenderDevice> device;
};

void WorldFrame(benchmark::State& state, Target target, bool turned) {
    World world(target, turned);
    for (auto _ : state) world.Step();
    state.counters["drawn"] = world.e.GetSubsystem<engine::SceneRenderer>().LastFrame().renderersDrawn;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(WorldFrame, software_upright, Target::Software, false)
    ->Name("Render/Frame_200sprites_3bursts/software_upright")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldFrame, software_turned, Target::Software, true)
    ->Name("Render/Frame_200sprites_3bursts/software_turned")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldFrame, software_turned_direct, Target::SoftwareDirect, true)
    ->Name("Render/Frame_200sprites_3bursts/software_turned_direct")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldFrame, null, Target::Null, true)
    ->Name("Render/Frame_200sprites_3bursts/null")
    ->Unit(benchmark::kMicrosecond);

// The hero grid again, each hero on a body with a hand sprite under it (the way a fighter
// carries its limbs), drawn to the null device. In one world the bodies spin, so every sprite is
// placed between its body's last two physics steps; in the other they rest, so every sprite is
// drawn where it is. Both step and draw alternately in the same run; only the drawing is timed.
struct BodyWorld {
    explicit BodyWorld(bool spinning)
        : dir(FreshDir()), services(engine::MakeTestServices(dir.string(), 7)), e(services), device({kWidth, kHeight}) {
        engine::AttachRenderDevice(e, device);
        e.physics().SetGravity({0, 0});
        AddCamera(e);
        engine::SpriteLibrary& art = e.GetSubsystem<engine::SpriteLibrary>();
        for (int i = 0; i < kSprites; ++i) {
            engine::GameObject& o = AddHero(e, i).gameObject();
            auto& rb = o.AddComponent<engine::Rigidbody2D>();
            rb.SetAngularDamping(0);
            rb.SetSleepingAllowed(false);
            if (spinning) rb.SetAngularVelocity(i % 2 ? 90.0f : -90.0f);
            o.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.9f, 1.2f}).SetTrigger(true);
            engine::GameObject& hand = e.CreateObject("Hand", &o.transform());
            hand.transform().SetLocalPosition({0.3f, -0.1f, 0});
            hand.AddComponent<engine::SpriteRenderer>(art.Get("parts/hand")).SetSortingOrder(1);
        }
        for (int i = 0; i < 10; ++i) e.Frame(kFrame);
    }
    ~BodyWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // One frame, and the seconds its drawing took.
    double TimedFrame() {
        e.Frame(kFrame);
        const auto start = std::chrono::steady_clock::now();
        e.GetSubsystem<engine::SceneRenderer>().Render(device);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::filesystem::path dir;
    engine::Services services;
    engine::Engine e;
    engine::NullRenderDevice device;
};

// The benchmark's time is one spinning frame's drawing; the counters give both sides and
// their ratio, the cost of drawing between steps.
void BodiesFrame(benchmark::State& state) {
    BodyWorld spinning(true), resting(false);
    double spinningSeconds = 0, restingSeconds = 0;
    for (auto _ : state) {
        const double spin = spinning.TimedFrame();
        spinningSeconds += spin;
        restingSeconds += resting.TimedFrame();
        state.SetIterationTime(spin);
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["spinning_us"] = spinningSeconds / n * 1e6;
    state.counters["resting_us"] = restingSeconds / n * 1e6;
    state.counters["ratio"] = restingSeconds > 0 ? spinningSeconds / restingSeconds : 0;
    state.counters["drawn"] = spinning.e.GetSubsystem<engine::SceneRenderer>().LastFrame().renderersDrawn;
}
BENCHMARK(BodiesFrame)->Name("Render/Frame_200bodies_with_hands/null")->UseManualTime()->Unit(benchmark::kMicrosecond);

// From nothing to the first drawn frame of the demo scene: services, engine, software device,
// the scene with its art rasterised, one frame simulated, drawn and read back.
void DemoStartup(benchmark::State& state) {
    for (auto _ : state) {
        const auto dir = FreshDir();
        {
            engine::Services services = engine::MakeTestServices(dir.string(), 1);
            engine::Engine e(services);
            game::UseGameArt(e);
            auto device = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
            engine::AttachRenderDevice(e, *device);
            e.RegisterScene("Demo", game::BuildDemoScene);
            e.LoadSceneImmediately("Demo");
            e.Frame(kFrame);
            e.GetSubsystem<engine::SceneRenderer>().Render(*device);
            engine::Image frame;
            device->ReadPixels(frame);
            benchmark::DoNotOptimize(frame.rgba.data());
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}
BENCHMARK(DemoStartup)->Name("Render/DemoStartupToFirstFrame")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
