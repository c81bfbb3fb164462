#include "game/core/manager.h"

#include <memory>

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "game/ads/admob_scripts.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprites_factory.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/user_data_helper.h"

namespace game {

namespace {
constexpr float kBaseFixedStep = 0.02f;
constexpr float kSlowMotionScale = 0.3f;
constexpr float kSlowMotionRamp = 2.0f;
}  // namespace

void Manager::Awake() {
    Singleton<Manager>::Awake();
    // Runs in every new manager, also in a copy the registration is already destroying.
    Init();
}

void Manager::Init() {
    engine().time().SetTargetFrameRate(60);
    if (_prefabsFactory) _prefabsFactory->Init();
    if (_spriteFactory) _spriteFactory->Init();
    GamePrefs::Init();
    UserDataHelper::Init();
    if (GamePrefs::FirstOpen()) GrantFirstLaunch();
}

void Manager::GrantFirstLaunch() {
    UserData& data = UserDataHelper::UserData();
    auto hero = std::make_shared<HeroDataSave>(EntityType::P1, 0);
    data.SetHeroCurrent(hero);
    data.AddOrUpdateHeroData(*hero);
    auto weapon = std::make_shared<WeaponDataSave>(WeaponID::Weapon1, 0);
    data.SetWeaponCurrent(weapon);
    data.AddOrUpdateWeaponData(*weapon);
    GamePrefs::SetFirstOpen(false);
}

void Manager::Start() {
    if (auto* analytics = engine().services().analytics.get()) analytics->Start();
    if (_admodScript) _admodScript->InitAds();
}

void Manager::SetTimeGame(float value) {
    _timeGame = value;
    engine::Time& time = engine().time();
    time.SetTimeScale(value);
    time.SetFixedDeltaTime(time.TimeScale() * kBaseFixedStep);
}

void Manager::OnSlowMotion() {
    if (_isSlowMotion) return;
    _isSlowMotion = true;
    const float end = engine().time().TimeScale();
    SetTimeGame(kSlowMotionScale);
    // Linear ramp on the scaled clock: in real time it lasts longer than its 2 s.
    engine()
        .tweens()
        .Float(kSlowMotionScale, end, kSlowMotionRamp,
               [this](float v) {
                   SetTimeGame(v);
                   _isSlowMotion = false;
               })
        .SetEase(engine::Ease::Linear)
        .SetLink(Handle());
}

}  // namespace game
