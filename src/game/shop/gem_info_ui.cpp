/*
 * Writes a gem count to its label when one is wired.
 */
#include "game/shop/gem_info_ui.h"

#include <string>

#include "engine/ui/ui_text.h"

namespace game {

void GemInfoUI::OnGemChanged(int gem) {
    if (_txtGem) _txtGem->SetText(std::to_string(gem));
}

}  // namespace game
