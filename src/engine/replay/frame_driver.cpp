/*
 * Looks the driver up anew on each call, so a missing or emptied one falls back to Engine::Frame.
 */
#include "engine/replay/frame_driver.h"

namespace engine {

void RunFrame(Engine& engine, float unscaledDelta) {
    if (FrameDriver* driver = engine.FindSubsystem<FrameDriver>(); driver && driver->Active())
        driver->Run(unscaledDelta);
    else engine.Frame(unscaledDelta);
}

}  // namespace engine
