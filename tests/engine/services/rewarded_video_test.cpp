/*
 * Drives simulated ad services and checks which notifications arrive, in what order and on which
 * thread. Loading and initializing finish in the background, but their callbacks run only inside
 * Pump, so the tests pump until a condition holds and then compare the recorded events. Showing a
 * video is driven by hand through Advance, WatchToEnd or CloseEarly instead of real time. The
 * fixture gives each test a fresh recorder and a network without delays; the last test covers a
 * second service with placements and results.
 */
#include "engine/services/rewarded_video.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/network.h"
#include "engine/services/video_ad_service.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Records every notification and the thread it arrived on.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void Add(std::string event) {
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    RewardedVideoListener Listener() {
        // The callbacks hold a pointer to this recorder, so it must outlive the service they are
        // given to and must not move.
        RewardedVideoListener l;
        l.onLoaded = [this] { Add("loaded"); };
        l.onFailedToLoad = [this](std::string message) { Add("failed:" + message); };
        l.onOpening = [this] { Add("opening"); };
        l.onStarted = [this] { Add("started"); };
        l.onRewarded = [this](std::string type, double amount) {
            Add("rewarded:" + type + ":" + std::to_string(int(amount)));
        };
        l.onClosed = [this] { Add("closed"); };
        return l;
    }
    // Events since the last call.
    std::vector<std::string> Take() {
        // Copies the tail starting at taken_ and moves the mark to the end, leaving events whole.
        // After three events and a Take, a fourth event makes the next Take return just that one.
        std::vector<std::string> taken(events.begin() + static_cast<long>(taken_), events.end());
        taken_ = events.size();
        return taken;
    }
    size_t taken_ = 0;
};

template <typename Service, typename Done>
bool PumpUntil(Service& service, Done done) {
    // The five seconds are only a ceiling against a hang. The condition is tested right after each
    // Pump, since a pump is what changes the state being waited for.
    for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;) {
        service.Pump();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

SimulatedRewardedVideoSettings Instant() {
    SimulatedRewardedVideoSettings settings;
    // Zero delays remove the wait but not the hand-over: results still arrive through a later
    // Pump.
    settings.initializeSeconds = 0.0f;
    settings.loadSeconds = 0.0f;
    return settings;
}

class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override { video_.SetListener(recorder_.Listener()); }

    // Leaves a loaded video and an emptied event list, so a test's next Take shows only what it
    // caused itself. Initialize is not called first, because loading does not depend on it.
    void LoadNow() {
        video_.Load("unit-1");
        ASSERT_TRUE(PumpUntil(video_, [&] { return !video_.IsLoading(); }));
        ASSERT_EQ(recorder_.Take(), (std::vector<std::string>{"loaded"}));
        ASSERT_TRUE(video_.IsLoaded());
    }
    void ExpectAllOnThisThread() const {
        for (std::thread::id id : recorder_.threads) EXPECT_EQ(id, std::this_thread::get_id());
    }

    // Declared before video_ and therefore destroyed after it, so the callbacks held by video_
    // never outlive the recorder they point to.
    Recorder recorder_;
    SimulatedRewardedVideoNetwork video_{Instant()};
};

TEST_F(RewardedVideoTest, WatchedVideoOpensStartsRewardsAndClosesInOrder) {
    bool initialized = false;
    std::thread::id initThread;
    video_.Initialize([&] {
        initialized = true;
        // Noted inside the callback, because the thread that delivers it is what the test checks.
        initThread = std::this_thread::get_id();
    });
    ASSERT_TRUE(PumpUntil(video_, [&] { return initialized; }));
    EXPECT_EQ(initThread, std::this_thread::get_id());

    LoadNow();
    video_.Show();
    EXPECT_FALSE(video_.IsLoaded()) << "a shown video is used up";
    EXPECT_TRUE(video_.IsShowing());
    // The video length is left at the settings' default, which this test expects to be five
    // seconds; the steps below count down from it.
    EXPECT_FLOAT_EQ(video_.RemainingSeconds(), 5.0f);
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"opening", "started"}));

    // From 5 seconds, 2 leaves 3, and the step of -1 is ignored instead of giving 4.
    video_.Advance(2.0f);
    video_.Advance(-1.0f);  // a bogus frame time does not run the clock backwards
    EXPECT_FLOAT_EQ(video_.RemainingSeconds(), 3.0f);
    video_.Pump();
    EXPECT_TRUE(recorder_.Take().empty());

    // Runs 0.5 seconds past the end: the remaining time stops at zero, and the reward and the
    // close are queued together for the next Pump.
    video_.Advance(3.5f);
    EXPECT_FALSE(video_.IsShowing());
    EXPECT_EQ(video_.RemainingSeconds(), 0.0f);
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"rewarded:coins:10", "closed"}));
    ExpectAllOnThisThread();
}

TEST_F(RewardedVideoTest, ClosingEarlyGivesClosedWithoutReward) {
    LoadNow();
    video_.Show();
    // With 0.1 seconds left the reward is still not earned; closing now forfeits it, and the later
    // Advance must not bring it back.
    video_.Advance(4.9f);
    video_.CloseEarly();
    video_.Advance(1.0f);  // nothing left to finish
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"opening", "started", "closed"}));
}

TEST_F(RewardedVideoTest, WatchToEndBeforeAnyPumpKeepsTheOrder) {
    LoadNow();
    video_.Show();
    // All four notifications are queued before one Pump delivers them, so the queue alone has to
    // keep their order.
    video_.WatchToEnd();
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"opening", "started", "rewarded:coins:10", "closed"}));
}

TEST_F(RewardedVideoTest, ShowWithoutALoadedVideoDoesNothing) {
    // This call must leave nothing behind: an event queued here would turn up in LoadNow, which
    // expects exactly "loaded".
    video_.Show();
    EXPECT_FALSE(video_.IsShowing());
    LoadNow();
    video_.Show();
    video_.WatchToEnd();
    video_.Show();  // the video was used up
    EXPECT_FALSE(video_.IsShowing());
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"opening", "started", "rewarded:coins:10", "closed"}));
}

TEST_F(RewardedVideoTest, NotificationsWaitForThePump) {
    video_.Load("unit-1");
    std::this_thread::sleep_for(50ms);  // the worker has long finished
    EXPECT_TRUE(recorder_.events.empty()) << "nothing may be delivered from the worker";
    EXPECT_FALSE(video_.IsLoaded()) << "a load shows only once its notification is delivered";
    ASSERT_TRUE(PumpUntil(video_, [&] { return !recorder_.events.empty(); }));
    EXPECT_TRUE(video_.IsLoaded());
    ExpectAllOnThisThread();
}

TEST_F(RewardedVideoTest, LoadsFailWhenOfflineOrWithoutFill) {
    FixedNetworkReachability network(false);
    // Takes the pointer to a reachability object it does not own, so network is declared first and
    // lives longer. Both services report to the same recorder, which gives one merged list in the
    // order of the loads.
    SimulatedRewardedVideoNetwork checked(Instant(), &network);
    checked.SetListener(recorder_.Listener());
    auto loadOnce = [&](SimulatedRewardedVideoNetwork& video, const std::string& unit) {
        video.Load(unit);
        // A failed load ends IsLoading just as a successful one does, so one wait serves both
        // outcomes.
        EXPECT_TRUE(PumpUntil(video, [&] { return !video.IsLoading(); }));
    };

    loadOnce(checked, "unit-1");  // the device is offline
    video_.SetOnline(false);
    loadOnce(video_, "unit-1");
    // Back online first, so that this failure can only come from the missing fill and not from the
    // connection.
    video_.SetOnline(true);
    video_.SetFailLoads(true);
    loadOnce(video_, "unit-1");
    video_.SetFailLoads(false);
    loadOnce(video_, "");
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"failed:network error", "failed:network error",
                                                          "failed:no fill", "failed:invalid ad unit id"}));
    EXPECT_FALSE(checked.IsLoaded());
    EXPECT_FALSE(video_.IsLoaded());

    // The service was built while the network was unreachable, so a successful load now shows that
    // reachability is asked for at each load.
    network.SetReachable(true);
    loadOnce(checked, "unit-1");
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"loaded"}));
    ExpectAllOnThisThread();
}

TEST_F(RewardedVideoTest, ALoadInFlightAnswersRepeatedRequestsOnce) {
    video_.Load("unit-1");
    video_.Load("unit-2");
    ASSERT_TRUE(PumpUntil(video_, [&] { return !video_.IsLoading(); }));
    // Gives a second, unwanted answer time to arrive and be delivered before the events are
    // compared.
    std::this_thread::sleep_for(20ms);
    video_.Pump();
    EXPECT_EQ(recorder_.Take(), (std::vector<std::string>{"loaded"}));
    // The second request is counted and its unit id remembered, although it gets no answer of its
    // own.
    EXPECT_EQ(video_.LoadRequests(), 2);
    EXPECT_EQ(video_.LastAdUnitId(), "unit-2");
}

TEST_F(RewardedVideoTest, ACallbackMayReplaceTheListenerAndReload) {
    RewardedVideoListener second;
    int secondClosed = 0;
    // The other callbacks of this listener stay unset, so the service has to skip empty ones: the
    // reload at the end delivers its result to a listener without onLoaded.
    second.onClosed = [&] { ++secondClosed; };
    RewardedVideoListener first = recorder_.Listener();
    first.onClosed = [&] {
        video_.SetListener(second);  // replaces the function that is running
        video_.Load("unit-1");       // as the game does after every closed video
    };
    video_.SetListener(first);
    LoadNow();
    video_.Show();
    video_.CloseEarly();
    // A second close must queue nothing. Another "closed" could reach the new listener during the
    // same Pump and raise secondClosed to 1.
    video_.CloseEarly();
    video_.Pump();
    EXPECT_EQ(secondClosed, 0);
    EXPECT_TRUE(video_.IsLoading());
    EXPECT_TRUE(PumpUntil(video_, [&] { return video_.IsLoaded(); }));
}

TEST(RewardedVideoShutdownTest, DestroyingWithWorkPendingDoesNotWaitForIt) {
    SimulatedRewardedVideoSettings slow;
    slow.initializeSeconds = 600.0f;
    slow.loadSeconds = 600.0f;
    // Declared outside the block so that it is still alive if a callback runs during destruction.
    bool called = false;
    {
        SimulatedRewardedVideoNetwork video(slow);
        video.SetListener({.onLoaded = [&] { called = true; }});
        video.Initialize([&] { called = true; });
        video.Load("unit-1");
    }  // must return now, not in ten minutes, and never call back
    EXPECT_FALSE(called);
}

TEST(VideoAdServiceTest, ReportsThroughThePumpWithThePlacementAndResult) {
    SimulatedVideoAdService ads;
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    auto add = [&](std::string event) {
        events.push_back(std::move(event));
        // The flag can only go from true to false, so one event on the wrong thread is enough to
        // fail the check at the end.
        allOnMain &= std::this_thread::get_id() == mainThread;
    };
    ads.SetListener({
        .onReady = [&](std::string placement) { add("ready:" + placement); },
        .onError = [&](std::string message) { add("error:" + message); },
        .onStarted = [&](std::string placement) { add("started:" + placement); },
        .onFinished =
            [&](std::string placement, VideoAdResult result) {
                add("finished:" + placement + ":" + std::to_string(static_cast<int>(result)));
            },
    });

    ads.Show("rewardedVideo");  // not started yet
    ads.Initialize("", false);
    ads.Initialize("1234567", true);
    EXPECT_TRUE(events.empty()) << "nothing before the pump";
    ads.Pump();
    // Both shows happen before the next Pump, with the result changed in between. The first still
    // reports Finished, so the result is fixed when Show is called, not when the event is
    // delivered.
    ads.Show("rewardedVideo");
    ads.SetResult(VideoAdResult::Skipped);
    ads.Show("rewardedVideo");
    ads.Show("banner");
    ads.Pump();

    // The recorded events hold the enum value as a number, so the expected text is built from the
    // enum too and survives a change of its values.
    const std::string finished = std::to_string(static_cast<int>(VideoAdResult::Finished));
    const std::string skipped = std::to_string(static_cast<int>(VideoAdResult::Skipped));
    EXPECT_EQ(events, (std::vector<std::string>{
                          "error:not initialized",
                          "error:invalid game id",
                          "ready:rewardedVideo",
                          "started:rewardedVideo",
                          "finished:rewardedVideo:" + finished,
                          "started:rewardedVideo",
                          "finished:rewardedVideo:" + skipped,
                          "error:placement \"banner\" is not available",
                      }));
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(ads.IsTestMode());
    EXPECT_EQ(ads.GameId(), "1234567");
}

}  // namespace
}  // namespace engine
