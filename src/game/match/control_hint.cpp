/*
 * Shows the last used device's button on a touch control. Build lays out a key cap and a diamond
 * of four dots, both hidden, and hands them to a ControlHint on the same zone. The last used
 * device is shared by all hints: the first to update in a frame reads the input, and each hint
 * redraws itself only when its shown device differs. Between presses the hints rest, so Start must
 * register them with DeviceWatch to be woken.
 */
#include "game/match/control_hint.h"

#include "engine/input/device_watch.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/fighters/side_controls.h"
#include "game/ui/ui_builder.h"

namespace game {

namespace {

constexpr float kDim = 0.3f;

// Where each face button sits in the diamond, as a share of the glyph's size.
constexpr std::array<engine::Vec2, 4> kPadDotPlaces{{{0, -0.33f}, {0.33f, 0}, {-0.33f, 0}, {0, 0.33f}}};
constexpr std::array<const char*, 4> kPadDotNames{"South", "East", "West", "North"};

// A key and a pad button going down in the same frame count as the keyboard.
ControlHint::Device UsedThisFrame(const engine::Input& input) {
    if (input.AnyKeyDown()) return ControlHint::Device::Keyboard;
    if (input.AnyPadDown()) return ControlHint::Device::Pad;
    return ControlHint::Device::None;
}

}  // namespace

// Counts from the start of each range, so Key::C gives 'A' + 2 = "C"; this needs the letters and
// digits to be consecutive in the enum. Any other key but Space, Unknown included, gives "?".
std::string ControlHint::KeyLabel(engine::Key key) {
    const int k = static_cast<int>(key);
    if (key >= engine::Key::A && key <= engine::Key::Z)
        return std::string(1, static_cast<char>('A' + k - static_cast<int>(engine::Key::A)));
    if (key >= engine::Key::Num0 && key <= engine::Key::Num9)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(engine::Key::Num0)));
    if (key == engine::Key::Space) return "SPACE";
    return "?";
}

ControlHint& ControlHint::Build(engine::Transform& zone, float size, PlayerType side, bool jump) {
    // A zone of size 200 gets a 44 unit cap, with dots 16.72 wide set 14.52 from its centre.
    const float cap = size * 0.22f;
    // At the top of the zone, above the control's own picture.
    const ui::Place place{{0.5f, 0.86f}, {cap, cap}, {}};
    Pieces parts;
    auto& keyCap = ui::MakeImage(zone, "KeyHint", "ui/button_round", place);
    keyCap.SetRaycastTarget(false);
    parts.keyCap = &keyCap.gameObject();
    parts.keyLabel = &ui::MakeText(keyCap.transform(), "Key", "", {{0.5f, 0.52f}, {cap, cap}, {}}, cap * 0.55f);
    parts.keyLabel->SetRaycastTarget(false);
    engine::GameObject& glyph = ui::MakeRect(zone, "PadHint", place);
    parts.padGlyph = &glyph;
    for (size_t i = 0; i < kPadDotPlaces.size(); ++i) {
        auto& dot = ui::MakeImage(glyph.transform(), kPadDotNames[i], "ui/button_round",
                                  {{0.5f, 0.5f}, {cap * 0.38f, cap * 0.38f}, kPadDotPlaces[i] * cap});
        dot.SetRaycastTarget(false);
        parts.padDots[i] = &dot;
    }
    // Both start hidden to match _shown, which is None: Update calls Show only on a difference, so
    // nothing else would hide them before the first press.
    keyCap.gameObject().SetActive(false);
    glyph.SetActive(false);
    return zone.gameObject().AddComponent<ControlHint>(side, jump, parts);
}

ControlHint::ControlHint(PlayerType side, bool jump, Pieces parts) : _side(side), _jump(jump), _parts(parts) {}

void ControlHint::Update() {
    if (const uint64_t frame = engine().time().FrameCount(); frame != _checkedFrame) {
        _checkedFrame = frame;
        if (const Device used = UsedThisFrame(engine().input()); used != Device::None) _lastUsed = used;
    }
    // A hint built after a device was used catches up here on its first update, and after Forget
    // this hides both pictures.
    if (_lastUsed != _shown) Show(_lastUsed);
    // Shown as it should be until a key or a pad button goes down: the devices' notice wakes
    // every hint then, so the one that reads the press and the others that follow it all run.
    Rest();
}

void ControlHint::Start() { engine().GetSubsystem<engine::DeviceWatch>().Add(*this); }

void ControlHint::Show(Device device) {
    _shown = device;
    const SideControls& controls = ControlsOf(_side);
    if (_parts.keyCap) _parts.keyCap->SetActive(device == Device::Keyboard);
    if (_parts.padGlyph) _parts.padGlyph->SetActive(device == Device::Pad);
    if (_parts.keyLabel)
        _parts.keyLabel->SetText(KeyLabel(_jump ? controls.binding.jumpKey : controls.binding.attackKey));
    const engine::PadButton lit = _jump ? controls.binding.padJump : controls.binding.padAttack;
    // The button's enum value is the dot's index, so the dot tables must keep PadButton's order.
    for (size_t i = 0; i < _parts.padDots.size(); ++i)
        if (engine::UiImage* dot = _parts.padDots[i]) dot->SetAlpha(static_cast<size_t>(lit) == i ? 1.0f : kDim);
}

}  // namespace game
