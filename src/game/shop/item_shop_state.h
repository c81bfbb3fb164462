// Where a shop item stands: locked, owned, or owned and in use.
#pragma once

namespace game {

enum class ItemShopState : int { Lock = 0, Unlock = 1, Using = 2 };

constexpr bool IsLock(ItemShopState s) { return s == ItemShopState::Lock; }
constexpr bool IsUnlock(ItemShopState s) { return s == ItemShopState::Unlock; }
constexpr bool IsUsing(ItemShopState s) { return s == ItemShopState::Using; }

// "Lock", "Unlock" or "Using", for log lines.
constexpr const char* ToString(ItemShopState s) { return IsLock(s) ? "Lock" : IsUnlock(s) ? "Unlock" : "Using"; }

}  // namespace game
