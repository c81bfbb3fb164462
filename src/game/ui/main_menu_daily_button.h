// The menu's DAILY control: it shakes only while a calendar tile waits to be collected, and
// its caption says when the next tile comes ("NEXT 05:12", hours and minutes) or that the
// calendar is done. Checked once a second on real time.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class DailyRewardChecker;
class ShakeButtonAnimation;

class MainMenuDailyButton : public engine::Component {
public:
    static constexpr const char* kWaitingCaption = "DAILY";
    static constexpr const char* kDoneCaption = "DONE";

    MainMenuDailyButton(DailyRewardChecker* checker, ShakeButtonAnimation* shake, engine::UiText* caption)
        : _checker(checker), _shake(shake), _caption(caption) {}

    // Reads the calendar now and updates the shake and the caption.
    void Refresh();
    const std::string& Caption() const { return _text; }

protected:
    void Start() override { Refresh(); }
    void Update() override;

private:
    DailyRewardChecker* _checker;
    ShakeButtonAnimation* _shake;
    engine::UiText* _caption;
    std::string _text;
    float _untilRefresh = 0;
};

}  // namespace game
