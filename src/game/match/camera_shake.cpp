#include "game/match/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace game {

void CameraShake::Shake(float amplitude) {
    if (amplitude < _amplitude * (_left / kSeconds)) return;
    _amplitude = amplitude;
    _left = kSeconds;
    Wake();
}

void CameraShake::Update() {
    // Still: it rests out of the frame passes until the next Shake.
    if (_left <= 0 && !_offsetSet) return Rest();
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    _offsetSet = _left > 0;
    if (!_offsetSet) {
        camera->SetViewOffset({});
        return;
    }
    _left = std::max(0.0f, _left - engine().time().UnscaledDeltaTime());
    // Two unrelated frequencies wander without a pattern and without touching the game's dice.
    const float t = static_cast<float>(engine().time().UnscaledNow());
    const float strength = _amplitude * (_left / kSeconds);
    camera->SetViewOffset({strength * std::sin(t * 83.0f), strength * std::cos(t * 61.0f)});
}

void CameraShake::OnDestroy() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->SetViewOffset({});
}

}  // namespace game
