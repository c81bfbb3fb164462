// Per-match state shared by the match's screens and fighters: the fighters in play, the ready
// and pause flags and the rating-prompt countdown. Lives for the whole process; nothing resets
// it on a scene change unless a caller does.
#pragma once

#include "engine/scene/engine.h"
#include "game/core/configs.h"

namespace game {

class Player;
class Enemy;
class Background;
struct EntityData;

class GameManager {
public:
    // Fighters and ground are held as engine references, so a fighter destroyed with its
    // scene, or left behind by an engine that has gone, reads as null instead of dangling.
    static engine::Ref<Player> MainPlayer;
    static engine::Ref<Player> MainPlayer2;
    static engine::Ref<::game::Enemy> Enemy;
    static engine::Ref<Background> GroundMain;
    static const EntityData* EnemyCarrerData;
    static bool IsPause;
    static bool IsReadyP1;
    static bool IsReadyP2;
    static int CountShowRate;

    static bool IsReadyAll();
    static void ResetCountShowRate() { CountShowRate = Configs::CountShowRate; }
};

}  // namespace game
