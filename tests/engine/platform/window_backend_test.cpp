/*
 * Feeds SDL events to a real WindowBackend on a window without a display and checks the keys,
 * pointers, wheel and pads that come out in Input, along with the backend's pause and close state.
 * Hand-made events go straight to HandleEvent through Send, while virtual joysticks pass through
 * SDL itself and arrive by PumpEvents. Input is read after BeginFrame, so the order is send or
 * pump, begin the frame, then check; Paused() answers at once. The last test covers the SDL
 * translation functions without a window.
 */
#include "engine/platform/window_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/sdl_input_map.h"
#include "engine/render/sdl_render_device.h"

namespace {

using namespace engine;

// Finds the current device index for an instance ID, or -1 if that device is gone. SDL detaches by
// index, and indexes shift when another device is removed, so look it up right before each use.
int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

class WindowBackendTest : public testing::Test {
protected:
    // The 0 passed to setenv keeps a driver already named in the environment. The variable has to
    // be set before SDL starts its video, which reads it then.
    void SetUp() override {
        // No display here: SDL's dummy video driver still opens windows with a software renderer.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        backend = WindowBackend::Create({320, 180, false, false, "test"}, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use backend
        // without a null check.
        ASSERT_TRUE(backend) << error;
    }

    void Send(const SDL_Event& e) { backend->HandleEvent(e, input); }
    // Value-initialising the event leaves the fields not set here at zero. This helper hides
    // engine::Key inside the fixture, which is why the tests spell out the namespace.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::unique_ptr<WindowBackend> backend;
    Input input;
};

TEST_F(WindowBackendTest, KeysReachTheGameButShortcutsAndRepeatsDoNot) {
    Send(Key(SDL_KEYDOWN, SDLK_a));
    Send(Key(SDL_KEYDOWN, SDLK_a, 0, 1));
    // Ctrl+Q asks the backend to close and is held back from Input, so Q does not count as
    // pressed.
    Send(Key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(engine::Key::A));
    EXPECT_FALSE(input.GetKey(engine::Key::Q));
    EXPECT_TRUE(backend->CloseRequested());
}

TEST_F(WindowBackendTest, LosingFocusPausesAndReleasesEverythingHeld) {
    Send(Key(SDL_KEYDOWN, SDLK_SPACE));
    input.BeginFrame();
    ASSERT_TRUE(input.GetKey(engine::Key::Space));
    // No key-up event is sent, so the release seen below can only come from the backend letting go
    // of held keys. Without it Space would stay down after the switch.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(backend->Paused());
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(engine::Key::Space));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(backend->Paused());
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(backend->Paused());
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(backend->Paused());
}

TEST_F(WindowBackendTest, MouseAndFingersBecomePointersInOutputPixels) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 30;
    click.button.y = 40;
    Send(click);
    // Differs from the left click in button and type. If the backend ignored the button, this
    // release would lift the mouse pointer and mouse->down would be false.
    SDL_Event right = click;
    right.button.button = SDL_BUTTON_RIGHT;
    right.type = SDL_MOUSEBUTTONUP;
    Send(right);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: 0.5 × 320 = 160 and 0.25 × 180 = 45.
    // Mouse positions are already in window units.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Send(finger);
    input.BeginFrame();
    const PointerState* mouse = input.Pointer(kMousePointer);
    ASSERT_TRUE(mouse);
    EXPECT_TRUE(mouse->down) << "the right button is not a click";
    EXPECT_EQ(mouse->position, Vec2(30, 40));
    const PointerState* touch = input.Pointer(3);
    ASSERT_TRUE(touch);
    EXPECT_TRUE(touch->pressedThisFrame);
    EXPECT_EQ(touch->position, Vec2(160, 45));
}

TEST_F(WindowBackendTest, WheelTurnsAddUpForTheFrameWithTheMousePositionAndFlippedWheelsTurnBack) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 40;
    Send(wheel);
    Send(wheel);
    // The copy keeps mouseY at 40. A flipped wheel reports reversed values, so x = 1 counts as -1,
    // and the two earlier turns of -1 make y = -2.
    SDL_Event flipped = wheel;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    flipped.wheel.x = 1;
    flipped.wheel.y = 0;
    flipped.wheel.mouseX = 50;
    Send(flipped);
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), Vec2(-1, -2));
    EXPECT_EQ(input.WheelPosition(), Vec2(50, 40));
    // A frame without new wheel events starts again from zero, so a turn is not applied twice.
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), Vec2(0, 0));
}

TEST_F(WindowBackendTest, ControllersKeepTheirPadIndexUntilRemoved) {
    // The dummy display never gives the window focus, and SDL drops pad events without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Six axes, fifteen buttons and no hats. The call returns a device index, or a negative value
    // on failure; pumping after each attach lets the backend see the pads one at a time.
    const int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(first, 0) << SDL_GetError();
    const SDL_JoystickID firstId = SDL_JoystickGetDeviceInstanceID(first);
    backend->PumpEvents(input);
    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    const SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(second);
    backend->PumpEvents(input);
    EXPECT_EQ(backend->PadIndexOf(firstId), 0);
    EXPECT_EQ(backend->PadIndexOf(secondId), 1);
    input.BeginFrame();
    EXPECT_TRUE(input.PadConnected(0));
    EXPECT_TRUE(input.PadConnected(1));

    // The test opens its own handle to press the virtual button. SDL counts opens, so closing it
    // below does not take away the backend's handle.
    SDL_Joystick* stick = SDL_JoystickOpen(second);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    backend->PumpEvents(input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetPadDown(1, PadButton::South));
    SDL_JoystickClose(stick);

    SDL_JoystickDetachVirtual(first);
    backend->PumpEvents(input);
    EXPECT_EQ(backend->ConnectedPads(), 1);
    EXPECT_EQ(backend->PadIndexOf(secondId), 1) << "the other pad keeps its side";
    input.BeginFrame();
    EXPECT_FALSE(input.PadConnected(0));
    EXPECT_TRUE(input.PadConnected(1));
    // Index 0 is free and index 1 is still taken, so the third pad must get 0 rather than 2.
    const SDL_JoystickID thirdId =
        SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0));
    backend->PumpEvents(input);
    EXPECT_EQ(backend->PadIndexOf(thirdId), 0) << "the free index is reused";

    // Detaching the first pad may have moved this one, so the index kept in second is no longer
    // usable. South was pressed and never released by the test, so a held button here would be one
    // left behind by the removal.
    SDL_JoystickDetachVirtual(DeviceIndexOf(secondId));
    backend->PumpEvents(input);
    input.BeginFrame();
    EXPECT_FALSE(input.GetPad(1, PadButton::South)) << "removal releases the pad";
    SDL_JoystickDetachVirtual(DeviceIndexOf(thirdId));
}

TEST_F(WindowBackendTest, APortraitWindowDrawsABandAndPointsLandInIt) {
    SDL_SetWindowSize(backend->Window(), 320, 568);  // the narrowest the window may be
    const Vec2 target = backend->SdlDevice().TargetSize();
    ASSERT_EQ(target, Vec2(320, 568)) << "the dummy display has no high-DPI scale";
    EXPECT_EQ(backend->Device().OutputSize(), Vec2(320, 180));  // 16:9 across the middle
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 160;
    // The band is 320 × 9 / 16 = 180 high and starts at (568 - 180) / 2 = 194, so window y 284
    // becomes 284 - 194 = 90.
    click.button.y = 284;
    Send(click);
    input.BeginFrame();
    const PointerState* mouse = input.Pointer(kMousePointer);
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->position, Vec2(160, 90)) << "the middle of the window is the middle of the band";
}

TEST(SdlInputMap, TranslatesLabelsAndPositions) {
    EXPECT_EQ(KeyFromSdl(SDLK_r), engine::Key::R);
    EXPECT_EQ(KeyFromSdl(SDLK_7), engine::Key::Num7);
    EXPECT_EQ(KeyFromSdl(SDLK_F12), engine::Key::F12);
    EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), engine::Key::Enter);
    EXPECT_EQ(KeyFromSdl(SDLK_RALT), engine::Key::RightAlt);
    // An unmapped key comes back as Key::Unknown, whereas an unmapped pad button gives an empty
    // optional, so callers test for the two differently.
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), engine::Key::Unknown);
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_A), PadButton::South);
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_Y), PadButton::North);
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_UP), PadButton::DpadUp);  // it moves the focus
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_GUIDE), std::nullopt);
}

}  // namespace
