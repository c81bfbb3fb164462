// A light sweep over a shop tab: a soft diagonal band glides across the tab again and again
// while it runs (the tab clips it to its own rectangle).
#pragma once

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace engine {
class UiImage;
}

namespace game {

class ShopShine : public engine::Component {
public:
    static constexpr float kSweepSeconds = 0.9f;
    static constexpr float kPauseSeconds = 1.6f;

    // Makes the band as a child of the tab, hidden.
    void Setup();
    void Play();
    void Stop();
    bool IsPlaying() const { return _sweep.IsActive(); }

protected:
    void OnDestroy() override;

private:
    engine::UiImage* _band = nullptr;  // a child of the tab: it never outlives it
    engine::SequenceRef _sweep;
};

}  // namespace game
