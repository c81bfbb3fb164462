// The on-screen control for player 1's attack (see SideControls and Player).
#pragma once

#include "game/fighters/side_buttons.h"

namespace game {

class ButtonAttack final : public SideAttackButton {
public:
    ButtonAttack() : SideAttackButton(PlayerType::Player1) {}
};

}  // namespace game
