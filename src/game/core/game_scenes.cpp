/*
 * Maps scene names to the functions that fill those scenes, and builds the loading scene itself.
 * RegisterGameScenes only hands the builders over; they run later, when the engine opens a scene.
 * The loading scene sets up the manager, the sound and the transition overlay, then adds a Loading
 * object whose Start asks the overlay for the next scene.
 */
#include "game/core/game_scenes.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/ads/admob_scripts.h"
#include "game/ads/video_ads_service.h"
#include "game/audio/sound_clips.h"
#include "game/audio/sound_manager.h"
#include "game/catalogue/game_content.h"
#include "game/core/configs.h"
#include "game/core/loading.h"
#include "game/core/manager.h"
#include "game/core/placeholder_screen.h"
#include "game/core/transition_manager.h"
#include "game/match/match_scenes.h"
#include "game/ui/main_menu_scene.h"
#include "game/ui/save_problem_notice.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

const SoundClips& GameSoundClips() {
    // Synthesised once per process; every engine shares the clips.
    static const SoundClips clips = MakeSoundClips();
    return clips;
}

void BuildSoundManager(engine::GameObject& root) {
    const SoundClips& clips = GameSoundClips();
    auto& sound = root.AddComponent<SoundManager>();
    sound.musicClips = {clips.bgm};
    sound.soundClips = {clips.button, clips.jump, clips.shot,   clips.hit,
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

}  // namespace

void BuildLoadingScene(engine::Engine& engine) {
    BuildSplash(engine);

    // Loading::Load opens this scene again later in the run. The second Manager and
    // TransitionManager then find an instance already registered in Awake and destroy their own
    // objects, so the first ones keep their state.
    engine::GameObject& managerObject = engine.CreateObject("Manager");
    auto& ads = managerObject.AddComponent<AdmobScripts>();
    managerObject.AddComponent<VideoAdsService>();
    managerObject.AddComponent<Manager>().Wire(&AuthoredPrefabs(), &AuthoredSprites(), &ads);

    BuildSoundManager(engine.CreateObject("SoundManager"));
    // Loading's Start goes through TransitionManager::Instance(). Without this object, that call
    // would create a bare instance with no camera or renderer, and scenes would change uncovered.
    BuildTransitionOverlay(engine.CreateObject("TransitionManager"));
    BuildSaveProblemNotice(engine);
    engine.CreateObject("Loading").AddComponent<Loading>();
}

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(Configs::Loading, BuildLoadingScene);
    engine.RegisterScene(Configs::MenuScene, BuildMenuScene);
    // The lambda copies the pointer because it runs after the loop variable is gone.
    for (const char* name : {Configs::SelectHero, Configs::Shop})
        engine.RegisterScene(name, [name](engine::Engine& e) { BuildPlaceholderScreen(e, name); });
    // The numbers 1 to 3 agree with the map ids in TransitionManager::LoadGamePlayScene: id 2
    // opens GamePlay2Scene, built with 2.
    engine.RegisterScene(Configs::GamePlayScene, [](engine::Engine& e) { BuildGamePlayScene(e, 1); });
    engine.RegisterScene(Configs::GamePlay2Scene, [](engine::Engine& e) { BuildGamePlayScene(e, 2); });
    engine.RegisterScene(Configs::GamePlay3Scene, [](engine::Engine& e) { BuildGamePlayScene(e, 3); });
}

}  // namespace game
