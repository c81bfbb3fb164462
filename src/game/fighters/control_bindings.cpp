/*
 * Keeps both sides' keys, pad buttons and controller numbers consistent while they are read,
 * changed and stored. Load and the rebinding methods work on a Both value and pass it to
 * ApplyBinding once it is complete. Changes start from a copy of the bindings in force, are
 * checked, then go through ApplyAndSave, which applies them and stores their JSON text. Stored
 * text passes the same reserved and duplicate checks as a live rebinding, so neither route lets in
 * a set the other would refuse.
 */
#include "game/fighters/control_bindings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/input/input_names.h"
#include "engine/prefs/preferences_store.h"
#include "game/persistence/game_prefs.h"
#include "game/persistence/keys.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using Json = nlohmann::json;

// Hashed once, on the first call. Changing the literal would make Load miss bindings stored
// earlier and fall back to the defaults.
const std::string& StoredKey() {
    static const std::string key = Keys::Hash("Controls");
    return key;
}

// Returns a reference into the binding, so the callers can both compare the control and assign to
// it.
Key& KeyOf(SideBinding& b, ControlAction a) { return a == ControlAction::Jump ? b.jumpKey : b.attackKey; }
PadButton& PadOf(SideBinding& b, ControlAction a) { return a == ControlAction::Jump ? b.padJump : b.padAttack; }
ControlAction Other(ControlAction a) { return a == ControlAction::Jump ? ControlAction::Attack : ControlAction::Jump; }

// Keys and buttons are stored by name, not by enum number, so reordering the enums does not change
// what a stored text means. The field names must match those read in SideFromJson.
Json SideToJson(const SideBinding& b, int pad) {
    return {{"jump", engine::KeyName(b.jumpKey)},
            {"attack", engine::KeyName(b.attackKey)},
            {"padJump", engine::PadButtonName(b.padJump)},
            {"padAttack", engine::PadButtonName(b.padAttack)},
            {"pad", pad}};
}

// Fails on a missing field, a value that is not a string or a name the parser does not know; `out`
// is written only on success.
template <class E>
bool ReadName(const Json& side, const char* field, std::optional<E> (*parse)(std::string_view), E& out) {
    auto it = side.find(field);
    if (it == side.end() || !it->is_string()) return false;
    const std::optional<E> value = parse(it->get_ref<const std::string&>());
    if (!value) return false;
    out = *value;
    return true;
}

// May leave `b` and `pad` partly filled when a later field fails, so the caller must discard them
// on false.
bool SideFromJson(const Json& root, const char* name, SideBinding& b, int& pad) {
    auto it = root.find(name);
    if (it == root.end() || !it->is_object()) return false;
    const Json& side = *it;
    auto p = side.find("pad");
    if (p == side.end() || !p->is_number_integer()) return false;
    const auto padValue = p->get<int64_t>();
    // Checked in 64 bits before narrowing: 4294967296 cast straight to int would typically become
    // 0 and pass as the first pad.
    if (padValue < 0 || padValue >= engine::Input::kMaxPads) return false;
    pad = static_cast<int>(padValue);
    return ReadName<Key>(side, "jump", engine::KeyFromName, b.jumpKey) &&
           ReadName<Key>(side, "attack", engine::KeyFromName, b.attackKey) &&
           ReadName<PadButton>(side, "padJump", engine::PadButtonFromName, b.padJump) &&
           ReadName<PadButton>(side, "padAttack", engine::PadButtonFromName, b.padAttack);
}

bool SideIsValid(const SideBinding& b) {
    return b.jumpKey != b.attackKey && b.padJump != b.padAttack && !ControlBindings::IsReservedKey(b.jumpKey) &&
           !ControlBindings::IsReservedKey(b.attackKey) && !ControlBindings::IsReservedPadButton(b.padJump) &&
           !ControlBindings::IsReservedPadButton(b.padAttack);
}

// Only keys are compared, because both sides share one keyboard. The same pad button on both sides
// is fine, since FromText insists on different controllers.
bool SidesShareAKey(const SideBinding& a, const SideBinding& b) {
    return a.jumpKey == b.jumpKey || a.jumpKey == b.attackKey || a.attackKey == b.jumpKey || a.attackKey == b.attackKey;
}

}  // namespace

// Unknown and Count are refused along with the menu keys, so a stored binding holding either one
// also fails SideIsValid.
bool ControlBindings::IsReservedKey(Key key) {
    switch (key) {
        case Key::Unknown:
        case Key::Count:
        case Key::Escape:
        case Key::Enter:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right: return true;
        default: return false;
    }
}

bool ControlBindings::IsReservedPadButton(PadButton button) {
    switch (button) {
        case PadButton::Back:
        case PadButton::Start:
        case PadButton::DpadUp:
        case PadButton::DpadDown:
        case PadButton::DpadLeft:
        case PadButton::DpadRight:
        case PadButton::Count: return true;
        default: return false;
    }
}

ControlBindings::Both ControlBindings::Defaults() {
    return {DefaultBinding(PlayerType::Player1), DefaultBinding(PlayerType::Player2), DefaultPad(PlayerType::Player1),
            DefaultPad(PlayerType::Player2)};
}

// The result is a copy, so a caller can edit it and drop it without touching the controls in
// force.
ControlBindings::Both ControlBindings::Current() {
    const SideControls& p1 = ControlsOf(PlayerType::Player1);
    const SideControls& p2 = ControlsOf(PlayerType::Player2);
    return {p1.binding, p2.binding, p1.pad, p2.pad};
}

std::string ControlBindings::ToText() {
    const Both both = Current();
    return Json{{"Player1", SideToJson(both.p1, both.pad1)}, {"Player2", SideToJson(both.p2, both.pad2)}}.dump();
}

bool ControlBindings::FromText(const std::string& text, Both& out) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return false;
    // Read into a local first: `out` stays as it was unless both sides parse and the whole set is
    // valid.
    Both read;
    if (!SideFromJson(root, "Player1", read.p1, read.pad1) || !SideFromJson(root, "Player2", read.p2, read.pad2))
        return false;
    if (!SideIsValid(read.p1) || !SideIsValid(read.p2) || SidesShareAKey(read.p1, read.p2) || read.pad1 == read.pad2)
        return false;
    out = read;
    return true;
}

// Without a stored value the defaults apply silently; only a damaged one is logged. This method
// does not write the defaults back, so a damaged text stays stored until the next ApplyAndSave.
void ControlBindings::Load() {
    Both both = Defaults();
    if (GamePrefs::HasKey(StoredKey())) {
        const std::string text = GamePrefs::GetString(StoredKey(), "");
        if (!FromText(text, both)) {
            engine::log::Warning("controls: the stored bindings are damaged; playing with the defaults");
            both = Defaults();
        }
    }
    ApplyBinding(PlayerType::Player1, both.p1, both.pad1);
    ApplyBinding(PlayerType::Player2, both.p2, both.pad2);
}

// The order matters: ToText reads the bindings in force, so saving before both ApplyBinding calls
// would store the old set.
void ControlBindings::ApplyAndSave(const Both& both) {
    ApplyBinding(PlayerType::Player1, both.p1, both.pad1);
    ApplyBinding(PlayerType::Player2, both.p2, both.pad2);
    GamePrefs::SetString(StoredKey(), ToText());
    // A rebinding is rare and deliberate: written now, not left for the save at exit.
    if (engine::PreferencesStore* store = GamePrefs::Store()) store->FlushInBackground();
}

// Each refusal returns before ApplyAndSave, leaving controls and preferences unchanged. Choosing
// the key the action already has is not a clash: it returns Done and saves again.
RebindResult ControlBindings::RebindKey(PlayerType side, ControlAction action, Key key) {
    if (IsReservedKey(key)) return RebindResult::Reserved;
    Both both = Current();
    SideBinding& mine = IsPlayer1(side) ? both.p1 : both.p2;
    const SideBinding& theirs = IsPlayer1(side) ? both.p2 : both.p1;
    if (key == theirs.jumpKey || key == theirs.attackKey) return RebindResult::UsedByOtherSide;
    // Looks at the side's other control only: with jump on W and attack on F, moving jump to F is
    // refused here, not swapped.
    if (KeyOf(mine, Other(action)) == key) return RebindResult::UsedByThisSide;
    KeyOf(mine, action) = key;
    ApplyAndSave(both);
    return RebindResult::Done;
}

RebindResult ControlBindings::RebindPad(PlayerType side, ControlAction action, PadButton button) {
    if (IsReservedPadButton(button)) return RebindResult::Reserved;
    Both both = Current();
    SideBinding& mine = IsPlayer1(side) ? both.p1 : both.p2;
    // Each side has its own controller, so only the side's other control can clash.
    if (PadOf(mine, Other(action)) == button) return RebindResult::UsedByThisSide;
    PadOf(mine, action) = button;
    ApplyAndSave(both);
    return RebindResult::Done;
}

// Only the controller numbers trade places, for example 0 and 1 become 1 and 0; each side keeps
// its keys and button layout. The numbers stay different, as FromText requires on the next load.
void ControlBindings::SwapPads() {
    Both both = Current();
    std::swap(both.pad1, both.pad2);
    ApplyAndSave(both);
}

// Stores the defaults as an explicit choice instead of removing the preference, so the next Load
// reads them back as text.
void ControlBindings::ResetToDefaults() { ApplyAndSave(Defaults()); }

}  // namespace game
