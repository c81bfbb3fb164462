#include "game/ui/popup_text_warm_up.h"

#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_renderer.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace game {
namespace {

// The canvas a text is laid out from and drawn by: the outermost one above it.
const engine::Canvas* RootCanvas(const engine::Transform& t) {
    const engine::Canvas* root = nullptr;
    for (const engine::Transform* p = &t; p; p = p->Parent())
        if (const auto* c = p->gameObject().GetComponent<engine::Canvas>()) root = c;
    return root;
}

}  // namespace

void WarmUpText(engine::UiText& label, std::string_view text) {
    engine::Engine& engine = label.engine();
    // The textures belong to the device everything draws with, which the art library holds.
    engine::RenderDevice* device = engine.GetSubsystem<engine::SpriteLibrary>().Device();
    if (!device || !device->WantsPixels()) return;
    const engine::Canvas* canvas = RootCanvas(label.transform());
    const std::optional<engine::UiFrame> frame = engine::ComputeFrame(label.transform());
    if (!canvas || !frame) return;
    const float scale = canvas->Scale();
    label.Prepare(engine.GetSubsystem<engine::TextRenderer>(), *device, scale, frame->rect.Size() * scale, text);
}

void WarmUpTexts(engine::GameObject& root) {
    for (engine::UiText* label : root.GetComponentsInChildren<engine::UiText>(true)) WarmUpText(*label, label->Text());
}

}  // namespace game
