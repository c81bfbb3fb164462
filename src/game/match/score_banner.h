// A short banner across the match screen when a side scores: "BLUE SCORES!" on blue or
// "RED SCORES!" on red. It grows in, holds and fades like the start banner. Lives on the match
// canvas.
#pragma once

#include "engine/scene/component.h"
#include "game/core/enums.h"

namespace game {

class ScoreBanner : public engine::Component {
public:
    static constexpr const char* BlueText = "BLUE SCORES!";
    static constexpr const char* RedText = "RED SCORES!";

    void OnScore(PlayerType side, int score);

protected:
    // Listens only while enabled, so a switched-off one costs nothing.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
