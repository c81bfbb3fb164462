#include "engine/platform/game_loop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/backend.h"
#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/replay/frame_driver.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// Art is re-rasterised for a new output size only once the size has held still this long:
// dragging a window edge would otherwise redo it frame after frame.
constexpr double kResizeSettleSeconds = 0.25;

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// Sleeps until `deadline` (performance-counter ticks). SDL_Delay is coarse, so the last
// millisecond is left to the next frame rather than spun away.
void WaitUntil(Uint64 deadline) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= deadline) return;
    const double ms = Seconds(deadline - now) * 1000.0;
    if (ms >= 1.0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace

RunResult GameLoop::Run(Engine& engine, Backend& backend, const RunOptions& options) {
    RunResult result;
    RenderDevice& device = backend.Device();
    AttachRenderDevice(engine, device);
    SceneRenderer& scene = engine.GetSubsystem<SceneRenderer>();
    SpriteLibrary& art = engine.GetSubsystem<SpriteLibrary>();
    Vec2 outputSize = device.OutputSize();
    double sizeHeldFor = 0;
    bool rescalePending = false;

    const float fixed = options.fixedFrameTime.value_or(backend.Headless() ? kHeadlessFrameTime : 0.0f);
    bool paused = backend.Paused();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 frameStart = SDL_GetPerformanceCounter();
    bool firstFrame = true;
    std::optional<FrameStats> stats;
    if (options.frameStats) stats.emplace();
    Uint64 lastShown = 0;  // when the previous frame was handed to the display

    while (true) {
        if (options.maxFrames > 0 && result.frames >= options.maxFrames) break;
        if (options.maxSimSeconds > 0 && result.seconds >= options.maxSimSeconds - 1e-9) break;

        backend.PumpEvents(engine.input());
        if (backend.CloseRequested()) {
            result.quit = true;
            break;
        }
        const bool nowPaused = backend.Paused();
        if (nowPaused != paused) {
            paused = nowPaused;
            const auto& callback = paused ? options.onFocusLost : options.onFocusGained;
            if (callback) callback();
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        const int targetFps = engine.time().TargetFrameRate();
        float real = static_cast<float>(Seconds(now - frameStart));
        if (firstFrame) real = targetFps > 0 ? 1.0f / static_cast<float>(targetFps) : kHeadlessFrameTime;
        frameStart = now;
        firstFrame = false;
        // Read once per frame: the gate may clear itself while asked.
        FrameGate* gate = engine.Gate();
        const float frameFixed = gate ? gate->FrameTime() : fixed;
        const float step = frameFixed > 0 ? frameFixed : real;

        // The output may have been resized: cameras follow at once, the art once it settles.
        const Vec2 size = device.OutputSize();
        if (!(size == outputSize)) {
            outputSize = size;
            sizeHeldFor = 0;
            rescalePending = true;
            scene.SetOutputSize(size);
        } else if (rescalePending && (sizeHeldFor += step) >= kResizeSettleSeconds) {
            art.SetDisplayScale(SpriteLibrary::DisplayScaleFor(size));
            rescalePending = false;
        }
        // In the background the game clock is frozen but frames go on, so what runs on
        // unscaled time (a popup opening over the paused game) still finishes on screen.
        const bool frozen = paused && !options.runInBackground && !gate;
        const bool held = (options.stepAllowed && !options.stepAllowed()) || (gate && !gate->StepAllowed());
        const int sceneLoads = engine.SceneLoads();
        if (held) {
            ++result.heldFrames;
            result.seconds += real;
        } else {
            engine.time().SetFrozen(frozen);
            // A lockstep match runs exactly one frame per agreed step: a driver's extra frames
            // would part the devices.
            if (options.stepAllowed || gate) engine.Frame(step);
            else RunFrame(engine, step);
            if (!frozen) ++result.simulatedFrames;
            result.seconds += (frameFixed > 0 && !frozen) ? frameFixed : real;
        }
        ++result.frames;

        if (options.draw) {
            scene.Render(device);
            device.Present();
        }
        if (stats) {
            const Uint64 shown = SDL_GetPerformanceCounter();
            if (lastShown != 0) stats->Add(Seconds(shown - lastShown), engine.SceneLoads() != sceneLoads);
            lastShown = shown;
        }
        if (engine.QuitRequested()) {
            result.quit = true;
            break;
        }
        if (!backend.Headless() && targetFps > 0) WaitUntil(frameStart + frequency / static_cast<Uint64>(targetFps));
    }

    engine.time().SetFrozen(false);
    if (stats) result.frameStats = stats->Summary();
    if (result.quit && options.onQuit) options.onQuit();
    if (!options.screenshotPath.empty()) {
        scene.Render(device);
        Image frame;
        if (!device.ReadPixels(frame))
            log::Error("no pixels to write to " + options.screenshotPath + " (nothing is drawn)");
        else result.screenshotWritten = WritePng(frame, options.screenshotPath);
    }
    return result;
}

}  // namespace engine
