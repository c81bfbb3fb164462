/*
 * Plays career matches to check that the saved rung, the hero screen, the match and the game-over
 * popup name the same opponent. The rung in the stage data is the shared state: the ladder maps it
 * to a hero, the screen previews that hero, and a win moves the rung on by the time the popup has
 * opened. NEXT and restart then lead out of the popup in different ways. A test that needs the
 * opponent just fought therefore has to note the rung before the win. The remaining tests check
 * the ladder's own data and the limits applied to saved values.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "game/catalogue/game_content.h"
#include "game/match/game_over_popup.h"
#include "game/match/match_fixture.h"
#include "game/match/score_helper.h"
#include "game/persistence/user_data_helper.h"
#include "game/persistence/user_data_json.h"
#include "game/rewards/reward_popup.h"
#include "game/shop/competitor_config.h"

namespace {

using game::GameMode;
using game::ScoreHelper;
using match_test::MatchFixture;

// The avatar on the red health bar: the hero the match spawned for the computer.
std::string RedAvatar(MatchFixture& fx) {
    // A missing avatar or sprite gives "?", so the comparison with the expected name fails
    // readably.
    engine::GameObject* avatar = ui_scenario::Child(fx.Named("MatchCanvas").transform(), {"HpRed", "Badge", "Avatar"});
    if (!avatar) return "?";
    const auto& sprite = avatar->GetComponent<engine::UiImage>()->GetSprite();
    return sprite ? sprite->name : "?";
}

// The expected side of the avatar checks: from rung to hero to the sprite name in that hero's
// catalogue entry.
std::string AvatarOf(int rung) { return game::AuthoredPrefabs().GetData(game::LadderCompetitor(rung))->Avatar; }

// From 4:0 in a running career match: the fifth point, then the game-over popup has opened and
// counted the win.
game::GameOverPopup& FinishWinning(MatchFixture& fx) {
    // The score is set rather than played, so a single drop of the red hero ends the match at five
    // points.
    ScoreHelper::SetScorePlayer1(4);
    MatchFixture::DropOnStreet(*fx.Red());
    while (!ScoreHelper::IsWin()) fx.Frames(1);
    // The popup is looked up after this wait and used without a null check, so the wait has to
    // cover its opening.
    fx.Seconds(3.7f);
    return *fx.engine.FindObjectOfType<game::GameOverPopup>();
}

// Starts the match directly, without the hero screen; FinishWinning needs a match that is already
// running.
game::GameOverPopup& WinCareerMatch(MatchFixture& fx) {
    fx.StartPlaying(GameMode::Career);
    return FinishWinning(fx);
}

TEST(CareerLadder, EveryRungIsACatalogueHeroWithCompetitorDataAndRungZeroIsTheOldFallback) {
    EXPECT_EQ(game::CareerLadder()[0], game::EntityType::P2);
    for (game::EntityType hero : game::CareerLadder()) {
        const game::EntityData* data = game::AuthoredPrefabs().GetData(hero);
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->Enemy);
        EXPECT_TRUE(game::AuthoredCompetitorConfig().contains(hero));
    }
    // Rungs outside 0 to 7 are held at the nearest end: -3 gives the first hero and 99 the last.
    EXPECT_EQ(game::LadderCompetitor(-3), game::CareerLadder()[0]);
    EXPECT_EQ(game::LadderCompetitor(99), game::CareerLadder()[7]);
}

// Eight times: FIGHT on the career screen, win 5:0, NEXT back to the career screen. The screen,
// the match and the popup agree on the rung throughout.
TEST(CareerLadder, EightWinsThroughTheNextButtonCompleteTheStageOnce) {
    MatchFixture fx;
    // A reference into the user data, so later reads show what the game has changed since.
    game::StageData& stage = game::UserDataHelper::UserData().StageData();
    game::Manager::Instance().SetGameMode(GameMode::Career);
    fx.engine.LoadScene("SelectHero");
    ASSERT_TRUE(fx.RunUntilScene("SelectHero"));
    fx.Frames(2);
    for (int win = 1; win <= 8; ++win) {
        SCOPED_TRACE(win);
        // Copied before the match, because the win changes the stored rung: during win 3 this
        // stays 2 while the stage data moves to 3.
        const int rung = stage.ComprtitorID();
        EXPECT_EQ(rung, win - 1);
        ASSERT_NE(game::GameManager::EnemyCarrerData, nullptr);
        EXPECT_EQ(game::GameManager::EnemyCarrerData->Type, game::LadderCompetitor(rung)) << "the screen previews it";
        fx.Tap(*fx.engine.FindObject("Fight"));
        fx.Seconds(0.6f);
        ASSERT_TRUE(fx.RunUntilScene("GamePlay"));
        fx.Frames(1);
        fx.engine.FindObjectOfType<game::TapToStartButton>()->TapToStart();
        fx.Frames(1);
        EXPECT_EQ(RedAvatar(fx), AvatarOf(rung)) << "the match fights it";
        game::GameOverPopup& popup = FinishWinning(fx);
        // The eighth win is left out here because it ends the stage: the rung goes back to 0
        // instead of reaching 8, as checked after the loop.
        if (win < 8) {
            EXPECT_EQ(stage.ComprtitorID(), win);
            EXPECT_EQ(stage.ID(), 1);
        }
        popup.OnNextCarrer();
        fx.Seconds(0.6f);
        ASSERT_TRUE(fx.RunUntilScene("SelectHero"));
        fx.Frames(2);
    }
    EXPECT_EQ(stage.ID(), 2);
    EXPECT_EQ(stage.ComprtitorID(), 0);
    // The screen has shown the reward and cleared the flag.
    EXPECT_FALSE(stage.IsNewUnlock());
    // Eight wins leave a single reward popup on the final screen, the one for completing the
    // stage.
    EXPECT_EQ(fx.engine.FindObjectsOfType<game::RewardPopup>().size(), 1u);
}

TEST(CareerLadder, RestartAfterAWinFightsTheSameRungAndAfterTheStageWinTheNewFirstRung) {
    struct Case {
        int rungBefore;
        int rungAfterRestart;
        int stageAfter;
    } cases[] = {{3, 3, 1}, {7, 0, 2}};
    // Winning on rung 3 moves the career to rung 4, and restart has to bring back 3. Winning on
    // rung 7 completes stage 1, so restart stays on rung 0 of stage 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rungBefore);
        MatchFixture fx;
        game::StageData& stage = game::UserDataHelper::UserData().StageData();
        // Set before the match starts, since the opponent is taken from the stored rung.
        stage.SetComprtitorID(c.rungBefore);
        game::GameOverPopup& popup = WinCareerMatch(fx);
        popup.OnRestart();
        fx.Seconds(1.5f);  // the close, then the transition's cover, load and uncover
        ASSERT_TRUE(fx.RunUntilScene("GamePlay"));
        EXPECT_EQ(stage.ComprtitorID(), c.rungAfterRestart);
        EXPECT_EQ(stage.ID(), c.stageAfter);
        EXPECT_EQ(RedAvatar(fx), AvatarOf(c.rungAfterRestart));
    }
}

TEST(CareerLadder, OutOfRangeSavedValuesAreBroughtOntoTheLadder) {
    // The two numbers are corrected separately: a stage of -2 becomes 1 while its valid competitor
    // 5 is kept, and a competitor of 12 becomes 7 while stage 3 is kept.
    struct Case {
        const char* stage;
        int id, competitor;
    } cases[] = {
        {R"({"_id":1,"_competitorID":-4,"_isNewUnlock":false})", 1, 0},
        {R"({"_id":3,"_competitorID":12,"_isNewUnlock":false})", 3, 7},
        {R"({"_id":-2,"_competitorID":5,"_isNewUnlock":false})", 1, 5},
    };
    for (const Case& c : cases) {
        // The record leaves out heroes and weapons and must still be readable. Its day of -3 is
        // the same in all cases and has to come back as 1.
        const auto read = game::UserDataFromJson(
            std::string(R"({"_coin":0,"_dailyReward":{"_second":0,"_day":-3,"_isShow":false},"_stageData":)") +
            c.stage + "}");
        ASSERT_TRUE(read.record) << c.stage;
        EXPECT_EQ(read.record->StageData().ID(), c.id) << c.stage;
        EXPECT_EQ(read.record->StageData().ComprtitorID(), c.competitor) << c.stage;
        EXPECT_EQ(read.record->DailyReward()->Day(), 1);
    }
}

}  // namespace
