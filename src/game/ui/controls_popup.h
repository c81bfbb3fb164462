// The controls screen, opened from the settings: each side's jump and attack for the keyboard
// and for its controller, which controller each side holds, and a reset to the defaults.
//
// Choosing a control waits for the next key (or controller button) and hands it to
// ControlBindings; a refusal is explained in the message line. Back while waiting stops
// waiting; otherwise it closes the screen.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "game/core/enums.h"
#include "game/fighters/control_bindings.h"
#include "game/ui/popup.h"

namespace engine {
class UiText;
}

namespace game {

enum class BindingSlot { JumpKey, AttackKey, PadJump, PadAttack };

class ControlsPopup : public Popup {
public:
    static constexpr int kSlots = 4;
    struct SideLabels {
        std::array<engine::UiText*, kSlots> slots{};  // in BindingSlot order
        engine::UiText* pad = nullptr;
    };
    // Designer wiring: side 0 is the blue side.
    void Wire(const std::array<SideLabels, 2>& sides, engine::UiText* message) {
        _sides = sides;
        _message = message;
    }

    // Bound to each binding's button: waits for the new key or button.
    void OnPick(PlayerType side, BindingSlot slot);
    void OnSwapPads();
    void OnReset();
    void OnExit();
    void OnBack() override;

    bool IsWaiting() const { return _waiting.has_value(); }
    // What the message line says now.
    const std::string& Message() const { return _messageText; }

    // How the screen names keys and buttons ("W", "SPACE", "BOTTOM", ...).
    static std::string KeyLabel(engine::Key key);
    static std::string PadLabel(engine::PadButton button);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Waiting {
        PlayerType side;
        BindingSlot slot;
    };
    void Take(RebindResult result, const std::string& what);
    void StopWaiting();
    // Stops listening, applies a change to every binding, shows it and says what it did.
    void Change(void (*change)(), const std::string& message);
    void Refresh();
    void Say(const std::string& text);

    std::array<SideLabels, 2> _sides{};
    engine::UiText* _message = nullptr;
    std::string _messageText;
    std::optional<Waiting> _waiting;
    std::array<bool, 2> _padShown{};  // the connection each side's line shows
};

}  // namespace game
