/*
 * Fills one rung's widgets from its hero and switches its marks and plate by state; a widget left
 * unwired is skipped.
 */
#include "game/shop/competitor_info_ui.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprite_lookup.h"

namespace game {

void CompetitorInfoUI::Construct(const EntityData& data, const CompetitorData& competitorData) {
    // Only the address is kept, so the entry must outlive this rung's use of it; the competitor
    // numbers are copied.
    _data = &data;
    _competitorData = competitorData;
    if (_w.txtName) _w.txtName->SetText(data.Name);
    if (_w.avatar) _w.avatar->SetSprite(GameSprite(data.Avatar));
}

void CompetitorInfoUI::SetState(RungState state) {
    _state = state;
    if (_w.beatenMark) _w.beatenMark->SetActive(state == RungState::Beaten);
    if (_w.lockMark) _w.lockMark->SetActive(state == RungState::Ahead);
    if (_w.icon) {
        // Indexed by the RungState value, so the order must stay Ahead, Next, Beaten: Next is 1
        // and gives the orange plate.
        static constexpr const char* kPlates[] = {"ui/button_grey", "ui/button_orange", "ui/button_green"};
        _w.icon->SetSprite(GameSprite(kPlates[static_cast<int>(state)]));
    }
}

}  // namespace game
