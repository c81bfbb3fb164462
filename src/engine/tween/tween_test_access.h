// Lets tests and benchmarks compare Update's quick step with the general move it stands for.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

class TweenManagerTestAccess {
public:
    // From now on every step of this manager goes through MoveTo.
    static void SendEveryStepThroughMoveTo(TweenManager& tweens) { tweens.quickSteps_ = false; }
};

}  // namespace engine
