#include "game/match/match_scenes.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/catalogue/sprites_factory.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/match/arena_layout.h"
#include "game/match/attract_pilot.h"
#include "game/match/backdrop_sprite.h"
#include "game/match/background.h"
#include "game/match/building_facade.h"
#include "game/match/camera_manager.h"
#include "game/match/camera_shake.h"
#include "game/match/cloud_deco.h"
#include "game/match/hit_feedback.h"
#include "game/match/left_right_wall.h"
#include "game/match/main_game.h"
#include "game/match/match_interface.h"
#include "game/match/round_replay.h"
#include "game/match/solid_block.h"
#include "game/match/trigger_restart.h"

namespace game {
namespace {

// The look of one of the three skies.
struct Sky {
    // Key for SpritesFactory::GetMap; the remaining fields are plain colours.
    MapType backdrop;
    engine::Color top;     // the camera clears to the sky's top colour beyond the backdrop
    engine::Color city;    // below the backdrop's skyline
    engine::Color facade;  // the building under the roof
    engine::Color window;
};

// Any number other than 2 or 3 gets the day sky, so an unknown map still yields a complete
// palette. The values are positional and four of them are colours: reordering the fields of Sky
// would swap colours without a compile error.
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

// The position is in world space even when a parent is given, which is why BuildGround adds
// kGroundPos for the roof edges although they are children of the ground.
engine::SpriteRenderer& MakeSprite(engine::Engine& engine, const std::string& name, const std::string& sprite,
                                   engine::Vec3 position, int order, engine::Transform* parent = nullptr) {
    engine::GameObject& o = engine.CreateObject(name, parent);
    o.transform().SetPosition(position);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(GameSprite(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

// A plain coloured rectangle around its centre, at z 0. It has no collider; a caller that needs
// one adds it to the returned object, as the street does.
engine::GameObject& MakeBlock(engine::Engine& engine, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                              engine::Color color, int order) {
    engine::GameObject& o = engine.CreateObject(name);
    o.transform().SetPosition({centre, 0});
    o.AddComponent<SolidBlock>(size, color).SetSortingOrder(order);
    return o;
}

engine::Camera& BuildCamera(engine::Engine& engine, const Sky& sky) {
    engine::GameObject& o = engine.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(arena::kCameraPos);
    auto& camera = o.AddComponent<engine::Camera>();
    // Orthographic size is half the view's height, so dividing the wanted half width by the aspect
    // ratio keeps the visible width fixed on each screen shape. A half width of 16, for example,
    // would give 9 at 16:9 and 12 at 4:3.
    camera.SetOrthographicSize(arena::kCameraHalfWidth / camera.Aspect());
    camera.SetBackgroundColor(sky.top);
    o.AddComponent<CameraManager>();
    o.AddComponent<CameraShake>();
    o.AddComponent<HitFeedback>();
    return camera;
}

void BuildScenery(engine::Engine& engine, const Sky& sky) {
    const SpritesFactory* sprites = SpritesFactory::Instance();
    // Without a SpritesFactory the day backdrop is used for each map, while the colours still
    // follow the chosen sky.
    const std::string backdrop = sprites ? sprites->GetMap(sky.backdrop) : "arena/map_day";
    engine::GameObject& back = engine.CreateObject("Backdrop");
    back.transform().SetPosition(arena::kBackdropPos);
    const float s = arena::kBackdropScale;
    back.transform().SetLocalScale({s, s, 1});
    back.AddComponent<BackdropSprite>(GameSprite(backdrop)).SetSortingOrder(arena::order::kBackdrop);
    // The city goes on below the skyline, so a fall never shows the end of the backdrop.
    const float bottom = arena::kBackdropPos.y - 6 * s;
    // The backdrop counts as 24 by 12 units before scaling, hence the 6 * s to its lower edge. A
    // block 30 high centred 15 below that edge would just touch it; the extra 0.05 makes the two
    // overlap so no gap shows. The added 20 in width reaches 10 units past the backdrop on each
    // side.
    MakeBlock(engine, "City", {0, bottom - 15 + 0.05f}, {24 * s + 20, 30}, sky.city, arena::order::kCity);

    struct CloudPlace {
        const char* sprite;
        engine::Vec3 at;
        float speed;
    } clouds[] = {{"arena/cloud_1", {-8, 6.2f, 0}, 0.35f},
                  {"arena/cloud_2", {3, 7.4f, 0}, 0.22f},
                  {"arena/cloud_3", {12, 5.4f, 0}, 0.5f}};
    int i = 0;
    // The counter is raised before use, so the names run from Cloud1 to Cloud3.
    for (const CloudPlace& c : clouds) {
        engine::SpriteRenderer& cloud =
            MakeSprite(engine, "Cloud" + std::to_string(++i), c.sprite, c.at, arena::order::kCloud);
        // Both end points take the cloud's own height, so its path is level, and they lie at -22
        // and 22 while the cloud itself starts in between.
        cloud.gameObject().AddComponent<CloudDeco>().Configure({-22, c.at.y, 0}, {22, c.at.y, 0}, c.speed);
    }

    // The building under the roof, with rows of windows down its face.
    const float width = arena::kRoofHalfWidth * 2 - 0.6f;
    // The wall is 0.6 narrower than the roof, which leaves an overhang of 0.3 on each side, and it
    // starts 0.9 below the ground object's position.
    const float top = arena::kGroundPos.y - 0.9f;
    constexpr float kHeight = 24;  // down past the street
    engine::GameObject& building = engine.CreateObject("Building");
    // The position is the centre, so half the height is taken off to put the upper edge at top:
    // with top at 0 the centre is -12 and the face runs down to -24.
    building.transform().SetPosition({0, top - kHeight / 2, 0});
    BuildingFacade::Look look{.size = {width, kHeight}, .wall = sky.facade, .window = sky.window.WithAlpha(0.8f)};
    look.margin = {1.0f, 1.4f};
    building.AddComponent<BuildingFacade>(look).SetSortingOrder(arena::order::kBuilding);
}

void BuildGround(engine::Engine& engine) {
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.transform().SetPosition(arena::kGroundPos);
    ground.AddComponent<engine::SpriteRenderer>(GameSprite("arena/roof")).SetSortingOrder(arena::order::kRoof);
    ground.AddComponent<Background>("arena/roof");
    // The edge pieces are centred on the roof's two ends and drawn one order above it, so they
    // cover the joins. As children they move with the ground.
    MakeSprite(engine, "EdgeLeft", "arena/roof_edge_left",
               arena::kGroundPos + engine::Vec3{-arena::kRoofHalfWidth, 0, 0}, arena::order::kRoof + 1,
               &ground.transform());
    MakeSprite(engine, "EdgeRight", "arena/roof_edge_right",
               arena::kGroundPos + engine::Vec3{arena::kRoofHalfWidth, 0, 0}, arena::order::kRoof + 1,
               &ground.transform());
}

void BuildWalls(engine::Engine& engine) {
    constexpr float kHeight = 36;
    // One pass per side: the sign mirrors the position and picks the name.
    for (float side : {-1.0f, 1.0f}) {
        engine::SpriteRenderer& wall =
            MakeSprite(engine, side < 0 ? "LeftWall" : "RightWall", "arena/wall",
                       {side * arena::kWallX, arena::kStreetTop + kHeight / 2, 0}, arena::order::kWall);
        // The wall is taken as 12 units high unscaled, so 36 / 12 stretches it three times. Its
        // centre lies 18 above the street, which rests its foot on kStreetTop.
        wall.transform().SetLocalScale({1, kHeight / 12, 1});
        wall.gameObject().SetTag("Wall");
        // Sized before scaling: the object's vertical scale of 3 brings the 12 up to the full 36.
        // Changing one without the other would part the collider from the picture.
        wall.gameObject().AddComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 12});
        wall.gameObject().AddComponent<LeftRightWall>();
    }
}

void BuildRestartFloor(engine::Engine& engine) {
    constexpr float kWidth = 80, kDepth = 2;
    // Centred half its depth below kStreetTop, so the surface a fighter lands on is exactly at
    // kStreetTop, where the walls stand.
    engine::GameObject& street = MakeBlock(engine, "TriggerRestart", {0, arena::kStreetTop - kDepth / 2},
                                           {kWidth, kDepth}, engine::Color::FromHex(0x2B2A36FF), arena::order::kStreet);
    // A solid floor, not a trigger: whoever falls lands on it.
    street.AddComponent<engine::BoxCollider2D>(engine::Vec2{kWidth, kDepth});
    street.AddComponent<TriggerRestart>();
    // Only a painted strip: its upper edge is level with the street's surface, it lies inside the
    // street block and is drawn one order above it, and it has no collider.
    MakeBlock(engine, "Kerb", {0, arena::kStreetTop - 0.08f}, {kWidth, 0.16f}, engine::Color::FromHex(0xFFC93CFF),
              arena::order::kStreet + 1);
}

// The pictures a round may need once the fight is on (shots, hits, emotions, point markers,
// the obstacles): rasterised on the art library's workers while the scene loads rather than
// on their first use mid-fight. Whole folders, so new art is never missed. Without pixels to
// make, their sizes are read now instead, for the same reason.
void PrefetchRoundArt(engine::Engine& engine) {
    engine::SpriteLibrary& art = engine.GetSubsystem<engine::SpriteLibrary>();
    if (art.ArtRoot().empty()) return;
    std::vector<std::string> names{"arena/ball", "arena/elevator"};
    for (const char* folder : {"effects", "projectiles", "emotions"}) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(art.ArtRoot() / folder, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().extension() == ".svg")
                names.push_back(std::string(folder) + "/" + it->path().stem().string());
    }
    if (art.Device() && art.Device()->WantsPixels()) art.Prefetch(names);
    else
        for (const std::string& name : names) art.Get(name);
}

}  // namespace

void BuildGamePlayScene(engine::Engine& engine, int map) {
    // Before anything is built: a replay rebuilds the round from the state it starts in here.
    RoundReplay::Of(engine).RoundBuilding();
    // A round is replayed on the scene being played, however it was opened (the menu, a
    // restart, or straight from the command line).
    Manager::Instance().SetIdSceneCurrnet(map);
    const Sky sky = SkyOf(map);
    PrefetchRoundArt(engine);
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
    if (AttractPilot::Active()) AttractPilot::AddTo(engine);
}

}  // namespace game
