// Keeps an element (a direct child of a canvas) inside the output's safe area: anchored to
// the part of the screen that notches and rounded corners leave free.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class UiSafeArea : public Component {
public:
    // Re-fits now (it also re-fits after every frame).
    void Apply();

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
