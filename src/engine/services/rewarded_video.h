// The rewarded-video ad network. Listener callbacks only ever run inside Pump(), on the thread
// that calls it (the main thread, once per frame, before game code), never on a worker.
//
// Contract, as a game sees it:
//   Initialize(done)  -> done() some time later
//   Load(adUnit)      -> onLoaded, or onFailedToLoad(message), some time later; IsLoaded() turns
//                        true as onLoaded is delivered
//   Show()            -> only when loaded: onOpening, onStarted, then either
//                        onRewarded(type, amount) + onClosed (watched to the end) or
//                        onClosed alone (closed early). The shown video is used up: IsLoaded()
//                        is false until the next load.
// While a video shows, it is a full-screen overlay that the engine draws and drives with the
// unscaled frame time (IsShowing, RemainingSeconds, Advance, CloseEarly).
#pragma once

#include <functional>
#include <string>

#include "engine/services/background_timer.h"
#include "engine/services/main_thread_queue.h"

namespace engine {

class NetworkReachability;

// Empty members are simply not called.
struct RewardedVideoListener {
    std::function<void()> onLoaded;
    std::function<void(std::string message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;
    std::function<void(std::string type, double amount)> onRewarded;
    std::function<void()> onClosed;
};

class RewardedVideoNetwork {
public:
    virtual ~RewardedVideoNetwork() = default;

    // Replaces the listener; notifications already queued go to the new one.
    virtual void SetListener(RewardedVideoListener listener) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A load while one is in flight is answered by that one.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Does nothing unless a video is loaded and none is showing.
    virtual void Show() = 0;
    // Delivers queued notifications to the listener on the calling thread.
    virtual void Pump() = 0;

    // The overlay of the video being shown.
    virtual bool IsShowing() const = 0;
    virtual float RemainingSeconds() const = 0;
    // Runs the countdown; at 0 the viewer has earned the reward and the video closes.
    virtual void Advance(float unscaledSeconds) = 0;
    // The viewer closes the video before the end: closed without reward.
    virtual void CloseEarly() = 0;
    // Ends the countdown now, as if watched to the end (autoplay, tests).
    virtual void WatchToEnd() = 0;
};

struct SimulatedRewardedVideoSettings {
    float initializeSeconds = 0.1f;  // real time, on a worker thread
    float loadSeconds = 0.5f;        // real time, on a worker thread; 0 for tests
    float videoSeconds = 5.0f;       // countdown of a shown video, in unscaled game time
    std::string rewardType = "coins";
    double rewardAmount = 10.0;
};

// No real ad network can be reached from here, so this one pretends, with the real contract and
// timing on a worker thread. Loads fail with "no fill" while SetFailLoads(true), and with
// "network error" while offline (SetOnline(false), or the reachability check says so).
class SimulatedRewardedVideoNetwork final : public RewardedVideoNetwork {
public:
    // `reachability` (optional, not owned, must outlive this) is asked at every load.
    explicit SimulatedRewardedVideoNetwork(SimulatedRewardedVideoSettings settings = {},
                                           const NetworkReachability* reachability = nullptr);
    // Stops the worker at once; queued notifications are dropped.
    ~SimulatedRewardedVideoNetwork() override = default;

    void SetListener(RewardedVideoListener listener) override { listener_ = std::move(listener); }
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void Pump() override { queue_.Drain(); }

    bool IsShowing() const override { return showing_; }
    float RemainingSeconds() const override { return showing_ ? remaining_ : 0.0f; }
    void Advance(float unscaledSeconds) override;
    void CloseEarly() override;
    void WatchToEnd() override;

    void SetOnline(bool online) { online_ = online; }
    void SetFailLoads(bool fail) { failLoads_ = fail; }
    // What the game asked for, for tests.
    int LoadRequests() const { return loadRequests_; }
    const std::string& LastAdUnitId() const { return lastAdUnitId_; }
    bool IsLoading() const { return loading_; }

private:
    void Finish(bool rewarded);
    // Calls one listener member on a copy, so a callback may replace the listener safely.
    template <typename Member, typename... Args>
    void Notify(Member member, Args&&... args) {
        auto callback = listener_.*member;
        if (callback) callback(std::forward<Args>(args)...);
    }

    SimulatedRewardedVideoSettings settings_;
    const NetworkReachability* reachability_;
    RewardedVideoListener listener_;
    bool online_ = true;
    bool failLoads_ = false;
    // Main-thread state, changed only by calls and by delivered notifications.
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    float remaining_ = 0.0f;
    int loadRequests_ = 0;
    std::string lastAdUnitId_;

    MainThreadQueue queue_;
    BackgroundTimer timer_{queue_};  // after queue_: stops before the queue goes away
};

}  // namespace engine
