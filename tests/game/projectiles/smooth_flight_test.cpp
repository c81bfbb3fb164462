// A shot in flight is drawn where the renderer places its sprite, frame after frame at 60 frames
// a second over 50 physics steps: it must move on every frame, at an even speed.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/fighters/fight_arena.h"
#include "game/projectiles/bullet.h"
#include "support/drawn_places.h"

using fight_test::FightArena;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kMuzzle{-15, 5};  // the left edge of the view, above the roof

// The rooftop with a wide camera over it; shots fly above the roof from the left to the right.
struct FlightRange {
    FlightRange() {
        engine::AttachRenderDevice(arena.engine, device);
        engine::GameObject& cam = arena.engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);  // about 35 units across 1280 × 720
        game::GameManager::IsReadyP1 = true;
        shooter = &arena.SpawnPlayer(game::EntityType::P1, {-3, 1, 0});
        arena.Settle();
        shooter->SetWeaponID(game::WeaponID::Weapon2);
    }

    // A straight shot of the shooter's weapon from the left edge of the view.
    game::Bullet& Fire() {
        engine::GameObject* shot = game::PrefabsFactory::Instance()->GetBullet(*shooter, {kMuzzle, 0}, {1, 0, 0});
        EXPECT_NE(shot, nullptr);
        return *shot->GetComponent<game::Bullet>();
    }

    // One frame, then where the shot's sprite was drawn (in pixels), if it was.
    std::optional<engine::Vec2> Frame(const game::Bullet& shot) {
        const engine::TextureHandle texture =
            shot.gameObject().GetComponent<engine::SpriteRenderer>()->GetSprite().texture;
        arena.Frames(1, kFrame);
        arena.engine.GetSubsystem<engine::SceneRenderer>().Render(device);
        return device.Centre(texture);
    }

    FightArena arena;
    testing_support::DrawnPlaces device{{1280, 720}};
    engine::Camera* camera = nullptr;
    game::Player* shooter = nullptr;
};

// Pixels a shot flies in one frame at this time scale.
float PixelsPerFrame(const FlightRange& range, const game::Bullet& shot, float timeScale) {
    return shot.Speed() * timeScale * kFrame * range.camera->PixelsPerUnit();
}

TEST(SmoothFlight, AFlyingShotIsDrawnFurtherOnEveryFrameAtAnEvenSpeed) {
    struct Case {
        float timeScale;  // normal speed and the slow motion of a fall
        int frames;
    };
    for (const Case c : {Case{1.0f, 600}, Case{0.3f, 300}}) {
        SCOPED_TRACE(c.timeScale);
        FlightRange range;
        range.arena.engine.time().SetTimeScale(c.timeScale);
        // Shot after shot, each followed through its whole life; a new one as soon as the last
        // is gone, until the frames are seen.
        int framesSeen = 0, shots = 0;
        while (framesSeen < c.frames) {
            game::Bullet& shot = range.Fire();
            ++shots;
            const engine::ObjectHandle handle = shot.Handle();
            const float expected = PixelsPerFrame(range, shot, c.timeScale);
            // Drawn places from the first frame after the shot's first physics step: until then
            // it holds at the muzzle, where it was made, as it always has.
            std::vector<engine::Vec2> drawn;
            while (range.arena.engine.IsAlive(handle)) {
                const bool flown = shot.transform().Position().x > kMuzzle.x;
                const std::optional<engine::Vec2> at = range.Frame(shot);
                if (!at) break;  // gone at the end of its life
                if (!flown) continue;
                drawn.push_back(*at);
                ++framesSeen;
            }
            ASSERT_GT(drawn.size(), 10u);
            for (size_t i = 1; i < drawn.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "shot " << shots << ", frame " << i);
                const float move = drawn[i].x - drawn[i - 1].x;
                EXPECT_GT(move, 0) << "the shot stood still on screen";
                EXPECT_NEAR(drawn[i].y, drawn[0].y, 0.01f);
                EXPECT_NEAR(move, expected, expected * 0.02f);
                if (i < 2) continue;
                const float lastMove = drawn[i - 1].x - drawn[i - 2].x;
                EXPECT_LT(std::fabs(move / lastMove - 1), 0.05f) << move << " after " << lastMove;
            }
        }
    }
}

TEST(SmoothFlight, APausedShotStaysWhereItIsDrawnAndGoesOnFromThere) {
    FlightRange range;
    game::Bullet& shot = range.Fire();
    for (int i = 0; i < 20; ++i) range.Frame(shot);
    const engine::Vec2 beforePause = *range.Frame(shot);
    range.arena.engine.time().SetTimeScale(0);
    for (int i = 0; i < 30; ++i) {
        const std::optional<engine::Vec2> at = range.Frame(shot);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->x, beforePause.x);
    }
    range.arena.engine.time().SetTimeScale(1);
    const std::optional<engine::Vec2> resumed = range.Frame(shot);
    ASSERT_TRUE(resumed.has_value());
    const float expected = PixelsPerFrame(range, shot, 1);
    EXPECT_NEAR(resumed->x - beforePause.x, expected, expected * 0.02f);
}

}  // namespace
