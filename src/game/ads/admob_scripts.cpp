/*
 * Links the game to the rewarded-video network. InitAds installs the listener and requests the
 * first video; ShowVideoReward stores the caller's action and starts playback; the listener then
 * runs that action on a reward and requests the next video on closing. InitAds must come first,
 * since rewards arrive only through its listener. Without a network these calls do nothing.
 */
#include "game/ads/admob_scripts.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/ads/rewarded_video_overlay.h"

namespace game {

engine::RewardedVideoNetwork* AdmobScripts::Network() const { return engine().services().rewardedVideo.get(); }

void AdmobScripts::InitAds() {
    engine::RewardedVideoNetwork* network = Network();
    if (!network) return;
    network->Initialize([] { engine::log::Info("Init OK"); });

    // The network only calls back through Pump on the main thread, and this component
    // replaces the listener with an empty one when destroyed, so `this` stays valid.
    engine::RewardedVideoListener listener;
    listener.onLoaded = [] { engine::log::Info("Video Reward Loaded"); };
    listener.onFailedToLoad = [](const std::string&) { engine::log::Info("Video Reward Fail To Load"); };
    listener.onOpening = [] { engine::log::Info("Video Reward Opened"); };
    listener.onStarted = [] { engine::log::Info("video Reward Started"); };
    listener.onRewarded = [this](const std::string& type, double amount) {
        if (RewardCallback) {
            // Emptied before the call, so a second reward report finds nothing to run and an
            // action stored by the callback itself is not wiped afterwards.
            auto callback = std::move(RewardCallback);
            RewardCallback = nullptr;
            callback();
        }
        std::ostringstream line;
        line << type << "_" << amount;
        engine::log::Info(line.str());
    };
    listener.onClosed = [this] {
        engine::log::Info("Video Reward Closed");
        // The shown video is spent, so the next one is requested here.
        RequestVideo();
    };
    network->SetListener(std::move(listener));
    _subscribed = true;
    RequestVideo();
}

void AdmobScripts::RequestVideo() {
    if (auto* network = Network()) network->Load(VideoRewardId_Android);
}

void AdmobScripts::ShowVideoReward(std::function<void()> callback) {
    engine::RewardedVideoNetwork* network = Network();
    if (!network) return;
    if (!network->IsLoaded()) {
        RequestVideo();
        return;
    }
    // Stored before Show so that it is in place whenever the reward arrives; it replaces an action
    // left by a video that ended without one.
    RewardCallback = std::move(callback);
    network->Show();
    // The video is drawn by the game, above every screen.
    if (network->IsShowing()) RewardedVideoOverlay::Open(engine());
}

bool AdmobScripts::VideoLoaded() const {
    auto* network = Network();
    return network && network->IsLoaded();
}

void AdmobScripts::OnDestroy() {
    // Only the component that installed a listener clears it, so destroying one that never called
    // InitAds leaves the network's listener alone.
    if (_subscribed)
        if (auto* network = Network()) network->SetListener({});
    _subscribed = false;
}

}  // namespace game
