// The career screen's controller. When it starts: the stage text, the ladder scrolled to the
// next competitor (who becomes the opponent), the player's card, and once after a completed
// stage the stage reward ("STATE COMPLETE!").
#pragma once

#include "game/core/scene_behaviour.h"
#include "game/rewards/reward_data.h"

namespace engine {
class UiText;
}

namespace game {

class CompetitorContentUI;
class PlayerInfoCarrerUI;

class SoloCareerPopup : public SceneBehaviour {
public:
    static constexpr const char* kStageCompleteTitle = "STATE COMPLETE!";

    struct Wiring {
        CompetitorContentUI* content = nullptr;
        PlayerInfoCarrerUI* playerInfo = nullptr;
        engine::UiText* txtStage = nullptr;
        RewardData stageReward;
        float distance = 150;  // interface units between two rungs
    };
    explicit SoloCareerPopup(const Wiring& wiring) : _w(wiring) {}

    void OnNextStep();
    void OnGamePlay();
    void OnShop();
    void OnMainMenu();
    void OnSettingPopup();

    int CurrentCompetitor() const { return _currentCompetitor; }

protected:
    void Start() override;

private:
    Wiring _w;
    int _currentCompetitor = 0;
};

}  // namespace game
