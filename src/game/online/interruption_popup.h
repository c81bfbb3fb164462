// The popup over an online duel that has stopped for the other device: while its connection is
// lost, a countdown of the seconds it has left to come back; when the duel has ended (it did
// not come back, it left, or the two matches split), why, before the game returns to the menu.
// It has the look of the match's pause popup.
//
// Like the waiting line, it is built on both devices in the same lockstep frame (Build) and a
// wait only changes what it shows: hidden, it is scaled to nothing.
#pragma once

#include <string>

#include "engine/core/handle.h"

namespace engine {
class Engine;
class UiText;
}  // namespace engine

namespace game::online {

class InterruptionPopup {
public:
    explicit InterruptionPopup(engine::Engine& engine) : engine_(engine) {}
    // Every lockstep frame: builds the (hidden) popup when the scene has none.
    void Build();
    void ShowCountdown(double secondsLeft);
    void ShowEnded(const std::string& title, const std::string& reason);
    void Hide();
    bool Showing() const { return showing_; }

private:
    // Null while the scene has no popup.
    engine::UiText* Text(const char* name) const;
    void Show(const std::string& title, const std::string& message, const std::string& count,
              const std::string& footer);

    engine::Engine& engine_;
    engine::ObjectHandle root_;
    bool showing_ = false;
};

}  // namespace game::online
