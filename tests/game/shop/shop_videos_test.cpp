// Rewarded videos asked for in the real shop screen: the overlay, closing early, rewards that
// arrive after the shop has gone, and no video to show.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/ads/rewarded_video_overlay.h"
#include "game/ads/video_button_look.h"
#include "game/ads/video_reward_request.h"
#include "game/audio/sound_manager.h"
#include "game/shop/shop_fixture.h"
#include "game/ui/nodify_popup.h"

namespace {

using shop_test::ShopFixture;
using shop_test::User;

// Starts rewarded videos from the shop's own controls, then plays them out or closes them, and
// checks what the player ends up with. Ownership and coins are read from the user data rather than
// from the screen. The overlay is looked up afresh at each use, because the lookup gives null once
// the video has closed. Where coins matter they are set or read beforehand, so a stray payment
// shows as a difference.
game::RewardedVideoOverlay* Overlay(ShopFixture& shop) { return game::RewardedVideoOverlay::Current(shop.engine); }

// Counts the saved records of one hero type, each match adding 1. A hero stored twice gives 2,
// which both fails the expectation and returns false, so a double unlock cannot pass as owned.
bool Owned(game::EntityType type) {
    int n = 0;
    for (const game::HeroDataSave& r : User().HerosData()) n += r.Type() == type;
    EXPECT_LE(n, 1);
    return n == 1;
}

TEST(ShopVideos, TheOverlaySwallowsInputDucksTheMusicAndClosingEarlyPaysNothing) {
    ShopFixture shop;
    User().SetCoin(50);
    shop.Press(shop.Control({"BonusCoin"}));
    game::RewardedVideoOverlay* overlay = Overlay(shop);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(shop.engine.input().Captured());
    shop.engine.Frame(ui_scenario::kFrame);
    const game::SoundManager& sound = game::SoundManager::Instance();
    ASSERT_NE(sound.MusicSource(), nullptr);
    EXPECT_LT(sound.MusicSource()->Volume(), sound.MusicVolume());

    // Behind it nothing answers: a tap on a hero card, Escape.
    shop.Press(shop.Card("HeroPage", "Hero2"));
    EXPECT_EQ(shop.Preview().SelectedHero(), &shop.Hero(1));
    shop.engine.input().QueueKey(engine::Key::Escape, true);
    // A full second leaves room for a scene change, so an unchanged name means Escape was ignored
    // and not merely still pending.
    shop.Seconds(1.0f);
    EXPECT_EQ(shop.engine.ActiveSceneName(), "ShopScene");

    shop.Press(*ui_scenario::Child(overlay->transform(), {"Close"}));
    shop.Seconds(0.2f);
    EXPECT_EQ(Overlay(shop), nullptr);
    EXPECT_FALSE(shop.engine.input().Captured());
    EXPECT_FLOAT_EQ(sound.MusicSource()->Volume(), sound.MusicVolume());
    EXPECT_EQ(User().Coin(), 50);
}

// If closing left the bonus action waiting, the second video would run it too, and the coins would
// rise above 0.
TEST(ShopVideos, AfterAVideoClosedUnrewardedOnlyTheNextRequestsActionRuns) {
    ShopFixture shop;
    User().SetCoin(0);
    shop.Press(shop.Control({"BonusCoin"}));
    shop.Press(*ui_scenario::Child(Overlay(shop)->transform(), {"Close"}));
    shop.WaitForVideo();  // the next one

    // A video hero, unlocked by the second video, with no coins at all.
    shop.Press(shop.Card("HeroPage", "Hero5"));
    ASSERT_TRUE(shop.PanelShows("WatchVideoUnlock"));
    shop.PressPanel("WatchVideoUnlock");
    shop.WatchVideoToEnd();
    EXPECT_TRUE(game::IsUnlock(shop.Hero(5).State()));
    EXPECT_TRUE(Owned(game::EntityType::P5));
    EXPECT_EQ(User().Coin(), 0) << "the closed bonus video paid nothing";
    EXPECT_TRUE(shop.PanelShows("Equip"));
}

TEST(ShopVideos, AVideoUnlockForAnItemBoughtMeanwhileChangesNothing) {
    ShopFixture shop;
    shop.Press(shop.Card("HeroPage", "Hero5"));
    shop.PressPanel("WatchVideoUnlock");
    // Exactly the price, so the purchase leaves 0 and a later charge or refund by the video would
    // show.
    User().SetCoin(shop.Hero(5).Data()->CoinUnlock);
    shop.Preview().OnBuyOrUpgrade();  // bought with coins before the video ends
    // Counted after the purchase, so its own saving is not mistaken for one made by the video.
    const int saves = shop.Saves();
    shop.WatchVideoToEnd();
    EXPECT_TRUE(Owned(game::EntityType::P5));
    EXPECT_EQ(User().Coin(), 0);
    EXPECT_EQ(shop.Saves(), saves);
}

TEST(ShopVideos, RewardsArrivingAfterTheShopHasGoneAreStillApplied) {
    ShopFixture shop;
    User().SetCoin(0);
    shop.Press(shop.Card("HeroPage", "Hero5"));
    shop.PressPanel("WatchVideoUnlock");
    shop.LeaveToMenu();  // the overlay stays over whatever screen comes
    ASSERT_NE(Overlay(shop), nullptr);
    shop.WatchVideoToEnd();
    EXPECT_TRUE(Owned(game::EntityType::P5));
    EXPECT_EQ(Overlay(shop), nullptr);
}

TEST(ShopVideos, WithNoVideoOrOfflineTheControlsLookDisabledAndATapSaysSoAndPaysNothing) {
    const struct {
        const char* name;
        bool offline;
    } cases[] = {{"no fill", false}, {"offline", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopFixture shop;
        // Set once the fixture is built, so the first video is already loaded and only later loads
        // fail.
        if (c.offline) {
            shop.Video().SetOnline(false);
        } else {
            shop.Video().SetFailLoads(true);
        }
        // The video loaded at start is used up; the next load fails.
        shop.Press(shop.Control({"BonusCoin"}));
        shop.WatchVideoToEnd();
        // Read after the first video has paid, so only a payment from the second tap could change
        // it.
        const int coins = User().Coin();
        EXPECT_FALSE(game::RewardedVideoReady());
        EXPECT_FALSE(shop.Control({"BonusCoin"}).GetComponent<game::VideoButtonLook>()->LooksEnabled());

        shop.Press(shop.Control({"BonusCoin"}));
        EXPECT_EQ(Overlay(shop), nullptr);
        auto* notice = shop.engine.FindObjectOfType<game::NodifyPopup>();
        ASSERT_NE(notice, nullptr);
        auto* message = ui_scenario::Child(notice->transform(), {"Panel", "Message"});
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponent<engine::UiText>()->Text(), game::kNoVideoMessage);
        // Gives a late reward time to arrive before the coins are compared.
        shop.Seconds(6.0f);
        EXPECT_EQ(User().Coin(), coins);
    }
}

}  // namespace
