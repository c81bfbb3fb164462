// A backend without a display: frames are drawn in software into a surface (so they can be
// read back and written as PNG), or not at all for the fastest runs. It has no events of its
// own; tests and autoplay queue input on the engine directly.
#pragma once

#include <memory>

#include "engine/platform/backend.h"

namespace engine {

struct HeadlessOptions {
    int width = 1280;
    int height = 720;
    bool draw = true;  // false: a NullRenderDevice that only counts calls
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options = {});
    ~HeadlessBackend() override;

    RenderDevice& Device() override { return *device_; }
    bool Headless() const override { return true; }
    void PumpEvents(Input&) override {}
    bool Draws() const { return draws_; }

private:
    std::unique_ptr<RenderDevice> device_;
    bool draws_ = false;
};

}  // namespace engine
