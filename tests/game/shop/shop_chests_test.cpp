// Chests through the real shop screen.
#include <gtest/gtest.h>

#include "engine/ui/ui_scroll_view.h"
#include "game/ads/rewarded_video_overlay.h"
#include "game/rewards/reward_popup.h"
#include "game/shop/chess_page_content.h"
#include "game/shop/item_chess_ui.h"
#include "game/shop/shop_fixture.h"
#include "game/shop/shop_scene.h"

namespace {

using shop_test::ShopFixture;
using shop_test::User;

// Null when no popup is open, which the tests use as proof that nothing was paid.
game::RewardPopup* OpenPopup(ShopFixture& shop) { return shop.engine.FindObjectOfType<game::RewardPopup>(); }

engine::GameObject& OpenButton(ShopFixture& shop, const char* chest) {
    return shop.Control({"Pages", "Well", "Viewport", "ChessPage", chest, "Open"});
}

TEST(ShopChests, APaidChestOpensWithExactly1000CoinsAndNotWith999) {
    ShopFixture shop;
    shop.PressTab("TabChess");
    User().SetCoin(999);
    // Read after SetCoin(999), because setting the balance raises a coin event of its own.
    const int events = shop.coinEvents.count;
    shop.Press(OpenButton(shop, "SilverChest"));
    EXPECT_EQ(User().Coin(), 999);
    EXPECT_EQ(shop.coinEvents.count, events);
    EXPECT_EQ(OpenPopup(shop), nullptr);

    User().SetCoin(1000);
    shop.Press(OpenButton(shop, "SilverChest"));
    game::RewardPopup* popup = OpenPopup(shop);
    ASSERT_NE(popup, nullptr);
    // The price cancels the starting balance, so what remains is the reward. A reward of 1400
    // would go 1000, 2400, 1400.
    EXPECT_EQ(User().Coin(), popup->Amount()) << "1000 + reward - 1000";
    // One event comes from SetCoin(1000) above and two from the purchase, three in all since the
    // first reading.
    EXPECT_EQ(shop.coinEvents.count, events + 1 + 2) << "the reward is credited, then the price taken";
}

TEST(ShopChests, ACoinChestOf500OpenedForCoinsLeavesTheBalance500Lower) {
    ShopFixture shop;
    shop.PressTab("TabChess");
    engine::Transform& page = shop.Control({"Pages", "Well", "Viewport", "ChessPage"}).transform();
    // A fixed reward makes the sum exact: 1700 + 500 - 1000 = 1200. UnlockByType::Free still costs
    // the coin price here; what sets it apart is that no video is needed.
    game::MakeChestCard(page, "Chest500", "TEST", "ui/chest_1", game::RewardData(game::RewardType::Coin, 500),
                        game::UnlockByType::Free);
    shop.Seconds(0.2f);
    // Press taps a control where it is drawn, so the added card has to be scrolled into the
    // viewport before its button can be hit.
    shop.Control({"Pages", "Well", "Viewport"}).GetComponent<engine::UiScrollView>()->ScrollBy({0, -2000});
    shop.Seconds(0.1f);
    User().SetCoin(1700);
    shop.Press(OpenButton(shop, "Chest500"));
    EXPECT_EQ(User().Coin(), 1200);
}

TEST(ShopChests, AVideoChestNeverChargesAndPaysItsRewardWhenWatched) {
    ShopFixture shop;
    shop.PressTab("TabChess");
    User().SetCoin(1234);
    shop.Press(OpenButton(shop, "WoodenChest"));
    ASSERT_NE(game::RewardedVideoOverlay::Current(shop.engine), nullptr) << "the video plays";
    // Checked while the video is still playing: starting it must neither charge nor pay.
    EXPECT_EQ(User().Coin(), 1234);
    EXPECT_EQ(OpenPopup(shop), nullptr) << "nothing before the video ends";
    shop.WatchVideoToEnd();
    game::RewardPopup* popup = OpenPopup(shop);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(User().Coin(), 1234 + popup->Amount());
}

TEST(ShopChests, ChestsBoughtForCoinsAreWorthMoreThanTheirPriceAndShowWhatTheyGive) {
    ShopFixture shop;
    shop.PressTab("TabChess");
    int paid = 0;
    // Goes through the chests found in the scene instead of a list of names, so a chest added
    // later is checked too.
    for (game::ItemChessUI* chest : shop.engine.FindObjectsOfType<game::ItemChessUI>()) {
        const game::RewardData& r = chest->Reward();
        SCOPED_TRACE(chest->gameObject().Name());
        const std::string range = r.LowestValue() == r.HighestValue()
                                      ? std::to_string(r.LowestValue())
                                      : std::to_string(r.LowestValue()) + " - " + std::to_string(r.HighestValue());
        engine::GameObject* label = ui_scenario::Child(chest->transform(), {"Price", "Amount"});
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::UiText>()->Text(), range);
        // A video chest has no coin price to compare with; its label has already been checked
        // above.
        if (game::IsWatchVideo(chest->UnlockType())) continue;
        ++paid;
        // Compares the midpoint of the range with the price. Dividing by 2.0 keeps the half: 900
        // to 1101 gives 1000.5, which beats 1000, where whole-number division would give 1000 and
        // fail.
        EXPECT_GT((r.LowestValue() + r.HighestValue()) / 2.0, game::ItemChessUI::kPrice);
    }
    // Without this the price check would pass unnoticed if no chest were sold for coins.
    EXPECT_GE(paid, 1);
}

}  // namespace
