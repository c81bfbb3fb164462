// The small enumerations shared across the game, with their one-member predicates and the
// names used in diagnostic text. Values are fixed: several are stored as integers in the saved
// progress and in authored content, so members must never be renumbered.
#pragma once

#include <string>

namespace game {

// ---- application state (never stored) ----

enum class GameMode : int { P1 = 0, P2 = 1, Career = 2 };
enum class SceneType : int { GamePlay = 0, Shop = 1, Career = 2, Home = 3 };
// Player1 is the blue side (the human on the left); Player2 the red side.
enum class PlayerType : int { Player1 = 0, Player2 = 1 };
enum class HDirection : int { None = 0, Left = 1, Right = 2 };

constexpr bool IsP1(GameMode m) { return m == GameMode::P1; }
constexpr bool IsP2(GameMode m) { return m == GameMode::P2; }
constexpr bool IsCareer(GameMode m) { return m == GameMode::Career; }

constexpr bool IsGamePlay(SceneType t) { return t == SceneType::GamePlay; }
constexpr bool IsShop(SceneType t) { return t == SceneType::Shop; }
constexpr bool IsCareer(SceneType t) { return t == SceneType::Career; }
constexpr bool IsHome(SceneType t) { return t == SceneType::Home; }

constexpr bool IsPlayer1(PlayerType p) { return p == PlayerType::Player1; }
constexpr bool IsPlayer2(PlayerType p) { return p == PlayerType::Player2; }

// ---- content identifiers (stored as integers) ----

// The eighteen heroes: Pn = n - 1.
enum class EntityType : int { P1 = 0, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18 };
inline constexpr int kEntityTypeCount = 18;

enum class WeaponID : int {
    Default = 0,
    Weapon1,
    Weapon2,
    Weapon3,
    Weapon4,
    Weapon5,
    Weapon6,
    Weapon7,
    Weapon8,
    Weapon9,
    Weapon10,
    Weapon11,
    Weapon12,
    Weapon13,
    Count = 14
};

enum class MapType : int { MapEazy = 0, MapNomal = 1, MapHard = 2 };

// Difficulty of the computer opponent; stored as its integer.
enum class ComputerMode : int { Eazy = 0, Normal = 1, Hard = 2 };

enum class WaeponType : int { Poleax = 0, Ak = 1, Cannon = 2, Pistol = 3, Laser = 4 };

enum class UnlockByType : int { Free = 0, WatchVideo = 1, Gem = 2, Buy = 3, Level = 4 };

constexpr bool IsFree(UnlockByType t) { return t == UnlockByType::Free; }
constexpr bool IsWatchVideo(UnlockByType t) { return t == UnlockByType::WatchVideo; }
constexpr bool IsGem(UnlockByType t) { return t == UnlockByType::Gem; }
constexpr bool IsBuy(UnlockByType t) { return t == UnlockByType::Buy; }
constexpr bool IsLevel(UnlockByType t) { return t == UnlockByType::Level; }

// Count is the number of kinds, not a kind.
enum class EmotionType : int { Fun = 0, Sad = 1, Angry = 2, Count = 3 };

constexpr bool IsFun(EmotionType t) { return t == EmotionType::Fun; }
constexpr bool IsSad(EmotionType t) { return t == EmotionType::Sad; }
constexpr bool IsAngry(EmotionType t) { return t == EmotionType::Angry; }

// ---- event payloads ----

// Control events: Attack on press of the attack button, FinishAttack on its release.
enum class ActionType : int { Jump = 0, Attack = 1, FinishAttack = 2 };

// The shop page tabs.
enum class ButtonType : int { PageHero = 0, PageWeapon = 1, PageChess = 2 };

// ---- names for log lines ----

// "P1" ... "P18". Values outside the roster come from damaged saves; they are shown by number
// so the log still says what was read.
inline std::string ToString(EntityType type) {
    const int v = static_cast<int>(type);
    if (v >= 0 && v < kEntityTypeCount) return "P" + std::to_string(v + 1);
    return "EntityType(" + std::to_string(v) + ")";
}

// "Default", "Weapon1" ... "Weapon13", "Count".
inline std::string ToString(WeaponID id) {
    const int v = static_cast<int>(id);
    if (v == 0) return "Default";
    if (v >= 1 && v <= 13) return "Weapon" + std::to_string(v);
    if (v == static_cast<int>(WeaponID::Count)) return "Count";
    return "WeaponID(" + std::to_string(v) + ")";
}

}  // namespace game
