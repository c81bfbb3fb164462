// The effects of the catalogue and the emotion bubbles.
#include "game/catalogue/game_content.h"
#include "game/projectiles/effect_templates.h"

namespace game {

// Fills the effect slots and the emotion list of the catalogue that AuthoredPrefabs is still
// building, before any caller can see it.
void AuthorEffects(PrefabsFactory& prefabs) {
    prefabs.SpawnEffect = effects::Spawn();
    prefabs.EffectWeapon = effects::MuzzleFlash();
    prefabs.StunEffect = effects::Stun();
    prefabs.HitGroundDieEffect = effects::HitGroundDie();
    prefabs.UpgradeItemFX = effects::UpgradeItem();
    prefabs.RewaredFX = effects::Rewared();
    // The flag picks the side's colour: false for the red point, true for the blue one.
    prefabs.PointRed = effects::Point(false);
    prefabs.PointBlue = effects::Point(true);
    prefabs.EffectLineYellow = effects::LineYellow();
    prefabs.EffectHit = effects::Hit();
    prefabs.EffectHitCannon = effects::HitCannon();
    prefabs.WinFX = effects::Win();
    prefabs.Tutorial = effects::Tutorial();
    prefabs.CoinUI = effects::CoinUI();
    // Assignment replaces the whole list. With two entries per kind, GetRandomEmotion settles a
    // draw by its coin flip; a third entry would send that kind through the swap loop.
    prefabs.Emotions = {
        {EmotionType::Fun, effects::Emotion("emotions/fun_1")},
        {EmotionType::Fun, effects::Emotion("emotions/fun_2")},
        {EmotionType::Sad, effects::Emotion("emotions/sad_1")},
        {EmotionType::Sad, effects::Emotion("emotions/sad_2")},
        {EmotionType::Angry, effects::Emotion("emotions/angry_1")},
        {EmotionType::Angry, effects::Emotion("emotions/angry_2")},
    };
}

}  // namespace game
