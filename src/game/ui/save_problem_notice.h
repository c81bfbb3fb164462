// A small line at the top of every screen while the player's progress cannot be saved (a full
// disk, a read-only folder), gone once a save succeeds. While it shows, the save is retried
// every few seconds, so freeing space clears it without waiting for the next change.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class SaveProblemNotice : public engine::Component {
public:
    static constexpr float kRetrySeconds = 5.0f;
    static constexpr const char* kText = "Progress can't be saved: disk full or folder read-only";

    explicit SaveProblemNotice(engine::GameObject* panel) : _panel(panel) {}

protected:
    void Update() override;

private:
    engine::GameObject* _panel;
    float _sinceRetry = 0;
};

// The notice on a canvas of its own above every screen, kept across scene loads.
void BuildSaveProblemNotice(engine::Engine& engine);

}  // namespace game
