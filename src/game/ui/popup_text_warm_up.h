// Rasterises the texts of a popup or banner that will show later (one prepared hidden, one a
// score will bring), so that its first frame on screen draws from the text cache instead of
// rasterising. Nothing happens when nothing draws pixels (headless without drawing).
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

// Every text under `root`, hidden ones included, as it reads now.
void WarmUpTexts(engine::GameObject& root);
// `text` in the look of `label`, for a value the label will be given later.
void WarmUpText(engine::UiText& label, std::string_view text);

}  // namespace game
