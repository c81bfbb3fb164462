/*
 * Builds the two complete sets of services and checks their wiring. The test set has a fixed
 * clock, a seeded generator and recorders in place of links and analytics, while its preferences
 * still write to the given folder. The real set uses the system clock and puts its analytics and
 * preferences files in the data folder. Both tests work in their own temporary directory.
 */
#include "engine/services/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace engine {
namespace {

TEST(ServicesTest, TestServicesAreFixedAndRecording) {
    testing_support::TempDir dir;
    Services services = MakeTestServices(dir.Str(), 99);

    EXPECT_EQ(services.clock->LocalNow(), (LocalDateTime{2026, 1, 15, 12, 0, 0}));
    EXPECT_EQ(services.clock->UtcOffsetSeconds(services.clock->Now()), 0);
    EXPECT_EQ(services.random->Seed(), 99u);
    // A second generator with the same seed predicts the service's draw. This works only while
    // nothing has drawn from the service before.
    Random same(99);
    EXPECT_EQ(services.random->Range(0, 1000000), same.Range(0, 1000000));

    services.links->Open("market://details?id=x");
    EXPECT_EQ(dynamic_cast<RecordingLinkOpener&>(*services.links).Opened().size(), 1u);
    services.analytics->Start();
    services.analytics->DesignEvent("Win Red");
    auto& analytics = dynamic_cast<RecordingAnalytics&>(*services.analytics);
    EXPECT_TRUE(analytics.Started());
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"Win Red"}));
    // The recorder keeps events in memory, so the file that the real analytics create on Start
    // must be absent here.
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("analytics.jsonl")));

    services.prefs->SetInt("k", 1);
    ASSERT_TRUE(services.prefs->Flush());
    EXPECT_TRUE(std::filesystem::exists(dir.Sub("preferences.json")));

    // The rewarded video has no delay and asks the (fixed) network whether it is online.
    int loaded = 0, failed = 0;
    services.rewardedVideo->SetListener(
        {.onLoaded = [&] { ++loaded; }, .onFailedToLoad = [&](std::string) { ++failed; }});
    auto loadOnce = [&] {
        services.rewardedVideo->Load("unit");
        // Stops at the first answer of either kind, or after 5000 waits of a millisecond. It
        // relies on both counters being zero on entry.
        for (int i = 0; i < 5000 && loaded + failed == 0; ++i) {
            services.rewardedVideo->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // The cast to a reference throws std::bad_cast if the set holds another implementation, which
    // fails the test.
    dynamic_cast<FixedNetworkReachability&>(*services.network).SetReachable(false);
    loadOnce();
    EXPECT_EQ(failed, 1);
    dynamic_cast<FixedNetworkReachability&>(*services.network).SetReachable(true);
    // Without this reset the next loadOnce would leave its loop before pumping even once, and
    // loaded would stay 0.
    failed = 0;
    loadOnce();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(services.rewardedVideo->IsLoaded());
}

TEST(ServicesTest, RealServicesUseTheDataFolder) {
    testing_support::TempDir dir;
    Services services = MakeRealServices(dir.Str(), 5);
    ASSERT_TRUE(services.random && services.clock && services.links && services.network && services.analytics &&
                services.rewardedVideo && services.videoAds && services.prefs);
    // The pointer form of the cast gives null for any other clock type.
    EXPECT_NE(dynamic_cast<SystemClock*>(services.clock.get()), nullptr);
    services.analytics->Start();
    EXPECT_TRUE(std::filesystem::exists(dir.Sub("analytics.jsonl")));
    EXPECT_EQ(services.prefs->FilePath(), dir.Sub("preferences.json"));
}

}  // namespace
}  // namespace engine
