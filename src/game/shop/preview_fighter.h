// The still fighters of the career screen: a hero's template shown inert at display scale.
#pragma once

#include "engine/scene/engine.h"
#include "game/core/enums.h"

namespace game {

struct EntityData;

// The catalogue entry of the hero in use (P1 before one is chosen); null without a catalogue.
const EntityData* HeroInUseData();

// Makes `fighter` under `parent` at its origin, `scale` times its size, inert and holding
// `weapon`.
engine::GameObject& SpawnPreviewFighter(engine::Engine& engine, const engine::Template& fighter,
                                        engine::Transform& parent, float scale, WeaponID weapon);

}  // namespace game
