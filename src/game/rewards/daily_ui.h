// One day tile of the daily reward popup. When it starts: the tile for today (DayValue = Day
// while IsShow) pulses its gift and may be collected; an earlier tile shows the collected mark;
// a later one stays locked as authored.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/rewards/daily_config.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class DailyRewardPopup;

class DailyUI : public engine::Component {
public:
    static constexpr const char* kCard = "ui/item_card";
    static constexpr const char* kCollectableCard = "ui/bg_using";

    struct Wiring {
        DailyRewardPopup* popup = nullptr;  // the popup the tile lies on
        engine::UiImage* card = nullptr;    // the tile's face, lit up while it may be collected
        engine::GameObject* iconGift = nullptr;
        engine::GameObject* iconCollected = nullptr;
        engine::GameObject* iconLock = nullptr;  // hidden on the tile that may be collected
        engine::UiText* txtCoinReward = nullptr;
        engine::UiText* txtDay = nullptr;
    };
    DailyUI(const DailyConfig& config, const Wiring& wiring) : _config(config), _w(wiring) {}

    // Collects this tile if it may be collected: stores the time, moves the record to the next
    // day, pays through the reward popup and closes the popup the tile lies on.
    void OnCollect();
    bool IsCanCollect() const { return _isCanCollect; }
    const DailyConfig& Config() const { return _config; }

protected:
    void Start() override;

private:
    DailyConfig _config;
    Wiring _w;
    engine::TweenRef _tween;
    bool _isCanCollect = false;
};

}  // namespace game
