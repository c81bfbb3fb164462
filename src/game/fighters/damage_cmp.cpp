/*
 * Holds the draw and the text form of a damage range; the draw uses the engine's shared random
 * service.
 */
#include "game/fighters/damage_cmp.h"

#include "engine/scene/engine.h"
#include "engine/services/random.h"
#include "engine/services/services.h"

namespace game {

int DamageCmp::Damage() const {
    // Also covers a reversed range: 5 to 2 gives 5.
    if (_damageMax <= _damageMin) return _damageMin;
    return engine::Engine::Current()->services().random->Range(_damageMin, _damageMax);
}

std::string DamageCmp::ToString() const { return std::to_string(_damageMin) + " _ " + std::to_string(_damageMax); }

}  // namespace game
