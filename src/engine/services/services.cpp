/*
 * Assembles the real and the test set of services and moves them forward each frame. Both builders
 * create a service before those that receive a raw pointer to it, such as the network before the
 * rewarded video. Returning the struct by value keeps these pointers valid, because moving a
 * unique_ptr leaves its object in place.
 */
#include "engine/services/services.h"

namespace engine {

void Services::Pump(float unscaledDeltaSeconds) {
    if (rewardedVideo) {
        // Advancing before pumping delivers the reward and close of a video that ends in this step
        // within the same frame.
        rewardedVideo->Advance(unscaledDeltaSeconds);
        rewardedVideo->Pump();
    }
    if (videoAds) videoAds->Pump();
    if (links) links->Pump();
}

Services MakeRealServices(const std::string& dataDir, uint64_t seed, std::optional<TimePoint> startAt) {
    Services s;
    s.random = std::make_unique<Random>(seed);
    s.clock = startAt ? std::make_unique<SystemClock>(*startAt) : std::make_unique<SystemClock>();
    s.links = std::make_unique<SystemLinkOpener>();
    s.network = std::make_unique<SystemNetworkReachability>();
    s.analytics = std::make_unique<FileAnalytics>(dataDir, s.clock.get());
    s.rewardedVideo =
        std::make_unique<SimulatedRewardedVideoNetwork>(SimulatedRewardedVideoSettings{}, s.network.get());
    s.videoAds = std::make_unique<SimulatedVideoAdService>();
    s.prefs = std::make_unique<PreferencesStore>(dataDir);
    return s;
}

Services MakeTestServices(const std::string& dataDir, uint64_t seed) {
    Services s;
    s.random = std::make_unique<Random>(seed);
    s.clock = std::make_unique<ManualClock>(FromLocalDateTime({2026, 1, 15, 12, 0, 0}, 0), 0);
    s.links = std::make_unique<RecordingLinkOpener>();
    s.network = std::make_unique<FixedNetworkReachability>(true);
    s.analytics = std::make_unique<RecordingAnalytics>();
    SimulatedRewardedVideoSettings video;
    // Outcomes still arrive through Pump, not inside Load. The video keeps its default 5 seconds,
    // so a test must Advance through it or call WatchToEnd.
    video.initializeSeconds = 0.0f;
    video.loadSeconds = 0.0f;
    s.rewardedVideo = std::make_unique<SimulatedRewardedVideoNetwork>(video, s.network.get());
    s.videoAds = std::make_unique<SimulatedVideoAdService>();
    s.prefs = std::make_unique<PreferencesStore>(dataDir);
    return s;
}

}  // namespace engine
