// Who runs the engine's next frame. The loop normally runs one Engine::Frame per shown frame;
// a driver set here takes that over (a replay runs several recorded frames in one shown frame,
// a recorder closes each frame after it ran). Drivers run between frames, never inside one.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/engine.h"

namespace engine {

class FrameDriver : public Subsystem {
public:
    explicit FrameDriver(Engine&) {}
    using Drive = std::function<void(float unscaledDelta)>;
    // An empty function hands the frames back to Engine::Frame.
    void Set(Drive drive) { drive_ = std::move(drive); }
    bool Active() const { return static_cast<bool>(drive_); }
    void Run(float unscaledDelta) {
        const Drive drive = drive_;  // the driver may hand the frames back while it runs
        drive(unscaledDelta);
    }

private:
    Drive drive_;
};

// One shown frame: the driver's when one is set, else Engine::Frame.
void RunFrame(Engine& engine, float unscaledDelta);

}  // namespace engine
