// Changes scenes behind a full-screen cover: cover, load while covered, wait until the new
// scene is active, uncover. Runs on unscaled time, so neither slow motion nor a paused game
// slows it. One instance for the whole run; it owns a camera drawn above everything.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "game/core/singleton.h"

namespace engine {
class Camera;
class MeshRenderer;
class Material;
}  // namespace engine

namespace game {

class TransitionManager : public Singleton<TransitionManager> {
public:
    static constexpr float Delay = 0.1f;
    static constexpr float Duration = 0.5f;

    static void LoadScene(const std::string& sceneName);
    // Clears both ready flags and picks the map: always "GamePlay" in career, else one of the
    // three at random.
    static void LoadGamePlayScene();
    static void LoadMainMenuSnece();
    static void LoadShopScene();
    static void LoadSelectHeroScene();

    // "_Progress" of the cover: 0 uncovered, 1 covered.
    float Progress() const;
    bool Covering() const;

protected:
    void Awake() override;

private:
    engine::Routine Transition();
    engine::Routine TickMaterialProgress(float duration, bool reverseDirection);
    void BuildQuad();
    void SetShown(bool shown);

    engine::Camera* _camera = nullptr;
    engine::MeshRenderer* _meshRenderer = nullptr;
    engine::Material* _material = nullptr;
    std::string _sceneName;
};

// The object template of the overlay: a camera, a mesh renderer and the manager.
void BuildTransitionOverlay(engine::GameObject& root);

}  // namespace game
