/*
 * Drives GamePrefs against a store in a temporary folder and compares what its getters return with
 * what Store() holds. The settings are written to the store under hashed keys, while the computer
 * mode and the rated flag are also held in caches that Init and Reset refresh. Writing to the
 * store directly therefore separates a cached read from a fresh one. The fixture resets GamePrefs
 * before each test, so a test begins with an empty store and program-start values.
 */
#include "game/persistence/game_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/persistence/keys.h"
#include "game/persistence/persistence_fixture.h"

namespace game {
namespace {

using GamePrefsTest = PersistenceTest;

// Pinned FNV-1a 32-bit values, computed outside this code base: a changed hash would orphan
// every stored preference.
TEST(Keys, HashIsFnv1aAsSignedDecimal) {
    // The 32-bit hash is printed as a signed number, so a value with its top bit set comes out
    // negative: 2215525421 - 4294967296 = -2079441875.
    EXPECT_EQ(Keys::Hash("FirstOpen"), "-2079441875");
    EXPECT_EQ(Keys::Hash("UserData"), "717129186");
    EXPECT_EQ(Keys::Hash("SoundEnabled"), "-1254514891");
    EXPECT_EQ(Keys::ComputerMode(), Keys::Hash("ComputerMode"));
}

TEST_F(GamePrefsTest, ValuesAreStoredUnderHashedKeysOnly) {
    GamePrefs::SetFirstOpen(false);
    GamePrefs::SetMusicEnabled(false);
    // A false bool is stored as the integer 0; the fallback 99 makes a missing key fail instead of
    // passing for false.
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
    // Both setters get the value the cache already holds, so nothing is written and the keys stay
    // absent.
    GamePrefs::SetComputerMode(ComputerMode::Normal);
    GamePrefs::SetIsRated(false);
    EXPECT_FALSE(Store().HasKey(Keys::ComputerMode()));
    EXPECT_FALSE(Store().HasKey(Keys::Rated()));

    GamePrefs::SetComputerMode(ComputerMode::Hard);
    GamePrefs::SetIsRated(true);
    EXPECT_EQ(Store().GetInt(Keys::ComputerMode(), -1), 2);
    EXPECT_EQ(Store().GetInt(Keys::Rated(), -1), 1);

    // This write goes behind the cache: the getter still answers Hard until Init rereads the 0,
    // which is Eazy.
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
    // SetString uses the key as given, unhashed, so this entry shows that Reset reaches beyond the
    // hashed settings.
    GamePrefs::SetString("GiftDaily", "-8585000000000000000");

    GamePrefs::Reset();

    EXPECT_FALSE(Store().HasKey(Keys::FirstOpen()));
    EXPECT_FALSE(Store().HasKey(Keys::ComputerMode()));
    EXPECT_FALSE(Store().HasKey("GiftDaily"));
    EXPECT_TRUE(GamePrefs::FirstOpen());
    EXPECT_EQ(GamePrefs::ComputerMode(), ComputerMode::Normal);
    EXPECT_FALSE(GamePrefs::IsRated());
}

// Read on every hit and kept between reads: each way the setting can change must be seen at
// the next read, never the value kept from before.
TEST_F(GamePrefsTest, ReducedMotionFollowsEveryChangeOfTheSetting) {
    const std::string& key = Keys::ReducedMotion();
    testing_support::TempDir otherDir;
    engine::PreferencesStore other(otherDir.Str());
    other.SetInt(key, 1);
    // Each row acts on the state the previous one left, so the order matters. The first eight
    // expected values alternate, starting from false, so a value kept from the step before would
    // fail. The last row puts store_ back before `other` goes out of scope and TearDown resets the
    // preferences.
    const struct {
        const char* change;
        std::function<void()> apply;
        bool expected;
    } changes[] = {
        {"the settings switch", [] { GamePrefs::SetReducedMotion(true); }, true},
        {"the store itself", [&] { Store().SetInt(key, 0); }, false},
        {"a plain bool set", [&] { GamePrefs::SetBool(key, true); }, true},
        {"a reset of every preference", [] { GamePrefs::Reset(); }, false},
        {"a store text read in", [&] { Store().ReadText("{\"" + key + "\": 1}"); }, true},
        {"the key deleted", [&] { Store().DeleteKey(key); }, false},
        {"another store in use", [&] { GamePrefs::UseStore(&other); }, true},
        {"no store at all", [] { GamePrefs::UseStore(nullptr); }, false},
        {"back to the first store", [&] { GamePrefs::UseStore(store_.get()); }, false},
    };
    EXPECT_FALSE(GamePrefs::ReducedMotion());
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(GamePrefs::ReducedMotion(), c.expected);
        EXPECT_EQ(GamePrefs::ReducedMotion(), c.expected) << "read again";
    }
}

// The stores of two runs may share an address: the second must not be taken for the first.
TEST_F(GamePrefsTest, ReducedMotionOfAStoreMadeInPlaceOfAnotherIsReadAfresh) {
    GamePrefs::SetReducedMotion(true);
    EXPECT_TRUE(GamePrefs::ReducedMotion());
    testing_support::TempDir freshDir;
    // The old store is freed before the new one is made, which lets the allocator hand out the
    // same address again; a pointer comparison alone could not tell the two apart.
    store_.reset();
    store_ = std::make_unique<engine::PreferencesStore>(freshDir.Str());
    GamePrefs::UseStore(store_.get());
    EXPECT_FALSE(GamePrefs::ReducedMotion());
}

TEST_F(GamePrefsTest, UserDataIsOnItsWayToDiskWhenTheSetterReturns) {
    GamePrefs::SetUserData("{\"_coin\":5}");
    // Reopen waits for writes already asked for but starts none, so the text is on disk only if
    // the setter itself requested the save.
    EXPECT_EQ(Reopen()->GetString(Keys::UserData()), "{\"_coin\":5}");
}

}  // namespace
}  // namespace game
