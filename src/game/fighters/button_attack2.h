// The on-screen control for player 2's attack (see SideControls and Player).
#pragma once

#include "game/fighters/side_buttons.h"

namespace game {

class ButtonAttack2 final : public SideAttackButton {
public:
    ButtonAttack2() : SideAttackButton(PlayerType::Player2) {}
};

}  // namespace game
