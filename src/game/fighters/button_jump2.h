// The on-screen control for player 2's jump (see SideControls and Player).
#pragma once

#include "game/fighters/side_buttons.h"

namespace game {

class ButtonJump2 final : public SideJumpButton {
public:
    ButtonJump2() : SideJumpButton(PlayerType::Player2) {}
};

}  // namespace game
