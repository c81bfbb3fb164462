// The online duel's popups, opened from the menu's ONLINE control: a choice between hosting
// and joining, then the host popup or the join popup.
#pragma once

namespace engine {
class Transform;
}

namespace game {

class OnlineHostPopup;
class OnlineJoinPopup;
class Popup;

Popup* OpenOnlineChoicePopup(engine::Transform& parent);
OnlineHostPopup* OpenOnlineHostPopup(engine::Transform& parent);
OnlineJoinPopup* OpenOnlineJoinPopup(engine::Transform& parent);

}  // namespace game
