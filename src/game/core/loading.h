// The first scene's controller: prepares the clock and hands over to the menu through the
// transition overlay.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class Loading : public engine::Component {
public:
    static inline std::string NextScene = "Menu";
    // Stores the scene to open next and reloads "LoadingScene" directly.
    static void Load(const std::string& nextScene);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
