// The shop's coin counter. The first value shows at once; every later change pulses the
// counter (scale 1.3 over 0.25 s) and writes the new balance when the pulse ends.
#pragma once

#include "engine/scene/engine.h"

namespace engine {
class UiText;
}

namespace game {

class CoinInfoUI : public engine::Component {
public:
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.25f;

    explicit CoinInfoUI(engine::UiText* text) : _txtCoin(text) {}

    void OnCoinChanged(int coin);
    bool IsInitialized() const { return _isInit; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::UiText* _txtCoin;  // a child of the counter
    bool _isInit = false;
    bool _subscribed = false;
};

}  // namespace game
