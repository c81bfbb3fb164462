#include "game/online/loadout.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/persistence/user_data.h"
#include "game/persistence/user_data_helper.h"

namespace {

using game::online::Loadout;

TEST(OnlineLoadout, OnlyIdsTheCatalogueHasAreAccepted) {
    struct Case {
        Loadout loadout;
        const char* refusalNames;  // empty: accepted
    };
    const Case cases[] = {
        {{0, 1}, ""},            // the first hero and weapon
        {{17, 13}, ""},          // the last ones
        {{18, 1}, "hero 18"},    // one past the heroes
        {{255, 1}, "hero 255"},  // the largest id a hello can carry
        {{0, 0}, "weapon 0"},    // the default slot is no weapon of the shop
        {{0, 14}, "weapon 14"},  // one past the weapons
    };
    for (const Case& c : cases) {
        const std::string refusal = game::online::LoadoutRefusal(c.loadout);
        if (*c.refusalNames == 0) {
            EXPECT_EQ(refusal, "") << int(c.loadout.hero) << "/" << int(c.loadout.weapon);
        } else {
            EXPECT_EQ(refusal.rfind("refused: the other device chose ", 0), 0u) << refusal;
            EXPECT_NE(refusal.find(c.refusalNames), std::string::npos) << refusal;
        }
    }
}

TEST(OnlineLoadout, TheSavedHeroAndWeaponInUseAreBroughtAndAnUnknownOneFallsBackToTheFirst) {
    EXPECT_EQ(game::online::SavedLoadout(nullptr), (Loadout{0, 1})) << "a first launch";
    game::UserDataHelper::ResetForTests();  // a loose record saves nothing
    game::UserData record;
    EXPECT_EQ(game::online::SavedLoadout(&record), (Loadout{0, 1})) << "nothing in use yet";
    record.SetHeroCurrent(std::make_shared<game::HeroDataSave>(game::EntityType::P5, 30));
    record.SetWeaponCurrent(std::make_shared<game::WeaponDataSave>(game::WeaponID::Weapon9, 4));
    EXPECT_EQ(game::online::SavedLoadout(&record), (Loadout{4, 9}));
    record.SetHeroCurrent(std::make_shared<game::HeroDataSave>(static_cast<game::EntityType>(40), 0));
    EXPECT_EQ(game::online::SavedLoadout(&record), (Loadout{0, 1})) << "a damaged save still gets a duel";
}

}  // namespace
