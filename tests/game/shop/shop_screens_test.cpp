// The shop drawn at 16:9 and 4:3: every page, a locked, an owned and an in-use item, the
// preview with several heroes and weapons, the video overlay and a chest reward. Set
// HH_SCREENSHOT_DIR to keep the pictures for looking at them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/services/rewarded_video.h"
#include "game/ads/rewarded_video_overlay.h"
#include "game/ads/video_reward_request.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/reward_popup.h"
#include "game/shop/item_hero_shop_ui.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

namespace {

using ui_scenario::Child;

// Boots the game through its loading scene onto the shop with a render device attached, so that
// frames can be read back as pixels. Game statics outlive the engine, so they are reset both
// before the boot and on destruction; otherwise one size's run would leak into the next.
struct DrawnShop : testing_support::EngineFixture {
    DrawnShop(int w, int h) : device(engine::SdlRenderDevice::ForSurface(w, h)) {
        testing_support::ResetGameStatics();
        // Set after the reset and before LoadingScene is loaded, which then goes on to this scene.
        game::Loading::NextScene = "ShopScene";
        game::RegisterGameScenes(engine);
        engine::AttachRenderDevice(engine, *device);
        engine.LoadSceneImmediately("LoadingScene");
        // Waiting for the scene name alone is not enough: the transition may still cover the
        // screen and would end up in the first picture.
        Until(
            [&] { return engine.ActiveSceneName() == "ShopScene" && !game::TransitionManager::Instance().Covering(); });
    }
    ~DrawnShop() { testing_support::ResetGameStatics(); }

    template <class Fn>
    void Until(Fn&& done) {
        // Gives up after 600 frames without failing, so the caller has to check that the condition
        // was met.
        for (int i = 0; i < 600 && !done(); ++i) engine.Frame(ui_scenario::kFrame);
    }
    void Seconds(float s) { ui_scenario::Frames(engine, static_cast<int>(s / ui_scenario::kFrame)); }
    engine::Transform& Canvas() { return engine.FindObject("Canvas")->transform(); }
    void Press(std::initializer_list<std::string> path) {
        engine::GameObject* o = Child(Canvas(), path);
        // A failed assert leaves Press alone, not the calling test, which goes on with its next
        // step.
        ASSERT_NE(o, nullptr) << *(path.end() - 1);
        ui_scenario::Tap(engine, *o);
        // Gives the screen time to settle before the next press or picture.
        Seconds(0.4f);
    }
    // Draws the current state and reads it back without advancing the game. A file is written just
    // when the directory variable is set, for example shop_heroes_1280x720.png; the image is
    // returned either way.
    engine::Image Shot(const std::string& name) {
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        EXPECT_TRUE(device->ReadPixels(image));
        if (const char* dir = std::getenv("HH_SCREENSHOT_DIR"))
            engine::WritePng(image, std::string(dir) + "/shop_" + name + "_" + std::to_string(image.width) + "x" +
                                        std::to_string(image.height) + ".png");
        return image;
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
};

float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

// Distinct colours along the middle row: a drawn screen, not a blank or flat one.
int Variety(const engine::Image& image) {
    // Counts jumps in brightness between neighbouring pixels. A row of 0.2, 0.2, 0.8, 0.8, 0.2
    // scores 2, one for each edge, while a flat row or a very gradual fade scores 0.
    int changes = 0;
    const int y = image.height / 2;
    for (int x = 1; x < image.width; ++x) {
        const engine::Color a = image.At(x - 1, y), b = image.At(x, y);
        changes += std::fabs(Brightness(a) - Brightness(b)) > 0.05f;
    }
    return changes;
}

TEST(ShopScreens, EveryPageThePreviewTheVideoOverlayAndAChestRewardAtBothAspects) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {1024, 768}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        DrawnShop g(s.w, s.h);
        // Until can time out quietly, so this stops the test before it presses controls of the
        // wrong scene.
        ASSERT_EQ(g.engine.ActiveSceneName(), "ShopScene");
        // Has to cover Hero2's price, or the hero_owned picture would show a locked hero.
        game::UserDataHelper::UserData().SetCoin(5000);
        g.Seconds(0.5f);
        EXPECT_GT(Variety(g.Shot("heroes")), 15);

        // An owned hero that is not in use, and a locked one, in the preview.
        g.Press({"Pages", "Well", "Viewport", "HeroPage", "Hero2"});
        g.Press({"PreviewArea", "Panel", "BuyOrUpgrade"});
        // Pictures whose result is dropped are there for looking at; beyond the pixels being
        // readable, nothing in them is checked.
        g.Shot("hero_owned");
        g.Press({"Pages", "Well", "Viewport", "HeroPage", "Hero5"});
        g.Shot("hero_locked_video");
        g.Press({"Pages", "Well", "Viewport", "HeroPage", "Hero4"});
        g.Shot("hero_locked");

        g.Press({"Pages", "Tabs", "TabWeapon"});
        g.Press({"Pages", "Well", "Viewport", "WeaponPage", "Weapon4"});
        EXPECT_GT(Variety(g.Shot("weapons")), 15);
        g.Press({"Pages", "Well", "Viewport", "WeaponPage", "Weapon1"});
        g.Shot("weapon_in_use");

        g.Press({"Pages", "Tabs", "TabChess"});
        // The network loads on a worker thread in real time.
        for (int i = 0; i < 2000 && !game::RewardedVideoReady(); ++i) {
            // Frames keep the game running while the sleep gives the worker real time. At 1 ms or
            // more a turn, 2000 turns allow at least two seconds.
            g.engine.Frame(ui_scenario::kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Kept as the undimmed reference for the video picture below.
        const engine::Image chests = g.Shot("chests");
        EXPECT_GT(Variety(chests), 15);

        // The video: a dark layer over everything.
        g.Press({"Pages", "Well", "Viewport", "ChessPage", "WoodenChest", "Open"});
        ASSERT_NE(game::RewardedVideoOverlay::Current(g.engine), nullptr);
        const engine::Image video = g.Shot("video");
        // Compares the same pixel near the left edge with and without the overlay, (64, 360) at
        // 1280x720 and (51, 384) at 1024x768, so no fixed brightness has to be assumed.
        EXPECT_LT(Brightness(video.At(s.w / 20, s.h / 2)), Brightness(chests.At(s.w / 20, s.h / 2)));
        static_cast<engine::SimulatedRewardedVideoNetwork&>(*g.services.rewardedVideo).WatchToEnd();
        // Time for the overlay to go and the reward popup to appear before it is looked up.
        g.Seconds(2.0f);
        ASSERT_NE(g.engine.FindObjectOfType<game::RewardPopup>(), nullptr);
        EXPECT_GT(Variety(g.Shot("chest_reward")), 10);
    }
}

}  // namespace
