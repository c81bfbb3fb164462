#include "game/core/loading.h"

#include "engine/scene/engine.h"
#include "game/core/configs.h"
#include "game/core/transition_manager.h"

namespace game {

void Loading::Load(const std::string& nextScene) {
    NextScene = nextScene;
    engine::Engine::Current()->LoadScene(Configs::Loading);
}

void Loading::Awake() {
    // Our tween manager needs no set-up; the frame rate is the one thing to prepare.
    engine().time().SetTargetFrameRate(60);
}

void Loading::Start() { TransitionManager::LoadScene(NextScene); }

}  // namespace game
