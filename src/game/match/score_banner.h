// A short banner across the match screen when a side scores: "BLUE SCORES!" on blue or
// "RED SCORES!" on red. It grows in, holds and fades like the start banner. Lives on the match
// canvas; once prepared, a point only shows a banner built ahead.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace engine {
class GameObject;
}

namespace game {

class ScoreBanner : public engine::Component {
public:
    static constexpr const char* BlueText = "BLUE SCORES!";
    static constexpr const char* RedText = "RED SCORES!";

    void OnScore(PlayerType side, int score);
    // Builds a banner of each side ahead, hidden, with its texts rasterised. Called while the
    // scene loads.
    void Prepare();

protected:
    // Listens only while enabled, so a switched-off one costs nothing.
    void OnEnable() override;
    void OnDisable() override;

private:
    // A hidden banner of one side: nothing in it wakes until it is shown.
    engine::GameObject& Build(bool blue);

    engine::ObjectHandle _prepared[2];  // blue, red; cleared once shown
};

}  // namespace game
