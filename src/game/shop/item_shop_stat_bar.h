// A stat bar of the preview panel: the fill shows value ÷ maximum (full at or above it) and a
// label the number itself.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ItemShopStatBar : public engine::Component {
public:
    void Wire(engine::UiImage* fill, engine::UiText* txtValue) {
        _fill = fill;
        _txtValue = txtValue;
    }
    void OnUpdateInfo(int value);
    int Value() const { return _value; }
    float Fill() const;

protected:
    explicit ItemShopStatBar(int maximum) : _maximum(maximum) {}

private:
    int _maximum;
    int _value = 0;
    engine::UiImage* _fill = nullptr;
    engine::UiText* _txtValue = nullptr;
};

}  // namespace game
