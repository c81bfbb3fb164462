// The shop screen ("ShopScene"): page tabs over a scrolling page of heroes, weapons or chests,
// the preview panel, the coin counter, a bonus-coin video and the way back to the menu.
#pragma once

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class RewardData;
class ItemChessUI;
enum class UnlockByType : int;

void BuildShopScene(engine::Engine& engine);

// A chest card as the chest page authors it (name, art, reward, how it opens).
ItemChessUI& MakeChestCard(engine::Transform& page, const char* name, const char* title, const char* art,
                           const RewardData& reward, UnlockByType unlockType);

}  // namespace game
