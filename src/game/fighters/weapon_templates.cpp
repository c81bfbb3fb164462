/*
 * Makes weapon templates from a table of kinds and muzzle points looked up by weapon id.
 * WeaponTemplate picks the projectile by kind and returns a name with a builder function, which
 * adds the sprite, the muzzle child and the configured Weapon to the root it is given. Sprite
 * names are formed from the id alone and are not checked against the table.
 */
#include "game/fighters/weapon_templates.h"

#include <array>
#include <cstdio>

#include "engine/render/sprite_renderer.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/fighters/fighter_templates.h"
#include "game/fighters/weapon.h"
#include "game/projectiles/projectile_templates.h"

namespace game {

namespace {

struct WeaponArt {
    WaeponType kind;
    engine::Vec2 muzzle;  // from the grip, facing right
};

// Weapon1..Weapon13, as drawn.
constexpr std::array<WeaponArt, 13> kWeapons{{
    {WaeponType::Poleax, {0.57f, 0.16f}},
    {WaeponType::Ak, {0.59f, 0.06f}},
    {WaeponType::Pistol, {0.40f, 0.07f}},
    {WaeponType::Cannon, {0.50f, 0.07f}},
    {WaeponType::Laser, {0.40f, 0.08f}},
    {WaeponType::Poleax, {0.57f, 0.19f}},
    {WaeponType::Ak, {0.61f, 0.06f}},
    {WaeponType::Pistol, {0.48f, 0.08f}},
    {WaeponType::Cannon, {0.56f, 0.07f}},
    {WaeponType::Laser, {0.57f, 0.09f}},
    {WaeponType::Poleax, {0.56f, 0.0f}},
    {WaeponType::Ak, {0.68f, 0.06f}},
    {WaeponType::Cannon, {0.62f, 0.07f}},
}};

// The fist of the hand art, where the grip goes.
constexpr engine::Vec3 kGrip{0.41f, 0.0f, 0.0f};

// Ids count from 1 and the table from 0: id 1 reads entry 0, id 13 reads entry 12, and 0 or 14
// gives null. The table's order must therefore follow the ids.
const WeaponArt* ArtOf(WeaponID id) {
    const int i = static_cast<int>(id) - 1;
    if (i < 0 || i >= static_cast<int>(kWeapons.size())) return nullptr;
    return &kWeapons[static_cast<size_t>(i)];
}

engine::Template BulletOf(WaeponType kind) {
    switch (kind) {
        case WaeponType::Poleax: return AxeTemplate();
        case WaeponType::Cannon: return CannonBallTemplate();
        case WaeponType::Laser: return LaserTemplate();
        case WaeponType::Ak:
        case WaeponType::Pistol: return BulletTemplate();
    }
    return BulletTemplate();
}

// Id 3 with the icon format gives "weapons/w03_icon", 16 characters, well within the buffer;
// snprintf would cut a longer name at 31.
std::string Numbered(const char* format, WeaponID id) {
    char name[32];
    std::snprintf(name, sizeof name, format, static_cast<int>(id));
    return name;
}

}  // namespace

WaeponType WeaponKindOf(WeaponID id) {
    const WeaponArt* art = ArtOf(id);
    return art ? art->kind : WaeponType::Pistol;
}

std::string WeaponSprite(WeaponID id) { return Numbered("weapons/w%02d", id); }
std::string WeaponIconSprite(WeaponID id) { return Numbered("weapons/w%02d_icon", id); }

engine::Template WeaponTemplate(WeaponID id) {
    const WeaponArt* art = ArtOf(id);
    if (!art) return {};
    // The builder runs after this function has returned, so it captures its own copies of all it
    // needs.
    const WeaponArt a = *art;
    engine::Template bullet = BulletOf(a.kind);
    std::string sprite = WeaponSprite(id);
    return {"Weapon " + ToString(id), [a, id, bullet, sprite](engine::GameObject& root) {
                auto& renderer = root.AddComponent<engine::SpriteRenderer>(GameSprite(sprite));
                renderer.SetSortingOrder(fighter_order::kWeapon);
                // As a child of the weapon the point moves and turns with it, so the muzzle offset
                // stays relative to the grip.
                engine::GameObject& point = root.engine().CreateObject("PointShot", &root.transform());
                point.transform().SetLocalPosition(engine::Vec3(a.muzzle, 0));
                WeaponSetup setup;
                setup.defaultPos = kGrip;
                setup.bullet = bullet;
                setup.id = id;
                setup.type = a.kind;
                // Configure turns this pointer into a handle, so the setup can be discarded when
                // the builder ends.
                setup.pointShot = &point.transform();
                // This stores the grip position without moving the root; Weapon::Construct puts it
                // in the fist.
                root.AddComponent<Weapon>().Configure(setup);
            }};
}

}  // namespace game
