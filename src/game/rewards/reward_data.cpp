/*
 * Works out what a reward pays and the bounds that labels show; without a running engine or a
 * random source a random reward falls back to its minimum.
 */
#include "game/rewards/reward_data.h"

#include "engine/scene/engine.h"
#include "engine/services/random.h"
#include "engine/services/services.h"

namespace game {

int32_t RewardData::Value() const {
    if (IsCoin(_type)) return _valueMax;
    if (_valueMax <= _valueMin) return _valueMin;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || !engine->services().random) return _valueMin;
    return engine->services().random->Range(_valueMin, _valueMax);
}

int32_t RewardData::LowestValue() const { return IsCoin(_type) ? _valueMax : _valueMin; }

int32_t RewardData::HighestValue() const {
    if (IsCoin(_type) || _valueMax <= _valueMin) return LowestValue();
    // Range leaves out the maximum: 100 to 200 pays at most 199.
    return _valueMax - 1;
}

}  // namespace game
