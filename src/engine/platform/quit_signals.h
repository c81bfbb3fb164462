// Ctrl+C and SIGTERM ask the game to quit at its next frame, as closing the window does; a
// second one ends the process at once. SDL's own handlers only queue a quit event, so a game
// whose loop had stopped answering could not be stopped short of SIGKILL.
#pragma once

namespace engine::quit_signals {

// Installs the handlers and clears any earlier request (no-op where there are no signals).
void Install();
// True once a quit signal has arrived since Install().
bool Received();
// Puts back the handlers that were there before Install().
void Uninstall();

}  // namespace engine::quit_signals
