/*
 * Shows the band sprite of the stored side. SetBlue stores the side even without a SpriteRenderer,
 * and Awake applies whichever was stored last.
 */
#include "game/fighters/team_band.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/catalogue/sprite_lookup.h"

namespace game {

void TeamBand::Awake() { SetBlue(_isBlue); }

void TeamBand::SetBlue(bool blue) {
    _isBlue = blue;
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetSprite(GameSprite(blue ? "parts/team_band_blue" : "parts/team_band_red"));
}

}  // namespace game
