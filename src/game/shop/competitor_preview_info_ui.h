// The large view of the next opponent on the career screen: its name and an inert preview
// fighter. Previewing a rung also makes its hero the competitor of record (EnemyCarrerData).
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {
class UiText;
}

namespace game {

class CompetitorInfoUI;

class CompetitorPreviewInfoUI : public engine::Component {
public:
    static constexpr float kFighterScale = 200;

    CompetitorPreviewInfoUI(engine::UiText* txtName, engine::Transform* icon) : _txtName(txtName), _icon(icon) {}

    // The one on the career screen now (null when none).
    static CompetitorPreviewInfoUI* Instance();

    void OnPreview(const CompetitorInfoUI& rung);
    const CompetitorInfoUI* Rung() const { return _rung; }
    engine::GameObject* Fighter() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::UiText* _txtName;
    engine::Transform* _icon;
    const CompetitorInfoUI* _rung = nullptr;
    engine::ObjectHandle _fighter;
};

}  // namespace game
