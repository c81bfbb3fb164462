// The stand-alone prize wheel screen ("PrizeWheel"): the wheel on a kinematic body with pegs on
// its rim, a hinged ticker that clicks against them, the drawn prize's name, a clockwise toggle
// and a way back to the menu. Nothing else in the game opens it, and it pays nothing.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildPrizeWheelScene(engine::Engine& engine);

}  // namespace game
