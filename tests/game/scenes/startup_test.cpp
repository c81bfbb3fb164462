/*
 * Checks what a launch leaves in the stored player record, and how the time scale recovers after a
 * slow motion. The first two tests assemble services, engine and scenes by hand on a temporary
 * folder, because they must prepare or read the preferences around a launch; the other two take a
 * running game from GameFixture. Game state lives in statics that outlast an engine, so each
 * hand-built launch resets them before it creates its services.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "game/core/manager.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

// Compared as one string, so key order, spacing and odd spellings such as _heroCurrnet all count.
constexpr const char* kFirstLaunchRecord =
    R"({"_coin":0,"_dailyReward":{"_second":0,"_day":1,"_isShow":false},)"
    R"("_herosData":[{"_type":0,"_hpExtra":0}],"_weaponsData":[{"_id":1,"_damgeExtra":0}],)"
    R"("_heroCurrnet":{"_type":0,"_hpExtra":0},"_weaponCurrent":{"_id":1,"_damgeExtra":0},)"
    R"("_stageData":{"_id":1,"_competitorID":0,"_isNewUnlock":false}})";

std::string StoredRecord(engine::Services& services) {
    return services.prefs->GetString(game::Keys::Hash("UserData"), "");
}

}  // namespace

TEST(Startup, FirstLaunchGrantsTheStartingHeroAndWeaponExactlyOnce) {
    testing_support::TempDir data;
    {
        engine::log::Capture log;
        testing_support::ResetGameStatics();
        engine::Services services = engine::MakeTestServices(data.Str(), 1);
        engine::Engine engine(services);
        game::RegisterGameScenes(engine);
        engine.LoadSceneImmediately("LoadingScene");
        // No frame has run yet: the record must already be written when the immediate load
        // returns.
        EXPECT_EQ(StoredRecord(services), kFirstLaunchRecord);
        // The simulated network answers from a worker thread: give it real time to do so.
        for (int i = 0; i < 400 && !log.Contains("Video Reward Loaded"); ++i) {
            // At most 400 turns of 5 ms or more, so the wait gives up after roughly 2 s.
            engine.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(log.Contains("Init OK"));
        EXPECT_TRUE(log.Contains("Video Reward Loaded"));
    }
    // Second launch on the same data folder: nothing granted again, the record unchanged.
    testing_support::ResetGameStatics();
    engine::Services services = engine::MakeTestServices(data.Str(), 2);
    const std::string before = StoredRecord(services);
    engine::Engine engine(services);
    game::RegisterGameScenes(engine);
    engine.LoadSceneImmediately("LoadingScene");
    EXPECT_EQ(StoredRecord(services), before);
    // Catches a change made after the first launch's own check, which `before` would already
    // contain.
    EXPECT_EQ(StoredRecord(services), kFirstLaunchRecord);
    testing_support::ResetGameStatics();
}

TEST(Startup, GarbageRecordStartsFreshAndIsKeptAside) {
    testing_support::TempDir data;
    {
        // The scope closes this store before the game's services open the same folder.
        engine::PreferencesStore store(data.Str());
        store.SetString(game::Keys::Hash("UserData"), "{not json at all");
        store.SetInt(game::Keys::Hash("FirstOpen"), 0);
        store.Flush();
    }
    testing_support::ResetGameStatics();
    engine::Services services = engine::MakeTestServices(data.Str(), 1);
    engine::Engine engine(services);
    game::RegisterGameScenes(engine);
    engine.LoadSceneImmediately("LoadingScene");
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), 0);
    bool keptAside = false;
    // rfind at position 0 is a prefix test, so the rest of the key may be anything.
    for (const std::string& key : services.prefs->Keys())
        if (key.rfind("UserData.unreadable.", 0) == 0)
            keptAside = services.prefs->GetString(key, "") == "{not json at all";
    EXPECT_TRUE(keptAside);
    testing_support::ResetGameStatics();
}

TEST(Startup, SlowMotionRampsFromPointThreeBackToTheScaleOfThatMoment) {
    GameFixture f;
    game::Manager& manager = game::Manager::Instance();
    manager.OnSlowMotion();
    manager.OnSlowMotion();  // same frame: ignored
    EXPECT_FLOAT_EQ(f.engine.time().TimeScale(), 0.3f);
    EXPECT_FLOAT_EQ(f.engine.time().FixedDeltaTime(), 0.3f * 0.02f);

    f.engine.Frame(1.0f / 60.0f);
    const float afterOneUpdate = f.engine.time().TimeScale();
    EXPECT_GT(afterOneUpdate, 0.3f);
    // One frame at scale 0.3 is 0.005 s of scaled time, 1/400 of the ramp; a straight ramp would
    // stand near 0.302.
    EXPECT_LT(afterOneUpdate, 0.31f);
    // The ramp takes 2 s of scaled time, which is longer in real time.
    f.Frames(60 * 3);
    EXPECT_LT(f.engine.time().TimeScale(), 1.0f);
    f.Frames(60 * 3);
    EXPECT_FLOAT_EQ(f.engine.time().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(f.engine.time().FixedDeltaTime(), 0.02f);
}

// Two knock-offs in quick succession: the second ramp heads for full speed too, and the game
// does not stay slowed for the rest of the match.
TEST(Startup, ASecondSlowMotionDuringTheRampStillEndsAtFullSpeed) {
    GameFixture f;
    game::Manager& manager = game::Manager::Instance();
    manager.OnSlowMotion();
    f.Frames(30);
    ASSERT_LT(f.engine.time().TimeScale(), 0.5f);
    manager.OnSlowMotion();
    EXPECT_FLOAT_EQ(f.engine.time().TimeScale(), 0.3f);
    // A ramp heading for the scale found at the second call would stop below 0.5 and fail here.
    f.Frames(60 * 8);
    EXPECT_FLOAT_EQ(f.engine.time().TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(f.engine.time().FixedDeltaTime(), 0.02f);
}
