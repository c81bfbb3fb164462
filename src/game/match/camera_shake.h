// A small shake of the main camera's view on heavy hits, laid over wherever the camera rules
// put the camera: it moves the view offset only, never the camera object. It dies away on real
// time, so slow motion does not drag it out.
#pragma once

#include "engine/scene/component.h"

namespace game {

class CameraShake : public engine::Component {
public:
    static constexpr float kSeconds = 0.28f;

    // Shakes by up to `amplitude` world units; a weaker shake never cuts a stronger one short.
    void Shake(float amplitude);
    float Amplitude() const { return _amplitude; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float _amplitude = 0;
    float _left = 0;
    bool _offsetSet = false;  // the camera carries an offset that must be taken back
};

}  // namespace game
