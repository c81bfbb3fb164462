/*
 * Turns a touch into one animated spin. Update calls Spin, which draws the sector, shows its prize
 * and works out the final angle, then starts Turn as a routine that moves the wheel frame by
 * frame. The result is therefore settled before the wheel moves, and the animation only has to
 * reach the planned angle. wheelState links the two: Turn sets it, and Spin returns early while it
 * says Spinning.
 */
#include "game/rewards/wheel_rotation.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/waits.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/world_text.h"
#include "game/ui/tools.h"

namespace game {

SpinDirections WheelRotation::SpinDirection() const {
    return _s.toggleClockWise && _s.toggleClockWise->IsOn() ? SpinDirections::Clockwise : SpinDirections::AntiClockwise;
}

void WheelRotation::Start() {
    wheelState = WheelStates::NonSpinning;
    const std::size_t count = _s.wheelSectorSettings ? _s.wheelSectorSettings->wheelSectors.size() : 0;
    // A real number: whole degrees would drift off the drawn sector for 7 or 11 sectors.
    anglePerItem = count > 0 ? 360.0f / static_cast<float>(count) : 360.0f;
    if (_s.txtSelectedPrize) _s.txtSelectedPrize->SetText("");
}

void WheelRotation::Update() {
    const engine::EventSystem* events = engine().FindSubsystem<engine::EventSystem>();
    for (const engine::PointerState& pointer : engine().input().Pointers()) {
        if (!pointer.pressedThisFrame) continue;
        // Without an event system no touch can be over the interface, so the touch spins the
        // wheel.
        if (!events || !events->IsPointerOverUi(pointer.id)) Spin();
        return;  // the first touch of the frame only
    }
}

float WheelRotation::CurrentAngle() const {
    if (!_s.transWheel) return 0;
    const float angle = std::fmod(_s.transWheel->Rotation(), 360.0f);
    // fmod keeps the sign of its input, so a wheel left at -1190 gives -110, which becomes 250.
    return angle < 0 ? angle + 360.0f : angle;
}

void WheelRotation::SetAngle(float degrees) {
    if (_s.wheelBody) _s.wheelBody->MoveRotation(degrees);
    else if (_s.transWheel) _s.transWheel->SetRotation(degrees);
}

void WheelRotation::Spin() {
    if (wheelState == WheelStates::Spinning || !_s.wheelSectorSettings) return;
    const int count = static_cast<int>(_s.wheelSectorSettings->wheelSectors.size());
    if (count == 0) return;
    engine::Random& random = *engine().services().random;
    if (_s.textMesh) Tools::ChangeColorAlpha(*_s.textMesh, 0, 1);
    // Anticlockwise, the start angle is taken off the journey. From 350 degrees, 3 turns still
    // leave 1080 - 350 = 730 degrees plus the sector's angle, where 2 turns would leave only 370.
    rotationQTY = CurrentAngle() > 90 ? 3 : random.Range(2, 4);
    rndIndexSection = random.Range(0, count);
    engine::log::Info("itemNumber: " + std::to_string(rndIndexSection));
    if (_s.txtSelectedPrize)
        _s.txtSelectedPrize->SetText(ToString(_s.wheelSectorSettings->GetWheelPrize(rndIndexSection, SpinDirection())));
    // Keeps the stop away from the sector's edges: with 8 sectors of 45 degrees the offset lies
    // between 5.625 and 37.5.
    const float offset = random.Range(anglePerItem * 0.125f, anglePerItem / 1.2f);
    // With 8 sectors, sector 2, 3 turns and an offset of 20 this is 90 + 1080 + 20 = 1190.
    // Anticlockwise the wheel rests at 110, in sector 2. Clockwise it rests at -1190, which is 250
    // and lies in sector 5, the one listed at index 2 of the clockwise list.
    const float angle =
        anglePerItem * static_cast<float>(rndIndexSection) + static_cast<float>(rotationQTY) * 360 + offset;
    engine().routines().Start(gameObject().Handle(), Turn(_s.timeCoeff * static_cast<float>(rotationQTY), angle));
}

engine::Routine WheelRotation::Turn(float duration, float angle) {
    wheelState = WheelStates::Spinning;
    float timer = 0;
    const float start = CurrentAngle();
    // The direction is fixed for the whole spin: the toggle counts from the next one.
    const float turn = SpinDirection() == SpinDirections::Clockwise ? -start - angle : angle - start;
    _target = start + turn;
    // A duration of zero skips the loop, so there is no division by zero and the wheel goes
    // straight to its target.
    while (timer < duration) {
        const float t = timer / duration;
        SetAngle(start + turn * (_s.animationCurve ? _s.animationCurve(t) : t));
        co_await engine::NextFrame{};
        timer += engine().time().DeltaTime();
    }
    // A long last frame must not leave the wheel short of the prize it announced.
    SetAngle(_target);
    wheelState = WheelStates::NonSpinning;
    if (_s.textMesh) Tools::ChangeColorAlpha(*_s.textMesh, 1, 1);
}

}  // namespace game
