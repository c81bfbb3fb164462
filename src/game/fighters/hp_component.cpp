/*
 * Keeps a count against a total and reports through one callback, run inside the changing call
 * itself.
 */
#include "game/fighters/hp_component.h"

#include <algorithm>

namespace game {

void HpComponent::SetCount(int value) {
    if (value == Count()) return;
    // std::clamp needs its upper bound at or above the lower, so a negative total is treated as 0.
    _count = std::clamp(value, 0, std::max(_total, 0));
    if (_changedCallback) _changedCallback(*this);
}

float HpComponent::NormalizedCount() const {
    const int count = Count();
    if (count <= 0) return 0.0f;
    if (count >= Total()) return 1.0f;
    return static_cast<float>(count) / static_cast<float>(Total());
}

void HpComponent::Construct(int total) {
    _total = total;
    _count = total;
    if (_changedCallback) _changedCallback(*this);
}

std::string HpComponent::ToString() const { return std::to_string(Count()) + "/" + std::to_string(Total()); }

}  // namespace game
