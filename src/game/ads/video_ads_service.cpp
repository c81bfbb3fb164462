/*
 * Holds one callback at a time: ShowAd stores it, and the listener that Start installs runs it
 * once the ad service reports a finished video. The listener captures this component, so OnDestroy
 * replaces it with an empty one.
 */
#include "game/ads/video_ads_service.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"

namespace game {

void VideoAdsService::Start() {
    engine::VideoAdService* service = engine().services().videoAds.get();
    if (!service) return;
    engine::VideoAdListener listener;
    listener.onFinished = [this](const std::string&, engine::VideoAdResult result) {
        if (result != engine::VideoAdResult::Finished) return;
        if (_finishVideoCallback) {
            // The member is moved out and cleared before the call, so a callback that calls ShowAd
            // again does not have its new callback wiped.
            auto callback = std::move(_finishVideoCallback);
            _finishVideoCallback = nullptr;
            callback();
        }
    };
    service->SetListener(std::move(listener));
    _listening = true;
    service->Initialize(gameID, testMode);
}

void VideoAdsService::ShowAd(std::function<void()> callback) {
    if (auto* analytics = engine().services().analytics.get()) analytics->DesignEvent("Ads Video Show");
    _finishVideoCallback = std::move(callback);
    if (auto* service = engine().services().videoAds.get()) service->Show(placementId);
}

void VideoAdsService::OnDestroy() {
    if (_listening)
        if (auto* service = engine().services().videoAds.get()) service->SetListener({});
}

}  // namespace game
