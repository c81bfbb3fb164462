/*
 * Checks how the progress record changes in memory and when those changes are saved.
 * UserDataHelper::UserData() loads or creates the record on first use, and its setters write the
 * whole record as JSON through GamePrefs when they count something as changed. Each save logs one
 * line, so the tests count log lines to learn how often a save ran and read GamePrefs::UserData()
 * to learn what it held. An open SaveBatch holds saves back until the outermost one ends.
 */
#include "game/persistence/user_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/event_handler.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"
#include "game/persistence/persistence_fixture.h"
#include "game/persistence/user_data_helper.h"

namespace game {
namespace {

// Counts from the moment the given capture was created; a test that wants to leave out its set-up
// saves creates the capture after them.
int CountSaves(const engine::log::Capture& capture) {
    int n = 0;
    for (const std::string& line : capture.Lines()) n += line.rfind("Save {", 0) == 0 ? 1 : 0;
    return n;
}

class UserDataTest : public PersistenceTest {
protected:
    // Start-up as the application manager runs it, first-launch grant included.
    static void StartUp() {
        // Comes first because it fills the cache from which FirstOpen is answered below.
        GamePrefs::Init();
        UserDataHelper::Init();
        if (!GamePrefs::FirstOpen()) return;
        UserData& data = UserDataHelper::UserData();
        data.SetHeroCurrent(std::make_shared<HeroDataSave>(EntityType::P1, 0));
        data.AddOrUpdateHeroData(HeroDataSave(EntityType::P1, 0));
        data.SetWeaponCurrent(std::make_shared<WeaponDataSave>(WeaponID::Weapon1, 0));
        data.AddOrUpdateWeaponData(WeaponDataSave(WeaponID::Weapon1, 0));
        // Cleared last, so a start cut short part-way grants again. That does no harm to the
        // lists, as adding an owned hero or weapon updates its entry.
        GamePrefs::SetFirstOpen(false);
    }
};

TEST_F(UserDataTest, FirstLaunchStoresTheStartingHeroAndWeapon) {
    engine::log::Capture capture;
    StartUp();
    // The whole text is pinned, field order and spelling included. Names such as _heroCurrnet and
    // _damgeExtra are part of the stored format, and renaming one would make existing saves lose
    // that field.
    EXPECT_EQ(Reopen()->GetString(Keys::UserData()),
              "{\"_coin\":0,\"_dailyReward\":{\"_second\":0,\"_day\":1,\"_isShow\":false},"
              "\"_herosData\":[{\"_type\":0,\"_hpExtra\":0}],\"_weaponsData\":[{\"_id\":1,\"_damgeExtra\":0}],"
              "\"_heroCurrnet\":{\"_type\":0,\"_hpExtra\":0},\"_weaponCurrent\":{\"_id\":1,\"_damgeExtra\":0},"
              "\"_stageData\":{\"_id\":1,\"_competitorID\":0,\"_isNewUnlock\":false}}");
    EXPECT_EQ(CountSaves(capture), 5);  // the start-up save and one per grant step

    // A later launch grants nothing, even when the stored progress owns no hero.
    GamePrefs::SetUserData("{\"_coin\":30}");
    // Without this the record already in memory would be used and the text just stored would not
    // be read.
    UserDataHelper::ResetForTests();
    StartUp();
    EXPECT_EQ(UserDataHelper::UserData().Coin(), 30);
    EXPECT_TRUE(UserDataHelper::UserData().HerosData().empty());
    EXPECT_EQ(UserDataHelper::UserData().HeroCurrent(), nullptr);
}

TEST_F(UserDataTest, FirstAccessBeforeStartUpLoadsOrCreatesAndSaves) {
    {
        engine::log::Capture capture;
        EXPECT_EQ(UserDataHelper::UserData().Coin(), 0);
        EXPECT_EQ(CountSaves(capture), 1);
        EXPECT_NE(GamePrefs::UserData(), "");
    }
    GamePrefs::SetUserData("{\"_coin\":250}");
    UserDataHelper::ResetForTests();
    EXPECT_EQ(UserDataHelper::UserData().Coin(), 250);
    // The stored text had coins only; loading fills in the other fields and writes the completed
    // record back.
    EXPECT_NE(GamePrefs::UserData().find("\"_stageData\""), std::string::npos);  // saved in full
}

// A second application manager runs start-up again; records already handed out must survive.
TEST_F(UserDataTest, InitAgainReloadsIntoTheSameInstance) {
    // The reference is taken before the second Init, so Init must refill this object; replacing it
    // would leave `held` dangling.
    UserData& held = UserDataHelper::UserData();
    GamePrefs::SetUserData("{\"_coin\":70}");
    UserDataHelper::Init();
    EXPECT_EQ(&UserDataHelper::UserData(), &held);
    EXPECT_EQ(held.Coin(), 70);
}

TEST_F(UserDataTest, AddOrUpdateCopiesAndNeverReorders) {
    UserData& data = UserDataHelper::UserData();
    HeroDataSave mine(EntityType::P5, 0);
    data.AddOrUpdateHeroData(HeroDataSave(EntityType::P3, 0));
    data.AddOrUpdateHeroData(mine);
    data.AddOrUpdateHeroData(HeroDataSave(EntityType::P9, 0));
    // P5 is already owned, so this changes the entry at index 1 and adds none.
    data.AddOrUpdateHeroData(HeroDataSave(EntityType::P5, 20));
    // Changing the caller's object afterwards must not reach the list, which proves that a copy
    // was stored.
    mine.SetHpExtra(99);
    mine.SetType(EntityType::P18);

    std::vector<std::string> heroes;
    for (const HeroDataSave& h : data.HerosData()) heroes.push_back(h.ToString());
    EXPECT_EQ(heroes, (std::vector<std::string>{"P3_0", "P5_20", "P9_0"}));

    WeaponDataSave gun(WeaponID::Weapon2, 1);
    data.AddOrUpdateWeaponData(gun);
    data.AddOrUpdateWeaponData(WeaponDataSave(WeaponID::Weapon7, 0));
    data.AddOrUpdateWeaponData(WeaponDataSave(WeaponID::Weapon2, 3));
    gun.SetDamageExtra(50);
    std::vector<std::string> weapons;
    for (const WeaponDataSave& w : data.WeaponsData()) weapons.push_back(w.ToString());
    EXPECT_EQ(weapons, (std::vector<std::string>{"Weapon2_3", "Weapon7_0"}));
    // The saved array has the same order and values, with 3 as the extra damage of Weapon2 and not
    // the 50 set on the caller's copy.
    EXPECT_NE(GamePrefs::UserData().find("[{\"_id\":2,\"_damgeExtra\":3},{\"_id\":7,\"_damgeExtra\":0}]"),
              std::string::npos);
}

// Notes the saved text at the moment of the event, so the order of event and save can be checked
// afterwards.
struct CoinWatcher {
    std::vector<int> seen;
    std::vector<std::string> storedWhenSeen;
    void OnCoin(int coin) {
        seen.push_back(coin);
        storedWhenSeen.push_back(GamePrefs::UserData());
    }
};

TEST_F(UserDataTest, CoinChangeRaisesTheEventBeforeSavingAndNoChangeDoesNeither) {
    UserData& data = UserDataHelper::UserData();
    CoinWatcher watcher;
    EventHandler::onCoinChanged.Subscribe(&watcher, &CoinWatcher::OnCoin);
    engine::log::Capture capture;

    // A fresh record has 0 coins, so this is no change.
    data.SetCoin(0);
    EXPECT_TRUE(watcher.seen.empty());
    EXPECT_EQ(CountSaves(capture), 0);

    data.SetCoin(150);
    // The event outlives this test and holds a pointer to a local watcher. It is removed before
    // the first ASSERT that could leave the function early.
    EventHandler::onCoinChanged.Unsubscribe(&watcher, &CoinWatcher::OnCoin);
    EXPECT_EQ(watcher.seen, std::vector<int>{150});
    ASSERT_EQ(watcher.storedWhenSeen.size(), 1u);
    // While the event ran the store still held 0 coins; the 150 was written after it.
    EXPECT_EQ(watcher.storedWhenSeen[0].rfind("{\"_coin\":0,", 0), 0u);
    EXPECT_EQ(GamePrefs::UserData().rfind("{\"_coin\":150,", 0), 0u);
    EXPECT_EQ(CountSaves(capture), 1);
}

TEST_F(UserDataTest, ASaveBatchWritesEverythingOnceWhenTheOutermostBatchEndsAndNothingWhenNothingChanged) {
    UserData& data = UserDataHelper::UserData();
    engine::log::Capture capture;
    {
        UserDataHelper::SaveBatch outer;
        data.SetCoin(40);
        {
            UserDataHelper::SaveBatch inner;
            data.AddOrUpdateHeroData(HeroDataSave(EntityType::P4, 0));
            data.SetHeroCurrent(std::make_shared<HeroDataSave>(EntityType::P4, 0));
        }
        // Three changes have been made and the inner batch has ended, yet nothing is written,
        // because the outer one is still open.
        EXPECT_EQ(CountSaves(capture), 0);
        EXPECT_EQ(GamePrefs::UserData().find("\"_coin\":40"), std::string::npos) << "not written yet";
    }
    EXPECT_EQ(CountSaves(capture), 1);
    const std::string stored = GamePrefs::UserData();
    EXPECT_EQ(stored.rfind("{\"_coin\":40,", 0), 0u);
    EXPECT_NE(stored.find("\"_heroCurrnet\":{\"_type\":3,"), std::string::npos);
    { UserDataHelper::SaveBatch idle; }
    // A batch in which nothing changed adds no save, so the count stays at 1.
    EXPECT_EQ(CountSaves(capture), 1);
}

TEST_F(UserDataTest, CurrentItemsSaveOnANewObjectAndDailyRewardAlwaysSaves) {
    UserData& data = UserDataHelper::UserData();
    auto hero = std::make_shared<HeroDataSave>(EntityType::P2, 0);
    auto weapon = std::make_shared<WeaponDataSave>(WeaponID::Weapon3, 0);
    data.SetHeroCurrent(hero);
    data.SetWeaponCurrent(weapon);
    // Created after the first assignments, so their saves are not counted.
    engine::log::Capture capture;

    data.SetHeroCurrent(hero);
    data.SetWeaponCurrent(weapon);
    EXPECT_EQ(CountSaves(capture), 0);

    data.SetHeroCurrent(std::make_shared<HeroDataSave>(*hero));  // equal value, other object
    EXPECT_EQ(CountSaves(capture), 1);

    const std::shared_ptr<DailyRewardData> daily = data.DailyReward();
    daily->SetIsShow(true);  // changed in place: stored with the next save
    data.SetDailyReward(daily);
    data.SetDailyReward(daily);
    // One save for the new hero object and two for the daily reward. The reward is saved even when
    // the same object is passed again, since an in-place change cannot be told from none.
    EXPECT_EQ(CountSaves(capture), 3);
    EXPECT_NE(GamePrefs::UserData().find("\"_isShow\":true"), std::string::npos);
}

// Every case starts on stage 1 with competitor 1 and makes one move. Reaching kMaxCarrerId moves
// on to stage 2, competitor 0, with the reward pending; kMaxCarrerId + 3 gives the same result, as
// the surplus is not carried over. If a reward is already pending, the stage stays 1 and the
// competitor stops at kMaxCarrerId - 1.
TEST_F(UserDataTest, CareerPositionFollowsTheStageRules) {
    const struct {
        const char* name;
        bool pendingReward;  // IsNewUnlock at the start
        int setCompetitor;
        int id, competitor;
        bool isNewUnlock;
    } cases[] = {
        {"next competitor", false, 3, 1, 3, false},
        {"last competitor beaten: next stage", false, kMaxCarrerId, 2, 0, true},
        {"beyond the last counts as the last", false, kMaxCarrerId + 3, 2, 0, true},
        {"negative is kept as zero", false, -2, 1, 0, false},
        // The ladder has no rung past the last: the stage waits there.
        {"reward still pending: the stage waits on its last rung", true, kMaxCarrerId, 1, kMaxCarrerId - 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the record and storing an empty text makes the next access create a fresh one,
        // so no case inherits the stage of the one before.
        UserDataHelper::ResetForTests();
        GamePrefs::SetUserData("");
        StageData& stage = UserDataHelper::UserData().StageData();
        stage.SetComprtitorID(1);
        // Set before the move under test, which depends on this flag.
        stage.SetIsNewUnlock(c.pendingReward);

        stage.SetComprtitorID(c.setCompetitor);

        EXPECT_EQ(stage.ID(), c.id);
        EXPECT_EQ(stage.ComprtitorID(), c.competitor);
        EXPECT_EQ(stage.IsNewUnlock(), c.isNewUnlock);
        // The fragment spans the whole stage object, so a matching id beside a wrong competitor
        // does not pass.
        const std::string saved = "\"_stageData\":{\"_id\":" + std::to_string(c.id) +
                                  ",\"_competitorID\":" + std::to_string(c.competitor) +
                                  ",\"_isNewUnlock\":" + (c.isNewUnlock ? "true" : "false") + "}";
        EXPECT_NE(GamePrefs::UserData().find(saved), std::string::npos) << GamePrefs::UserData();
    }
}

TEST(SaveRecords, TextFormsAndNextDay) {
    EXPECT_EQ(HeroDataSave(EntityType::P1, 0).ToString(), "P1_0");
    EXPECT_EQ(HeroDataSave(EntityType::P18, 30).ToString(), "P18_30");
    EXPECT_EQ(WeaponDataSave(WeaponID::Weapon13, 2).ToString(), "Weapon13_2");
    DailyRewardData daily(45, 3, true);
    EXPECT_EQ(daily.ToString(), "3--45");
    // Moves from day 3 to day 4, sets the seconds from 45 back to 0 and clears the shown flag. The
    // text form puts the day before the seconds.
    daily.NextDay();
    EXPECT_EQ(daily.ToString(), "4--0");
    EXPECT_FALSE(daily.IsShow());
}

}  // namespace
}  // namespace game
