// The ready screen of the first round: a divider line slides down to the middle of the view
// and an indicator bobs over each side's jump control until that side has pressed it once.
// When every side is ready it starts the match, slides the line back and goes away. Built
// in world space, so its motions are in world units.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace game {

class ReadyButton;

class TutorialPopup : public engine::Component {
public:
    static constexpr float kLineSeconds = 1.0f;

    // Designer wiring: the divider, the indicators of one-player modes and of two players.
    void Wire(engine::GameObject* lineTop, ReadyButton* readyP1, ReadyButton* readyP2) {
        _lineTop = lineTop ? lineTop->Handle() : engine::ObjectHandle{};
        _readyP1 = readyP1;
        _readyP2 = readyP2;
    }

    void Hide(bool isOne);
    void OnReadyP1();
    void OnReadyP2();

    float StartY() const { return _startY; }
    engine::GameObject* LineTop() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnReady(bool isOne);
    void MoveLine(float y, bool thenDestroy);

    engine::ObjectHandle _lineTop;
    engine::Ref<ReadyButton> _readyP1;
    engine::Ref<ReadyButton> _readyP2;
    float _startY = 0;
    bool _listensP1 = false;
    bool _listensP2 = false;
};

}  // namespace game
