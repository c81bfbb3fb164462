// The key or pad button of an on-screen control, shown on the control once a keyboard or a
// game pad has been used (whichever was used last): a key cap with the side's key (W / E for
// blue, O / P for red), or the four face buttons of a pad as a diamond with the side's button
// lit by its position. Keys and buttons come from the side's SideControls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ControlHint : public engine::Component {
public:
    enum class Device { None, Keyboard, Pad };

    // Builds the hint on a control zone of `size` reference pixels and returns it.
    static ControlHint& Build(engine::Transform& zone, float size, PlayerType side, bool jump);

    // The device used last in this run (None until a key or a pad button is pressed).
    static Device LastUsed() { return _lastUsed; }
    static void Forget() {
        _lastUsed = Device::None;
        _checkedFrame = ~uint64_t{0};
    }
    static std::string KeyLabel(engine::Key key);

    struct Pieces {
        engine::GameObject* keyCap = nullptr;
        engine::UiText* keyLabel = nullptr;
        engine::GameObject* padGlyph = nullptr;
        std::array<engine::UiImage*, 4> padDots{};  // South, East, West, North
    };
    ControlHint(PlayerType side, bool jump, Pieces parts);

    Device Shown() const { return _shown; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(Device device);

    static inline Device _lastUsed = Device::None;
    static inline uint64_t _checkedFrame = ~uint64_t{0};  // the input is read once a frame for all hints
    PlayerType _side;
    bool _jump;
    Pieces _parts;
    Device _shown = Device::None;
};

}  // namespace game
