/*
 * Assembles the start-up scene and hands Manager the functions that bring up the game's
 * subsystems. The builders create and connect objects; registering catalogues, loading progress,
 * the first-launch grant and starting the ads happen when Manager calls the functions wired in
 * ManagerWiring. The ads component is created before that wiring because the wiring refers to it.
 */
#include "game/scenes/loading_scene.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/ads/admob_scripts.h"
#include "game/ads/video_ads_service.h"
#include "game/audio/sound_clips.h"
#include "game/audio/sound_manager.h"
#include "game/catalogue/game_content.h"
#include "game/core/loading.h"
#include "game/core/manager.h"
#include "game/core/transition_manager.h"
#include "game/fighters/control_bindings.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"
#include "game/ui/save_problem_notice.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

void BuildSoundManager(engine::GameObject& root) {
    const SoundClips& clips = GameSoundClips(root.engine());
    auto& sound = root.AddComponent<SoundManager>();
    // The effects form a positional list, button at 0, shot at 2 and poleax at 7, so inserting a
    // clip in the middle shifts the index of those after it.
    sound.musicClips = {clips.bgm};
    sound.soundClips = {clips.button, clips.jump,  clips.shot,   clips.hit,
                        clips.point,  clips.ready, clips.cannon, clips.poleax};
    sound.musicVolume = 0.7f;
    sound.soundVolume = 1.0f;
}

void BuildSplash(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    ui::MakeImage(canvas.transform(), "Logo", "ui/logo", {{0.5f, 0.58f}, {600, 300}, {}});
    ui::MakeText(canvas.transform(), "Title", "HINGE HEROES", {{0.5f, 0.3f}, {1200, 140}, {}}, 110);
    ui::MakeText(canvas.transform(), "Status", "Loading...", {{0.5f, 0.18f}, {800, 80}, {}}, 44,
                 engine::TextAlign::MiddleCenter, ui::kGold);
}

// The very first launch owns hero P1 and weapon Weapon1, both in use, with no upgrades.
void GrantFirstLaunch() {
    // Reads both the preferences and the user data, which initProgress sets up, so it belongs
    // after that step.
    if (!GamePrefs::FirstOpen()) return;
    UserData& data = UserDataHelper::UserData();
    auto hero = std::make_shared<HeroDataSave>(EntityType::P1, 0);
    data.SetHeroCurrent(hero);
    data.AddOrUpdateHeroData(*hero);
    auto weapon = std::make_shared<WeaponDataSave>(WeaponID::Weapon1, 0);
    data.SetWeaponCurrent(weapon);
    data.AddOrUpdateWeaponData(*weapon);
    // Cleared last: if anything above leaves the function early, the grant is still due at the
    // next call.
    GamePrefs::SetFirstOpen(false);
}

// The wiring keeps a pointer and a captured reference to `ads`, so that component must live as
// long as the wiring may be used; BuildLoadingScene puts both on the same object.
Manager::Wiring ManagerWiring(AdmobScripts& ads) {
    return {
        .registerCatalogues =
            [] {
                AuthoredPrefabs().Init();
                AuthoredSprites().Init();
            },
        .initProgress =
            [] {
                GamePrefs::Init();
                ControlBindings::Load();
                UserDataHelper::Init();
            },
        .grantFirstLaunch = GrantFirstLaunch,
        .admodScript = &ads,
        .initAds = [&ads] { ads.InitAds(); },
    };
}

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
    BuildSplash(engine);

    engine::GameObject& managerObject = engine.CreateObject("Manager");
    auto& ads = managerObject.AddComponent<AdmobScripts>();
    managerObject.AddComponent<VideoAdsService>();
    managerObject.AddComponent<Manager>().Wire(ManagerWiring(ads));

    BuildSoundManager(engine.CreateObject("SoundManager"));
    BuildTransitionOverlay(engine.CreateObject("TransitionManager"));
    BuildSaveProblemNotice(engine);
    // Added last, when the manager, sound and transition objects already exist in the scene.
    engine.CreateObject("Loading").AddComponent<Loading>();
}

}  // namespace game
