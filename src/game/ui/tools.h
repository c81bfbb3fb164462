// Small helpers shared by screens.
#pragma once

namespace engine {
class WorldText;
}

namespace game {

class Tools {
public:
    Tools() = delete;
    // Fades the text's colour to `alpha` over `duration` seconds of scaled time, linearly from
    // its colour now; the last frame reaches the end colour. A new fade of the same text stops
    // the one running. The fade belongs to the text's object.
    static void ChangeColorAlpha(engine::WorldText& text, float alpha, float duration);
};

}  // namespace game
