#include "game/match/ready_button.h"

#include "engine/tween/transform_tweens.h"
#include "game/fighters/control_capture.h"

namespace game {

engine::GameObject* ReadyButton::BtnReady() const { return engine().Resolve(_btnReady); }
engine::GameObject* ReadyButton::BtnReady2() const { return engine().Resolve(_btnReady2); }

void ReadyButton::Show() {
    if (gameObject().ActiveSelf()) return;
    gameObject().SetActive(true);
    engine::GameObject* first = BtnReady();
    if (!first) return;
    // Online, the other side's indicator would point at a control this device does not show.
    if (const std::optional<PlayerType> local = ControlRouting::LocalSide; local && BtnReady2()) {
        if (IsPlayer1(*local)) HideReady2();
        else HideReady1();
    }
    const float low = first->transform().Position().y - kDrop;
    for (engine::GameObject* indicator : {first, BtnReady2()}) {
        if (!indicator) continue;
        engine::Transform& t = indicator->transform();
        const engine::Vec3 p = t.Position();
        // Moved in its parent's space, so the bob stays put if the parent follows the view.
        engine::Vec3 local{p.x, low, 0};
        if (const engine::Transform* parent = t.Parent())
            local = engine::Vec3(parent->InverseTransformPoint({p.x, low}));
        local.z = t.LocalPosition().z;
        engine::TweenLocalMove(engine().tweens(), t, local, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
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
