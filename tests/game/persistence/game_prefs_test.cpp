#include "game/persistence/game_prefs.h"

#include <gtest/gtest.h>

#include "game/persistence/keys.h"
#include "game/persistence/persistence_fixture.h"

namespace game {
namespace {

using GamePrefsTest = PersistenceTest;

// Pinned FNV-1a 32-bit values, computed outside this code base: a changed hash would orphan
// every stored preference.
TEST(Keys, HashIsFnv1aAsSignedDecimal) {
    EXPECT_EQ(Keys::Hash("FirstOpen"), "-2079441875");
    EXPECT_EQ(Keys::Hash("UserData"), "717129186");
    EXPECT_EQ(Keys::Hash("SoundEnabled"), "-1254514891");
    EXPECT_EQ(Keys::ComputerMode(), Keys::Hash("ComputerMode"));
}

TEST_F(GamePrefsTest, ValuesAreStoredUnderHashedKeysOnly) {
    GamePrefs::SetFirstOpen(false);
    GamePrefs::SetMusicEnabled(false);
    EXPECT_EQ(Store().GetInt("-2079441875", 99), 0);
    EXPECT_FALSE(Store().HasKey("FirstOpen"));
    EXPECT_FALSE(Store().HasKey("MusicEnabled"));
    EXPECT_FALSE(GamePrefs::MusicEnabled());
}

TEST_F(GamePrefsTest, EmptyStoreGivesDefaults) {
    GamePrefs::Init();
    EXPECT_TRUE(GamePrefs::FirstOpen());
    EXPECT_TRUE(GamePrefs::SoundEnabled());
    EXPECT_TRUE(GamePrefs::MusicEnabled());
    EXPECT_EQ(GamePrefs::ComputerMode(), ComputerMode::Normal);
    EXPECT_FALSE(GamePrefs::IsRated());
    EXPECT_EQ(GamePrefs::UserData(), "");
    EXPECT_EQ(GamePrefs::Version(), "");
}

TEST_F(GamePrefsTest, CachedValuesWriteOnlyChangesAndIgnoreTheStoreUntilInit) {
    GamePrefs::Init();
    GamePrefs::SetComputerMode(ComputerMode::Normal);
    GamePrefs::SetIsRated(false);
    EXPECT_FALSE(Store().HasKey(Keys::ComputerMode()));
    EXPECT_FALSE(Store().HasKey(Keys::Rated()));

    GamePrefs::SetComputerMode(ComputerMode::Hard);
    GamePrefs::SetIsRated(true);
    EXPECT_EQ(Store().GetInt(Keys::ComputerMode(), -1), 2);
    EXPECT_EQ(Store().GetInt(Keys::Rated(), -1), 1);

    Store().SetInt(Keys::ComputerMode(), 0);
    EXPECT_EQ(GamePrefs::ComputerMode(), ComputerMode::Hard);
    GamePrefs::Init();
    EXPECT_EQ(GamePrefs::ComputerMode(), ComputerMode::Eazy);
}

TEST_F(GamePrefsTest, StoredIntegerAboveZeroReadsAsTrue) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store().SetInt(Keys::SoundEnabled(), c.stored);
        Store().SetInt(Keys::Rated(), c.stored);
        GamePrefs::Init();
        EXPECT_EQ(GamePrefs::SoundEnabled(), c.expected);
        EXPECT_EQ(GamePrefs::IsRated(), c.expected);
        EXPECT_EQ(GamePrefs::GetBool("plain", c.expected), c.expected);  // absent: the default
    }
}

TEST_F(GamePrefsTest, ResetDeletesEveryKeyAndRestoresTheCaches) {
    GamePrefs::SetFirstOpen(false);
    GamePrefs::SetComputerMode(ComputerMode::Hard);
    GamePrefs::SetIsRated(true);
    GamePrefs::SetString("GiftDaily", "-8585000000000000000");

    GamePrefs::Reset();

    EXPECT_FALSE(Store().HasKey(Keys::FirstOpen()));
    EXPECT_FALSE(Store().HasKey(Keys::ComputerMode()));
    EXPECT_FALSE(Store().HasKey("GiftDaily"));
    EXPECT_TRUE(GamePrefs::FirstOpen());
    EXPECT_EQ(GamePrefs::ComputerMode(), ComputerMode::Normal);
    EXPECT_FALSE(GamePrefs::IsRated());
}

TEST_F(GamePrefsTest, UserDataIsOnItsWayToDiskWhenTheSetterReturns) {
    GamePrefs::SetUserData("{\"_coin\":5}");
    EXPECT_EQ(Reopen()->GetString(Keys::UserData()), "{\"_coin\":5}");
}

}  // namespace
}  // namespace game
