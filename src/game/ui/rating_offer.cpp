/*
 * Decides at a match end whether to open the rating prompt, prepared or fresh.
 */
#include "game/ui/rating_offer.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/core/game_manager.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/popup_helper.h"
#include "game/ui/rate_popup.h"

namespace game {

RatePopup* RatingOffer::Run(engine::Transform& parent, engine::GameObject* prepared) {
    // Counts down even when no prompt follows and is not reset here, so after an offline match end
    // the next one tries again.
    --GameManager::CountShowRate;
    if (GameManager::CountShowRate > 0) return nullptr;
    const engine::NetworkReachability* network = parent.gameObject().engine().services().network.get();
    if (!network || !network->IsReachable() || GamePrefs::IsRated()) return nullptr;
    if (prepared) return PopupHelper::OpenPrepared<RatePopup>(*prepared, parent);
    return PopupHelper::CreateRatePopup(parent);
}

// Looks ahead past the decrement in Run: for an unrated game a count of 1 gives true, 2 gives
// false.
bool RatingOffer::MayOpenAtNextEnd() { return GameManager::CountShowRate - 1 <= 0 && !GamePrefs::IsRated(); }

}  // namespace game
