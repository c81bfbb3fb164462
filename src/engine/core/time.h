// The frame clock: scaled and unscaled frame time, the global time scale and the fixed step.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled frame time (unscaled × time scale), in seconds.
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Seconds of scaled / unscaled time since the engine started.
    double Now() const { return time_; }
    double UnscaledNow() const { return unscaledTime_; }
    uint64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = std::max(0.0f, scale); }

    // While frozen (the window is in the background) scaled time stands still whatever the
    // time scale, so the game, its physics and its timers wait; unscaled time, on which
    // interface animations run, goes on. The time scale itself is left alone.
    bool Frozen() const { return frozen_; }
    void SetFrozen(bool frozen) { frozen_ = frozen; }

    // Length of one physics step in seconds; kept above a small floor so a zero can never
    // make the step loop spin.
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = std::max(step, kMinFixedStep); }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // A frame longer than this (a stall, a debugger break) is counted as this long.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = std::max(seconds, 0.001f); }

    // Called by the frame loop once per frame.
    void Advance(float unscaledSeconds) {
        unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.0f, maximumDeltaTime_);
        deltaTime_ = frozen_ ? 0.0f : unscaledDeltaTime_ * timeScale_;
        unscaledTime_ += unscaledDeltaTime_;
        time_ += deltaTime_;
        ++frameCount_;
    }

    static constexpr float kMinFixedStep = 1e-4f;

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    uint64_t frameCount_ = 0;
    float timeScale_ = 1;
    bool frozen_ = false;
    float fixedDeltaTime_ = 0.02f;
    int targetFrameRate_ = 60;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace engine
