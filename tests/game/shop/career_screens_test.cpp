// The career screen and its stage reward drawn at 16:9 and 4:3 (HH_SCREENSHOT_DIR keeps them).
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/drawn_game.h"

namespace {

using ui_scenario::Brightness;
using ui_scenario::DrawnGame;

engine::Vec2 Centre(DrawnGame& g, const char* name) { return ui_scenario::CentreOf(*g.engine.FindObject(name)); }

TEST(CareerScreens, BothFightersStandOnTheirCardsBesideTheLadder) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        DrawnGame g(w, h);
        game::UserDataHelper::UserData().StageData().SetComprtitorID(3);
        g.engine.LoadScene("SelectHero");
        g.RunUntil("SelectHero");
        ui_scenario::Frames(g.engine, 30);
        const engine::Image shot = g.Shot("career");
        // Each card's world view shows a fighter: much of the view differs from the bare panel
        // at its lower corner.
        for (const char* card : {"PlayerCard", "CompetitorCard"}) {
            engine::GameObject* view = ui_scenario::Child(g.engine.FindObject(card)->transform(), {"Fighter"});
            ASSERT_NE(view, nullptr);
            const auto box = view->GetComponent<engine::UiRect>()->ScreenBounds();
            ASSERT_TRUE(box);
            const float bare = Brightness(shot.At(int(box->min.x) + 12, int(box->max.y) - 12));
            int painted = 0, samples = 0;
            for (float fx = 0.3f; fx <= 0.7f; fx += 0.05f)
                for (float fy = 0.2f; fy <= 0.8f; fy += 0.05f, ++samples) {
                    const engine::Vec2 p{box->min.x + (box->max.x - box->min.x) * fx,
                                         box->min.y + (box->max.y - box->min.y) * fy};
                    painted += std::abs(Brightness(shot.At(int(p.x), int(p.y))) - bare) > 0.08f;
                }
            EXPECT_GT(painted, samples / 4) << card;
        }
        // Every card and the ladder window lie inside the screen.
        for (const char* part : {"PlayerCard", "CompetitorCard", "LadderWindow", "Fight"}) {
            const engine::Vec2 c = Centre(g, part);
            EXPECT_TRUE(c.x > 0 && c.x < w && c.y > 0 && c.y < h) << part;
        }
    }
}

TEST(CareerScreens, TheStageRewardCoversTheScreen) {
    DrawnGame g(1280, 720);
    game::StageData& stage = game::UserDataHelper::UserData().StageData();
    stage.SetComprtitorID(7);
    stage.SetComprtitorID(8);
    g.engine.LoadScene("SelectHero");
    g.RunUntil("SelectHero");
    ui_scenario::Frames(g.engine, 120);
    const engine::Image shot = g.Shot("career_stage_complete");
    // The cream panel left of the coins is bright; the screen around it is dimmed.
    EXPECT_GT(Brightness(shot.At(420, 300)), 0.8f);
    EXPECT_LT(Brightness(shot.At(20, 360)), 0.2f);
}

}  // namespace
