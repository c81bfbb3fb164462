// The first scene's controller: prepares the clock, starts rasterising the heaviest art and
// hands over to the menu through the transition overlay.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class Loading : public engine::Component {
public:
    static inline std::string NextScene = "Menu";
    // Stores the scene to open next and reloads "LoadingScene" directly.
    static void Load(const std::string& nextScene);

    // `prefetch`: sprites to start rasterising while the splash shows.
    explicit Loading(std::vector<std::string> prefetch = {}) : _prefetch(std::move(prefetch)) {}

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> _prefetch;
};

}  // namespace game
