// All platform services of a run, owned in one place and handed to the engine and game.
// Real services talk to this machine; test services are deterministic and record what the
// game asked for (and can be replaced one by one before use).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/prefs/preferences_store.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/link_opener.h"
#include "engine/services/network.h"
#include "engine/services/random.h"
#include "engine/services/rewarded_video.h"
#include "engine/services/video_ad_service.h"

namespace engine {

// Members that refer to others (analytics -> clock, rewarded video -> network) are declared
// after them, so they are destroyed first.
struct Services {
    // Advances the services that keep time of their own and hands their queued notifications to
    // the calling thread. The engine calls it once per frame, before any game code of the frame.
    void Pump(float unscaledDeltaSeconds);

    std::unique_ptr<Random> random;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<NetworkReachability> network;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RewardedVideoNetwork> rewardedVideo;
    std::unique_ptr<VideoAdService> videoAds;
    std::unique_ptr<PreferencesStore> prefs;
};

// System clock, xdg-open, interface-based reachability, analytics.jsonl in `dataDir`, the
// simulated ad networks with real-time delays (loads fail while the device is offline), and
// the preferences of `dataDir`.
Services MakeRealServices(const std::string& dataDir, uint64_t seed);

// A ManualClock at 2026-01-15 12:00:00 local time with offset 0, recording links and analytics,
// a FixedNetworkReachability(true) that the rewarded video consults, simulated ad networks with
// no delays, and the preferences of `dataDir`.
Services MakeTestServices(const std::string& dataDir, uint64_t seed);

}  // namespace engine
