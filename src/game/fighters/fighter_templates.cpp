#include "game/fighters/fighter_templates.h"

#include <cstdio>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/aim_guide.h"
#include "game/fighters/enemy.h"
#include "game/fighters/hands.h"
#include "game/fighters/leg.h"
#include "game/fighters/physics_layers.h"
#include "game/fighters/player.h"
#include "game/fighters/team_band.h"

namespace game {

namespace {

// Body and limbs, in world units from the body centre (facing right).
constexpr engine::Vec2 kBodySize{0.9f, 1.2f};
constexpr engine::Vec3 kHip{0.0f, -0.52f, 0.0f};
constexpr engine::Vec3 kShoulder{0.08f, -0.12f, 0.0f};
constexpr engine::Vec3 kBand{0.0f, -0.30f, 0.0f};
// The visible leg runs from the hip down to the sole 0.51 below it.
constexpr engine::Vec2 kLegSize{0.30f, 0.44f};
constexpr engine::Vec2 kLegOffset{0.0f, -0.29f};
// The aim point lies along the arm.
constexpr engine::Vec3 kAimPoint{1.0f, 0.0f, 0.0f};
// Resting arm: a little below the horizontal, so a short tap fires low and straight.
constexpr float kRestHandAngle = -70.0f;
// Reach of the human's hand, along the arm (the computer's hand alone acts on touching).
constexpr float kHandReach = 1.1f;
constexpr engine::Vec2 kHandReachOffset{0.55f, 0.0f};
// The computer's reach: the human within this distance of its shoulder, whichever way the hand
// points, so a burst at close range does not wait for the arm to come round.
constexpr float kComputerReach = 1.4f;
// The computer's wind-up turns its hand 200 degrees in the second before its single shot:
// resting the arm raised behind its back makes that shot leave level, at the human, rather
// than up and away.
constexpr float kComputerRestHandAngle = 160.0f;

// Physics tuning: a top-heavy body on a short leg that topples, rights itself at the floor
// and leaps along its own up axis.
constexpr float kBodyMass = 1.2f;
constexpr float kLegMass = 0.3f;
constexpr float kGravityScale = 1.3f;
constexpr float kBodyLinearDamping = 0.2f;
constexpr float kBodyAngularDamping = 0.8f;
constexpr float kHingeLimit = 25.0f;
// Slippery bodies: a fighter that lands on the other's head slides off instead of riding it.
constexpr float kBodyFriction = 0.1f;
// The computer's jump is a fixed push that ignores the hero's jump force, its tilt and the
// floor: a heavier body keeps those hops short, so it seldom hops off the roof by itself.
constexpr float kComputerMassScale = 1.5f;
constexpr float kLegFriction = 0.8f;

void BuildFighter(engine::GameObject& root, EntityType type, const EntityConfig& config, const EnemyConfig* enemyConfig,
                  WeaponID weapon) {
    engine::Engine& e = root.engine();
    const bool human = enemyConfig == nullptr;
    root.SetTag(human ? "Player" : "Enemy");

    auto& body = root.AddComponent<engine::SpriteRenderer>(GameSprite(HeroBodySprite(type)));
    body.SetSortingOrder(fighter_order::kBody);
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    const float massScale = human ? 1.0f : kComputerMassScale;
    rb.SetMass(kBodyMass * massScale);
    rb.SetGravityScale(kGravityScale);
    rb.SetLinearDamping(kBodyLinearDamping);
    rb.SetAngularDamping(kBodyAngularDamping);
    rb.SetSleepingAllowed(false);
    auto& box = root.AddComponent<engine::BoxCollider2D>(kBodySize);
    box.SetFriction(kBodyFriction);
    box.SetCategoryBits(layers::kFighterBody);
    box.SetMaskBits(layers::kAll);

    // Leg: its own body on the hinge at the hip.
    engine::GameObject& legObject = e.CreateObject("Leg", &root.transform());
    legObject.transform().SetLocalPosition(kHip);
    legObject.AddComponent<engine::SpriteRenderer>(GameSprite("parts/leg")).SetSortingOrder(fighter_order::kLeg);
    auto& legRb = legObject.AddComponent<engine::Rigidbody2D>();
    legRb.SetMass(kLegMass * massScale);
    legRb.SetGravityScale(kGravityScale);
    legRb.SetSleepingAllowed(false);
    auto& legBox = legObject.AddComponent<engine::BoxCollider2D>(kLegSize);
    legBox.SetOffset(kLegOffset);
    legBox.SetFriction(kLegFriction);
    legBox.SetCategoryBits(layers::kFighterLeg);
    legBox.SetMaskBits(layers::kAll & ~layers::kHandSensor);
    auto& leg = legObject.AddComponent<Leg>();

    auto& hinge = root.AddComponent<engine::HingeJoint2D>();
    hinge.SetConnectedBody(&legRb);
    hinge.SetAnchor(kHip.xy());
    hinge.SetUseLimits(true);
    hinge.SetLimits(-kHingeLimit, kHingeLimit);

    engine::GameObject& band = e.CreateObject("Band", &root.transform());
    band.transform().SetLocalPosition(kBand);
    band.AddComponent<engine::SpriteRenderer>().SetSortingOrder(fighter_order::kBand);
    band.AddComponent<TeamBand>().SetBlue(human);

    engine::GameObject& handObject = e.CreateObject("Hand", &root.transform());
    handObject.transform().SetLocalPosition(kShoulder);
    handObject.transform().SetLocalEulerAngles({0, 0, human ? kRestHandAngle : kComputerRestHandAngle});
    handObject.AddComponent<engine::SpriteRenderer>(GameSprite("parts/hand")).SetSortingOrder(fighter_order::kHand);
    auto& reach = handObject.AddComponent<engine::CircleCollider2D>(human ? kHandReach : kComputerReach);
    if (human) reach.SetOffset(kHandReachOffset);
    reach.SetTrigger(true);
    reach.SetDensity(0);
    reach.SetCategoryBits(layers::kHandSensor);
    reach.SetMaskBits(layers::kHandSensorMask);
    engine::GameObject& aim = e.CreateObject("Target", &handObject.transform());
    aim.transform().SetLocalPosition(kAimPoint);
    auto& hands = handObject.AddComponent<Hands>();
    hands.Wire(&aim.transform(), &reach);

    EntityWiring wiring;
    wiring.config = config;
    wiring.rid = &rb;
    wiring.hingeJoint = &hinge;
    wiring.legCollider = &legBox;
    wiring.bodyCollider = &box;
    wiring.hand = &hands;
    wiring.leg = &leg;
    wiring.weaponID = weapon;
    if (human) {
        root.AddComponent<Player>().Wire(wiring);
        root.AddComponent<AimGuide>();
    } else {
        auto& enemy = root.AddComponent<Enemy>();
        enemy.Wire(wiring);
        enemy.SetEnemyConfig(*enemyConfig);
    }
    hands.InitHand(weapon);
}

}  // namespace

std::string HeroBodySprite(EntityType type) {
    char name[32];
    std::snprintf(name, sizeof name, "heroes/p%02d_body", static_cast<int>(type) + 1);
    return name;
}

engine::Template PlayerTemplate(EntityType type, const EntityConfig& config, WeaponID weapon) {
    return {"Player " + ToString(type),
            [type, config, weapon](engine::GameObject& root) { BuildFighter(root, type, config, nullptr, weapon); }};
}

engine::Template EnemyTemplate(EntityType type, const EntityConfig& config, const EnemyConfig& enemyConfig,
                               WeaponID weapon) {
    return {"Enemy " + ToString(type), [type, config, enemyConfig, weapon](engine::GameObject& root) {
                BuildFighter(root, type, config, &enemyConfig, weapon);
                // The computer always fights from the right: its template faces left, the way
                // the match mirrors a second human player.
                root.transform().SetLocalScale({-1, 1, 1});
            }};
}

}  // namespace game
