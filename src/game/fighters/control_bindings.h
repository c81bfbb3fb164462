// The players' own choice of keys, pad buttons and controllers, kept as a preference of its own
// ("Controls", one JSON text) and applied to the sides' controls.
//
// A change that would leave a key on both sides, or one key or button for both of a side's
// controls, is refused, as are the keys and buttons that move through the menus (Escape, Enter,
// the arrows; Back, Start, the d-pad). A stored value that cannot be read as a complete, valid
// set of bindings is replaced by the defaults with one log line.
//
// Main thread only.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "game/core/enums.h"
#include "game/fighters/side_controls.h"

namespace game {

enum class ControlAction { Jump, Attack };

enum class RebindResult {
    Done,
    UsedByOtherSide,  // the other side already plays with that key
    UsedByThisSide,   // the side's other control already has it
    Reserved,         // it moves through the menus
};

class ControlBindings {
public:
    ControlBindings() = delete;

    // Applies the stored bindings (the defaults when none are stored or they are damaged).
    static void Load();

    static RebindResult RebindKey(PlayerType side, ControlAction action, engine::Key key);
    static RebindResult RebindPad(PlayerType side, ControlAction action, engine::PadButton button);
    // The two sides trade controllers.
    static void SwapPads();
    static void ResetToDefaults();

    static bool IsReservedKey(engine::Key key);
    static bool IsReservedPadButton(engine::PadButton button);

    // The stored form of the bindings in force, and its reading (false when damaged).
    static std::string ToText();
    struct Both {
        SideBinding p1, p2;
        int pad1 = 0, pad2 = 1;
    };
    static bool FromText(const std::string& text, Both& out);

private:
    static Both Defaults();
    static Both Current();
    static void ApplyAndSave(const Both& both);
};

}  // namespace game
