// The career screen ("SelectHero"): the player's card, the ladder of eight competitors and the
// next opponent, the stage title and the fight control.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void BuildSelectHeroScene(engine::Engine& engine);

}  // namespace game
