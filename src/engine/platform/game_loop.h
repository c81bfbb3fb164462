// The frame loop: pump events, advance the engine one frame, draw, present, pace.
//
// While the backend is paused (window in the background) events are still pumped and frames
// still run and are drawn, but with the game clock frozen (Time::Frozen): physics, scaled
// tweens, timers and routines stay exactly as they were, while unscaled interface animations
// finish.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/frame_stats.h"

namespace engine {

class Backend;
class Engine;

struct RunOptions {
    int maxFrames = 0;  // 0: no limit. Counts loop iterations, paused ones included.
    // 0: no limit. Seconds of loop time: the frame times fed to the engine, plus the real time
    // spent paused, so a bounded run always ends.
    double maxSimSeconds = 0;
    // The frame time given to the engine each frame; unset: 1/60 s when headless, the real
    // elapsed time in a window.
    std::optional<float> fixedFrameTime;
    std::string screenshotPath;           // the last frame is written here as PNG when set
    bool draw = true;                     // false: draw nothing (a screenshot is still rendered)
    std::function<void()> onFocusLost;    // the backend paused (flush preferences, silence audio)
    std::function<void()> onFocusGained;  // the backend resumed
    std::function<void()> onQuit;         // the player closed the window or the game asked to quit
    // Asked before every frame; false holds the game back for this frame (it is still drawn),
    // as a lockstep match does while the other device's inputs are on their way.
    std::function<bool()> stepAllowed;
    // True keeps the game clock running in the background (a match another device shares).
    bool runInBackground = false;
    bool frameStats = false;  // measure the frame pacing into RunResult::frameStats
};

struct RunResult {
    int frames = 0;           // loop iterations
    int simulatedFrames = 0;  // of which the game clock ran (not frozen)
    int heldFrames = 0;       // of which stepAllowed held the game back
    double seconds = 0;       // loop time as counted for maxSimSeconds
    bool quit = false;        // ended by the player or Engine::RequestQuit, not by a limit
    bool screenshotWritten = false;
    FrameStatsSummary frameStats;  // when RunOptions::frameStats asked for it
};

class GameLoop {
public:
    // Runs frames until a limit, the player or the game ends the run.
    static RunResult Run(Engine& engine, Backend& backend, const RunOptions& options);
};

}  // namespace engine
