#include "game/match/ready_button.h"

#include "engine/tween/transform_tweens.h"

namespace game {

engine::GameObject* ReadyButton::BtnReady() const { return engine().Resolve(_btnReady); }
engine::GameObject* ReadyButton::BtnReady2() const { return engine().Resolve(_btnReady2); }

void ReadyButton::Show() {
    if (gameObject().ActiveSelf()) return;
    gameObject().SetActive(true);
    engine::GameObject* first = BtnReady();
    if (!first) return;
    const float low = first->transform().Position().y - kDrop;
    for (engine::GameObject* indicator : {first, BtnReady2()}) {
        if (!indicator) continue;
        engine::Transform& t = indicator->transform();
        const engine::Vec3 p = t.Position();
        engine::TweenMove(engine().tweens(), t, {p.x, low, p.z}, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void ReadyButton::HideReady1() {
    if (engine::GameObject* o = BtnReady()) o->SetActive(false);
}

void ReadyButton::HideReady2() {
    if (engine::GameObject* o = BtnReady2()) o->SetActive(false);
}

void ReadyButton::OnDestroy() {
    for (engine::GameObject* indicator : {BtnReady(), BtnReady2()})
        if (indicator) engine().tweens().KillByTarget(&indicator->transform());
}

}  // namespace game
