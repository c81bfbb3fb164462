// Frame pacing as a player feels it: the real interval between frames, the frames per second
// and the main thread's processor time per frame (what the game costs on top of waiting for
// the display). Frames that load a scene are counted apart, as the hitches they are allowed
// to be.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct FrameStatsSummary {
    int frames = 0;      // measured intervals, scene loads left out
    int loadFrames = 0;  // frames that loaded a scene
    double seconds = 0;  // real time the measured frames took
    double framesPerSecond = 0;
    double cpuMsPerFrame = 0;  // main thread, all frames
    double intervalP50Ms = 0, intervalP99Ms = 0, intervalMaxMs = 0;
    // One line: "frame stats: 600 frames in 10.0 s (60.0 fps), main thread 3.10 ms CPU per
    // frame, interval p50 16.67 ms p99 17.40 ms max 20.10 ms, 2 scene-load frames left out".
    std::string Line() const;
};

class FrameStats {
public:
    FrameStats();
    // One frame ended `intervalSeconds` after the one before it.
    void Add(double intervalSeconds, bool loadedScene);
    FrameStatsSummary Summary() const;

    // Processor time of the calling thread so far, in seconds.
    static double ThreadCpuSeconds();

private:
    std::vector<double> intervals_;
    int loadFrames_ = 0;
    int allFrames_ = 0;
    double cpuStart_ = 0;
};

}  // namespace engine
