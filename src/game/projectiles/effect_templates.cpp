#include "game/projectiles/effect_templates.h"

#include <string>
#include <string_view>

#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/projectiles/auto_destroy.h"
#include "game/projectiles/auto_destroy_animation.h"
#include "game/projectiles/effect_animation.h"

namespace game::effects {

namespace {

constexpr engine::Color kBlue{0.184f, 0.502f, 1.0f, 1.0f};  // #2F80FF
constexpr engine::Color kRed{1.0f, 0.333f, 0.2f, 1.0f};     // #FF5533
constexpr engine::Color kGold{1.0f, 0.83f, 0.25f, 1.0f};
constexpr engine::Color kDust{0.85f, 0.80f, 0.72f, 0.9f};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Effects draw over fighters and projectiles.
constexpr int kEffectOrder = 30;

// Tints the particles only; pictures come in a separate sprite for each side.
engine::Color Side(bool blue) { return blue ? kBlue : kRed; }

// A sprite on its own child, so the animation scales and moves the picture and not the particles
// (a local-space or looping emitter, a picture set off from the object or rising and bobbing).
engine::GameObject& AddPicture(engine::GameObject& root, const KeptSprite& sprite, const EffectAnimationSettings& anim,
                               engine::Vec3 at = {}, int order = kEffectOrder) {
    static const engine::InternedName kName("Picture");  // interned once, not at every effect
    engine::GameObject& picture = root.engine().CreateObject(kName, &root.transform());
    picture.transform().SetLocalPosition(at);
    picture.AddComponent<engine::SpriteRenderer>(sprite.Get()).SetSortingOrder(order);
    picture.AddComponent<EffectAnimation>(anim);
    return picture;
}

// The sprite and its animation on the effect's own object, for an effect whose particles are a
// burst in world space: those are born at the object's position and sized in world units, so the
// animation's scale and fade of the object do not reach them. One object less for each spark and
// puff of dust made in a fight.
void AddOwnPicture(engine::GameObject& root, const KeptSprite& sprite, const EffectAnimationSettings& anim) {
    root.AddComponent<engine::SpriteRenderer>(sprite.Get()).SetSortingOrder(kEffectOrder);
    root.AddComponent<EffectAnimation>(anim);
}

// Takes the settings by value and moves them into the emitter, so a template must finish its
// changes before this call. The default order, 31, draws the particles over the picture at 30.
engine::ParticleEmitter& AddParticles(engine::GameObject& root, engine::ParticleSettings settings,
                                      int order = kEffectOrder + 1) {
    auto& emitter = root.AddComponent<engine::ParticleEmitter>(std::move(settings));
    emitter.SetSortingOrder(order);
    return emitter;
}

// One puff of count particles, with no emission afterwards. Life and speed are upper limits:
// Burst(14, color, 4.0f, 0.4f, 0.16f) gives lifetimes of 0.24 to 0.4 s, speeds of 2 to 4 and a
// size shrinking from 0.16 to 0.048. Steady emitters start from this too and override burstCount,
// emissionRate and loop.
engine::ParticleSettings Burst(int count, engine::Color color, float speed, float life, float size) {
    engine::ParticleSettings s;
    // Has to cover the particles alive at once, also when a template turns the burst into a steady
    // stream.
    s.capacity = count;
    s.burstCount = count;
    s.emissionRate = 0;
    s.duration = life;
    s.minLifetime = life * 0.6f;
    s.maxLifetime = life;
    s.minSpeed = speed * 0.5f;
    s.maxSpeed = speed;
    s.startColor = color;
    // Fades to the same hue at zero alpha; a template that later changes startColor keeps this end
    // colour.
    s.endColor = color.WithAlpha(0);
    s.startSize = size;
    s.endSize = size * 0.3f;
    s.gravity = {0, -4.0f};
    return s;
}

// Fades out unless told otherwise. Effects that stay pass an alphaTo of 1, since the end alpha
// holds once the length is over.
EffectAnimationSettings Pop(float length, float from, float to, float alphaFrom = 1, float alphaTo = 0) {
    EffectAnimationSettings a;
    a.length = length;
    a.startScale = from;
    a.endScale = to;
    a.startAlpha = alphaFrom;
    a.endAlpha = alphaTo;
    return a;
}

const char* Spark(bool blue) { return blue ? "effects/hit_spark_blue" : "effects/hit_spark_red"; }

engine::Template MadeShotImpact(bool blue) {
    return {blue ? "ShotImpactBlue" : "ShotImpactRed",
            [blue, picture = KeptSprite(Spark(blue))](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.3f, 0.5f, 1.2f));
                AddParticles(root, Burst(14, Side(blue), 4.0f, 0.4f, 0.16f));
                root.AddComponent<AutoDestroy>(0.6f);
            }};
}

}  // namespace

engine::Template ShotAppear(bool blue) {
    return {blue ? "ShotAppearBlue" : "ShotAppearRed", [spark = KeptSprite(Spark(blue))](engine::GameObject& root) {
                // No particles to keep unscaled: the picture is the effect's own object, one
                // object less for every shot fired.
                root.AddComponent<engine::SpriteRenderer>(spark.Get()).SetSortingOrder(kEffectOrder);
                root.AddComponent<EffectAnimation>(Pop(0.18f, 0.25f, 0.6f));
                root.AddComponent<AutoDestroyAnimation>();
            }};
}

engine::Template ShotTrail(bool blue) {
    return {
        blue ? "ShotTrailBlue" : "ShotTrailRed",
        [sprite = KeptSprite(blue ? "effects/shot_trail_blue" : "effects/shot_trail_red")](engine::GameObject& root) {
            // A glowing streak with its head on the shot, drawn along the flight as a child
            // of the shot: it costs nothing per frame, where a stream of particles had to
            // read the shot's drawn pose every frame (most of a flying shot's cost above
            // its physics).
            engine::Sprite streak = sprite.Get();
            streak.pivot = {0.97f, 0.5f};
            root.AddComponent<engine::SpriteRenderer>(streak).SetSortingOrder(kEffectOrder - 12);
        }};
}

const engine::Template& ShotImpact(bool blue) {
    static const engine::Template made[2]{MadeShotImpact(false), MadeShotImpact(true)};
    return made[blue ? 1 : 0];
}

engine::Template CannonImpact(bool blue) {
    return {
        blue ? "CannonImpactBlue" : "CannonImpactRed",
        [blue, picture = KeptSprite(blue ? "effects/impact_blue" : "effects/impact_red")](engine::GameObject& root) {
            AddOwnPicture(root, picture, Pop(0.45f, 0.4f, 1.25f));
            AddParticles(root, Burst(26, Side(blue), 6.0f, 0.6f, 0.22f));
            root.AddComponent<AutoDestroy>(0.9f);
        }};
}

engine::Template Spawn() {
    return {"SpawnEffect", [picture = KeptSprite("effects/spawn_ring")](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.7f, 0.2f, 1.5f));
                AddParticles(root, Burst(24, kGold, 3.5f, 0.7f, 0.18f));
                root.AddComponent<AutoDestroy>(1.0f);
            }};
}

engine::Template MuzzleFlash() {
    return {"EffectWeapon", [picture = KeptSprite("effects/muzzle_flash")](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.12f, 0.35f, 0.8f, 1.0f, 0.2f));
                engine::ParticleSettings smoke = Burst(6, kWhite.WithAlpha(0.6f), 1.0f, 0.35f, 0.18f);
                smoke.gravity = {0, 1.0f};
                AddParticles(root, smoke);
                root.AddComponent<AutoDestroy>(0.4f);
            }};
}

engine::Template Stun() {
    return {"StunEffect", [picture = KeptSprite("effects/stun_stars")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.2f, 0.4f, 1.0f, 1.0f, 1.0f);
                a.pulseAmount = 0.08f;
                a.bobAmount = 0.05f;
                a.frequency = 2.5f;
                // The spawn point is a unit above the body; the stars ring the head lower down.
                AddPicture(root, picture, a, {0, -0.28f, 0});
            }};
}

engine::Template HitGroundDie() {
    return {"HitGroundDieEffect", [picture = KeptSprite("effects/dust")](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.5f, 0.5f, 1.4f));
                AddParticles(root, Burst(16, kDust, 2.5f, 0.6f, 0.24f));
                root.AddComponent<AutoDestroy>(0.8f);
            }};
}

engine::Template UpgradeItem() {
    return {"UpgradeItemFX", [picture = KeptSprite("effects/upgrade_sparkle")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.8f, 0.4f, 1.4f);
                a.spinDegreesPerSecond = 90;
                AddPicture(root, picture, a);
                AddParticles(root, Burst(20, kGold, 3.0f, 0.8f, 0.16f));
                root.AddComponent<AutoDestroyAnimation>();
            }};
}

engine::Template Rewared() {
    return {"RewaredFX", [picture = KeptSprite("effects/reward_rays")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.4f, 0.5f, 1.0f, 0.0f, 1.0f);
                a.spinDegreesPerSecond = 20;
                a.pulseAmount = 0.04f;
                a.frequency = 0.5f;
                // Behind the popup's content; stays as long as the popup keeps it.
                AddPicture(root, picture, a, {}, -10);
            }};
}

engine::Template Point(bool blue) {
    return {blue ? "PointBlue" : "PointRed",
            [blue, picture = KeptSprite(blue ? "effects/point_blue" : "effects/point_red")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.35f, 0.2f, 1.0f, 1.0f, 1.0f);
                a.pulseAmount = 0.06f;
                a.frequency = 1.5f;
                AddPicture(root, picture, a);
                AddParticles(root, Burst(18, Side(blue), 3.0f, 0.6f, 0.18f));
            }};
}

engine::Template LineYellow() {
    return {"EffectLineYellow", [](engine::GameObject& root) {
                engine::ParticleSettings s = Burst(40, kGold, 0.4f, 0.3f, 0.12f);
                s.burstCount = 0;
                // At most 18 alive at once (60 a second for 0.3 s), within the capacity of 40.
                s.emissionRate = 60;
                s.loop = true;
                s.gravity = {};
                AddParticles(root, s);
            }};
}

engine::Template Hit() {
    return {"EffectHit", [picture = KeptSprite("effects/confetti")](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.35f, 0.4f, 1.1f));
                AddParticles(root, Burst(12, kWhite, 3.5f, 0.35f, 0.14f));
                root.AddComponent<AutoDestroy>(0.5f);
            }};
}

engine::Template HitCannon() {
    return {"EffectHitCannon", [picture = KeptSprite("effects/dust")](engine::GameObject& root) {
                AddOwnPicture(root, picture, Pop(0.5f, 0.6f, 1.6f));
                AddParticles(root, Burst(28, kDust, 5.0f, 0.6f, 0.24f));
                root.AddComponent<AutoDestroy>(0.8f);
            }};
}

engine::Template Win() {
    return {"WinFX", [picture = KeptSprite("effects/confetti")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.6f, 0.3f, 1.2f, 1.0f, 1.0f);
                a.spinDegreesPerSecond = 30;
                AddPicture(root, picture, a);
                engine::ParticleSettings s = Burst(60, kGold, 5.0f, 1.2f, 0.2f);
                s.emissionRate = 20;
                s.loop = true;
                AddParticles(root, s);
            }};
}

engine::Template Tutorial() {
    return {"Tutorial", [picture = KeptSprite("ui/tutorial_hand")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.3f, 0.6f, 1.0f, 0.0f, 1.0f);
                a.bobAmount = 0.12f;
                a.frequency = 1.2f;
                AddPicture(root, picture, a);
            }};
}

engine::Template CoinUI() {
    return {"CoinUI", [picture = KeptSprite("ui/icon_coin")](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.8f, 0.5f, 0.9f, 1.0f, 0.0f);
                a.riseUnitsPerSecond = 1.5f;
                AddPicture(root, picture, a);
                root.AddComponent<AutoDestroyAnimation>();
            }};
}

engine::Template Emotion(const char* sprite) {
    // The name's text outlives every template (a literal): the template copies cheaply.
    return {"Emotion " + std::string(sprite), [picture = KeptSprite(sprite)](engine::GameObject& root) {
                EffectAnimationSettings a = Pop(0.3f, 0.2f, 1.0f, 1.0f, 1.0f);
                a.bobAmount = 0.06f;
                a.frequency = 1.0f;
                AddPicture(root, picture, a, {0.35f, 0.1f, 0});
                // Shown for a while above the fighter, then gone.
                root.AddComponent<AutoDestroy>(2.5f);
            }};
}

}  // namespace game::effects
