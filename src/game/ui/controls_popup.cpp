/*
 * Shows both sides' bindings and lets the player change one at a time. OnPick records the awaited
 * side and slot and suspends menu navigation; Update then polls the input, sends the first fitting
 * press to ControlBindings and passes the answer to Take. A wait ends through StopWaiting, which
 * also resumes navigation, so success, swap, reset, exit, back and destruction all go through it.
 * Refresh redraws the labels from the bindings, which also clears the "..." of a pending slot.
 */
#include "game/ui/controls_popup.h"

#include <cctype>

#include "engine/input/input_names.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_text.h"
#include "game/audio/sound_manager.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;

PlayerType SideAt(int i) { return i == 0 ? PlayerType::Player1 : PlayerType::Player2; }
std::string SideName(PlayerType side) { return IsPlayer1(side) ? "blue" : "red"; }
bool IsPadSlot(BindingSlot slot) { return slot == BindingSlot::PadJump || slot == BindingSlot::PadAttack; }
ControlAction ActionOf(BindingSlot slot) {
    return slot == BindingSlot::JumpKey || slot == BindingSlot::PadJump ? ControlAction::Jump : ControlAction::Attack;
}
std::string ActionName(BindingSlot slot) { return ActionOf(slot) == ControlAction::Jump ? "jump" : "attack"; }

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative char values, hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string ControlsPopup::KeyLabel(Key key) {
    const std::string_view name = engine::KeyName(key);
    // Only a single character may follow "Num": a name like "Num1" becomes "1", while a longer one
    // falls through to plain upper case.
    if (name.size() == 4 && name.substr(0, 3) == "Num") return std::string(name.substr(3));
    // The size check keeps the bare word whole: "LeftShift" gives "L SHIFT", but "Left" gives
    // "LEFT".
    if (name.starts_with("Left") && name.size() > 4) return "L " + Upper(name.substr(4));
    if (name.starts_with("Right") && name.size() > 5) return "R " + Upper(name.substr(5));
    return Upper(name);
}

std::string ControlsPopup::PadLabel(PadButton button) {
    switch (button) {
        case PadButton::South: return "BOTTOM";
        case PadButton::East: return "RIGHT";
        case PadButton::West: return "LEFT";
        case PadButton::North: return "TOP";
        case PadButton::LeftShoulder: return "L BUMPER";
        case PadButton::RightShoulder: return "R BUMPER";
        default: return Upper(engine::PadButtonName(button));
    }
}

void ControlsPopup::Start() {
    Refresh();
    Say("Choose a control, then press its new key or button.");
}

// The navigator belongs to the engine and outlives this popup, so a wait cut short by destruction
// must still resume it.
void ControlsPopup::OnDestroy() { StopWaiting(); }

void ControlsPopup::Say(const std::string& text) {
    _messageText = text;
    if (_message) _message->SetText(text);
}

void ControlsPopup::Refresh() {
    for (int i = 0; i < 2; ++i) {
        const SideControls& controls = ControlsOf(SideAt(i));
        const SideLabels& labels = _sides[static_cast<size_t>(i)];
        // Must follow the BindingSlot order, because the loop below uses one index for both
        // arrays.
        const std::string texts[kSlots] = {KeyLabel(controls.binding.jumpKey), KeyLabel(controls.binding.attackKey),
                                           PadLabel(controls.binding.padJump), PadLabel(controls.binding.padAttack)};
        for (int s = 0; s < kSlots; ++s)
            if (engine::UiText* label = labels.slots[static_cast<size_t>(s)]) label->SetText(texts[s]);
        const bool connected = engine().input().PadConnected(controls.pad);
        // Kept so that Update redraws only when a controller is plugged in or out.
        _padShown[static_cast<size_t>(i)] = connected;
        if (labels.pad)
            labels.pad->SetText("CONTROLLER " + std::to_string(controls.pad + 1) +
                                (connected ? " (CONNECTED)" : " (NOT CONNECTED)"));
    }
}

void ControlsPopup::OnPick(PlayerType side, BindingSlot slot) {
    SoundManager::PlaySound(SoundID::Button);
    // If another control was already awaited, this puts its label back in place of "..." before
    // the new wait replaces the old one.
    Refresh();
    _waiting = Waiting{side, slot};
    // The menus' keys would otherwise move the focus or press a control while we listen.
    engine().GetSubsystem<engine::UiNavigator>().SetSuspended(true);
    const size_t index = IsPlayer1(side) ? 0 : 1;
    if (engine::UiText* label = _sides[index].slots[static_cast<size_t>(slot)]) label->SetText("...");
    Say(std::string("Press the new ") + (IsPadSlot(slot) ? "controller button" : "key") + " for the " + SideName(side) +
        " " + ActionName(slot) + " (Escape or Back to stop).");
}

// Does nothing when no wait is pending, so callers need not check first.
void ControlsPopup::StopWaiting() {
    if (!_waiting) return;
    _waiting.reset();
    engine().GetSubsystem<engine::UiNavigator>().SetSuspended(false);
}

void ControlsPopup::Update() {
    const engine::Input& input = engine().input();
    // A redraw during a wait would overwrite the "..."; _padShown keeps the old state meanwhile,
    // so the change is still noticed afterwards.
    for (int i = 0; i < 2; ++i)
        if (input.PadConnected(ControlsOf(SideAt(i)).pad) != _padShown[static_cast<size_t>(i)] && !_waiting) Refresh();
    if (!_waiting) return;
    const Waiting w = *_waiting;
    if (!IsPadSlot(w.slot)) {
        // If several keys go down in one frame, the one with the lowest value is tried and the
        // rest are ignored.
        for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k) {
            const auto key = static_cast<Key>(k);
            // Escape is the back control: the navigator hands it to OnBack.
            if (key == Key::Escape || !input.GetKeyDown(key)) continue;
            Take(ControlBindings::RebindKey(w.side, ActionOf(w.slot), key), KeyLabel(key));
            return;
        }
        return;
    }
    // A press on any controller counts, not just on the one this side holds, since a binding
    // stores a button and not a pad.
    for (int pad = 0; pad < engine::Input::kMaxPads; ++pad)
        for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) {
            const auto button = static_cast<PadButton>(b);
            // Back cannot be bound here, because the prompt from OnPick offers it as the way to
            // stop.
            if (button == PadButton::Back || !input.GetPadDown(pad, button)) continue;
            Take(ControlBindings::RebindPad(w.side, ActionOf(w.slot), button), PadLabel(button));
            return;
        }
}

// Needs a pending wait: _waiting is read without a check, and Update calls this only while it is
// set.
void ControlsPopup::Take(RebindResult result, const std::string& what) {
    const Waiting w = *_waiting;
    const std::string side = SideName(w.side);
    const std::string other = IsPlayer1(w.side) ? "red" : "blue";
    const std::string otherAction = ActionOf(w.slot) == ControlAction::Jump ? "attack" : "jump";
    switch (result) {
        case RebindResult::Done: Say("The " + side + " " + ActionName(w.slot) + " is now " + what + "."); break;
        case RebindResult::UsedByOtherSide:
            Say(what + " is already the " + other + " side's key. Choose another one.");
            break;
        case RebindResult::UsedByThisSide:
            Say(what + " is already the " + side + " " + otherAction + ". Choose another one.");
            break;
        case RebindResult::Reserved: Say(what + " moves through the menus. Choose another one."); break;
    }
    // A refusal keeps listening, so the player can try again at once.
    if (result == RebindResult::Done) {
        StopWaiting();
        Refresh();
    }
}

// Ending the wait before the change means that a swap or reset chosen while listening also resumes
// navigation; Refresh has to follow the change to show the new bindings.
void ControlsPopup::Change(void (*change)(), const std::string& message) {
    SoundManager::PlaySound(SoundID::Button);
    StopWaiting();
    change();
    Refresh();
    Say(message);
}

void ControlsPopup::OnSwapPads() { Change(&ControlBindings::SwapPads, "The sides have traded controllers."); }

void ControlsPopup::OnReset() {
    Change(&ControlBindings::ResetToDefaults, "Back to W / E, O / P and the bottom and right buttons.");
}

void ControlsPopup::OnExit() {
    SoundManager::PlaySound(SoundID::Button);
    StopWaiting();
    PlayClosePopup();
}

void ControlsPopup::OnBack() {
    if (!_waiting) {
        OnExit();
        return;
    }
    StopWaiting();
    // Puts the unchanged binding back where the "..." stood.
    Refresh();
    Say("Nothing changed.");
}

}  // namespace game
