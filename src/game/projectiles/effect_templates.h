// Effect templates: the side-coloured effects of projectiles and the catalogue's effects.
// Each removes itself (AutoDestroy or AutoDestroyAnimation) unless it is meant to stay.
#pragma once

#include "engine/scene/engine.h"

namespace game::effects {

// Projectile effects of one side.
engine::Template ShotAppear(bool blue);  // small flash at the muzzle
engine::Template ShotTrail(bool blue);   // glowing streak trailing a shot
// Spark where a shot hits. Made once for each side and handed out from there: the axe's hit
// burst asks for it at every hit.
const engine::Template& ShotImpact(bool blue);
engine::Template CannonImpact(bool blue);  // bigger burst of a cannon ball

// Catalogue effects.
engine::Template Spawn();           // ring around a fighter entering the arena
engine::Template MuzzleFlash();     // flash at the muzzle when a weapon fires
engine::Template Stun();            // stars circling a dazed head
engine::Template HitGroundDie();    // dust where something strikes a side wall
engine::Template UpgradeItem();     // sparkles on an unlock or upgrade
engine::Template Rewared();         // rays behind a reward popup
engine::Template Point(bool blue);  // marker of a scored point
engine::Template LineYellow();
engine::Template Hit();
engine::Template HitCannon();
engine::Template Win();
engine::Template Tutorial();
engine::Template CoinUI();
// An emotion bubble ("emotions/fun_1" ...) that pops in, bobs and fades. The sprite name is
// kept as given and must outlive the template (a literal, as in the catalogue).
engine::Template Emotion(const char* sprite);

}  // namespace game::effects
