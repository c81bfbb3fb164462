// The rating offer at match end and the answers to the prompt, pressed on screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/network.h"
#include "game/core/configs.h"
#include "game/core/game_manager.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/menu_fixture.h"
#include "game/ui/rate_popup.h"
#include "game/ui/rating_offer.h"

namespace {

using game::GameManager;
using game::RatingOffer;
using ui_scenario::MenuFixture;

struct RatingFixture : MenuFixture {
    void SetOnline(bool online) {
        // The cast is not checked at run time, so the services of the menu fixture must hold a
        // FixedNetworkReachability; with another type the behaviour would be undefined.
        static_cast<engine::FixedNetworkReachability&>(*services.network).SetReachable(online);
    }
    // The menu's canvas stands in for the parent of the game-over popup.
    game::RatePopup* MatchEnds() { return RatingOffer::Run(Canvas()); }
    float Scale(const std::string& button) {
        return Control({"RatePopup", "Panel", button}).transform().LocalScale().x;
    }
};

TEST(RatingOffer, FirstMatchEndOnlineShowsThePromptWithItsButtonsInTurn) {
    RatingFixture f;
    game::RatePopup* prompt = f.MatchEnds();
    ASSERT_NE(prompt, nullptr);
    // The count starts at 1 and each match end takes one off, so the first one brings it to 0 and
    // the prompt is due.
    EXPECT_EQ(GameManager::CountShowRate, 0);
    EXPECT_EQ(&f.Canvas().GetChild(f.Canvas().ChildCount() - 1)->gameObject(), &prompt->gameObject());

    f.Seconds(0.1f);
    // The list is tested for being empty first, because back() on an empty vector is undefined.
    EXPECT_TRUE(f.Events().empty() || f.Events().back() != "Rate Show") << "not before the opening ends";
    f.Seconds(0.15f);
    EXPECT_EQ(f.Events().back(), "Rate Show");
    f.engine.time().SetTimeScale(0);  // its animation runs on real time, as over a paused match
    // Yes has to be full size about 1.25 seconds after the match end and No still at zero; one
    // second later No has grown too.
    f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(f.Scale("Yes"), 1.0f);
    EXPECT_EQ(f.Scale("No"), 0.0f) << "no comes a moment later";
    f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(f.Scale("No"), 1.0f);
}

TEST(RatingOffer, NeverOfflineWhileTheCountKeepsFalling) {
    RatingFixture f;
    f.SetOnline(false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.MatchEnds(), nullptr);
    // Three match ends take the count from 1 through 0 and -1 to -2. The prompt is still offered
    // from below zero, so being offline delays it without losing it.
    EXPECT_EQ(GameManager::CountShowRate, -2);
    f.SetOnline(true);
    EXPECT_NE(f.MatchEnds(), nullptr) << "the first match end online offers it";
}

TEST(RatePopup, AnswersDecideWhetherItComesBack) {
    struct Case {
        const char* button;
        bool rated;
        const char* event;  // last analytics event, "" for none beyond "Rate Show"
        bool opensStore;
        bool offeredAgain;
    };
    // Both Yes and No count as a final answer, though only Yes opens the store. Later and Close
    // leave the last event at "Rate Show" and the prompt may return.
    const Case cases[] = {
        {"Yes", true, "Rate Yes", true, false},
        {"No", true, "Rate No", false, false},
        {"Later", false, "Rate Show", false, true},
        {"Close", false, "Rate Show", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        RatingFixture f;
        game::RatePopup* prompt = f.MatchEnds();
        ASSERT_NE(prompt, nullptr);
        const engine::ObjectHandle handle = prompt->gameObject().Handle();
        // Long enough for the buttons to have popped in, No among the later ones, before one is
        // pressed.
        f.Seconds(2.5f);
        f.Press({"RatePopup", "Panel", c.button});
        f.Seconds(0.3f);
        EXPECT_FALSE(f.engine.IsAlive(handle)) << "the answer closes the prompt";
        EXPECT_EQ(game::GamePrefs::IsRated(), c.rated);
        EXPECT_EQ(f.Events().back(), c.event);
        EXPECT_EQ(f.Opened(),
                  c.opensStore ? std::vector<std::string>{game::Configs::GetAppUrl()} : std::vector<std::string>{});
        if (!c.rated) {
            EXPECT_EQ(GameManager::CountShowRate, game::Configs::CountShowRate) << "postponed: back to 1";
        }
        // After a postponement the count is 1 again, so this single match end brings it to 0 and
        // the prompt is back.
        EXPECT_EQ(f.MatchEnds() != nullptr, c.offeredAgain);
    }
}

}  // namespace
