// Page switching, tabs, the coin counter and leaving, through the real shop screen.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui_scroll_view.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/hands.h"
#include "game/fighters/player.h"
#include "game/shop/coin_info_ui.h"
#include "game/shop/hero_page_content.h"
#include "game/shop/shop_button_select.h"
#include "game/shop/shop_content_manager.h"
#include "game/shop/shop_fixture.h"
#include "game/shop/shop_shine.h"
#include "game/shop/weapon_content.h"

namespace {

using shop_test::ShopFixture;
using shop_test::User;

// A resting tab has scale 1. The tests take anything above 1.05 as enlarged, so they do not depend
// on the exact size.
engine::Vec3 ScaleOf(ShopFixture& shop, const char* tab) {
    return shop.Control({"Pages", "Tabs", tab}).transform().LocalScale();
}

TEST(ShopScreen, OpensAtNormalSpeedOnTheHeroPageWithItsTabEnlargedAtOnce) {
    ShopFixture shop(false);
    // Slowed on purpose, so the check for a time scale of 1 proves that opening the shop resets
    // it.
    shop.engine.time().SetTimeScale(0.3f);  // a match left the game slowed
    // Loads the scene directly, because EnterShop() also waits for a video and the frames it runs
    // would give a tab animation time to finish.
    game::TransitionManager::LoadShopScene();
    // The first frame of the new scene: the hero tab is already at its full size.
    for (int i = 0; i < 600 && shop.engine.ActiveSceneName() != "ShopScene"; ++i)
        shop.engine.Frame(ui_scenario::kFrame);
    // A single frame after the scene becomes active. A tab that grew from 1 by animation would
    // still be too small at this point.
    shop.engine.Frame(ui_scenario::kFrame);
    EXPECT_FLOAT_EQ(shop.engine.time().TimeScale(), 1.0f);
    EXPECT_GT(ScaleOf(shop, "TabHero").x, 1.05f);
    EXPECT_FLOAT_EQ(ScaleOf(shop, "TabWeapon").x, 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(shop, "TabChess").x, 1.0f);
    EXPECT_EQ(game::Manager::Instance().SceneType(), game::SceneType::Shop);
    // Only the page shown is active.
    EXPECT_TRUE(shop.Card("HeroPage", "Hero1").ActiveInHierarchy());
    EXPECT_FALSE(shop.Control({"Pages", "Well", "Viewport", "WeaponPage"}).ActiveSelf());
    EXPECT_FALSE(shop.Control({"Pages", "Well", "Viewport", "ChessPage"}).ActiveSelf());
}

TEST(ShopScreen, PagesRestoreOnceAndTheHeroPageSelectsTheHeroInUseEachTimeItOpens) {
    ShopFixture shop;
    auto& manager = *shop.Canvas().gameObject().GetComponent<game::ShopContentManager>();
    auto* heroPage = shop.Control({"Pages", "Well", "Viewport", "HeroPage"}).GetComponent<game::HeroPageContent>();
    auto* weaponPage = shop.Control({"Pages", "Well", "Viewport", "WeaponPage"}).GetComponent<game::WeaponContent>();
    EXPECT_TRUE(heroPage->IsInitialized());
    EXPECT_FALSE(weaponPage->IsInitialized()) << "restored the first time it shows";

    // The tab of the page on show shows it again, hides nothing, restores nothing.
    const int saves = shop.Saves();
    shop.PressTab("TabHero");
    EXPECT_EQ(manager.CurrentPage(), heroPage);
    // Current and previous are the same page here. Hiding the previous page without comparing the
    // two would blank the page just shown.
    EXPECT_EQ(manager.PreviousPage(), heroPage);
    EXPECT_TRUE(heroPage->gameObject().ActiveSelf());
    EXPECT_EQ(shop.Saves(), saves) << "restoring the in-use hero again would write it again";

    // Selects a hero that is not in use, so that coming back to the page can be told apart from
    // keeping the last selection.
    shop.Press(shop.Card("HeroPage", "Hero4"));
    shop.PressTab("TabWeapon");
    EXPECT_TRUE(weaponPage->IsInitialized());
    EXPECT_FALSE(heroPage->gameObject().ActiveSelf());
    EXPECT_TRUE(game::IsUsing(shop.Weapon(1).State()));
    // Read after the weapon page's first show, so that any saves made while restoring it are not
    // blamed on the return to the hero page.
    const int afterWeapons = shop.Saves();
    shop.PressTab("TabHero");
    EXPECT_EQ(shop.Saves(), afterWeapons);
    EXPECT_EQ(shop.Preview().SelectedHero(), &shop.Hero(1)) << "the hero in use, not the one looked at";
    // Gives both tabs time to finish: unlike the first opening, later changes are animated.
    shop.Seconds(0.5f);
    EXPECT_GT(ScaleOf(shop, "TabHero").x, 1.05f);
    EXPECT_FLOAT_EQ(ScaleOf(shop, "TabWeapon").x, 1.0f) << "the later tab changes animate back";
    auto* tab = shop.Control({"Pages", "Tabs", "TabHero"}).GetComponent<game::ShopButtonSelect>();
    auto* weaponTab = shop.Control({"Pages", "Tabs", "TabWeapon"}).GetComponent<game::ShopButtonSelect>();
    EXPECT_TRUE(tab->IsShowing());
    ASSERT_NE(tab->Shine(), nullptr);
    EXPECT_TRUE(tab->Shine()->IsPlaying()) << "the tab on show shines";
    ASSERT_NE(weaponTab->Shine(), nullptr);
    EXPECT_FALSE(weaponTab->Shine()->IsPlaying()) << "a hidden tab's shine stops";
}

TEST(ShopScreen, TheCoinCounterShowsTheFirstValueAtOnceAndPulsesEachLaterChange) {
    ShopFixture shop;
    engine::GameObject& coins = shop.Control({"Coins"});
    const auto text = [&] {
        return ui_scenario::Child(coins.transform(), {"Amount"})->GetComponent<engine::UiText>()->Text();
    };
    EXPECT_EQ(text(), "0");
    EXPECT_FLOAT_EQ(coins.transform().LocalScale().x, 1.0f);

    // The screen opened with 0 written and no pulse, so this is the first change that should
    // animate.
    User().SetCoin(100);
    shop.engine.Frame(ui_scenario::kFrame);
    // Arrives one frame after the first change, while that pulse is still running. The counter
    // must still end on 250 and return to scale 1, not stop at 100 or stay enlarged.
    User().SetCoin(250);
    shop.Seconds(0.1f);
    EXPECT_GT(coins.transform().LocalScale().x, 1.0f) << "pulsing";
    EXPECT_EQ(text(), "0") << "the balance is written when the pulse ends";
    // With the 0.1 seconds above this makes half a second, enough for the pulse to end and the
    // label to be written.
    shop.Seconds(0.4f);
    EXPECT_EQ(text(), "250");
    EXPECT_FLOAT_EQ(coins.transform().LocalScale().x, 1.0f);
}

TEST(ShopScreen, ArrowKeysAndTheWheelScrollThePageAndEscapeLeavesForTheMenu) {
    ShopFixture shop;
    auto& scroll = *shop.Control({"Pages", "Well", "Viewport"}).GetComponent<engine::UiScrollView>();
    // A normalized y of 1 is the top of the page, and it falls as the page scrolls down.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
    shop.engine.input().QueueKey(engine::Key::Down, true);
    shop.engine.Frame(ui_scenario::kFrame);
    // Released before the wheel is tried, since a key still held could go on scrolling and pass
    // for the wheel's effect.
    shop.engine.input().QueueKey(engine::Key::Down, false);
    shop.engine.Frame(ui_scenario::kFrame);
    const float afterKey = scroll.NormalizedPosition().y;
    EXPECT_LT(afterKey, 1.0f);
    // The wheel event carries a position, so it is sent to the middle of the viewport. A negative
    // y scrolls down.
    shop.engine.input().QueueWheel(ui_scenario::CentreOf(shop.Control({"Pages", "Well", "Viewport"})), {0, -1});
    shop.engine.Frame(ui_scenario::kFrame);
    EXPECT_LT(scroll.NormalizedPosition().y, afterKey);

    shop.engine.input().QueueKey(engine::Key::Escape, true);
    shop.engine.Frame(ui_scenario::kFrame);
    EXPECT_TRUE(shop.RunUntilScene("Menu"));
}

TEST(ShopScreen, ThePreviewIgnoresTheMatchKeysAfterACareerMatch) {
    ShopFixture shop(false);
    // Leaves the state a career match leaves behind: the mode set and both fighters marked ready.
    // The shop has to keep its preview still in spite of it.
    game::Manager::Instance().SetGameMode(game::GameMode::Career);
    game::GameManager::IsReadyP1 = game::GameManager::IsReadyP2 = true;
    shop.EnterShop();
    engine::GameObject* fighter = shop.Preview().Preview();
    ASSERT_NE(fighter, nullptr);
    const engine::Vec3 at = fighter->transform().Position();
    // The hand is recorded as well as the position, because a key could turn the hand without
    // moving the body.
    const float hand = fighter->GetComponent<game::Player>()->Hand()->GetAngle().z;
    // Held for half a second, then released and given as long again, so a reaction to the press or
    // to the release would show.
    for (engine::Key k : {engine::Key::W, engine::Key::E}) shop.engine.input().QueueKey(k, true);
    shop.Seconds(0.5f);
    for (engine::Key k : {engine::Key::W, engine::Key::E}) shop.engine.input().QueueKey(k, false);
    shop.Seconds(0.5f);
    EXPECT_EQ(fighter->transform().Position(), at);
    EXPECT_FLOAT_EQ(fighter->GetComponent<game::Player>()->Hand()->GetAngle().z, hand);
    EXPECT_EQ(shop.engine.FindObjectsOfType<game::Player>().size(), 1u) << "nothing else spawned";
}

TEST(ShopScreen, ABoughtHitPointUpgradeShowsInTheNextMatchsHealth) {
    ShopFixture shop;
    const game::EntityData& hero = *game::PrefabsFactory::Instance()->GetData(game::EntityType::P1);
    // Enough for exactly one upgrade of the hero in use, which is the one selected when the shop
    // opens.
    User().SetCoin(hero.CoinUpgrade);
    shop.PressPanel("BuyOrUpgrade");
    // Confirms the purchase before the match starts, so a wrong health total further down points
    // to the match and not to the shop.
    ASSERT_EQ(User().HeroCurrent()->HpExtra(), hero.HpExtraUpgrade);
    game::Manager::Instance().SetGameMode(game::GameMode::P1);
    game::TransitionManager::LoadGamePlayScene();
    // One of the three rooftops, chosen at random.
    for (int i = 0; i < 600 && shop.engine.ActiveSceneName().rfind("GamePlay", 0) != 0; ++i)
        shop.engine.Frame(ui_scenario::kFrame);
    // Lets the match scene run for a second before its main player is looked up.
    shop.Seconds(1.0f);
    game::Player* player = game::GameManager::MainPlayer.Get();
    ASSERT_NE(player, nullptr);
    // Total health is the hero's configured hit points plus the bought extra, so the upgrade must
    // be carried from the user data into the match.
    EXPECT_EQ(player->HpCmp().Total(), hero.Config.Hp() + hero.HpExtraUpgrade);
}

}  // namespace
