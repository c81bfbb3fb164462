#include "game/ui/rate_ui1.h"

#include "engine/scene/engine.h"
#include "engine/services/services.h"
#include "game/core/configs.h"

namespace game {

// The store deep link for this application's own identifier.
void RateUI1::OnRate() { engine().services().links->Open(Configs::GetMarketUrl()); }

}  // namespace game
