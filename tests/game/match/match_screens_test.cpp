// A match drawn at 16:9 and 4:3: each sky with each obstacle, the ready screen, the pause
// popup and the game-over popup. Set HH_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/match/controller_watch.h"
#include "game/match/game_over_popup.h"
#include "game/match/main_game_ui.h"
#include "game/match/obstacle_manager.h"
#include "game/match/pause_popup.h"
#include "game/match/score_helper.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/rate_popup.h"
#include "match_fixture.h"

namespace {

using match_test::MatchFixture;

struct DrawnMatch : MatchFixture {
    DrawnMatch(int w, int h) : MatchFixture({float(w), float(h)}), device(engine::SdlRenderDevice::ForSurface(w, h)) {
        engine::AttachRenderDevice(engine, *device);
    }
    engine::Image Shot(const std::string& name) {
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        EXPECT_TRUE(device->ReadPixels(image));
        if (const char* dir = std::getenv("HH_SCREENSHOT_DIR"))
            engine::WritePng(image, std::string(dir) + "/match_" + name + "_" + std::to_string(image.width) + "x" +
                                        std::to_string(image.height) + ".png");
        return image;
    }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

// Many different colours: a drawn scene, not a cleared screen.
size_t Colours(const engine::Image& image) {
    std::set<uint32_t> seen;
    for (int y = 0; y < image.height; y += 7)
        for (int x = 0; x < image.width; x += 7) {
            const engine::Color c = image.At(x, y);
            seen.insert(uint32_t(c.r * 31) << 10 | uint32_t(c.g * 31) << 5 | uint32_t(c.b * 31));
        }
    return seen.size();
}

TEST(MatchScreens, EverySkyWithEveryObstacle) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        DrawnMatch g(w, h);
        ASSERT_TRUE(g.device);
        for (int map = 1; map <= 3; ++map) {
            g.StartMatch(game::GameMode::P1, map);
            game::GameManager::IsReadyP1 = true;
            for (auto obstacle : {game::ObstacleType::None, game::ObstacleType::Ball, game::ObstacleType::Elevator}) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " map " << map << " obstacle " << int(obstacle));
                int tries = 0;
                do {
                    g.engine.LoadScene(map == 1 ? "GamePlay" : map == 2 ? "GamePlay2" : "GamePlay3");
                    g.Frames(2);
                } while (game::ObstacleManager::ObstacleType() != obstacle && ++tries < 300);
                ASSERT_EQ(game::ObstacleManager::ObstacleType(), obstacle);
                g.Seconds(3.9f);  // the elevator's door back up
                const engine::Image shot =
                    g.Shot("map" + std::to_string(map) + "_obstacle" + std::to_string(int(obstacle)));
                EXPECT_GT(Colours(shot), 150u);
                // The sky above the roof is lit in every map (even at night, by the clear colour
                // and the backdrop), and the roof's face is there below the fighters.
                EXPECT_GT(Brightness(shot.At(w / 2, h / 40)), 0.04f);
            }
        }
    }
}

TEST(MatchScreens, ReadyPauseAndGameOver) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        DrawnMatch g(w, h);
        g.StartMatch(game::GameMode::P2, 3);
        g.Seconds(1.2f);
        const engine::Image ready = g.Shot("ready_p2");
        EXPECT_GT(Colours(ready), 150u);

        g.StartMatch(game::GameMode::P1, 1);
        g.Seconds(1.2f);
        const engine::Image readyP1 = g.Shot("ready_p1");
        const int cx = w / 2, cy = h / 2;
        game::GameManager::IsReadyP1 = true;
        game::EventHandler::StartGame();
        g.Seconds(0.5f);
        game::MainGameUI::PauseCurrentMatch(g.engine);
        g.Seconds(1.0f);
        const engine::Image pause = g.Shot("pause");
        EXPECT_GT(Brightness(pause.At(cx, cy + h / 4)), 0.8f) << "the cream panel";
        EXPECT_LT(Brightness(pause.At(4, h - 4)), Brightness(readyP1.At(4, h - 4))) << "the match is dimmed";
        // The line a lost controller adds under the buttons.
        g.engine.FindObjectOfType<game::PausePopup>()->SetNotice(
            game::ControllerWatch::LostMessage(game::PlayerType::Player1));
        g.Frames(1);
        g.Shot("pause_controller_lost");

        g.engine.time().SetTimeScale(1);    // as the popup's Restart would
        game::GamePrefs::SetIsRated(true);  // no rating prompt over the popup
        g.StartPlaying(game::GameMode::Career, 2);
        game::ScoreHelper::SetScorePlayer1(4);
        game::ScoreHelper::SetScorePlayer2(2);
        MatchFixture::DropOnStreet(*g.Red());
        g.Seconds(4.5f);
        ASSERT_NE(g.engine.FindObjectOfType<game::GameOverPopup>(), nullptr);
        const engine::Image over = g.Shot("game_over");
        EXPECT_GT(Colours(over), 60u);
        EXPECT_GT(Brightness(over.At(cx - w / 5, cy + h / 8)), 0.8f) << "the cream panel";
        game::ScoreHelper::OnReset();
        game::GamePrefs::SetIsRated(false);
    }
}

// The round that ends a match: its point (banner and score digit), the game-over popup and
// the rating prompt over it (every text, every picture) were prepared while the scene loaded,
// so from the fall to the popups fully open nothing is rasterised. A warmed text whose look
// differed from the drawn one would be rasterised here.
TEST(MatchScreens, TheLastPointAndTheGameOverDrawOnlyWhatTheLoadPrepared) {
    for (bool rated : {true, false}) {
        SCOPED_TRACE(rated ? "rated: no prompt" : "not rated: the prompt opens too");
        DrawnMatch g(1280, 720);
        game::GamePrefs::SetIsRated(rated);
        game::GameManager::ResetCountShowRate();
        g.StartPlaying(game::GameMode::P1);
        game::ScoreHelper::SetScorePlayer1(4);
        game::ScoreHelper::SetScorePlayer2(2);
        game::Configs::LoadSceneGamePlay();  // the next round, as a point reloads it
        g.Frames(2);
        g.Shot("match_point");
        EXPECT_TRUE(g.engine.GetSubsystem<engine::SpriteLibrary>().IsLoaded("effects/point_blue"));
        const uint64_t texts = g.engine.GetSubsystem<engine::TextRenderer>().RasterizeCount();

        MatchFixture::DropOnStreet(*g.Red());
        bool opened = false;
        for (int frame = 0; frame < 300; ++frame) {
            g.Frames(1);
            if (frame % 3 == 0) g.engine.GetSubsystem<engine::SceneRenderer>().Render(*g.device);
            opened = opened || g.engine.FindObjectOfType<game::GameOverPopup>();
        }
        EXPECT_TRUE(opened);
        EXPECT_EQ(game::ScoreHelper::ScorePlayer1(), 5);
        EXPECT_EQ(g.engine.FindObjectOfType<game::RatePopup>() != nullptr, !rated);
        g.Shot(rated ? "game_over_prepared" : "game_over_prepared_rating");
        EXPECT_EQ(g.engine.GetSubsystem<engine::TextRenderer>().RasterizeCount(), texts);
        game::ScoreHelper::OnReset();
        game::GamePrefs::SetIsRated(false);
        game::GameManager::ResetCountShowRate();
    }
}

// The ring round each portrait is drawn in its side's colour: blue on the left, red on the
// right (a tinted gold ring read green on the blue side).
TEST(MatchScreens, EachPortraitRingReadsInItsSideColour) {
    DrawnMatch g(1280, 720);
    g.StartPlaying(game::GameMode::P1);
    const engine::Image shot = g.Shot("portraits");
    for (const char* bar : {"HpBlue", "HpRed"}) {
        SCOPED_TRACE(bar);
        const bool blue = std::string(bar) == "HpBlue";
        engine::GameObject* badge = ui_scenario::Child(g.Named("MatchCanvas").transform(), {bar, "Badge"});
        ASSERT_NE(badge, nullptr);
        const auto bounds = badge->GetComponent<engine::UiRect>()->ScreenBounds();
        ASSERT_TRUE(bounds);
        // Round the band between the portrait and the ring's outline (its shaded rim, below,
        // is a darker shade of the same colour).
        const float radius = 0.405f * bounds->Size().x;
        int sideColoured = 0;
        constexpr int kSamples = 24;
        for (int i = 0; i < kSamples; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSamples;
            const engine::Color c = shot.At(static_cast<int>(bounds->Center().x + radius * std::cos(a)),
                                            static_cast<int>(bounds->Center().y + radius * std::sin(a)));
            const float side = blue ? c.b : c.r;
            if (side > 1.5f * std::max(c.g, blue ? c.r : c.b)) ++sideColoured;
        }
        EXPECT_GE(sideColoured, kSamples * 3 / 4);
    }
}

// A fighter knocked out of the arena is followed down the building's face to the street.
TEST(MatchScreens, AFallIsFollowedDownTheBuilding) {
    DrawnMatch g(1280, 720);
    g.StartPlaying(game::GameMode::P1, 2);
    game::Entity& red = *g.Red();
    MatchFixture::Place(red, {g.Ground().Right() + 0.2f, 1});
    red.Rigidbody()->SetVelocity({2, 0});
    g.Seconds(3.5f);
    EXPECT_LT(g.Camera().transform().Position().y, -5);
    const engine::Image fall = g.Shot("fall");
    EXPECT_GT(Colours(fall), 60u);
}

}  // namespace
