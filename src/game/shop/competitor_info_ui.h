// One rung of the career ladder: the competitor's avatar and name, and whether it is beaten,
// the next to fight, or still ahead.
#pragma once

#include "engine/scene/component.h"
#include "game/shop/competitor_config.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

struct EntityData;

class CompetitorInfoUI : public engine::Component {
public:
    enum class RungState { Ahead, Next, Beaten };
    struct Wiring {
        engine::UiText* txtName = nullptr;  // optional
        engine::UiImage* icon = nullptr;    // the rung's plate, tinted by its state
        engine::UiImage* avatar = nullptr;
        engine::GameObject* beatenMark = nullptr;
        engine::GameObject* lockMark = nullptr;
    };
    explicit CompetitorInfoUI(const Wiring& wiring) : _w(wiring) {}

    // Binds the rung to a hero and its competitor numbers, and shows the hero.
    void Construct(const EntityData& data, const CompetitorData& competitorData);
    void SetState(RungState state);

    const EntityData* Data() const { return _data; }
    const CompetitorData& GetCompetitorData() const { return _competitorData; }
    RungState State() const { return _state; }

private:
    Wiring _w;
    const EntityData* _data = nullptr;
    CompetitorData _competitorData;
    RungState _state = RungState::Ahead;
};

}  // namespace game
