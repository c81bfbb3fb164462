// Rounds, points and the end of a match.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/services/network.h"
#include "engine/ui/ui_text.h"
#include "game/core/event_handler.h"
#include "game/core/transition_manager.h"
#include "game/match/game_over_popup.h"
#include "game/match/point_notification.h"
#include "game/match/trigger_restart.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/rate_popup.h"
#include "match_fixture.h"
#include "support/engine_fixture.h"

namespace {

using game::GameMode;
using game::ScoreHelper;
using match_test::MatchFixture;

int g_scoreEvents = 0;
void CountScore(game::PlayerType, int) { ++g_scoreEvents; }

TEST(Score, OnlyAChangeRaisesTheEventAndResetIsSilent) {
    testing_support::EngineFixture fx;
    ScoreHelper::OnReset();
    g_scoreEvents = 0;
    game::EventHandler::onChangeScore.Subscribe(&CountScore);
    ScoreHelper::SetScorePlayer1(2);
    ScoreHelper::SetScorePlayer1(2);
    ScoreHelper::SetScorePlayer2(5);
    EXPECT_EQ(g_scoreEvents, 2);
    EXPECT_TRUE(ScoreHelper::IsWin());
    EXPECT_FALSE(ScoreHelper::IsPlayerWin());
    ScoreHelper::OnReset();
    EXPECT_EQ(g_scoreEvents, 2);
    EXPECT_EQ(ScoreHelper::ScorePlayer1() + ScoreHelper::ScorePlayer2(), 0);
    game::EventHandler::onChangeScore.Unsubscribe(&CountScore);
}

TEST(PointMarker, SlidesThenBlinksForThreeSeconds) {
    testing_support::EngineFixture fx;
    engine::GameObject& o = fx.engine.CreateObject("PointBlue");
    auto& marker = o.AddComponent<game::PointNotification>();
    const engine::ObjectHandle handle = o.Handle();
    marker.Show({2, 3, 0});
    fx.Frames(24);  // 0.4 s
    EXPECT_NEAR(o.transform().Position().x, 0.5f, 1e-3);
    fx.Frames(3 * 60 - 3);
    EXPECT_TRUE(fx.engine.IsAlive(handle));
    fx.Frames(6);
    EXPECT_FALSE(fx.engine.IsAlive(handle));
}

// Both fighters land on the street in the same round: one point, one marker, then the round
// is replayed on the same map with the score kept.
TEST(Rounds, OnePointWhenBothFightersFall) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1, 2);
    MatchFixture::DropOnStreet(*fx.Blue(), -2);
    MatchFixture::DropOnStreet(*fx.Red(), 2);
    fx.Seconds(1.0f);
    EXPECT_EQ(ScoreHelper::ScorePlayer1() + ScoreHelper::ScorePlayer2(), 1);
    EXPECT_EQ(fx.engine.FindObjectsOfType<game::PointNotification>().size(), 1u);
    const engine::ObjectHandle round = fx.Named("MainGame").Handle();
    fx.Seconds(2.6f);
    EXPECT_FALSE(fx.engine.IsAlive(round));
    EXPECT_EQ(fx.engine.ActiveSceneName(), "GamePlay2");
    EXPECT_EQ(ScoreHelper::ScorePlayer1() + ScoreHelper::ScorePlayer2(), 1);
    EXPECT_TRUE(game::GameManager::IsReadyP1);
}

// A match opened straight on a scene (as --scene does, without the menu's pick of a map) is
// replayed on that scene.
TEST(Rounds, TheReplayReloadsTheSceneBeingPlayed) {
    for (const char* scene : {"GamePlay2", "GamePlay3"}) {
        SCOPED_TRACE(scene);
        MatchFixture fx;
        game::Manager::Instance().SetGameMode(GameMode::P1);
        game::TransitionManager::LoadScene(scene);
        ASSERT_TRUE(fx.RunUntilScene(scene));
        fx.Frames(1);
        fx.engine.FindObjectOfType<game::TapToStartButton>()->TapToStart();
        // Out of the round, as the camera leaves a fighter that fell: no jump of its own on the way down.
        fx.Red()->Finish();
        MatchFixture::DropOnStreet(*fx.Red());
        const engine::ObjectHandle round = fx.Named("MainGame").Handle();
        fx.Seconds(3.5f);
        ASSERT_FALSE(fx.engine.IsAlive(round));
        EXPECT_EQ(fx.engine.ActiveSceneName(), scene);
        EXPECT_EQ(ScoreHelper::ScorePlayer1(), 1);
    }
}

TEST(Rounds, ThingsThatAreNoFighterScoreNothing) {
    MatchFixture fx;
    fx.StartPlaying(GameMode::P1);
    engine::GameObject& crate = fx.engine.CreateObject("Crate");
    crate.transform().SetPosition({0, -12.5f, 0});
    crate.AddComponent<engine::Rigidbody2D>();
    crate.AddComponent<engine::BoxCollider2D>();
    fx.Seconds(1.0f);
    EXPECT_EQ(ScoreHelper::ScorePlayer1() + ScoreHelper::ScorePlayer2(), 0);
    EXPECT_FALSE(fx.engine.FindObjectOfType<game::TriggerRestart>()->IsReset());
}

// The fifth point: the game-over popup opens 3 s later, pays, and tells the winner.
TEST(MatchEnd, GameOverPopupPaysAndTellsTheWinner) {
    struct Case {
        const char* name;
        GameMode mode;
        int blue, red;  // before the last point
        bool blueFalls;
        const char* winner;
        const char* event;
        int coins;
        int careerStep;
        int balance = 0;  // before the match
    } cases[] = {
        {"lost 3:5 alone", GameMode::P1, 3, 4, true, "RED WIN", "Win Red", 300, 0},
        // The balance stops at the top instead of wrapping to a large debt.
        {"lost 3:5 with a full purse", GameMode::P1, 3, 4, true, "RED WIN", "Win Red", 300, 0, INT_MAX - 100},
        {"won 5:2 in career", GameMode::Career, 4, 2, false, "BLUE WIN", "Win BLUE", 500, 1},
        {"two players", GameMode::P2, 4, 1, false, "BLUE WIN", "Win BLUE", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchFixture fx;
        game::UserData& data = game::UserDataHelper::UserData();
        data.StageData().SetComprtitorID(2);
        data.SetCoin(c.balance);
        const int coins = data.Coin();
        fx.StartPlaying(c.mode);
        ScoreHelper::SetScorePlayer1(c.blue);
        ScoreHelper::SetScorePlayer2(c.red);
        MatchFixture::DropOnStreet(c.blueFalls ? static_cast<game::Entity&>(*fx.Blue()) : *fx.Red());
        while (!ScoreHelper::IsWin()) fx.Frames(1);
        fx.Seconds(2.9f);
        EXPECT_EQ(fx.engine.FindObjectOfType<game::GameOverPopup>(), nullptr);
        fx.Seconds(0.2f);
        game::GameOverPopup* popup = fx.engine.FindObjectOfType<game::GameOverPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsShowing());
        fx.Seconds(0.5f);  // opened, elements growing in
        auto text = [&](const char* name) {
            engine::GameObject* o = fx.engine.FindObject(name);
            return o ? o->GetComponent<engine::UiText>()->Text() : std::string("?");
        };
        EXPECT_EQ(text("TeamWin"), c.winner);
        EXPECT_EQ(text("ScoreBlue") + ":" + text("ScoreRed"),
                  std::to_string(ScoreHelper::ScorePlayer1()) + ":" + std::to_string(ScoreHelper::ScorePlayer2()));
        EXPECT_EQ(popup->CoinReward(), c.coins);
        EXPECT_EQ(data.Coin(), std::min<long long>(static_cast<long long>(coins) + c.coins, INT_MAX));
        EXPECT_NE(std::find(fx.Events().begin(), fx.Events().end(), c.event), fx.Events().end());
        EXPECT_EQ(data.StageData().ComprtitorID(), 2 + c.careerStep);
        engine::GameObject* next = ui_scenario::Child(popup->transform(), {"Panel", "NextCarrer"});
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->ActiveSelf(), c.careerStep == 1);

        // Restart takes a career advance back and starts the match from 0 : 0.
        popup->OnRestart();
        fx.Seconds(0.3f);
        EXPECT_EQ(data.StageData().ComprtitorID(), 2);
        EXPECT_EQ(ScoreHelper::ScorePlayer1() + ScoreHelper::ScorePlayer2(), 0);
        EXPECT_FALSE(game::GameManager::IsReadyP1);
    }
}

TEST(MatchEnd, RatingPromptAtTheFirstGameOverOnlyWhenOnlineAndNotRated) {
    struct Case {
        bool online, rated, prompt;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " rated " << c.rated);
        MatchFixture fx;
        static_cast<engine::FixedNetworkReachability&>(*fx.services.network).SetReachable(c.online);
        game::GamePrefs::SetIsRated(c.rated);
        fx.StartPlaying(GameMode::P1);
        ScoreHelper::SetScorePlayer1(4);
        // Out of the round, as the camera leaves a fighter that fell: no jump of its own on the way down.
        fx.Red()->Finish();
        MatchFixture::DropOnStreet(*fx.Red());
        fx.Seconds(4.0f);
        ASSERT_NE(fx.engine.FindObjectOfType<game::GameOverPopup>(), nullptr);
        EXPECT_EQ(fx.engine.FindObjectOfType<game::RatePopup>() != nullptr, c.prompt);
        game::GamePrefs::SetIsRated(false);
    }
}

}  // namespace
