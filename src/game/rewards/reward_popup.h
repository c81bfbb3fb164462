// The popup that pays a reward: it draws the amount once, credits it to the coins as soon as
// it is created (before the player closes it), shows it under a heading ("YOU GOT :" for
// chests and daily tiles), then pops in the reward icon over its glow and the close control.
// It keeps its opening sequence and closes by playing it backwards.
#pragma once

#include <string>

#include "game/rewards/reward_data.h"
#include "game/ui/popup.h"

namespace engine {
class Transform;
class UiText;
class UiWorldView;
}  // namespace engine

namespace game {

class ScaleEffectUI;

class RewardPopup : public Popup {
public:
    // Heading of the chest and daily reward popups.
    static constexpr const char* kTitleYouGot = "YOU GOT :";

    struct Wiring {
        ScaleEffectUI* rewardItem = nullptr;  // the reward icon's pop-in
        ScaleEffectUI* btnOk = nullptr;       // the close control's pop-in
        engine::UiText* txtCoin = nullptr;
        engine::UiText* txtName = nullptr;
        engine::UiWorldView* fxView = nullptr;  // where the reward glow is shown, behind the icon
    };
    void Wire(const Wiring& w) { _w = w; }

    // Opens the catalogue's reward popup under the screen's main popup canvas with `data` and
    // heading `name`. When no popup can be made (no canvas, no template) the reward is
    // credited directly and one line is logged, so nothing the player paid for is lost.
    static RewardPopup* Open(const RewardData& data, const std::string& name);
    // The same under a given parent.
    static RewardPopup* Open(engine::Transform& parent, const RewardData& data, const std::string& name);

    bool IsAutoKill() const override { return false; }
    void InitPopup() override;
    // Draws the amount once, shows it and adds it to the coins.
    void SetReward(const RewardData& data);
    void SetName(const std::string& text);
    // Bound to the close control: the rewinding close.
    void OnClose();

    // What SetReward credited.
    int Amount() const { return _amount; }

private:
    void OnShowed();

    Wiring _w;
    int _amount = 0;
};

}  // namespace game
