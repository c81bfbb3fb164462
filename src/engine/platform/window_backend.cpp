/*
 * Opens one SDL window with its renderer and turns SDL's event queue into calls on the engine's
 * Input. Create builds the parts in order and gives up at the first one the window cannot do
 * without; the destructor takes them down in reverse. Each PumpEvents call drains the queue
 * through HandleEvent, which either changes the window state kept here (focus, minimised, close
 * request) or queues input. Pointer positions are converted to the pixels of the drawn area on the
 * way, and controller events reach Input under a slot number instead of SDL's id.
 */
#include "engine/platform/window_backend.h"

#include <SDL.h>

#include <array>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/sdl_input_map.h"
#include "engine/render/sdl_render_device.h"

namespace engine {

// The open controllers. A slot's position in the array is the pad index given to Input, so an
// entry must not move while its controller is connected. A null controller marks a free slot.
struct WindowBackend::Pads {
    struct Slot {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID instance = -1;
    };
    std::array<Slot, Input::kMaxPads> slots{};

    // The controller is tested as well as the id, because a free slot holds instance -1 and would
    // otherwise match a lookup of -1.
    int IndexOf(SDL_JoystickID id) const {
        for (int i = 0; i < Input::kMaxPads; ++i)
            if (slots[i].controller && slots[i].instance == id) return i;
        return -1;
    }
};

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options, std::string* error) {
    // Set before the video subsystem starts: a tap must not also be a click (and the other way
    // round), and controller buttons are read by position.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours: a second Ctrl+C always ends the game
    quit_signals::Install();

    // Made before anything can fail: each early return below destroys it, and the destructor then
    // undoes only the steps that were reached, the signal handlers included.
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    backend->initialised_ = true;
    // Controllers are optional: a failure is logged and the window still opens. The flag later
    // decides whether pads are opened and whether this subsystem is shut down.
    backend->controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!backend->controllers_) log::Warning(std::string("game controllers unavailable: ") + SDL_GetError());
    else  // SDL's own database plus SDL_GAMECONTROLLERCONFIG (and _FILE): pads SDL does not know
          // can be described by the player without a new build
        log::Info("controllers: " + std::to_string(SDL_GameControllerNumMappings()) + " known mappings");
    // Needed even without controller support, since the pad lookups use pads_ without a null
    // check.
    backend->pads_ = std::make_unique<Pads>();

    // With high DPI allowed, the renderer's output can have more pixels than the window has units,
    // which is why WindowToOutput scales mouse positions.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 64), std::max(options.height, 64), flags);
    if (!backend->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(backend->window_, 320, 180);
    std::string deviceError;
    backend->device_ = SdlRenderDevice::ForWindow(backend->window_, options.vsync, &deviceError);
    if (!backend->device_) {
        if (error) *error = "cannot draw in the window: " + deviceError;
        return nullptr;
    }
    const Vec2 out = backend->device_->OutputSize();
    log::Info("window renderer " + backend->device_->RendererName() + " " + std::to_string(static_cast<int>(out.x)) +
              "x" + std::to_string(static_cast<int>(out.y)) + (backend->device_->VSync() ? " vsync" : ""));
    return backend;
}

WindowBackend::~WindowBackend() {
    // Null when Create failed before making the slots. Controllers are closed while their
    // subsystem is still running.
    if (pads_)
        for (auto& slot : pads_->slots)
            if (slot.controller) SDL_GameControllerClose(slot.controller);
    device_.reset();  // the renderer goes before its window
    if (window_) SDL_DestroyWindow(window_);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    quit_signals::Uninstall();
}

RenderDevice& WindowBackend::Device() { return *device_; }

// Either reason is enough: a window that is restored but has no focus yet stays paused.
bool WindowBackend::Paused() const { return !focused_ || minimised_; }

bool WindowBackend::Fullscreen() const {
    // The desktop flag is made of several bits and shares one with exclusive fullscreen, so the
    // whole mask is compared instead of testing for non-zero.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowBackend::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
}

int WindowBackend::PadIndexOf(int instanceId) const { return pads_->IndexOf(instanceId); }

int WindowBackend::ConnectedPads() const {
    int n = 0;
    for (const auto& slot : pads_->slots) n += slot.controller ? 1 : 0;
    return n;
}

// Scales from window units to target pixels, then takes off the offset of the drawn area. With a
// 640x360 window and a 1280x720 target, (100, 50) becomes (200, 100) before the offset.
Vec2 WindowBackend::WindowToOutput(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 target = device_->TargetSize();
    // A window without a size would mean dividing by zero, so the position is passed through
    // unchanged.
    if (ww <= 0 || wh <= 0) return {x, y};
    // Pixels of the drawn area: a portrait window draws a band across its middle.
    return Vec2{x * target.x / static_cast<float>(ww), y * target.y / static_cast<float>(wh)} - device_->DrawnOffset();
}

void WindowBackend::PumpEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, input);
    // SDL's signal handlers are turned off in Create, so a signal puts no event in the queue and
    // has to be polled here.
    if (quit_signals::Received()) closeRequested_ = true;
    // Follows the game's wish for text with a frame's lag; on a phone this shows or hides the
    // on-screen keyboard.
    if (input.TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (input.TextInputWanted()) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

// Must run after every change to focused_ or minimised_. It acts only on the step from running to
// paused: losing focus and then being minimised queues one release, not two.
void WindowBackend::UpdatePause(Input& input) {
    const bool paused = Paused();
    // Whatever was held when the window went away would otherwise stay held: a charging
    // attack must be let go.
    if (paused && !wasPaused_) input.QueueReleaseAll();
    wasPaused_ = paused;
}

void WindowBackend::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
                default: break;
            }
            // Also runs for window events that changed nothing, which has no effect because the
            // pause state is then the same as before.
            UpdatePause(input);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            minimised_ = true;
            UpdatePause(input);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimised_ = false;
            UpdatePause(input);
            break;
        case SDL_KEYDOWN: {
            // Auto-repeat is dropped, so a held key is one press and holding F11 does not flip
            // fullscreen back and forth.
            if (event.key.repeat) break;
            const SDL_Keycode sym = event.key.keysym.sym;
            const Uint16 mod = event.key.keysym.mod;
            // The window's own shortcuts are handled before the key mapping and leave the switch,
            // so the game does not get these presses.
            if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT))) {
                SetFullscreen(!Fullscreen());
                break;
            }
            if (sym == SDLK_q && (mod & KMOD_CTRL)) {
                closeRequested_ = true;
                break;
            }
            // Pasting does not leave the switch: the V press is still queued below.
            if (sym == SDLK_v && (mod & KMOD_CTRL) && input.TextInputWanted()) {
                if (char* clip = SDL_GetClipboardText()) {
                    input.QueueText(clip);
                    SDL_free(clip);
                }
            }
            if (Key k = KeyFromSdl(sym); k != Key::Unknown) input.QueueKey(k, true);
            break;
        }
        case SDL_TEXTINPUT:
            // Text input is stopped only at the end of PumpEvents, so text can still arrive after
            // the game has stopped wanting it.
            if (input.TextInputWanted()) input.QueueText(event.text.text);
            break;
        case SDL_KEYUP:
            if (Key k = KeyFromSdl(event.key.keysym.sym); k != Key::Unknown) input.QueueKey(k, false);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes from touches are skipped, because the finger events
            // already report the same contact.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueuePointerMove(kMousePointer, WindowToOutput(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.QueuePointer(kMousePointer, WindowToOutput(float(event.button.x), float(event.button.y)),
                               event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports reversed signs; multiplying by -1 restores them, so a
            // flipped -1 counts as 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.QueueWheel(WindowToOutput(float(event.wheel.mouseX), float(event.wheel.mouseY)),
                             {flip * float(event.wheel.x), flip * float(event.wheel.y)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window, so they are scaled by the
            // target directly: 0.5 across a 1280 pixel target is 640.
            const Vec2 target = device_->TargetSize();
            const Vec2 p = Vec2{event.tfinger.x * target.x, event.tfinger.y * target.y} - device_->DrawnOffset();
            // Finger ids are small non-negative numbers; masking keeps them clear of the mouse.
            const int id = static_cast<int>(event.tfinger.fingerId & 0x3fffffff);
            if (event.type == SDL_FINGERMOTION) input.QueuePointerMove(id, p);
            else input.QueuePointer(id, p, event.type == SDL_FINGERDOWN);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            if (!controllers_) break;
            // In this event `which` is a device index, while the removal and button events carry
            // an instance id. The id is therefore read from the opened controller and stored.
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) break;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_->IndexOf(id) >= 0) {  // already open: SDL reports some pads twice
                // Opening an open controller again only adds a reference; this close gives it back
                // and leaves the slot's own reference alone.
                SDL_GameControllerClose(pad);
                break;
            }
            bool placed = false;
            // The search starts at 0, so if pad 0 of two is unplugged, the next one connected
            // becomes 0 and pad 1 keeps its number.
            for (int i = 0; i < Input::kMaxPads && !placed; ++i)
                if (!pads_->slots[i].controller) {
                    pads_->slots[i] = {pad, id};
                    placed = true;
                    input.QueuePadAdded(i);
                    log::Info("controller " + std::to_string(i) + ": " +
                              (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
                }
            // With all slots taken the controller is closed again, and later events with its id
            // find no slot and are ignored.
            if (!placed) SDL_GameControllerClose(pad);
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const int index = pads_->IndexOf(event.cdevice.which);
            if (index < 0) break;
            SDL_GameControllerClose(pads_->slots[index].controller);
            // Clearing the slot after the close frees the index and drops the dangling pointer.
            pads_->slots[index] = {};
            input.QueuePadRemoved(index);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int index = pads_->IndexOf(event.cbutton.which);
            if (index < 0) break;
            if (auto b = PadButtonFromSdl(event.cbutton.button))
                input.QueuePad(index, *b, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default: break;
    }
}

}  // namespace engine
