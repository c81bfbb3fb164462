// Compiled-in settings of the game and the scene loaders that skip the transition overlay.
#pragma once

#include <string>

namespace game {

struct Configs {
    static constexpr int ScoreWin = 5;
    static constexpr int CoinBonusWinPer1 = 100;
    static constexpr int HpMax = 100;
    static constexpr int DamageMax = 10;
    static constexpr int CountShowRate = 1;
    // PrefabsFactory::RandomHero uses this as an exclusive upper bound on hero values, so raising
    // it to 9 would let P9 be drawn as well.
    static constexpr int MaxCarrerId = 8;

    static constexpr const char* Loading = "LoadingScene";
    // The loaders in configs.cpp pass these names to LoadScene, so they must match the names the
    // engine knows its scenes by.
    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* SelectHero = "SelectHero";
    static constexpr const char* GamePlayScene = "GamePlay";
    static constexpr const char* GamePlay2Scene = "GamePlay2";
    static constexpr const char* GamePlay3Scene = "GamePlay3";
    static constexpr const char* Shop = "ShopScene";

    // Release settings. These are neutral placeholders of our own until a store listing exists.
    static constexpr const char* PRODUCT_ID_ANDROID = "com.hingeheroes.game";
    static constexpr const char* ANDROID_DEVELOPER = "HingeHeroesTeam";
    // Repeats the package id from PRODUCT_ID_ANDROID in full, so the two must change together, or
    // this constant and GetAppUrl would point at different listings.
    static constexpr const char* URL_ANDROID = "https://play.google.com/store/apps/details?id=com.hingeheroes.game";
    static constexpr const char* FACEBOOK_LINK = "";
    static constexpr const char* TWITTER_LINK = "";

    // The market scheme opens the store app on Android, while the web prefixes also work in a
    // browser. Each getter below appends an id directly, so a prefix has to end right where the id
    // begins.
    static constexpr const char* kMarketPrefix = "market://details?id=";
    static constexpr const char* kAppWebPrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* kDeveloperPrefix = "https://play.google.com/store/search?c=apps&q=pub:";

    static std::string GetMarketUrl() { return std::string(kMarketPrefix) + PRODUCT_ID_ANDROID; }
    static std::string GetAppUrl() { return std::string(kAppWebPrefix) + PRODUCT_ID_ANDROID; }
    static std::string GetDeveloperUrl() { return std::string(kDeveloperPrefix) + ANDROID_DEVELOPER; }

    // Direct loads, without the transition overlay.
    static void LoadSceneMenu();
    static void LoadSceneGamePlay();
    static void LoadSneneGamePlay1();
    static void LoadSneneGamePlay2();
    static void LoadSneneGamePlay3();
};

}  // namespace game
