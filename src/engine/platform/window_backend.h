// The desktop window: an SDL window with its renderer, translating SDL events into the
// engine's input.
//
// - Positions of the mouse and of touch fingers are in output pixels (the renderer's real
//   size on high-DPI screens), the space everything is drawn in.
// - F11 and Alt+Enter toggle desktop fullscreen; closing the window, Ctrl+Q, Ctrl+C in the
//   terminal or SIGTERM asks to quit (a second Ctrl+C or SIGTERM ends the process at once).
// - Game controllers get the lowest free pad index when connected and keep it until they are
//   disconnected (then the pad's buttons are released).
// - Losing focus or being minimised releases every held input and pauses (Paused()).
#pragma once

#include <memory>
#include <string>

#include "engine/platform/backend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderDevice;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = true;
    std::string title;  // the product names its window
};

class WindowBackend final : public Backend {
public:
    // Null with a one-line reason in `error` when no window can be opened (no display).
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options, std::string* error = nullptr);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    RenderDevice& Device() override;
    bool Headless() const override { return false; }
    void PumpEvents(Input& input) override;
    bool Paused() const override;
    bool CloseRequested() const override { return closeRequested_; }

    // One event, as PumpEvents handles it (also how tests feed synthetic events).
    void HandleEvent(const SDL_Event& event, Input& input);

    bool Fullscreen() const;
    void SetFullscreen(bool fullscreen);
    // The pad index of a connected controller by SDL instance id, or -1.
    int PadIndexOf(int instanceId) const;
    int ConnectedPads() const;
    SDL_Window* Window() const { return window_; }
    SdlRenderDevice& SdlDevice() { return *device_; }

private:
    WindowBackend() = default;
    struct Pads;
    Vec2 WindowToOutput(float x, float y) const;
    void UpdatePause(Input& input);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<Pads> pads_;
    bool initialised_ = false;
    bool controllers_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool wasPaused_ = false;
    bool closeRequested_ = false;
};

}  // namespace engine
