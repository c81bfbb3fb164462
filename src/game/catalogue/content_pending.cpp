// Content areas not authored yet. Each function moves to its area's own file when that area
// is written; this file goes when the last one has.
#include "game/catalogue/game_content.h"

namespace game {

void AuthorMatchInterface(PrefabsFactory&) {}
void AuthorArenaPieces(PrefabsFactory&) {}

}  // namespace game
