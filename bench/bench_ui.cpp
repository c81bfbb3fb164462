// Cost of one interface frame: 30 texts and 50 images (panels, sliced buttons, fill bars)
// routed and drawn through the scene renderer, on the headless software device and on the
// null device (which isolates the interface's own work from pixel filling).
//
// "rasterised/frame" counts texts turned into textures per steady frame: 0 when nothing
// changes, 1 in the "ticking" variant where one text (a timer) changes every frame.
// main() comes from the bench target, shared by every benchmark file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/null_render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/scenes/product.h"

namespace {

// Totals that UiScene tops up to. Its fixed part makes 41 images (1 panel, 12 cards of 3, 2 bars
// of 2) and 26 texts (title, timer, 12 cards of 2), leaving 9 icons and 4 captions to add.
constexpr int kTexts = 30;
constexpr int kImages = 50;
constexpr float kFrame = 1.0f / 60.0f;

// The process id keeps concurrent runs apart, and the serial number keeps apart the scenes built
// within one process.
std::filesystem::path FreshDir() {
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("hh-bench-ui-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(dir);
    return dir;
}

// A shop-like screen: a grid of cards (panel, icon, price text, sliced button with a label).
struct UiScene {
    explicit UiScene(engine::RenderDevice& device)
        : dir(FreshDir()), services(engine::MakeTestServices(dir.string(), 1)), engine(services) {
        game::UseGameArt(engine);
        engine::AttachRenderDevice(engine, device);
        engine::SpriteLibrary& art = engine.GetSubsystem<engine::SpriteLibrary>();
        engine::GameObject& root = engine.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();

        // Creates a child object and places its rectangle; the image and text helpers then add
        // their component to that same object and count it.
        auto element = [&](engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                           engine::Vec2 at) -> engine::GameObject& {
            engine::GameObject& o = engine.CreateObject("Element", &parent);
            o.AddComponent<engine::UiRect>().Place(anchor, size, at);
            return o;
        };
        int images = 0, texts = 0;
        auto image = [&](engine::GameObject& o, const char* sprite) -> engine::UiImage& {
            ++images;
            return o.AddComponent<engine::UiImage>(art.Get(sprite));
        };
        auto text = [&](engine::GameObject& o, std::string s, float size) -> engine::UiText& {
            ++texts;
            auto& t = o.AddComponent<engine::UiText>(std::move(s), size);
            t.SetOutline(engine::Color::Black(), 2);
            return t;
        };

        engine::GameObject& bg = element(root.transform(), {0.5f, 0.5f}, {1800, 1000}, {});
        image(bg, "ui/panel_dark").SetSliced({40, 40, 40, 40});
        engine::GameObject& title = element(bg.transform(), {0.5f, 1}, {1000, 100}, {0, -60});
        text(title, "<color=#2F80FFFF>HEROES</color> & <color=#FF5533FF>WEAPONS</color>", 64).SetBold(true);
        engine::GameObject& timerObject = element(bg.transform(), {1, 1}, {300, 80}, {-200, -60});
        // Kept so that RunFrames can change this one text in the ticking variant.
        timer = &text(timerObject, "00:00", 48);

        for (int i = 0; i < 12; ++i) {
            // Two rows of six, 270 apart and centred on x = 0: card 0 is at (-675, 170), card 5 at
            // (675, 170) and card 7 at (-405, -230).
            const engine::Vec2 at{-675.0f + float(i % 6) * 270.0f, i < 6 ? 170.0f : -230.0f};
            engine::GameObject& card = element(bg.transform(), {0.5f, 0.5f}, {240, 360}, at);
            image(card, "ui/item_card");
            engine::GameObject& icon = element(card.transform(), {0.5f, 0.6f}, {140, 140}, {});
            image(icon, "ui/icon_coin").SetPreserveAspect(true);
            engine::GameObject& price = element(card.transform(), {0.5f, 0.3f}, {220, 50}, {});
            text(price, "<color=#FFD23FFF>" + std::to_string(500 * (i + 1)) + "</color>", 40);
            engine::GameObject& buy = element(card.transform(), {0.5f, 0}, {200, 70}, {0, 50});
            image(buy, "ui/button_green").SetSliced({45, 0, 45, 0});
            buy.AddComponent<engine::UiButton>();
            engine::GameObject& label = element(buy.transform(), {0.5f, 0.5f}, {180, 60}, {});
            text(label, "BUY", 36).SetBold(true);
        }
        // Two health bars (frame and fill) and the remaining icons and captions.
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the blue bar at a quarter of the width, side 1 the red one at three
            // quarters.
            engine::GameObject& bar = element(root.transform(), {side ? 0.75f : 0.25f, 1}, {600, 60}, {0, -40});
            image(bar, "ui/hp_bar_frame");
            engine::GameObject& fill = element(bar.transform(), {0.5f, 0.5f}, {580, 44}, {});
            image(fill, side ? "ui/hp_bar_fill_red" : "ui/hp_bar_fill_blue")
                .SetFilled(engine::UiImage::FillMethod::Horizontal, 0.7f);
        }
        // The running count also sets the position: it starts at 41, so the first star is at x =
        // 880 and the last, at count 49, at x = 1040.
        while (images < kImages) {
            engine::GameObject& o = element(root.transform(), {0, 0}, {80, 80}, {60.0f + float(images) * 20, 60});
            image(o, "ui/icon_star");
        }
        // Captions stack upwards in the same way, from y = 300 at count 26 to y = 330 at count 29.
        while (texts < kTexts) {
            engine::GameObject& o = element(root.transform(), {1, 0}, {200, 40}, {-120, 40.0f + float(texts) * 10});
            text(o, "caption " + std::to_string(texts), 28);
        }
        // One frame runs here so that the engine's first pass over the new objects is not timed.
        engine.Frame(kFrame);
    }
    // The error_code overload reports a failed delete without throwing, which matters in a
    // destructor.
    ~UiScene() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Declaration order is construction order: the services need the folder's path, and the engine
    // needs the services.
    std::filesystem::path dir;
    engine::Services services;
    engine::Engine engine;
    engine::UiText* timer = nullptr;
};

// Shared body of both benchmarks. The scene is attached to the device and is destroyed on return,
// so the caller's device outlives it.
void RunFrames(benchmark::State& state, engine::RenderDevice& device) {
    const bool ticking = state.range(0) != 0;
    UiScene scene(device);
    engine::SceneRenderer& renderer = scene.engine.GetSubsystem<engine::SceneRenderer>();
    engine::TextRenderer& text = scene.engine.GetSubsystem<engine::TextRenderer>();
    // Once the benchmark is marked as skipped, the timed loop below runs no iterations.
    if (!text.HasFont()) state.SkipWithError("no system font installed");
    for (int i = 0; i < 3; ++i) renderer.Render(device);  // every text rasterised once
    // Read after the warm-up renders, so the first rasterising of each text is left out and only
    // steady frames count.
    const uint64_t before = text.RasterizeCount();
    long frame = 0;
    for (auto _ : state) {
        // The number grows each frame, so the text always differs from the one before it.
        if (ticking) scene.timer->SetText(std::to_string(++frame));  // a new text every frame
        // Both halves are timed: the engine's update of the scene, then the drawing of it.
        scene.engine.Frame(kFrame);
        renderer.Render(device);
    }
    // A difference rather than the total, since the renderer's count includes the warm-up: 1000
    // more texts over 1000 iterations gives 1.
    state.counters["rasterised/frame"] =
        benchmark::Counter(double(text.RasterizeCount() - before) / double(state.iterations()));
}

void BM_UiFrameSoftware(benchmark::State& state) {
    auto device = engine::SdlRenderDevice::ForSurface(1280, 720);
    // Without a device there is nothing to attach the scene to, so the benchmark returns before
    // building it.
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    RunFrames(state, *device);
}

void BM_UiFrameNullDevice(benchmark::State& state) {
    engine::NullRenderDevice device({1920, 1080});
    RunFrames(state, device);
}

}  // namespace

// Each benchmark runs twice, shown as ticking:0 (nothing changes) and ticking:1 (the timer text
// changes every frame).
BENCHMARK(BM_UiFrameSoftware)->ArgName("ticking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrameNullDevice)->ArgName("ticking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
