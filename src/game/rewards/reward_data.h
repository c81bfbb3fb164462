// What a reward pays: a fixed number of coins, or a random number from a range. Authored on
// chests, daily tiles and career stages; paid through the reward popup.
#pragma once

#include <cstdint>

namespace game {

enum class RewardType : int { Coin = 0, RandomCoin = 1 };

constexpr bool IsCoin(RewardType t) { return t == RewardType::Coin; }
constexpr bool IsRandomCoin(RewardType t) { return t == RewardType::RandomCoin; }

class RewardData {
public:
    // Coin, 0, 0.
    RewardData() = default;
    // `type` with both bounds at `value`.
    RewardData(RewardType type, int32_t value) : _type(type), _valueMin(value), _valueMax(value) {}
    RewardData(RewardType type, int32_t valueMin, int32_t valueMax)
        : _type(type), _valueMin(valueMin), _valueMax(valueMax) {}

    RewardType Type() const { return _type; }
    int32_t ValueMin() const { return _valueMin; }
    int32_t ValueMax() const { return _valueMax; }

    // Coin: the maximum. RandomCoin: drawn anew on every read, uniformly from the minimum up to
    // but not including the maximum (the minimum when the range is empty), from the game's
    // one seeded random source.
    int32_t Value() const;
    // What a player may get, for the label on a chest: "500", or "100 - 199".
    int32_t LowestValue() const;
    int32_t HighestValue() const;

private:
    RewardType _type = RewardType::Coin;
    int32_t _valueMin = 0;
    int32_t _valueMax = 0;
};

}  // namespace game
