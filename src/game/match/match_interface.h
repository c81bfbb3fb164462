// Builders of a gameplay scene's interface (the canvas with bars, scores and controls) and
// of its ready screen (in world space, over the arena).
#pragma once

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Reference-pixel layout of the touch controls (1920 × 1080 canvas, from the bottom corners).
namespace controls {
inline constexpr float kZoneP1 = 420;   // one player: jump bottom-left, attack bottom-right
inline constexpr float kInsetP1 = 250;  // zone centre from the corner, both axes
inline constexpr float kZoneP2 = 330;   // two players: two zones per bottom corner
inline constexpr float kInsetP2 = 200;
inline constexpr float kGapP2 = 350;  // from a side's jump zone to its attack zone
}  // namespace controls

engine::GameObject& BuildMatchInterface(engine::Engine& engine);
// The ready screen of a first round; indicators sit over the jump controls as `camera`
// frames the arena now.
engine::GameObject& BuildReadyScreen(engine::Engine& engine, const engine::Camera& camera);

}  // namespace game
