#include "game/core/manager.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"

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
    if (_wiring.registerCatalogues) _wiring.registerCatalogues();
    if (_wiring.initProgress) _wiring.initProgress();
    if (_wiring.grantFirstLaunch) _wiring.grantFirstLaunch();
}

void Manager::Start() {
    if (auto* analytics = engine().services().analytics.get()) analytics->Start();
    if (_wiring.initAds) _wiring.initAds();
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
    // A knock-off during a ramp starts a new one toward where the running ramp was going, never
    // toward the slowed scale of that moment (the game would stay slow for the rest of the match).
    const bool ramping = _slowMotionRamp.IsActive();
    const float end = ramping ? _slowMotionEnd : engine().time().TimeScale();
    if (ramping) _slowMotionRamp.Kill();
    _slowMotionEnd = end;
    SetTimeGame(kSlowMotionScale);
    // Linear ramp on the scaled clock: in real time it lasts longer than its 2 s.
    _slowMotionRamp = engine()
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
