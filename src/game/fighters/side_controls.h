// Everything that tells one side's controls apart, in one table: its ready flag, the bus events
// its on-screen buttons raise and its fighter listens to, its keys and its game pad. The buttons
// and the fighter look a side's controls up here only, so a rebinding changes one entry.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/core/event_list.h"

namespace game {

class Player;

// The keys and pad buttons a side plays with (rebindable on the controls screen).
struct SideBinding {
    engine::Key jumpKey = engine::Key::Unknown;
    engine::Key attackKey = engine::Key::Unknown;
    engine::PadButton padJump = engine::PadButton::South;
    engine::PadButton padAttack = engine::PadButton::East;
    bool operator==(const SideBinding&) const = default;
};

struct SideControls {
    bool* isReady;                  // GameManager::IsReadyP1 or IsReadyP2
    EventList<>* onReady;           // raised by the side's first jump press
    EventList<ActionType>* onJump;  // raised by the side's jump button, heard by its fighter
    EventList<ActionType>* onAttack;
    engine::Ref<Player>* player;  // GameManager::MainPlayer or MainPlayer2
    SideBinding binding;
    int pad;         // the game pad slot the side plays with
    bool logsReady;  // the first press writes the flag's new value to the debug log

    // This frame's edges of the side's jump and attack, from its key or its pad.
    bool JumpPressed(const engine::Input& input) const;
    bool AttackPressed(const engine::Input& input) const;
    bool AttackReleased(const engine::Input& input) const;
};

const SideControls& ControlsOf(PlayerType side);

// W/E with the first pad for the blue side, O/P with the second pad for the red side; both
// jump on the bottom face button and attack on the right one.
SideBinding DefaultBinding(PlayerType side);
int DefaultPad(PlayerType side);

// Only ControlBindings calls these: it checks, stores and then applies a change.
void ApplyBinding(PlayerType side, const SideBinding& binding, int pad);

}  // namespace game
