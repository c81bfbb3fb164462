// Everything that tells one side's controls apart, in one table: its ready flag, the bus events
// its on-screen buttons raise and its fighter listens to, its keys and its game pad. The buttons
// and the fighter look a side's controls up here only, so remapping a key changes one entry.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/core/event_list.h"

namespace game {

class Player;

struct SideControls {
    bool* isReady;                  // GameManager::IsReadyP1 or IsReadyP2
    EventList<>* onReady;           // raised by the side's first jump press
    EventList<ActionType>* onJump;  // raised by the side's jump button, heard by its fighter
    EventList<ActionType>* onAttack;
    engine::Ref<Player>* player;    // GameManager::MainPlayer or MainPlayer2
    engine::Key jumpKey;
    engine::Key attackKey;
    int pad;                        // the game pad of the same index as the side
    engine::PadButton padJump;
    engine::PadButton padAttack;
    bool logsReady;                 // the first press writes the flag's new value to the debug log
};

const SideControls& ControlsOf(PlayerType side);

}  // namespace game
