// The prize wheel: a touch that is not on an interface control spins it unless it is spinning.
// A sector is drawn (all equally likely), its prize name is shown at once, and the wheel turns
// along the curve for timeCoeff seconds per full turn until it rests inside that sector, at
// exactly the planned angle. It pays nothing and keeps nothing.
#pragma once

#include <functional>
#include <utility>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/rewards/wheel_sector_settings.h"

namespace engine {
class Rigidbody2D;
class UiText;
class UiToggle;
class WorldText;
}  // namespace engine

namespace game {

class WheelRotation : public engine::Component {
public:
    enum class WheelStates { NonSpinning = 0, Spinning = 1, FinishSpinning = 2 };

    struct Settings {
        engine::Transform* transWheel = nullptr;
        // The wheel's kinematic body, when its pegs must sweep (not jump) through the ticker.
        engine::Rigidbody2D* wheelBody = nullptr;
        engine::UiText* txtSelectedPrize = nullptr;
        engine::UiToggle* toggleClockWise = nullptr;
        float timeCoeff = 5;
        const WheelSectorSettings* wheelSectorSettings = nullptr;
        std::function<float(float)> animationCurve;  // 0..1 over normalised time 0..1
        engine::WorldText* textMesh = nullptr;
    };
    explicit WheelRotation(Settings settings) : _s(std::move(settings)) {}

    void Spin();

    SpinDirections SpinDirection() const;
    WheelStates wheelState = WheelStates::NonSpinning;
    float anglePerItem = 0;
    int rotationQTY = 0;
    int rndIndexSection = 0;
    // The planned end of the spin running or last run (degrees, counter-clockwise).
    float TargetAngle() const { return _target; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Turn(float duration, float angle);
    // The wheel's angle about the axis facing the viewer, 0..360.
    float CurrentAngle() const;
    void SetAngle(float degrees);

    Settings _s;
    float _target = 0;
};

}  // namespace game
