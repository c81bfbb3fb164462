/*
 * Opens the SelectHero scene on a prepared stage record and checks what the screen makes of it:
 * the stage label, the state of the ladder's rungs, the previewed competitor and the reward popup.
 * The record lives in the shared user data, so a test changes it first and then calls Open(),
 * which loads the scene. Paying a finished stage happens during that load, which is why balances
 * are read before it and compared after.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/game_manager.h"
#include "game/persistence/user_data_helper.h"
#include "game/rewards/reward_popup.h"
#include "game/shop/competitor_config.h"
#include "game/shop/competitor_content_ui.h"
#include "game/shop/competitor_info_ui.h"
#include "game/shop/competitor_preview_info_ui.h"
#include "game/shop/solo_career_popup.h"
#include "game/ui/menu_fixture.h"

namespace {

using State = game::CompetitorInfoUI::RungState;

struct CareerScreen : ui_scenario::MenuFixture {
    void Open() {
        engine.LoadScene("SelectHero");
        EXPECT_TRUE(RunUntilScene("SelectHero"));
        // Half a second of frames after the scene becomes active, so later reads see a settled
        // screen.
        Seconds(0.5f);
    }
    // Needs Open() first: the Stage object is dereferenced straight away.
    std::string StageText() { return engine.FindObject("Stage")->GetComponent<engine::UiText>()->Text(); }
    game::CompetitorContentUI& Ladder() { return *engine.FindObjectOfType<game::CompetitorContentUI>(); }
    int RewardPopups() { return static_cast<int>(engine.FindObjectsOfType<game::RewardPopup>().size()); }
};

TEST(CareerScreen, AFreshRecordShowsStageOneAndPreviewsRungZero) {
    CareerScreen s;
    s.Open();
    EXPECT_EQ(s.StageText(), "STAGE 1");
    game::CompetitorContentUI& ladder = s.Ladder();
    ASSERT_EQ(ladder.Rungs().size(), 8u);
    EXPECT_EQ(ladder.gameObject().GetComponent<engine::UiRect>()->AnchoredPosition(), ladder.DefaultPosition());
    EXPECT_EQ(ladder.Rungs()[0]->State(), State::Next);
    EXPECT_EQ(ladder.Rungs()[1]->State(), State::Ahead);
    auto* preview = game::CompetitorPreviewInfoUI::Instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Rung(), ladder.Rungs()[0]);
    EXPECT_NE(preview->Fighter(), nullptr);
    ASSERT_NE(game::GameManager::EnemyCarrerData, nullptr);
    EXPECT_EQ(game::GameManager::EnemyCarrerData->Type, game::LadderCompetitor(0));
    EXPECT_EQ(s.RewardPopups(), 0);
}

TEST(CareerScreen, ACompletedStagePaysItsRewardOnceAndBeatenRungsAreMarked) {
    CareerScreen s;
    game::StageData& stage = game::UserDataHelper::UserData().StageData();
    // The ladder has eight rungs, 0 to 7, so moving from 7 to 8 steps past the last one and
    // completes stage 1.
    stage.SetComprtitorID(7);
    stage.SetComprtitorID(8);  // the eighth win
    const int coins = game::UserDataHelper::UserData().Coin();
    s.Open();
    EXPECT_EQ(s.StageText(), "STAGE 2");
    EXPECT_EQ(s.RewardPopups(), 1);
    game::RewardPopup* reward = s.engine.FindObjectOfType<game::RewardPopup>();
    engine::GameObject* title = ui_scenario::Child(reward->transform(), {"Panel", "Title"});
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::UiText>()->Text(), "STATE COMPLETE!");
    EXPECT_EQ(reward->Amount(), 1000);
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins + 1000);
    EXPECT_FALSE(stage.IsNewUnlock());
    // Once: the next visit pays nothing.
    stage.SetComprtitorID(3);
    s.Open();
    EXPECT_EQ(s.RewardPopups(), 0);
    EXPECT_EQ(game::UserDataHelper::UserData().Coin(), coins + 1000);
    const auto& rungs = s.Ladder().Rungs();
    // A record of 3 means rungs 0 to 2 are beaten, rung 3 is next and rung 4 onwards lies ahead.
    EXPECT_EQ(rungs[2]->State(), State::Beaten);
    EXPECT_EQ(rungs[3]->State(), State::Next);
    EXPECT_EQ(rungs[4]->State(), State::Ahead);
}

}  // namespace
