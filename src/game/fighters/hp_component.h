// Hit points of a fighter, with a callback after every change.
#pragma once

#include <functional>
#include <string>

namespace game {

class HpComponent {
public:
    using Callback = std::function<void(HpComponent&)>;

    virtual ~HpComponent() = default;

    int Total() const { return _total; }
    virtual int Count() const { return _count; }
    // Equal to the current count: nothing. Otherwise clamped to 0..Total, stored, and the
    // callback runs, even when the clamp leaves the stored count as it was.
    virtual void SetCount(int value);
    void SetChangedCallback(Callback callback) { _changedCallback = std::move(callback); }

    float NormalizedCount() const;
    float RemainingPercentage() const { return NormalizedCount() * 100.0f; }
    bool IsEmpty() const { return Count() <= 0; }
    bool IsFull() const { return Count() >= Total(); }

    // Total and count both become `total`; then the callback, when set.
    virtual void Construct(int total);

    // "35/100".
    std::string ToString() const;

private:
    int _total = 0;
    int _count = 0;
    Callback _changedCallback;
};

}  // namespace game
