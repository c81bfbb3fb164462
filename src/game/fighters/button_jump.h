// The on-screen control for player 1's jump (see SideControls and Player).
#pragma once

#include "game/fighters/side_buttons.h"

namespace game {

class ButtonJump final : public SideJumpButton {
public:
    ButtonJump() : SideJumpButton(PlayerType::Player1) {}
};

}  // namespace game
