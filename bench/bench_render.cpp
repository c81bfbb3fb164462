// Cost of drawing a world frame with the software renderer at 1280 × 720: 200 hero sprites
// and 3 looping particle bursts, against a plain fill of the same surface (the floor no frame
// can beat), and the start-up cost of the demo scene up to its first drawn frame.
//
// Variants: "upright" sprites are copied as rectangles, "turned" ones (every sprite at some
// angle) go through the software triangle rasteriser; "null" draws to the null device and so
// isolates the engine's own work (sorting, transforms, vertex building) from pixel filling.
// main() comes from the bench target, shared by every benchmark file.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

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

enum class Target { Software, Null };

struct World {
    World(Target target, bool turned) : dir(FreshDir()), services(engine::MakeTestServices(dir.string(), 7)), e(services) {
        game::UseGameArt(e);
        if (target == Target::Software) device = engine::SdlRenderDevice::ForSurface(kWidth, kHeight);
        else device = std::make_unique<engine::NullRenderDevice>(engine::Vec2{kWidth, kHeight});
        engine::AttachRenderDevice(e, *device);
        engine::SpriteLibrary& art = e.GetSubsystem<engine::SpriteLibrary>();

        engine::GameObject& cam = e.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>().SetOrthographicSize(7);

        // Heroes spread over the view in a grid, all 18 bodies in turn.
        for (int i = 0; i < kSprites; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "heroes/p%02d_body", i % 18 + 1);
            engine::GameObject& o = e.CreateObject(name);
            const float x = -11.5f + static_cast<float>(i % 20) * 1.2f;
            const float y = -5.5f + static_cast<float>(i / 20) * 1.2f;
            o.transform().SetPosition({x, y, 0});
            if (turned) o.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
            if (i % 2) o.transform().SetLocalScale({-1, 1, 1});  // half of them face left
            o.AddComponent<engine::SpriteRenderer>(art.Get(name)).SetSortingOrder(i % 7);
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
    ->Name("Render/Frame_200sprites_3bursts/software_upright")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldFrame, software_turned, Target::Software, true)
    ->Name("Render/Frame_200sprites_3bursts/software_turned")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WorldFrame, null, Target::Null, true)
    ->Name("Render/Frame_200sprites_3bursts/null")->Unit(benchmark::kMicrosecond);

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
