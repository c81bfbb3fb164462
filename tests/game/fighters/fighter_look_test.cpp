// Draws fighters on the rooftop into a software surface and checks what a player would see.
// With HH_SHOT_DIR set, every frame checked here is also written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/png_writer.h"
#include "engine/render/sprite_renderer.h"
#include "fight_arena.h"
#include "game/catalogue/sprite_lookup.h"

using fight_test::FightArena;

namespace {

constexpr int kW = 960, kH = 540;

struct LookArena : FightArena {
    LookArena() : FightArena(1, kW, kH) {
        engine::GameObject& cam = engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 1.2f, -10});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(3.2f);
        camera->SetBackgroundColor({0.55f, 0.78f, 0.95f, 1});
        auto& roof = ground->AddComponent<engine::SpriteRenderer>(game::GameSprite("arena/roof"));
        roof.SetSortingOrder(1);
    }

    engine::Image Shot(const std::string& name) {
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        device->ReadPixels(image);
        if (const char* dir = std::getenv("HH_SHOT_DIR"))
            engine::WritePng(image, std::string(dir) + "/" + name + ".png");
        return image;
    }

    engine::Vec2 Pixel(engine::Vec2 world) const { return camera->WorldToScreenMatrix({kW, kH}).Apply(world); }

    // How many pixels in a small box around a world point are close to `target`.
    int CountNear(const engine::Image& image, engine::Vec2 world, engine::Color target, int radius = 6) const {
        const engine::Vec2 p = Pixel(world);
        int n = 0;
        for (int y = int(p.y) - radius; y <= int(p.y) + radius; ++y)
            for (int x = int(p.x) - radius; x <= int(p.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const engine::Color c = image.At(x, y);
                if (std::fabs(c.r - target.r) < 0.12f && std::fabs(c.g - target.g) < 0.12f &&
                    std::fabs(c.b - target.b) < 0.12f)
                    ++n;
            }
        return n;
    }

    engine::Camera* camera = nullptr;
};

constexpr engine::Color kBlueBand{0.184f, 0.502f, 1.0f, 1};
constexpr engine::Color kRedBand{1.0f, 0.333f, 0.2f, 1};

// Where the band is drawn: a fighter in the air is drawn between its last two physics steps.
engine::Vec2 BandOf(const game::Entity& e) { return e.transform().DrawLocalToWorld().Apply({0, -0.30f}); }

}  // namespace

TEST(FighterLook, SidesWearTheirBandsAndTheRightFighterFacesLeft) {
    LookArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& blue = arena.SpawnPlayer(game::EntityType::P1, {-2, 1, 0});
    game::Enemy& red = arena.SpawnEnemy(game::EntityType::P7, {2, 1, 0});
    red.transform().SetLocalScale({-1, 1, 1});
    arena.Step();
    // Mirrored: the computer on the right rests its arm raised behind its back, to the right
    // (its wind-up brings it round to the human); unmirrored it would point left.
    EXPECT_GT(red.Hand()->Direction().x, 0);
    EXPECT_GT(red.Hand()->Direction().y, 0);
    EXPECT_GT(blue.Hand()->Direction().x, 0);
    arena.Settle();
    const engine::Image image = arena.Shot("standing");
    EXPECT_GT(arena.CountNear(image, BandOf(blue), kBlueBand), 10);
    EXPECT_EQ(arena.CountNear(image, BandOf(blue), kRedBand), 0);
    EXPECT_GT(arena.CountNear(image, BandOf(red), kRedBand), 10);
    EXPECT_EQ(arena.CountNear(image, BandOf(red), kBlueBand), 0);
}

TEST(FighterLook, PlayerTwoTurnsRedWhenItsSideIsSet) {
    LookArena arena;
    game::GameManager::IsReadyP1 = true;
    game::Player& second = arena.SpawnPlayer(game::EntityType::P9, {0, 1, 0}, game::PlayerType::Player2);
    arena.Settle();
    const engine::Image image = arena.Shot("player2");
    EXPECT_GT(arena.CountNear(image, BandOf(second), kRedBand), 10);
}

// Every weapon kind in a hand, at rest, mid-jump and firing; the frames are for looking at.
TEST(FighterLook, EveryWeaponKindInHandMidJumpAndFiring) {
    const game::WeaponID kinds[] = {game::WeaponID::Weapon1, game::WeaponID::Weapon2, game::WeaponID::Weapon3,
                                    game::WeaponID::Weapon4, game::WeaponID::Weapon5, game::WeaponID::Weapon13};
    const game::EntityType heroes[] = {game::EntityType::P3,  game::EntityType::P5,  game::EntityType::P10,
                                       game::EntityType::P14, game::EntityType::P17, game::EntityType::P18};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        LookArena arena;
        game::GameManager::IsReadyP1 = true;
        game::Player& player = arena.SpawnPlayer(heroes[i], {-2, 1, 0});
        game::Enemy& enemy = arena.SpawnEnemy(heroes[5 - i], {2.5f, 1, 0});
        enemy.transform().SetLocalScale({-1, 1, 1});
        enemy.SetEnemyConfig({100, 0, 0, 0.3f, 0});  // stays idle for the pictures
        arena.Settle();
        player.SetWeaponID(kinds[i]);
        enemy.SetWeaponID(kinds[(i + 2) % 6]);
        arena.Step();
        const std::string tag = std::to_string(i) + "_" + game::ToString(kinds[i]);
        const engine::Image rest = arena.Shot(tag + "_rest");
        // The weapon is drawn at the fist, in front of the body.
        const engine::Vec2 muzzle = player.Hand()->WeaponPos().xy();
        EXPECT_GT(arena.Pixel(muzzle).x, arena.Pixel(player.transform().Position().xy()).x);
        player.OnJump();
        arena.Seconds(0.25f);
        EXPECT_GT(player.transform().Position().y, 0.9f);
        arena.Shot(tag + "_jump");
        player.OnAttack();
        arena.Seconds(0.3f);
        player.OnFinishAttack();
        arena.Step(3);
        arena.Shot(tag + "_fire");
        (void)rest;
    }
}
