// Reading stored progress that is old, damaged or not progress at all.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "game/persistence/persistence_fixture.h"
#include "game/persistence/user_data_helper.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using UserDataLoadTest = PersistenceTest;

TEST_F(UserDataLoadTest, MissingFieldsTakeFreshValues) {
    GamePrefs::SetUserData("{\"_coin\":40,\"_herosData\":[{\"_type\":3}],\"_stageData\":{\"_id\":4}}");
    engine::log::Capture capture;
    UserDataHelper::Init();

    const UserData& data = UserDataHelper::UserData();
    EXPECT_EQ(data.Coin(), 40);
    ASSERT_EQ(data.HerosData().size(), 1u);
    // The stored type counts from 0 and the printed name from 1, so type 3 reads P4; the missing
    // _hpExtra gives the 0 after the underscore.
    EXPECT_EQ(data.HerosData()[0].ToString(), "P4_0");
    EXPECT_TRUE(data.WeaponsData().empty());
    // A missing current hero stays null, whereas a missing daily reward is built fresh with day 1,
    // so readers of HeroCurrent must allow for null.
    EXPECT_EQ(data.HeroCurrent(), nullptr);
    ASSERT_NE(data.DailyReward(), nullptr);
    EXPECT_EQ(data.DailyReward()->Day(), 1);
    EXPECT_EQ(data.StageData().ID(), 4);
    EXPECT_EQ(data.StageData().ComprtitorID(), 0);
    EXPECT_FALSE(capture.Contains(UserDataHelper::kUnreadablePrefix));  // an older save is not damage
}

TEST_F(UserDataLoadTest, WrongTypedFieldsAreReplacedAndTheOriginalKeptAside) {
    // Four faults in one record: text for the coins, a bare 7 among the heroes, a bool for the
    // competitor, and a weapon id of 4294967296, one past the largest unsigned 32-bit value.
    const std::string stored =
        "{\"_coin\":\"lots\",\"_herosData\":[7,{\"_type\":2,\"_hpExtra\":5}],"
        "\"_stageData\":{\"_id\":3,\"_competitorID\":true},\"_weaponCurrent\":{\"_id\":4294967296}}";
    GamePrefs::SetUserData(stored);
    engine::log::Capture capture;
    UserDataHelper::Init();

    const UserData& data = UserDataHelper::UserData();
    EXPECT_EQ(data.Coin(), 0);
    // The bare 7 is dropped, not replaced by a default hero, so the list shrinks to its one valid
    // entry: type 2 with 5 extra reads P3_5.
    ASSERT_EQ(data.HerosData().size(), 1u);
    EXPECT_EQ(data.HerosData()[0].ToString(), "P3_5");
    EXPECT_EQ(data.StageData().ID(), 3);
    EXPECT_EQ(data.StageData().ComprtitorID(), 0);
    ASSERT_NE(data.WeaponCurrent(), nullptr);
    EXPECT_EQ(data.WeaponCurrent()->Id(), WeaponID::Default);
    // The log names a fault by its path in the record, and the array index is the position in the
    // stored text, where the 7 stood first.
    for (const char* field : {"_coin", "_herosData[0]", "_stageData._competitorID", "_weaponCurrent._id"})
        EXPECT_TRUE(capture.Contains(field)) << field;
    EXPECT_TRUE(capture.Contains(UserDataHelper::kUnreadablePrefix));
}

// With an engine, the store and the clock are the engine's: the copy is named predictably.
TEST(UserDataUnreadable, UnreadableTextIsKeptAsideWithoutReplacingOlderCopiesAndStartIsFresh) {
    const struct {
        const char* name;
        std::string stored;
    } cases[] = {
        {"not JSON", "{\"_coin\":900,"},
        {"JSON but not a record", "[1,2,3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::EngineFixture fx;
        UserDataHelper::ResetForTests();
        GamePrefs::Reset();
        const auto now = fx.services.clock->Now().time_since_epoch();
        const std::string key = UserDataHelper::kUnreadablePrefix +
                                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        // Takes the name Init would pick for this second of the clock, so the new copy has to move
        // on to the suffix .1 and the older one survives.
        GamePrefs::SetString(key, "an older damaged save");
        GamePrefs::SetUserData(c.stored);

        engine::log::Capture capture;
        UserDataHelper::Init();

        EXPECT_EQ(UserDataHelper::UserData().Coin(), 0);
        // Searching backwards from position 0 makes rfind a prefix test: it returns 0 just when
        // the saved text begins with a record of zero coins.
        EXPECT_EQ(GamePrefs::UserData().rfind("{\"_coin\":0,", 0), 0u);  // fresh record saved
        EXPECT_EQ(GamePrefs::GetString(key, ""), "an older damaged save");
        EXPECT_EQ(GamePrefs::GetString(key + ".1", ""), c.stored);
        EXPECT_TRUE(capture.Contains(key + ".1"));
        // The copy is durable before the fresh record replaces the original: every state written
        // from its making on holds it.
        EXPECT_TRUE(fx.services.prefs->WaitForWrites());
        // A second store opened on the same folder shows what reached the disk, not what the
        // running store holds in memory.
        EXPECT_EQ(engine::PreferencesStore(fx.dir.Str()).GetString(key + ".1"), c.stored);
        UserDataHelper::ResetForTests();
    }
}

}  // namespace
}  // namespace game
