// Shows and hides an image with a blink (flash easing). A hardware keyboard's H hides it and S
// shows it, for capturing clean screenshots.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {
class UiImage;
}

namespace game {

class UIEffect : public engine::Component {
public:
    UIEffect(engine::UiImage* owner, float duration, float defaultAlpha);

    void OnStart();
    void OnShow();
    void OnHide();

protected:
    void Update() override;

private:
    void FadeTo(float alpha);

    float _duration;
    float _defaultAlpha;
    engine::Ref<engine::UiImage> _owner;
};

}  // namespace game
