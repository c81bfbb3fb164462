// The two obstacles of the catalogue: the elevator and the ball.
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalogue/game_content.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/physics_layers.h"
#include "game/match/arena_layout.h"
#include "game/match/elevator.h"
#include "game/projectiles/ball_obsracle.h"

namespace game {
namespace {

void BuildElevator(engine::GameObject& root) {
    auto& elevator = root.AddComponent<Elevator>();
    engine::GameObject& door = root.engine().CreateObject("Door", &root.transform());
    door.transform().SetLocalPosition({0, arena::kElevatorTop, 0});
    auto& sprite = door.AddComponent<engine::SpriteRenderer>(GameSprite("arena/elevator"));
    // Behind the roof, so it sinks out of sight.
    sprite.SetSortingOrder(arena::order::kElevator);
    auto& body = door.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::BodyType::Kinematic);
    // The platform's top surface is 0.18 above its centre.
    auto& box = door.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.9f, 0.36f});
    box.SetFriction(0.6f);
    elevator.Wire(&box);
}

void BuildBall(engine::GameObject& root) {
    root.SetTag("Ball");
    root.AddComponent<engine::SpriteRenderer>(GameSprite("arena/ball")).SetSortingOrder(arena::order::kBall);
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(1.0f);
    body.SetAngularDamping(0.3f);
    auto& circle = root.AddComponent<engine::CircleCollider2D>(0.37f);
    circle.SetBounciness(0.55f);
    circle.SetFriction(0.5f);
    // Its own category: shots push it and fly on, their guard does not hold them at it.
    circle.SetCategoryBits(layers::kBall);
    root.AddComponent<BallObsracle>();
}

}  // namespace

void AuthorArenaPieces(PrefabsFactory& prefabs) {
    prefabs.Elevator = {"Elevator", BuildElevator};
    prefabs.Ball = {"Ball", BuildBall};
}

}  // namespace game
