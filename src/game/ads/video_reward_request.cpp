/*
 * Lets callers ask for a rewarded video without knowing the manager: a missing manager or ad
 * script simply counts as no video ready.
 */
#include "game/ads/video_reward_request.h"

#include "engine/ui/canvas.h"
#include "game/ads/admob_scripts.h"
#include "game/core/manager.h"
#include "game/ui/popup_helper.h"

namespace game {

namespace {
AdmobScripts* Ads() { return Manager::Active() ? Manager::Instance().AdmobsScript() : nullptr; }
}  // namespace

bool RewardedVideoReady() {
    AdmobScripts* ads = Ads();
    return ads && ads->VideoLoaded();
}

bool ShowRewardedVideo(std::function<void()> onReward) {
    AdmobScripts* ads = Ads();
    // Read once, so the callback handed over and the returned value agree even if the request
    // changes the loaded state.
    const bool ready = ads && ads->VideoLoaded();
    // Without a video this only asks for the next one.
    if (ads) ads->ShowVideoReward(ready ? std::move(onReward) : nullptr);
    if (ready) return true;
    if (engine::Canvas* canvas = PopupHelper::MainCanvas.Get())
        PopupHelper::CreatNodifyPopup(canvas->transform(), kNoVideoMessage);
    return false;
}

}  // namespace game
