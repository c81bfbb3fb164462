// The game's side of the rewarded-video exchange: keeps one video loaded, shows it on request
// and runs the requester's reward action when the network reports the reward.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class RewardedVideoNetwork;
}

namespace game {

class AdmobScripts : public engine::Component {
public:
    // Ad unit identifiers are release settings; these are the network's public test units.
    std::string AppID_Android = "ca-app-pub-3940256099942544~3347511713";
    std::string AppID_IOS = "ca-app-pub-3940256099942544~1458002511";
    std::string VideoRewardId_Android = "ca-app-pub-3940256099942544/5224354917";
    std::string VideoRewardId_IOS = "ca-app-pub-3940256099942544/1712485313";

    // The reward action of the video being shown; may be empty.
    std::function<void()> RewardCallback;

    void InitAds();
    // Runs `callback` once if, and when, the viewer earns the reward; the video shows in the
    // full-screen overlay. With nothing loaded it only asks for a new video: the request is
    // dropped and the player may try again.
    void ShowVideoReward(std::function<void()> callback);
    bool VideoLoaded() const;

protected:
    void OnDestroy() override;

private:
    engine::RewardedVideoNetwork* Network() const;
    void RequestVideo();
    bool _subscribed = false;
};

}  // namespace game
