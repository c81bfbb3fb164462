/*
 * Shows a rung's hero as a name and a spawned fighter, and records that hero as the career
 * opponent. The panel that woke last is the shared instance.
 */
#include "game/shop/competitor_preview_info_ui.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/game_manager.h"
#include "game/shop/competitor_info_ui.h"
#include "game/shop/preview_fighter.h"

namespace game {
namespace {
CompetitorPreviewInfoUI* gInstance = nullptr;
}

CompetitorPreviewInfoUI* CompetitorPreviewInfoUI::Instance() { return gInstance; }

void CompetitorPreviewInfoUI::Awake() { gInstance = this; }

void CompetitorPreviewInfoUI::OnDestroy() {
    // A newer panel may already have registered itself, and its registration must survive this
    // one's destruction.
    if (gInstance == this) gInstance = nullptr;
}

engine::GameObject* CompetitorPreviewInfoUI::Fighter() const { return engine().Resolve(_fighter); }

void CompetitorPreviewInfoUI::OnPreview(const CompetitorInfoUI& rung) {
    _rung = &rung;
    const EntityData* data = rung.Data();
    // An unbound rung leaves the name, the fighter and the recorded opponent as they were.
    if (!data) return;
    if (_txtName) _txtName->SetText(data->Name);
    if (engine::GameObject* old = Fighter()) engine().Destroy(*old);
    if (_icon && data->Enemy) {
        _fighter = SpawnPreviewFighter(engine(), data->Enemy, *_icon, kFighterScale, WeaponID::Default).Handle();
    }
    GameManager::EnemyCarrerData = data;
}

}  // namespace game
