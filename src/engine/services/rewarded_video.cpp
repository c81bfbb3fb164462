/*
 * Imitates an ad network with delayed tasks and a countdown. Initialize and Load go through the
 * timer, Show and Finish post straight to the queue, and the listener hears of either only when
 * Pump drains that queue. The loading and loaded flags settle when a load's task is delivered,
 * whereas the showing flag and countdown change inside the call itself, so IsShowing() can be true
 * before onOpening has run.
 */
#include "engine/services/rewarded_video.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/services/network.h"

namespace engine {
namespace {

std::chrono::steady_clock::duration Seconds(float seconds) {
    // Written as a negated test so that NaN also gives zero; converting NaN to integer ticks would
    // be undefined.
    if (!(seconds > 0.0f)) return {};
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
}

}  // namespace

SimulatedRewardedVideoNetwork::SimulatedRewardedVideoNetwork(SimulatedRewardedVideoSettings settings,
                                                             const NetworkReachability* reachability)
    : settings_(std::move(settings)), reachability_(reachability) {}

void SimulatedRewardedVideoNetwork::Initialize(std::function<void()> onComplete) {
    timer_.PostAfter(Seconds(settings_.initializeSeconds), [done = std::move(onComplete)] {
        if (done) done();
    });
}

void SimulatedRewardedVideoNetwork::Load(const std::string& adUnitId) {
    ++loadRequests_;
    lastAdUnitId_ = adUnitId;
    // The count and id above are already recorded, so a repeated request is still visible to
    // tests.
    if (loading_) return;
    loading_ = true;

    // The outcome is fixed when the request goes out, as with a real request.
    std::string failure;
    // The order sets which failure wins: an empty id offline reports the id, not the network.
    if (adUnitId.empty()) failure = "invalid ad unit id";
    else if (!online_ || (reachability_ && !reachability_->IsReachable())) failure = "network error";
    else if (failLoads_) failure = "no fill";

    // Runs inside Pump, on the main thread: `this` owns the queue, so it is alive.
    timer_.PostAfter(Seconds(settings_.loadSeconds), [this, failure] {
        // Cleared before the listener is told, so onFailedToLoad can call Load again at once.
        loading_ = false;
        if (failure.empty()) {
            // Set before notifying, so onLoaded can call Show directly.
            loaded_ = true;
            Notify(&RewardedVideoListener::onLoaded);
        } else {
            Notify(&RewardedVideoListener::onFailedToLoad, failure);
        }
    });
}

void SimulatedRewardedVideoNetwork::Show() {
    if (!loaded_ || showing_) return;
    loaded_ = false;  // a video is shown once
    showing_ = true;
    remaining_ = std::max(settings_.videoSeconds, 0.0f);
    queue_.Post([this] { Notify(&RewardedVideoListener::onOpening); });
    queue_.Post([this] { Notify(&RewardedVideoListener::onStarted); });
}

void SimulatedRewardedVideoNetwork::Advance(float unscaledSeconds) {
    if (!showing_) return;
    // A negative, NaN or infinite step leaves the countdown alone, but the check below still runs,
    // so a video of zero length ends even on a step of 0.
    if (unscaledSeconds > 0.0f && std::isfinite(unscaledSeconds)) remaining_ -= unscaledSeconds;
    if (remaining_ <= 0.0f) Finish(true);
}

void SimulatedRewardedVideoNetwork::CloseEarly() {
    if (showing_) Finish(false);
}

void SimulatedRewardedVideoNetwork::WatchToEnd() {
    if (showing_) Finish(true);
}

void SimulatedRewardedVideoNetwork::Finish(bool rewarded) {
    // Cleared first, so a second CloseEarly or WatchToEnd finds nothing showing and posts no
    // second reward.
    showing_ = false;
    remaining_ = 0.0f;
    if (rewarded) {
        queue_.Post([this, type = settings_.rewardType, amount = settings_.rewardAmount] {
            Notify(&RewardedVideoListener::onRewarded, type, amount);
        });
    }
    queue_.Post([this] { Notify(&RewardedVideoListener::onClosed); });
}

}  // namespace engine
