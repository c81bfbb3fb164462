// The real game booted headless onto its shop at 1280 × 720, with helpers to press the
// shop's controls where they are drawn, read its labels, watch or close the rewarded video,
// and count coin events and saves.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/services/rewarded_video.h"
#include "engine/ui/ui_text.h"
#include "game/ads/video_reward_request.h"
#include "game/core/event_handler.h"
#include "game/core/transition_manager.h"
#include "game/fighters/entity.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/item_hero_shop_ui.h"
#include "game/shop/item_info_preview_ui.h"
#include "game/shop/item_weapon_shop_ui.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

namespace shop_test {

using ui_scenario::Child;

inline game::UserData& User() { return game::UserDataHelper::UserData(); }

struct CoinEvents {
    int count = 0;
    void On(int) { ++count; }
};

struct ShopFixture : testing_support::GameFixture {
    // Boots to the menu; `enter` opens the shop at once (otherwise call EnterShop()).
    explicit ShopFixture(bool enter = true) : GameFixture(1, "Menu") {
        ui_scenario::SetOutput(engine, {1280, 720});
        EXPECT_TRUE(RunUntilScene("Menu"));
        game::EventHandler::onCoinChanged.Subscribe(&coinEvents, &CoinEvents::On);
        if (enter) EnterShop();
    }
    ~ShopFixture() { game::EventHandler::onCoinChanged.Unsubscribe(&coinEvents, &CoinEvents::On); }

    void EnterShop() {
        game::TransitionManager::LoadShopScene();
        EXPECT_TRUE(RunUntilScene("ShopScene"));
        WaitForVideo();
    }
    // The network loads on a worker thread in real time: frames until a video is ready (or
    // two seconds of real time have passed, for networks that fail).
    void WaitForVideo() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!game::RewardedVideoReady() && std::chrono::steady_clock::now() < end) {
            engine.Frame(ui_scenario::kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void LeaveToMenu() {
        game::TransitionManager::LoadMainMenuSnece();
        EXPECT_TRUE(RunUntilScene("Menu"));
    }

    engine::Transform& Canvas() { return engine.FindObject("Canvas")->transform(); }
    engine::GameObject& Control(std::initializer_list<std::string> path) {
        engine::GameObject* o = Child(Canvas(), path);
        EXPECT_NE(o, nullptr) << "missing control " << *(path.end() - 1);
        return o ? *o : Canvas().gameObject();
    }
    engine::GameObject& Panel(const std::string& name) { return Control({"PreviewArea", "Panel", name}); }
    engine::GameObject& Card(const char* page, const std::string& name) {
        return Control({"Pages", "Well", "Viewport", page, name});
    }
    game::ItemHeroShopUI& Hero(int n) {
        return *Card("HeroPage", "Hero" + std::to_string(n)).GetComponent<game::ItemHeroShopUI>();
    }
    game::ItemWeaponShopUI& Weapon(int n) {
        return *Card("WeaponPage", "Weapon" + std::to_string(n)).GetComponent<game::ItemWeaponShopUI>();
    }
    engine::GameObject& PanelObject() { return Control({"PreviewArea", "Panel"}); }
    game::ItemInfoPreviewUI& Preview() { return *PanelObject().GetComponent<game::ItemInfoPreviewUI>(); }

    void Press(engine::GameObject& o) { ui_scenario::Tap(engine, o); }
    void PressTab(const char* tab) { Press(Control({"Pages", "Tabs", tab})); }
    void PressPanel(const std::string& button) { Press(Panel(button)); }
    void Seconds(float s) { ui_scenario::Frames(engine, static_cast<int>(s / ui_scenario::kFrame + 0.5f)); }

    std::string PanelText(std::initializer_list<std::string> path) {
        engine::GameObject* o = Child(PanelObject().transform(), path);
        auto* text = o ? o->GetComponent<engine::UiText>() : nullptr;
        return text ? text->Text() : "<missing>";
    }
    bool PanelShows(const std::string& button) { return Panel(button).ActiveSelf(); }

    engine::SimulatedRewardedVideoNetwork& Video() {
        return static_cast<engine::SimulatedRewardedVideoNetwork&>(*services.rewardedVideo);
    }
    void WatchVideoToEnd() {
        Video().WatchToEnd();
        ui_scenario::Frames(engine, 3);
    }

    // Saves of the progress record since the fixture started (compare two readings).
    int Saves() const {
        int n = 0;
        for (const std::string& line : log.Lines()) n += line.rfind("Save {", 0) == 0;
        return n;
    }

    CoinEvents coinEvents;
    engine::log::Capture log;
};

}  // namespace shop_test
