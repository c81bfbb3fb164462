#include "game/ui/scale_effect_ui.h"

#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace game {

engine::Transform& ScaleEffectUI::Target() const { return _tranform ? *_tranform : transform(); }

// Hidden from creation as well, so a popup's first frame (drawn before anything has started)
// does not flash the elements that are about to pop in.
void ScaleEffectUI::Awake() { transform().SetLocalScale({0, 0, 0}); }

void ScaleEffectUI::Start() {
    transform().SetLocalScale({0, 0, 0});
    if (_isPlayOnAwake) PlayLoop();
}

engine::TweenRef ScaleEffectUI::OnPlay() {
    return engine::TweenScale(engine().tweens(), Target(), _scale, _duration).SetEase(_ease);
}

void ScaleEffectUI::OnPlay(float delayTime) {
    engine().tweens().DelayedCall(delayTime, [this] { OnPlay(); }).SetLink(Handle());
}

void ScaleEffectUI::PlayLoop() {
    transform().SetLocalScale({1, 1, 1});
    engine::TweenScale(engine().tweens(), Target(), _scale, _duration)
        .SetEase(_ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::TweenRef ScaleEffectUI::OnPlayLoop() {
    transform().SetLocalScale({1, 1, 1});
    return engine::TweenScale(engine().tweens(), Target(), _scale * LoopGrowth, _duration)
        .SetEase(_ease)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ScaleEffectUI::GetDataDefault() {
    _scale = transform().LocalScale();
    _tranform = &transform();
}

}  // namespace game
