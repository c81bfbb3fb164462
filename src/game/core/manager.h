// The application manager: one for the whole run. Starts the catalogues, the preferences and
// the saved progress, grants the first hero and weapon on the very first launch (each step
// wired in by the scene that creates it), and holds
// the chosen mode, the kind of screen, the current map and the time scale (slow motion).
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween.h"
#include "game/core/enums.h"
#include "game/core/singleton.h"

namespace game {

class AdmobScripts;

class Manager : public Singleton<Manager> {
public:
    // What the manager starts, wired by the scene that creates it before it wakes: the core
    // stands below the catalogues, the saved progress and the ads, so it names none of them.
    // A missing step is skipped.
    struct Wiring {
        std::function<void()> registerCatalogues;  // the object-template asset, then the sprite asset
        std::function<void()> initProgress;        // the preferences, then the saved progress
        std::function<void()> grantFirstLaunch;    // the starting hero and weapon, on the first launch only
        AdmobScripts* admodScript = nullptr;       // the rewarded-video component
        std::function<void()> initAds;             // starts it
    };
    void Wire(Wiring wiring) { _wiring = std::move(wiring); }

    void Init();

    int IdSceneCurrnet() const { return _idSceneCurrent; }
    void SetIdSceneCurrnet(int id) { _idSceneCurrent = id; }
    game::GameMode GameMode() const { return _gameMode; }
    void SetGameMode(game::GameMode mode) {
        if (_gameMode != mode) _gameMode = mode;
    }
    game::SceneType SceneType() const { return _sceneType; }
    void SetSceneType(game::SceneType type) {
        if (_sceneType != type) _sceneType = type;
    }
    AdmobScripts* AdmobsScript() const { return _wiring.admodScript; }

    float TimeGame() const { return _timeGame; }
    // Sets the engine time scale and keeps the physics step proportional to it, so the
    // physics runs the same number of steps per real second in slow motion.
    void SetTimeGame(float value);
    void OnSlowMotion();

    bool isFirshOpenDailyReward = false;

protected:
    void Awake() override;
    void Start() override;

private:
    Wiring _wiring;
    int _idSceneCurrent = 1;
    game::GameMode _gameMode = game::GameMode::P1;
    game::SceneType _sceneType = game::SceneType::GamePlay;
    bool _isSlowMotion = false;
    engine::TweenRef _slowMotionRamp;
    float _slowMotionEnd = 1.0f;
    float _timeGame = 1.0f;
};

}  // namespace game
