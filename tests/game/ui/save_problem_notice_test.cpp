// The notice a player sees while progress cannot be saved.
#include "game/ui/save_problem_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "game/persistence/keys.h"
#include "game/persistence/user_data_helper.h"
#include "game/persistence/user_data_json.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

bool NoticeShown(testing_support::GameFixture& fx) {
    game::SaveProblemNotice* notice = fx.engine.FindObjectOfType<game::SaveProblemNotice>();
    return notice && notice->transform().Children().size() == 1 &&
           notice->transform().Children()[0]->gameObject().ActiveInHierarchy();
}

TEST(SaveProblemNotice, ShowsWhileSavesFailAndGoesOnceARetrySucceeds) {
    testing_support::GameFixture fx;
    ASSERT_TRUE(fx.RunUntilScene("Menu"));
    EXPECT_FALSE(NoticeShown(fx));

    // The data folder goes away under the game (a full or unplugged disk behaves the same),
    // after the saves of the start have landed: one still being written could make it anew.
    fx.services.prefs->WaitForWrites();
    engine::log::Capture quiet;
    const fs::path data = fx.dir.Path();
    fs::remove_all(data);
    std::ofstream(data) << "not a folder";
    game::UserDataHelper::UserData().SetCoin(40);
    // The save is written on the store's own thread; its failure shows at the next frame after.
    EXPECT_FALSE(fx.services.prefs->WaitForWrites());
    fx.Frames(1);
    EXPECT_TRUE(NoticeShown(fx));
    fx.Frames(60 * 6);  // retries keep failing
    EXPECT_TRUE(NoticeShown(fx));

    // Space comes back: within one retry period the progress is on disk and the notice gone,
    // with no further change by the player.
    fs::remove(data);
    fs::create_directory(data);
    fx.Frames(static_cast<int>(60 * game::SaveProblemNotice::kRetrySeconds) + 2);
    EXPECT_TRUE(fx.services.prefs->WaitForWrites());
    fx.Frames(1);
    EXPECT_FALSE(NoticeShown(fx));
    engine::PreferencesStore reread(data.string());
    const auto record = game::UserDataFromJson(reread.GetString(game::Keys::UserData())).record;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Coin(), 40);
}

}  // namespace
