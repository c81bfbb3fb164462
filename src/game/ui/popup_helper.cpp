/*
 * Turns templates into popups under a parent, either at once or built ahead and hidden. Open, in
 * the header, goes through Instantiate and then runs the opening; Prepare uses the same
 * Instantiate beneath an inactive holder, and Reveal later moves that copy out. The Create
 * functions choose a catalogue template and a component type. An empty template comes out as a
 * null result.
 */
#include "game/ui/popup_helper.h"

#include "game/ui/controls_popup.h"
#include "game/ui/nodify_popup.h"
#include "game/ui/rate_popup.h"
#include "game/ui/setting_popup.h"

namespace game {

engine::GameObject* PopupHelper::Instantiate(const engine::Template& tmpl, engine::Transform& parent) {
    if (!tmpl) return nullptr;
    engine::GameObject& copy = parent.gameObject().engine().Instantiate(tmpl, parent);
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    return &copy;
}

engine::GameObject* PopupHelper::Prepare(const engine::Template& tmpl, engine::Transform& parent) {
    if (!tmpl) return nullptr;
    engine::Engine& engine = parent.gameObject().engine();
    engine::GameObject& holder = engine.CreateObject("Prepared" + tmpl.name.str(), &parent);
    // Hidden before the copy is built: its components wait for their Awake until it opens.
    holder.SetActive(false);
    return Instantiate(tmpl, holder.transform());
}

void PopupHelper::Reveal(engine::GameObject& prepared, engine::Transform& parent) {
    // Read before the move, since afterwards Parent() gives the new parent.
    engine::Transform* holder = prepared.transform().Parent();
    // Switched off while it moves, then on: the switch on wakes it, as a fresh copy wakes.
    prepared.SetActive(false);
    prepared.transform().SetParent(&parent, false);
    prepared.SetActive(true);
    // The holder has done its work and goes, except when the copy already lay directly under the
    // destination, which would otherwise be destroyed.
    if (holder && holder != &parent) parent.gameObject().engine().Destroy(holder->gameObject());
}

const engine::Template& PopupHelper::TemplateOf(engine::Template PrefabsFactory::*field) {
    // Static, because the function returns a reference that has to outlive the call.
    static const engine::Template kNone;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    return prefabs ? prefabs->*field : kNone;
}

SettingPopup* PopupHelper::CreateSettingPopup(engine::Transform& parent) {
    return Open<SettingPopup>(TemplateOf(&PrefabsFactory::SettingPopup), parent);
}

NodifyPopup* PopupHelper::CreatNodifyPopup(engine::Transform& parent, const std::string& message) {
    NodifyPopup* popup = Open<NodifyPopup>(TemplateOf(&PrefabsFactory::NotificationPopup), parent);
    // The opening has already started here, as Open runs InitPopup before it returns.
    if (popup) popup->SetMessage(message);
    return popup;
}

ControlsPopup* PopupHelper::CreateControlsPopup(engine::Transform& parent) {
    return Open<ControlsPopup>(TemplateOf(&PrefabsFactory::ControlsPopup), parent);
}

RatePopup* PopupHelper::CreateRatePopup(engine::Transform& parent) {
    return Open<RatePopup>(TemplateOf(&PrefabsFactory::RatePopup), parent);
}

}  // namespace game
