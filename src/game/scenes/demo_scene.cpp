/*
 * Fills the scene in layers: camera, backdrop, roof, heroes and a particle burst. The sorting
 * orders fix what covers what, from -30 for the backdrop through -25 for the clouds, -10 and -9
 * for the roof, and 0 to 3 for the heroes, up to 100 for the sparks. The art is prefetched first,
 * because the later steps fetch it one sprite at a time.
 */
#include "game/scenes/demo_scene.h"

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace game {
namespace {

using namespace engine;

// The art name is both the sprite key and the object's name. Returning the renderer lets a caller
// change it further, as the second cloud does with its alpha.
SpriteRenderer& Place(Engine& engine, std::string_view art, Vec2 position, int order) {
    GameObject& o = engine.CreateObject(std::string(art));
    o.transform().SetPosition({position, 0});
    auto& r = o.AddComponent<SpriteRenderer>(engine.GetSubsystem<SpriteLibrary>().Get(art));
    r.SetSortingOrder(order);
    return r;
}

}  // namespace

void BuildDemoScene(Engine& engine) {
    // The prefetch list repeats the names drawn below. Art added to the scene but not to the list
    // gets no such head start.
    SpriteLibrary& art = engine.GetSubsystem<SpriteLibrary>();
    // Rasterised side by side on worker threads; each Get below then only uploads.
    art.Prefetch({"arena/map_day", "arena/cloud_1", "arena/cloud_2", "arena/roof", "arena/roof_edge_left",
                  "arena/roof_edge_right", "heroes/p01_body", "heroes/p05_body", "heroes/p09_body", "heroes/p13_body"});

    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color::FromHex(0x7EC8F0FF));

    // The backdrop is 24 × 12 units: wider than the view of any common window shape.
    Place(engine, "arena/map_day", {0, 0}, -30);
    Place(engine, "arena/cloud_1", {-4.5f, 3.2f}, -25);
    Place(engine, "arena/cloud_2", {5.0f, 2.6f}, -25).SetAlpha(0.85f);
    // The roof's walkable top is its upper edge, at y = -3.
    Place(engine, "arena/roof", {0, -4}, -10);
    // The edges share the roof's height but sit one order above it, so they cover its ends where
    // they overlap.
    Place(engine, "arena/roof_edge_left", {-6, -4}, -9);
    Place(engine, "arena/roof_edge_right", {6, -4}, -9);

    struct Hero {
        const char* art;
        Vec2 position;
        float degrees;
        bool mirrored;
    };
    const Hero heroes[] = {
        {"heroes/p01_body", {-4.5f, -2.4f}, 0, false},
        {"heroes/p05_body", {-1.5f, -1.2f}, 18, false},
        {"heroes/p09_body", {1.5f, -1.0f}, -12, false},
        {"heroes/p13_body", {4.5f, -2.4f}, 0, true},  // faces the others
    };
    int order = 0;
    // Each hero takes the next sorting order, so where two overlap, the later one in the table is
    // in front.
    for (const Hero& h : heroes) {
        GameObject& o = engine.CreateObject(h.art);
        o.transform().SetPosition({h.position, 0});
        o.transform().SetLocalEulerAngles({0, 0, h.degrees});
        // A negative x scale flips the drawing left to right without needing separate art.
        if (h.mirrored) o.transform().SetLocalScale({-1, 1, 1});
        o.AddComponent<SpriteRenderer>(art.Get(h.art)).SetSortingOrder(order++);
    }

    GameObject& sparks = engine.CreateObject("Sparks");
    sparks.transform().SetPosition({0, 1.5f, 0});
    // A spark lives 1.1 at most, less than the loop's 1.2, so its life fits within one round.
    // Sparks shrink from 0.4 to 0.15 and fade from full opacity to about a quarter, since the end
    // colour's alpha is 0x40 of 0xFF.
    ParticleSettings s;
    s.burstCount = 40;
    s.duration = 1.2f;
    s.loop = true;
    s.minSpeed = 2;
    s.maxSpeed = 5;
    s.minLifetime = 0.6f;
    s.maxLifetime = 1.1f;
    s.gravity = {0, -6};
    s.startColor = Color::FromHex(0xFFD23FFF);
    s.endColor = Color::FromHex(0xFF5A3C40);
    s.startSize = 0.4f;
    s.endSize = 0.15f;
    sparks.AddComponent<ParticleEmitter>(s).SetSortingOrder(100);
}

}  // namespace game
