// Where frames go and where input comes from: a real window, or nothing at all (headless).
#pragma once

#include "engine/render/render_device.h"

namespace engine {

class Input;

class Backend {
public:
    virtual ~Backend() = default;

    virtual RenderDevice& Device() = 0;
    // Headless backends feed a fixed frame time and never wait for the wall clock.
    virtual bool Headless() const = 0;
    // Moves pending platform events into the engine's input queue.
    virtual void PumpEvents(Input& input) = 0;
    // True while the window is in the background (focus lost or minimised): the loop then
    // keeps running and drawing frames but freezes the game clock.
    virtual bool Paused() const { return false; }
    // The player asked to leave (window closed, Ctrl+Q).
    virtual bool CloseRequested() const { return false; }
};

}  // namespace engine
