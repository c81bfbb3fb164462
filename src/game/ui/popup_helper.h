// Creates every kind of popup from its catalogue template, under the parent the caller gives.
// Each operation returns the popup component, or null when the template is not authored or
// its root carries no such component (then whatever was built stays as it is).
//
// The popups of other screens (game over, pause, daily reward, reward) are templates on their
// type: callers that include the type's header get it by default; code that cannot see the
// type yet may ask for the Popup base instead, e.g. CreateDailyRewardPopup<Popup>(parent).
#pragma once

#include <string>

#include "engine/scene/engine.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/ui/engine_scoped_ref.h"
#include "game/ui/popup.h"

namespace engine {
class Canvas;
}

namespace game {

class SettingPopup;
class NodifyPopup;
class RatePopup;
class ControlsPopup;
class GameOverPopup;
class PausePopup;
class DailyRewardPopup;
class RewardPopup;

namespace detail {
struct MainCanvasTag;
struct DailyRewardPopupTag;
}  // namespace detail

class PopupHelper {
public:
    PopupHelper() = delete;

    // The root canvas of the menu-type screen on show (set by the menu and the shop); reward
    // popups go under it so they lie above everything else of that screen.
    static inline EngineScopedRef<engine::Canvas, detail::MainCanvasTag> MainCanvas;
    // The daily reward popup created last.
    static inline EngineScopedRef<Popup, detail::DailyRewardPopupTag> DailyRewardPopup;

    static SettingPopup* CreateSettingPopup(engine::Transform& parent);
    static NodifyPopup* CreatNodifyPopup(engine::Transform& parent, const std::string& message);
    static RatePopup* CreateRatePopup(engine::Transform& parent);
    static ControlsPopup* CreateControlsPopup(engine::Transform& parent);

    template <class P = GameOverPopup>
    static P* CreateGameOverPopup(engine::Transform& parent) {
        return Open<P>(TemplateOf(&PrefabsFactory::GameOverPopup), parent);
    }
    template <class P = PausePopup>
    static P* CreatePausePopup(engine::Transform& parent) {
        return Open<P>(TemplateOf(&PrefabsFactory::PausePopup), parent);
    }
    template <class P = ::game::DailyRewardPopup>
    static P* CreateDailyRewardPopup(engine::Transform& parent) {
        P* popup = Open<P>(TemplateOf(&PrefabsFactory::DailyRewardPopup), parent);
        if (popup) DailyRewardPopup = popup;
        return popup;
    }
    template <class P = RewardPopup, class Data>
    static P* CreateRewardPopup(engine::Transform& parent, const Data& data, const std::string& name) {
        P* popup = Open<P>(TemplateOf(&PrefabsFactory::RewardPopup), parent);
        if (!popup) return nullptr;
        popup->SetReward(data);
        popup->SetName(name);
        return popup;
    }

    // Builds a copy of `tmpl` as the last child of `parent` (unrotated); null when the
    // template is empty.
    static engine::GameObject* Instantiate(const engine::Template& tmpl, engine::Transform& parent);

    // A popup built ahead of need, so that opening it costs no building (nor first uses of
    // its art): the copy lies under a hidden holder below `parent`, and nothing in it has woken
    // yet, so it is invisible to lookups, routing and drawing. Null when the template is empty.
    static engine::GameObject* Prepare(const engine::Template& tmpl, engine::Transform& parent);
    // Opens a prepared copy as Open would have opened a fresh one: it becomes the last child of
    // `parent`, wakes (Awake, then Start on the next frame) and runs its opening.
    template <class P>
    static P* OpenPrepared(engine::GameObject& prepared, engine::Transform& parent) {
        Reveal(prepared, parent);
        P* popup = prepared.GetComponent<P>();
        if (popup) popup->InitPopup();
        return popup;
    }
    // The catalogue's template, or an empty one before the catalogue is registered.
    static const engine::Template& TemplateOf(engine::Template PrefabsFactory::*field);

    // Moves a prepared copy out of its holder to the end of `parent` and wakes it.
    static void Reveal(engine::GameObject& prepared, engine::Transform& parent);

    // Copy, find the component, run its opening.
    template <class P>
    static P* Open(const engine::Template& tmpl, engine::Transform& parent) {
        engine::GameObject* copy = Instantiate(tmpl, parent);
        P* popup = copy ? copy->GetComponent<P>() : nullptr;
        if (popup) popup->InitPopup();
        return popup;
    }
};

}  // namespace game
