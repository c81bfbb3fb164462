// Flashes an image in and out (alpha up to 1, then back to 0) on scaled time; the image
// catches touches while it shows.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {
class UiImage;
}

namespace game {

class FadeEffect : public engine::Component {
public:
    FadeEffect(engine::UiImage* image, float durartion);

    void OnFade();

    std::function<void()> OnFadeIn;
    std::function<void()> OnFadeOut;

private:
    float _durartion = 0.3f;
    engine::Ref<engine::UiImage> _image;
};

}  // namespace game
