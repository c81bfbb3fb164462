/*
 * Turns SIGINT and SIGTERM into a flag for the frame loop to poll; the handler does no more, as
 * little is permitted inside one. Install saves the previous actions for Uninstall. Without POSIX
 * signals the functions do nothing and Received stays false.
 */
#include "engine/platform/quit_signals.h"

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>

#include <array>
#endif

namespace engine::quit_signals {

#if defined(__unix__) || defined(__APPLE__)
namespace {

constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};
volatile sig_atomic_t g_received = 0;
std::array<struct sigaction, kSignals.size()> g_previous{};
bool g_installed = false;

void OnQuitSignal(int) { g_received = 1; }

}  // namespace

void Install() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The handler runs once: the next signal takes the default action and ends the process.
    action.sa_flags = SA_RESETHAND;
    // A repeated Install re-arms the handlers but saves nothing, or our own handler would replace
    // the saved originals.
    for (size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &action, g_installed ? nullptr : &g_previous[i]);
    g_installed = true;
}

bool Received() { return g_received != 0; }

void Uninstall() {
    if (!g_installed) return;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed = false;
}
#else
void Install() {}
bool Received() { return false; }
void Uninstall() {}
#endif

}  // namespace engine::quit_signals
