// The application manager: one for the whole run. Starts the catalogues, the preferences and
// the saved progress, grants the first hero and weapon on the very first launch, and holds
// the chosen mode, the kind of screen, the current map and the time scale (slow motion).
#pragma once

#include "game/core/enums.h"
#include "game/core/singleton.h"

namespace game {

class PrefabsFactory;
class SpritesFactory;
class AdmobScripts;

class Manager : public Singleton<Manager> {
public:
    // Designer wiring, set by the scene that creates the manager before it wakes.
    void Wire(PrefabsFactory* prefabs, SpritesFactory* sprites, AdmobScripts* ads) {
        _prefabsFactory = prefabs;
        _spriteFactory = sprites;
        _admodScript = ads;
    }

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
    AdmobScripts* AdmobsScript() const { return _admodScript; }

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
    void GrantFirstLaunch();

    PrefabsFactory* _prefabsFactory = nullptr;
    SpritesFactory* _spriteFactory = nullptr;
    int _idSceneCurrent = 1;
    game::GameMode _gameMode = game::GameMode::P1;
    game::SceneType _sceneType = game::SceneType::GamePlay;
    AdmobScripts* _admodScript = nullptr;
    bool _isSlowMotion = false;
    float _timeGame = 1.0f;
};

}  // namespace game
