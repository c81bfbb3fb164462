/*
 * Binds the ladder's rung objects to heroes, then moves the whole column to show progress.
 * Construct has to run first, because it stores the resting position and fills the rung list that
 * SetPositionByID reads. SetPositionByID scrolls, gives each rung its state and hands the current
 * one to the preview panel, which records the opponent.
 */
#include "game/shop/competitor_content_ui.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_rect.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/shop/competitor_config.h"
#include "game/shop/competitor_info_ui.h"
#include "game/shop/competitor_preview_info_ui.h"

namespace game {

void CompetitorContentUI::Construct() {
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) _defaultPosition = rect->AnchoredPosition();
    _rungs.clear();
    for (int i = transform().ChildCount() - 1; i >= 0; --i)
        if (auto* rung = transform().GetChild(i)->gameObject().GetComponent<CompetitorInfoUI>()) _rungs.push_back(rung);
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    for (std::size_t i = 0; i < CareerLadder().size() && i < _rungs.size(); ++i) {
        const EntityType hero = CareerLadder()[i];
        const EntityData* data = prefabs ? prefabs->GetData(hero) : nullptr;
        const auto competitor = AuthoredCompetitorConfig().find(hero);
        // A rung without catalogue data or competitor numbers stays in the list unbound, so
        // indices still match the ladder.
        if (data && competitor != AuthoredCompetitorConfig().end()) _rungs[i]->Construct(*data, competitor->second);
    }
}

void CompetitorContentUI::SetPositionByID(int id, float distance) {
    if (_rungs.empty()) return;
    // A stored index off the ladder shows (and fights) the nearest rung.
    id = ClampCompetitorID(id);
    // The screen may hold fewer rungs than the ladder: with 5 rungs, id 7 becomes 4.
    if (id >= static_cast<int>(_rungs.size())) id = static_cast<int>(_rungs.size()) - 1;
    // Offsets from the resting position, not the current one, so repeated calls do not add up: id
    // 3 at distance 200 gives y minus 600 each time.
    if (auto* rect = gameObject().GetComponent<engine::UiRect>())
        rect->SetAnchoredPosition(_defaultPosition - engine::Vec2{0, id * distance});
    for (int i = 0; i < static_cast<int>(_rungs.size()); ++i) {
        using State = CompetitorInfoUI::RungState;
        _rungs[i]->SetState(i < id ? State::Beaten : i == id ? State::Next : State::Ahead);
    }
    if (CompetitorPreviewInfoUI* preview = CompetitorPreviewInfoUI::Instance()) preview->OnPreview(*_rungs[id]);
}

void CompetitorContentUI::OnReset() {
    if (auto* rect = gameObject().GetComponent<engine::UiRect>()) rect->SetAnchoredPosition(_defaultPosition);
}

}  // namespace game
