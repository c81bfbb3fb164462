/*
 * Builds the prefab and sprite catalogues on first request and returns the same object from then
 * on. Each sits in a function-local static, so its initialiser runs once even if threads race to
 * it.
 */
#include "game/catalogue/game_content.h"

#include <string>

#include "game/catalogue/sprite_lookup.h"

namespace game {

PrefabsFactory& AuthoredPrefabs() {
    static PrefabsFactory prefabs = [] {
        // The Author functions must fill the catalogue they are given; calling AuthoredPrefabs
        // from one would re-enter this unfinished initialisation.
        PrefabsFactory p;
        AuthorHeroesAndWeapons(p);
        AuthorEffects(p);
        AuthorPopups(p);
        AuthorRewardPopups(p);
        AuthorDailyRewardPopup(p);
        AuthorControlsPopup(p);
        AuthorMatchInterface(p);
        AuthorArenaPieces(p);
        return p;
    }();
    return prefabs;
}

SpritesFactory& AuthoredSprites() {
    static SpritesFactory sprites = [] {
        SpritesFactory s;
        s._bgLock = "ui/item_card";
        s._bgUsing = "ui/bg_using";
        s._pixel = std::string(kPixelSprite);
        s._mapEazy = "arena/map_day";
        s._mapNomal = "arena/map_sunset";
        s._mapHard = "arena/map_night";
        s._winBlue = "ui/icon_star";
        s._winRed = "ui/icon_star";
        return s;
    }();
    return sprites;
}

}  // namespace game
