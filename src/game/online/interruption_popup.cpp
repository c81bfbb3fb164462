/*
 * Draws a dimmed screen with a panel of title, message, large count and footer over the match.
 * Build creates it at zero scale; ShowCountdown and ShowEnded go through Show, which fills the
 * labels and scales the root to full size, and Hide scales it back. root_ is a handle resolved on
 * each use, so when a scene change takes the popup away the next Build makes another.
 */
#include "game/online/interruption_popup.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_builder.h"

namespace game::online {
namespace {

constexpr float kDim = 0.7f;

}  // namespace

void InterruptionPopup::Build() {
    if (engine_.Resolve(root_)) return;
    // Above the match's popups and the waiting line.
    engine::GameObject& canvas = ui::MakeCanvas(engine_, "InterruptionPopup", 1100);
    engine::GameObject& root = ui::MakeStretched(canvas.transform(), "Root", {}, {});
    ui::MakeFill(root.transform(), "Dim", engine::Color{0, 0, 0, kDim});
    engine::UiImage& panel = ui::MakePopupPanel(root, "", {900, 640});
    engine::Transform& p = panel.transform();
    // Show finds these labels by object name, so a name changed here has to change there too.
    ui::MakeInkText(p, "Message", "", {{0.5f, 0.5f}, {780, 120}, {0, 110}}, 44).SetBestFit(true, 24);
    engine::UiText& count = ui::MakeText(p, "Count", "", {{0.5f, 0.5f}, {400, 170}, {0, -40}}, 150);
    count.SetColor(ui::kRed);
    ui::MakeInkText(p, "Footer", "", {{0.5f, 0.5f}, {780, 110}, {0, -190}}, 34).SetBestFit(true, 20);
    root.transform().SetLocalScale({0, 0, 1});
    root_ = root.Handle();
    showing_ = false;
}

engine::UiText* InterruptionPopup::Text(const char* name) const {
    engine::GameObject* root = engine_.Resolve(root_);
    engine::Transform* panel = root ? root->transform().Find("Panel") : nullptr;
    engine::Transform* found = panel ? panel->Find(name) : nullptr;
    return found ? found->gameObject().GetComponent<engine::UiText>() : nullptr;
}

void InterruptionPopup::Show(const std::string& title, const std::string& message, const std::string& count,
                             const std::string& footer) {
    engine::GameObject* root = engine_.Resolve(root_);
    if (!root) return;
    const std::pair<const char*, const std::string*> texts[] = {
        {"Title", &title}, {"Message", &message}, {"Count", &count}, {"Footer", &footer}};
    // A waiting duel calls this repeatedly, so a label is touched only when its text changes; a
    // missing one is skipped.
    for (const auto& [name, text] : texts)
        if (engine::UiText* label = Text(name); label && label->Text() != *text) label->SetText(*text);
    root->transform().SetLocalScale({1, 1, 1});
    showing_ = true;
}

void InterruptionPopup::ShowCountdown(double secondsLeft) {
    // Rounded up, so 4.2 s left reads 5 and 0 shows only when the time is up; negative values
    // count as 0.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0)));
    Show("CONNECTION LOST", "Your opponent's connection was lost", std::to_string(whole),
         "The match goes on if they are back before the count ends");
}

void InterruptionPopup::ShowEnded(const std::string& title, const std::string& reason) {
    // The duel can end before the current scene has a popup, and Show does nothing without one.
    Build();
    Show(title, reason, "", "The match is over: no coins, nothing saved. Back to the menu...");
}

void InterruptionPopup::Hide() {
    if (!showing_) return;
    if (engine::GameObject* root = engine_.Resolve(root_)) root->transform().SetLocalScale({0, 0, 1});
    showing_ = false;
}

}  // namespace game::online
