// Starts the second video-ad service. No feature of the game shows its videos yet; ShowAd is
// there for the day one does.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace game {

class VideoAdsService : public engine::Component {
public:
    std::string gameID = "0000000";  // release setting
    bool testMode = false;
    std::string placementId = "rewardedVideo";

    void ShowAd(std::function<void()> callback);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> _finishVideoCallback;
    bool _listening = false;
};

}  // namespace game
