/*
 * Checks which amounts a reward can draw and when its coins reach the player. The popup test
 * follows one random amount from Open through the coin balance, the coin event and the panel text,
 * then closes the popup and reads the balance again. The last test removes the canvas, so Open
 * pays without returning a popup. Balances live in static user data and are compared with a value
 * read beforehand.
 */
#include "game/rewards/reward_popup.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/core/event_handler.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/popup_helper.h"

namespace {

using ui_scenario::MenuFixture;

int Coins() { return game::UserDataHelper::UserData().Coin(); }

// A missing object or text component gives "<missing>", so a wrong path fails as a readable
// mismatch instead of a null dereference.
std::string TextOf(game::RewardPopup& popup, std::initializer_list<std::string> path) {
    engine::GameObject* o = ui_scenario::Child(popup.transform(), path);
    auto* text = o ? o->GetComponent<engine::UiText>() : nullptr;
    return text ? text->Text() : "<missing>";
}

TEST(RewardData, ValueIsTheMaximumForCoinsAndADrawBelowTheMaximumForRandomCoins) {
    MenuFixture game;  // the game's seeded random source
    EXPECT_EQ(game::RewardData().Value(), 0);
    EXPECT_EQ(game::RewardData(game::RewardType::Coin, 100, 500).Value(), 500);
    EXPECT_EQ(game::RewardData(game::RewardType::RandomCoin, 300).Value(), 300);  // empty range
    const game::RewardData random(game::RewardType::RandomCoin, 100, 200);
    bool sawLow = false, sawHigh = false;
    // For an even draw over 100 values, 2000 tries are practically certain to hit both 100 to 109
    // and 191 to 199.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Value();
        ASSERT_GE(v, 100);
        ASSERT_LT(v, 200);
        sawLow |= v < 110;
        sawHigh |= v > 190;
    }
    EXPECT_TRUE(sawLow && sawHigh) << "draws cover the range";
    EXPECT_EQ(random.LowestValue(), 100);
    EXPECT_EQ(random.HighestValue(), 199);
}

TEST(RewardPopup, CreditsTheDrawnAmountAtOnceShowsItAndClosesByRewinding) {
    MenuFixture game;
    const int before = Coins();
    int coinEvents = 0;
    struct Counter {
        int* n;
        void On(int) { ++*n; }
    } counter{&coinEvents};
    // Subscribed before Open, because the credit and its event happen inside that call.
    game::EventHandler::onCoinChanged.Subscribe(&counter, &Counter::On);

    game::RewardPopup* popup =
        game::RewardPopup::Open(game::RewardData(game::RewardType::RandomCoin, 100, 200), "YOU GOT :");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsAutoKill());
    // Read back from the popup, since another call to Value() would make a new draw.
    const int amount = popup->Amount();
    EXPECT_GE(amount, 100);
    EXPECT_LT(amount, 200);
    EXPECT_EQ(Coins(), before + amount) << "credited before the player closes it";
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(TextOf(*popup, {"Panel", "RewardItem", "Coin"}), std::to_string(amount));
    EXPECT_EQ(TextOf(*popup, {"Panel", "Title"}), "YOU GOT :");
    // The counter lives on the stack while the event is static, so it has to be removed before the
    // test ends.
    game::EventHandler::onCoinChanged.Unsubscribe(&counter, &Counter::On);

    // Once open, the glow shows behind the icon, then the icon and the OK control pop in.
    game.Seconds(2.0f);
    engine::GameObject* fx = ui_scenario::Child(popup->transform(), {"Panel", "Fx"});
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->GetComponent<engine::UiWorldView>()->CollectRenderers().empty());
    // Taken while the popup is alive: after the close the pointer must not be used, but the engine
    // can still be asked about the handle.
    const engine::ObjectHandle handle = popup->Handle();
    ui_scenario::Tap(game.engine, *ui_scenario::Child(popup->transform(), {"Panel", "Ok"}));
    game.Seconds(0.5f);
    EXPECT_FALSE(game.engine.IsAlive(handle));
    EXPECT_EQ(Coins(), before + amount) << "closing pays nothing more";
}

TEST(RewardPopup, WithoutAPopupCanvasTheRewardIsCreditedDirectlyWithOneLogLine) {
    MenuFixture game;
    const int before = Coins();
    game::PopupHelper::MainCanvas = nullptr;
    engine::log::Capture log;
    EXPECT_EQ(game::RewardPopup::Open(game::RewardData(game::RewardType::Coin, 700), "YOU GOT :"), nullptr);
    EXPECT_EQ(Coins(), before + 700);
    int lines = 0;
    // A matching line adds 1 and others add 0, so unrelated log output does not disturb the count.
    for (const std::string& line : log.Lines()) lines += line.find("credited 700 coins") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
