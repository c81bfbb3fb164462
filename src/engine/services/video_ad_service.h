// The second video-ad service (placement based). Like the rewarded-video network, listener
// callbacks only run inside Pump(), on the thread that calls it.
//
// Contract: Initialize(gameId, testMode) -> onReady(placement) for each placement on offer, or
// onError(message); Show(placement) -> onStarted(placement), onFinished(placement, result), or
// onError(message) when the service is not started or the placement is unknown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/main_thread_queue.h"

namespace engine {

enum class VideoAdResult { Failed, Skipped, Finished };

// Empty members are simply not called.
struct VideoAdListener {
    std::function<void(std::string placementId)> onReady;
    std::function<void(std::string message)> onError;
    std::function<void(std::string placementId)> onStarted;
    std::function<void(std::string placementId, VideoAdResult result)> onFinished;
};

class VideoAdService {
public:
    virtual ~VideoAdService() = default;
    virtual void SetListener(VideoAdListener listener) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Pump() = 0;
};

// Offers `placements` and plays each shown ad to the end at once (or with the result set by
// SetResult). Everything it reports goes through the main-thread queue.
class SimulatedVideoAdService final : public VideoAdService {
public:
    explicit SimulatedVideoAdService(std::vector<std::string> placements = {"rewardedVideo"});

    void SetListener(VideoAdListener listener) override { listener_ = std::move(listener); }
    void Initialize(const std::string& gameId, bool testMode) override;
    void Show(const std::string& placementId) override;
    void Pump() override { queue_.Drain(); }

    void SetResult(VideoAdResult result) { result_ = result; }
    bool IsInitialized() const { return initialized_; }
    bool IsTestMode() const { return testMode_; }
    const std::string& GameId() const { return gameId_; }

private:
    void PostError(std::string message);

    std::vector<std::string> placements_;
    VideoAdListener listener_;
    VideoAdResult result_ = VideoAdResult::Finished;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    MainThreadQueue queue_;
};

}  // namespace engine
