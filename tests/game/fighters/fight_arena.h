// A small rooftop for fighter scenarios: a 12-unit "Ground" platform whose top is at y = 0,
// the authored catalogue, a sound manager with the game's clips (so plays can be counted) and
// the application manager in mode P1, on the real engine stepped headless.
#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "game/audio/sound_clips.h"
#include "game/audio/sound_manager.h"
#include "game/catalogue/game_content.h"
#include "game/core/game_manager.h"
#include "game/core/manager.h"
#include "game/fighters/enemy.h"
#include "game/fighters/hands.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/persistence/game_prefs.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace fight_test {

inline constexpr float kStep = 0.02f;  // one frame = one physics step

inline const game::SoundClips& Clips() {
    static const game::SoundClips clips = game::LengthOnlySoundClips();
    return clips;
}

inline void ResetFightStatics() {
    testing_support::ResetGameStatics();
    game::GameManager::MainPlayer = {};
    game::GameManager::MainPlayer2 = {};
    game::GameManager::Enemy = {};
}

struct FightArena : testing_support::EngineFixture {
    // `draw`: a software surface of that size is attached before anything is built.
    explicit FightArena(uint64_t seed = 1, int drawWidth = 0, int drawHeight = 0) : EngineFixture(seed) {
        ResetFightStatics();
        if (drawWidth > 0) {
            device = engine::SdlRenderDevice::ForSurface(drawWidth, drawHeight);
            engine::AttachRenderDevice(engine, *device);
        }
        game::AuthoredPrefabs().Init();
        game::AuthoredSprites().Init();
        engine.Instantiate(
            engine::Template{"SoundManager",
                             [](engine::GameObject& root) { WithClips(root.AddComponent<game::SoundManager>()); }},
            {});
        game::Manager::Instance().SetGameMode(game::GameMode::P1);
        game::Manager::Instance().SetSceneType(game::SceneType::GamePlay);
        ground = &engine.CreateObject("Ground");
        ground->SetTag("Ground");
        ground->transform().SetPosition({0, -1, 0});
        ground->AddComponent<engine::BoxCollider2D>(engine::Vec2{12, 2});
    }
    ~FightArena() { ResetFightStatics(); }

    // Set inside a template build: the manager opens its channels when it wakes.
    static void WithClips(game::SoundManager& sound) {
        const auto& c = Clips();
        sound.soundClips = {c.button, c.jump, c.shot, c.hit, c.point, c.ready, c.cannon, c.poleax};
    }

    game::Player& SpawnPlayer(game::EntityType type = game::EntityType::P1, engine::Vec3 at = {-3, 1, 0},
                              game::PlayerType side = game::PlayerType::Player1) {
        engine::GameObject& o = game::PrefabsFactory::Instance()->GetPlayer(type, at);
        auto* player = o.GetComponent<game::Player>();
        player->SetPlayertypes(side);
        return *player;
    }

    game::Enemy& SpawnEnemy(game::EntityType type = game::EntityType::P2, engine::Vec3 at = {3, 1, 0}) {
        engine::GameObject& o = game::PrefabsFactory::Instance()->GetEnemy(type, at);
        return *o.GetComponent<game::Enemy>();
    }

    void Step(int frames = 1) { Frames(frames, kStep); }
    void Seconds(float s) { Step(static_cast<int>(s / kStep + 0.5f)); }

    // Runs until every fighter stands on the roof (a second of settling).
    void Settle() { Seconds(1.5f); }

    int Plays(game::SoundID id) const {
        engine::AudioChannel* channel = game::SoundManager::Instance().SoundSource(id);
        if (!channel) return 0;
        const auto stats = channel->Stats();
        return stats.plays + stats.oneShots;
    }

    // Live objects of that name (objects without components are not seen).
    int CountNamed(std::string_view name) const {
        std::set<const engine::GameObject*> seen;
        for (engine::Component* c : engine.AllComponents())
            if (!c->gameObject().IsDestroyed() && c->gameObject().Name() == name) seen.insert(&c->gameObject());
        return static_cast<int>(seen.size());
    }

    std::unique_ptr<engine::RenderDevice> device;
    engine::GameObject* ground = nullptr;
};

}  // namespace fight_test
