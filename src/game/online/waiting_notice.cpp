/*
 * Keeps one text line on its own canvas and only swaps that line's text. The stored handle links
 * the two methods, so Update does nothing until Build has run.
 */
#include "game/online/waiting_notice.h"

#include "engine/scene/engine.h"
#include "game/ui/ui_builder.h"

namespace game::online {

void WaitingNotice::Build() {
    // A handle that no longer resolves, or was never set, leads to a new canvas and label.
    if (engine_.Resolve(label_)) return;
    // Above every other canvas, under the score, where the fighters seldom are.
    engine::GameObject& canvas = ui::MakeCanvas(engine_, "WaitingNotice", 1000);
    engine::UiText& label = ui::MakeText(canvas.transform(), "Label", "", {{0.5f, 0.75f}, {900, 70}, {}}, 48);
    label.SetRaycastTarget(false);
    label_ = label.gameObject().Handle();
}

void WaitingNotice::Update(double waitedSeconds) {
    engine::GameObject* object = engine_.Resolve(label_);
    engine::UiText* label = object ? object->GetComponent<engine::UiText>() : nullptr;
    if (!label) return;
    const char* text = waitedSeconds >= kWaitingNoticeSeconds ? "waiting for opponent" : "";
    if (label->Text() != text) label->SetText(text);
}

}  // namespace game::online
