// The kind of a shop page: heroes, weapons or chests.
#pragma once

namespace game {

enum class ShopPageType : int { Hero, Weapon, Chess };

constexpr bool IsHero(ShopPageType t) { return t == ShopPageType::Hero; }
constexpr bool IsWeapon(ShopPageType t) { return t == ShopPageType::Weapon; }

}  // namespace game
