/*
 * Checks each request when it is made and posts the answer to a queue, which Pump later drains.
 * Show is refused until an Initialize has succeeded. The listener is looked up on delivery, so
 * replacing it redirects notices that are already waiting.
 */
#include "engine/services/video_ad_service.h"

#include <algorithm>

namespace engine {

SimulatedVideoAdService::SimulatedVideoAdService(std::vector<std::string> placements)
    : placements_(std::move(placements)) {}

// Tasks copy the listener member before calling it, so a callback may replace the listener.
void SimulatedVideoAdService::PostError(std::string message) {
    queue_.Post([this, message = std::move(message)] {
        if (auto callback = listener_.onError) callback(message);
    });
}

void SimulatedVideoAdService::Initialize(const std::string& gameId, bool testMode) {
    // A refused id leaves an earlier successful initialization in force.
    if (gameId.empty()) {
        PostError("invalid game id");
        return;
    }
    initialized_ = true;
    testMode_ = testMode;
    gameId_ = gameId;
    // Initializing again announces every placement again.
    for (const std::string& placement : placements_) {
        queue_.Post([this, placement] {
            if (auto callback = listener_.onReady) callback(placement);
        });
    }
}

void SimulatedVideoAdService::Show(const std::string& placementId) {
    if (!initialized_) {
        PostError("not initialized");
        return;
    }
    if (std::find(placements_.begin(), placements_.end(), placementId) == placements_.end()) {
        PostError("placement \"" + placementId + "\" is not available");
        return;
    }
    queue_.Post([this, placementId] {
        if (auto callback = listener_.onStarted) callback(placementId);
    });
    // The result is copied when the ad is shown, so a later SetResult affects only later ads. No
    // playing time is simulated: start and finish are queued together.
    queue_.Post([this, placementId, result = result_] {
        if (auto callback = listener_.onFinished) callback(placementId, result);
    });
}

}  // namespace engine
