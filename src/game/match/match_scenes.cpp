#include "game/match/match_scenes.h"

#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/catalogue/sprites_factory.h"
#include "game/core/game_manager.h"
#include "game/match/arena_layout.h"
#include "game/match/background.h"
#include "game/match/camera_manager.h"
#include "game/match/cloud_deco.h"
#include "game/match/left_right_wall.h"
#include "game/match/main_game.h"
#include "game/match/match_interface.h"
#include "game/match/trigger_restart.h"

namespace game {
namespace {

// The look of one of the three skies.
struct Sky {
    MapType backdrop;
    engine::Color top;     // the camera clears to the sky's top colour beyond the backdrop
    engine::Color city;    // below the backdrop's skyline
    engine::Color facade;  // the building under the roof
    engine::Color window;
};

Sky SkyOf(int map) {
    switch (map) {
        case 2:
            return {MapType::MapNomal, engine::Color::FromHex(0x5A4FA8FF), engine::Color::FromHex(0x9C5F7CFF),
                    engine::Color::FromHex(0x6B4F6EFF), engine::Color::FromHex(0xFFC978FF)};
        case 3:
            return {MapType::MapHard, engine::Color::FromHex(0x0E1030FF), engine::Color::FromHex(0x23265AFF),
                    engine::Color::FromHex(0x34365EFF), engine::Color::FromHex(0xFFE58AFF)};
        default:
            return {MapType::MapEazy, engine::Color::FromHex(0x5FB4FFFF), engine::Color::FromHex(0x9DB6D4FF),
                    engine::Color::FromHex(0x5E6079FF), engine::Color::FromHex(0xB7D9F2FF)};
    }
}

engine::SpriteRenderer& MakeSprite(engine::Engine& engine, const std::string& name, const std::string& sprite,
                                   engine::Vec3 position, int order, engine::Transform* parent = nullptr) {
    engine::GameObject& o = engine.CreateObject(name, parent);
    o.transform().SetPosition(position);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(GameSprite(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

// A plain rectangle of colour (the pixel sprite is one unit square).
engine::SpriteRenderer& MakeBlock(engine::Engine& engine, const std::string& name, engine::Vec2 centre,
                                  engine::Vec2 size, engine::Color color, int order,
                                  engine::Transform* parent = nullptr) {
    engine::SpriteRenderer& r = MakeSprite(engine, name, std::string(kPixelSprite), {centre, 0}, order, parent);
    r.transform().SetLocalScale({size.x, size.y, 1});
    r.SetColor(color);
    return r;
}

engine::Camera& BuildCamera(engine::Engine& engine, const Sky& sky) {
    engine::GameObject& o = engine.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(arena::kCameraPos);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(arena::kCameraHalfWidth / camera.Aspect());
    camera.SetBackgroundColor(sky.top);
    o.AddComponent<CameraManager>();
    return camera;
}

void BuildScenery(engine::Engine& engine, const Sky& sky) {
    const SpritesFactory* sprites = SpritesFactory::Instance();
    const std::string backdrop = sprites ? sprites->GetMap(sky.backdrop) : "arena/map_day";
    engine::SpriteRenderer& back = MakeSprite(engine, "Backdrop", backdrop, arena::kBackdropPos, arena::order::kBackdrop);
    const float s = arena::kBackdropScale;
    back.transform().SetLocalScale({s, s, 1});
    // The city goes on below the skyline, so a fall never shows the end of the backdrop.
    const float bottom = arena::kBackdropPos.y - 6 * s;
    MakeBlock(engine, "City", {0, bottom - 30 + 0.05f}, {24 * s + 20, 60}, sky.city, arena::order::kCity);

    struct CloudSpec {
        const char* sprite;
        engine::Vec3 at;
        float speed;
    } clouds[] = {{"arena/cloud_1", {-8, 6.2f, 0}, 0.35f},
                  {"arena/cloud_2", {3, 7.4f, 0}, 0.22f},
                  {"arena/cloud_3", {12, 5.4f, 0}, 0.5f}};
    int i = 0;
    for (const CloudSpec& c : clouds) {
        engine::SpriteRenderer& cloud =
            MakeSprite(engine, "Cloud" + std::to_string(++i), c.sprite, c.at, arena::order::kCloud);
        cloud.gameObject().AddComponent<CloudDeco>().Configure({-22, c.at.y, 0}, {22, c.at.y, 0}, c.speed);
    }

    // The building under the roof, with rows of windows down its face.
    const float width = arena::kRoofHalfWidth * 2 - 0.6f;
    const float top = arena::kGroundPos.y - 0.9f;
    MakeBlock(engine, "Building", {0, top - 30}, {width, 60}, sky.facade, arena::order::kBuilding);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 6; ++col) {
            const float x = -width / 2 + 1.0f + col * (width - 2.0f) / 5;
            const float y = top - 1.4f - row * 1.9f;
            MakeBlock(engine, "Window", {x, y}, {0.7f, 0.95f}, sky.window.WithAlpha(0.8f), arena::order::kWindow);
        }
}

void BuildGround(engine::Engine& engine) {
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.transform().SetPosition(arena::kGroundPos);
    ground.AddComponent<engine::SpriteRenderer>(GameSprite("arena/roof")).SetSortingOrder(arena::order::kRoof);
    ground.AddComponent<Background>("arena/roof");
    MakeSprite(engine, "EdgeLeft", "arena/roof_edge_left", arena::kGroundPos + engine::Vec3{-arena::kRoofHalfWidth, 0, 0},
               arena::order::kRoof + 1, &ground.transform());
    MakeSprite(engine, "EdgeRight", "arena/roof_edge_right", arena::kGroundPos + engine::Vec3{arena::kRoofHalfWidth, 0, 0},
               arena::order::kRoof + 1, &ground.transform());
}

void BuildWalls(engine::Engine& engine) {
    constexpr float kHeight = 36;
    for (float side : {-1.0f, 1.0f}) {
        engine::SpriteRenderer& wall = MakeSprite(engine, side < 0 ? "LeftWall" : "RightWall", "arena/wall",
                                                  {side * arena::kWallX, arena::kStreetTop + kHeight / 2, 0},
                                                  arena::order::kWall);
        wall.transform().SetLocalScale({1, kHeight / 12, 1});
        wall.gameObject().SetTag("Wall");
        wall.gameObject().AddComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 12});
        wall.gameObject().AddComponent<LeftRightWall>();
    }
}

void BuildRestartFloor(engine::Engine& engine) {
    constexpr float kWidth = 80, kDepth = 2;
    engine::SpriteRenderer& street = MakeBlock(engine, "TriggerRestart", {0, arena::kStreetTop - kDepth / 2},
                                               {kWidth, kDepth}, engine::Color::FromHex(0x2B2A36FF),
                                               arena::order::kStreet);
    // The collider is one unit square scaled with the block: a solid floor, not a trigger.
    street.gameObject().AddComponent<engine::BoxCollider2D>(engine::Vec2{1, 1});
    street.gameObject().AddComponent<TriggerRestart>();
    MakeBlock(engine, "Kerb", {0, arena::kStreetTop - 0.08f}, {kWidth, 0.16f}, engine::Color::FromHex(0xFFC93CFF),
              arena::order::kStreet + 1);
}

}  // namespace

void BuildGamePlayScene(engine::Engine& engine, int map) {
    const Sky sky = SkyOf(map);
    // First, so the camera has subscribed to StartCamera before MainGame raises it.
    engine::Camera& camera = BuildCamera(engine, sky);
    BuildScenery(engine, sky);
    BuildGround(engine);
    BuildWalls(engine);
    BuildRestartFloor(engine);
    BuildMatchInterface(engine);
    // Later rounds start at once: no ready screen then.
    if (!GameManager::IsReadyAll()) BuildReadyScreen(engine, camera);
    engine.CreateObject("MainGame").AddComponent<MainGame>();
}

}  // namespace game
