// A set of bobbing ready indicators (one per player that still has to get ready). Each
// bobs between its own height and half a unit below the first indicator's height.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class ReadyButton : public engine::Component {
public:
    static constexpr float kDrop = 0.5f;
    static constexpr float kBobSeconds = 0.5f;

    // Designer wiring: the second indicator may be absent.
    void Wire(engine::GameObject* btnReady, engine::GameObject* btnReady2) {
        _btnReady = btnReady ? btnReady->Handle() : engine::ObjectHandle{};
        _btnReady2 = btnReady2 ? btnReady2->Handle() : engine::ObjectHandle{};
    }

    void Show();
    void HideReady1();
    void HideReady2();

    engine::GameObject* BtnReady() const;
    engine::GameObject* BtnReady2() const;

protected:
    void OnDestroy() override;

private:
    engine::ObjectHandle _btnReady;
    engine::ObjectHandle _btnReady2;
};

}  // namespace game
