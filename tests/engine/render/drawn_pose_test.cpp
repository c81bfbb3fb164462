// Bodies are drawn between their last two physics steps; what code places is drawn where it was put.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pose_blend.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "support/drawn_places.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec2 kVelocity{3, 0};
constexpr float kSpin = 90;  // degrees per second

// A camera of size 5 over 200 × 100: ten pixels a unit, the world origin in the middle.
struct DrawnPoseScene {
    DrawnPoseScene() {
        AttachRenderDevice(fx.engine, device);
        fx.engine.physics().SetGravity({0, 0});
        MakeCamera();
        library().Add("body", render_test::SolidImage(4, 4, render_test::kRed), 4.0f);
        library().Add("marker", render_test::SolidImage(2, 2, render_test::kGreen), 8.0f);
    }

    SpriteLibrary& library() { return fx.engine.GetSubsystem<SpriteLibrary>(); }
    const Sprite& BodySprite() { return library().Get("body"); }
    const Sprite& MarkerSprite() { return library().Get("marker"); }

    void MakeCamera() {
        GameObject& o = fx.engine.CreateObject("Camera");
        o.SetTag("MainCamera");
        camera = &o.AddComponent<Camera>();
        camera->SetOrthographicSize(5);
    }

    // A body drawn as a square, flying and spinning without damping, with a marker one unit
    // along its x axis that shows how it is turned.
    GameObject& MakeBody(Vec2 at, float rotation = 0, BodyType type = BodyType::Dynamic) {
        GameObject& o = fx.engine.CreateObject("body");
        o.transform().SetPosition({at, 0});
        o.transform().SetRotation(rotation);
        o.AddComponent<SpriteRenderer>(BodySprite());
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        rb.SetAngularDamping(0);
        rb.SetSleepingAllowed(false);
        rb.SetVelocity(kVelocity);
        rb.SetAngularVelocity(kSpin);
        o.AddComponent<BoxCollider2D>(Vec2{1, 1});
        GameObject& marker = fx.engine.CreateObject("marker", &o.transform());
        marker.transform().SetLocalPosition({1, 0, 0});
        marker.AddComponent<SpriteRenderer>(MarkerSprite());
        return o;
    }

    void Frame() {
        fx.engine.Frame(kFrame);
        fx.engine.GetSubsystem<SceneRenderer>().Render(device);
    }

    // Where the sprite was drawn in the last frame, in world units.
    Vec2 Drawn(const Sprite& sprite) {
        const std::optional<Vec2> centre = device.Centre(sprite.texture);
        EXPECT_TRUE(centre.has_value()) << sprite.name << " was not drawn";
        return centre ? camera->ScreenToWorld(*centre) : Vec2{};
    }
    // The drawn pose: the body's centre, and its turn as its marker shows it.
    Pose2D DrawnPose() {
        const Vec2 body = Drawn(BodySprite());
        const Vec2 arm = Drawn(MarkerSprite()) - body;
        return {body, std::atan2(arm.y, arm.x) * kRadToDeg};
    }

    testing_support::EngineFixture fx;
    testing_support::DrawnPlaces device{{200, 100}};
    Camera* camera = nullptr;
};

TEST(DrawnPose, ABodyAndWhatHangsOnItDrawSmoothlyBetweenSteps) {
    DrawnPoseScene t;
    GameObject& body = t.MakeBody({-5, 0});
    // A world-space trail under the body, its particles left where they are born.
    GameObject& trail = t.fx.engine.CreateObject("trail", &body.transform());
    trail.transform().SetLocalPosition({0, -1, 0});
    ParticleSettings s;
    s.burstCount = 0;
    s.emissionRate = 120;
    s.loop = true;
    s.minSpeed = s.maxSpeed = 0;
    s.minLifetime = s.maxLifetime = 100;
    s.gravity = {};
    auto& emitter = trail.AddComponent<ParticleEmitter>(s);
    // A body of its own under the flying one, at rest: drawn where its own steps put it.
    GameObject& rider = t.fx.engine.CreateObject("rider", &body.transform());
    rider.transform().SetLocalPosition({0, 3, 0});
    rider.AddComponent<Rigidbody2D>().SetSleepingAllowed(false);
    rider.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}).SetTrigger(true);
    t.library().Add("rider", render_test::SolidImage(2, 2, render_test::kBlue), 8.0f);
    rider.AddComponent<SpriteRenderer>(t.library().Get("rider"));

    // The first frames draw the pose it was made with, until a step has been taken.
    for (int i = 0; i < 3; ++i) t.Frame();
    Pose2D last = t.DrawnPose();
    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        t.Frame();
        const Pose2D now = t.DrawnPose();
        // One frame of flight and spin every frame, the frames without a step included.
        EXPECT_NEAR(now.position.x - last.position.x, kVelocity.x * kFrame, 1e-3f);
        EXPECT_NEAR(now.position.y, 0, 1e-4f);
        EXPECT_NEAR(ShortestTurn(last.rotation, now.rotation), kSpin * kFrame, 0.02f);
        // No more than a step behind the simulation.
        const Vec2 stepped = body.transform().Position().xy();
        EXPECT_LE(stepped.x - now.position.x, kVelocity.x * 0.02f + 1e-4f);
        EXPECT_GE(stepped.x - now.position.x, -1e-4f);
        // The trail's newest particle is born under the drawn body, not the stepped one.
        const Vec2 born = emitter.Particles().back().position;
        const Vec2 under = now.position + Vec2{0, -1}.Rotated(now.rotation);
        EXPECT_NEAR(born.x, under.x, 1e-3f);
        EXPECT_NEAR(born.y, under.y, 1e-3f);
        const Vec2 riderDrawn = t.Drawn(t.library().Get("rider"));
        EXPECT_NEAR(riderDrawn.x, rider.transform().Position().x, 1e-3f);
        EXPECT_NEAR(riderDrawn.y, rider.transform().Position().y, 1e-3f);
        last = now;
    }
}

// What code does to a flying body in one frame, and the pose it leaves it in.
using Act = Pose2D (*)(DrawnPoseScene&, GameObject*&);

constexpr Vec2 kFar{4, 3};

Pose2D PlaceFar(DrawnPoseScene&, GameObject*& body) {
    body->transform().SetPosition({kFar, 0});
    return {kFar, body->transform().Rotation()};
}

Pose2D TurnRound(DrawnPoseScene&, GameObject*& body) {
    const float turned = body->transform().Rotation() + 150;
    body->transform().SetRotation(turned);
    return {body->transform().Position().xy(), turned};
}

Pose2D MoveFar(DrawnPoseScene&, GameObject*& body) {
    body->GetComponent<Rigidbody2D>()->MovePosition(kFar);
    return {kFar, body->transform().Rotation()};
}

Pose2D MakeAgainFar(DrawnPoseScene& t, GameObject*& body) {
    const float rotation = body->transform().Rotation();
    t.fx.engine.Destroy(*body);
    body = &t.MakeBody(kFar, rotation);
    return {kFar, rotation};
}

TEST(DrawnPose, APoseSetByCodeIsDrawnThereWithoutSmearingAcrossTheJump) {
    struct Jump {
        const char* name;
        BodyType type;
        Act act;
        bool immediate;  // drawn at the new pose in the very frame; MovePosition takes the next step
    };
    const Jump jumps[] = {
        {"placed by code", BodyType::Dynamic, PlaceFar, true},
        {"turned by code", BodyType::Dynamic, TurnRound, true},
        {"kinematic, placed by code", BodyType::Kinematic, PlaceFar, true},
        {"moved farther than a step can carry it", BodyType::Dynamic, MoveFar, false},
        {"made again somewhere else", BodyType::Dynamic, MakeAgainFar, true},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        DrawnPoseScene t;
        GameObject* body = &t.MakeBody({-6, -2}, 0, jump.type);
        for (int i = 0; i < 20; ++i) t.Frame();
        const Pose2D before = t.DrawnPose();
        // After the frame's physics, as game code runs.
        bool done = false;
        Pose2D target;
        t.fx.engine.AddStageHook(FrameStage::PreUpdate, [&] {
            if (!done) target = jump.act(t, body);
            done = true;
        });
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            t.Frame();
            const Pose2D drawn = t.DrawnPose();
            // Within a few frames of motion of where it was or of where it went, never between.
            const float travel = kVelocity.Length() * kFrame * 5;
            const bool nearBefore = Distance(drawn.position, before.position) <= travel &&
                                    std::fabs(ShortestTurn(before.rotation, drawn.rotation)) <= kSpin * kFrame * 5;
            const bool nearTarget = Distance(drawn.position, target.position) <= travel &&
                                    std::fabs(ShortestTurn(target.rotation, drawn.rotation)) <= kSpin * kFrame * 5;
            EXPECT_TRUE(nearBefore || nearTarget)
                << "drawn at (" << drawn.position.x << ", " << drawn.position.y << ") turned " << drawn.rotation;
            if (frame >= 2 || jump.immediate) {
                EXPECT_TRUE(nearTarget);
            }
        }
    }
}

TEST(DrawnPose, AReloadedSceneDrawsItsBodiesWhereTheyAreMade) {
    DrawnPoseScene t;
    Vec2 at{-6, -2};
    t.fx.engine.RegisterScene("Arena", [&](Engine&) {
        t.MakeCamera();
        t.MakeBody(at);
    });
    t.fx.engine.LoadSceneImmediately("Arena");
    for (int i = 0; i < 20; ++i) t.Frame();
    at = kFar;
    t.fx.engine.LoadScene("Arena");
    t.Frame();  // the reload happens at the end of this frame
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        t.Frame();
        EXPECT_LE(Distance(t.Drawn(t.BodySprite()), kFar), kVelocity.Length() * kFrame * 4);
    }
}

}  // namespace
