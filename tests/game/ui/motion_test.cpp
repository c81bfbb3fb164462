// Button and panel animations: which time base each uses, and the press feedback rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/core/event_handler.h"
#include "game/ui/alpha_ui.h"
#include "game/ui/button_click.h"
#include "game/ui/button_zoom.h"
#include "game/ui/fade_effect.h"
#include "game/ui/image_zoom.h"
#include "game/ui/scale_effect_ui.h"
#include "game/ui/shake_button_animation.h"
#include "game/ui/ui_effect.h"
#include "game/ui/ui_move_effect.h"
#include "game/ui/ui_scenario.h"
#include "support/engine_fixture.h"

namespace {

using ui_scenario::kFrame;

// Puts one animation at a time on a bare canvas, drives it with queued input or a direct call,
// steps frames and measures scale, rotation, position or alpha. Stopping the time scale tells the
// two time bases apart: an effect that still moves runs on real time, one that holds still runs on
// scaled time. Queued input is handled as frames run, so stepping must come between queueing it
// and measuring.
struct MotionFixture : testing_support::EngineFixture {
    MotionFixture() {
        ui_scenario::SetOutput(engine, {1280, 720});
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // A 200 × 100 button at the centre of the screen.
    engine::GameObject& Button(const std::string& name = "Button") {
        engine::GameObject& o = engine.CreateObject(name, &canvas->transform());
        o.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {200, 100});
        o.AddComponent<engine::UiImage>();
        o.AddComponent<engine::UiButton>();
        return o;
    }
    // Adding a half rounds to the nearest whole frame. A bare cast would lose a frame whenever the
    // division lands just under a whole number, such as 11.9999.
    void Seconds(float s) { ui_scenario::Frames(engine, static_cast<int>(s / kFrame + 0.5f)); }
    engine::Input& Input() { return engine.input(); }

    engine::GameObject* canvas = nullptr;
};

float ScaleX(const engine::GameObject& o) { return o.transform().LocalScale().x; }

TEST(ButtonZoom, GrowsWhilePressedAndShrinksWhenTheFingerSlidesOff) {
    MotionFixture f;
    engine::GameObject& button = f.Button();
    button.AddComponent<game::ButtonZoom>();
    f.engine.time().SetTimeScale(0);  // press feedback runs on real time
    const engine::Vec2 on = ui_scenario::CentreOf(button);
    // Well outside the 200 by 100 button in the middle, even when it is enlarged.
    const engine::Vec2 off{40, 40};

    f.Input().QueuePointer(1, on, true);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(button), game::ButtonZoom::ZoomFactor);
    f.Input().QueuePointerMove(1, off);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "sliding off shrinks it back";
    f.Input().QueuePointerMove(1, on);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(button), game::ButtonZoom::ZoomFactor) << "sliding back on grows it again";
    f.Input().QueuePointerMove(1, off);
    f.Seconds(0.2f);
    // The button gets no release over itself here, so the zoom must still drop its pressed state
    // or the next press would not grow it.
    f.Input().QueuePointer(1, off, false);
    f.Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f) << "released outside, it rests at its normal size";
    f.Input().QueuePointer(1, on, true);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(button), game::ButtonZoom::ZoomFactor) << "and the next press works as the first";
}

TEST(ButtonZoom, FactorAndInteractableRules) {
    struct Case {
        const char* what;
        // Negative means no factor of its own, so -0.5 gives the shared 1.1, while 0 is not
        // negative and is used as it stands.
        float zoomFactor;
        bool interactable;
        bool enabled;
        float pressedScale;
    };
    const Case cases[] = {
        {"the default uses the shared factor", -1, true, true, 1.1f},
        {"any negative uses the shared factor", -0.5f, true, true, 1.1f},
        {"an authored factor is used as it is", 1.3f, true, true, 1.3f},
        {"even 0, which shrinks the button to nothing", 0, true, true, 0},
        {"a non-interactable button does not react", -1, false, true, 1},
        {"a disabled zoom does not react", -1, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MotionFixture f;
        engine::GameObject& button = f.Button();
        auto& zoom = button.AddComponent<game::ButtonZoom>(nullptr, c.zoomFactor);
        button.GetComponent<engine::UiButton>()->SetInteractable(c.interactable);
        if (!c.enabled) zoom.SetIsEnable(false);
        f.Input().QueuePointer(1, ui_scenario::CentreOf(button), true);
        f.Seconds(0.2f);
        // An absolute tolerance suits the case that ends at 0, where a tiny remainder would be far
        // off by the relative measure of EXPECT_FLOAT_EQ.
        EXPECT_NEAR(ScaleX(button), c.pressedScale, 1e-5);
    }
}

TEST(ImageZoom, ReactsWithoutAnyButton) {
    MotionFixture f;
    // Built by hand because the fixture's Button() would add a UiButton, and the zoom has to work
    // without one.
    engine::GameObject& image = f.engine.CreateObject("Image", &f.canvas->transform());
    image.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {200, 100});
    image.AddComponent<engine::UiImage>();
    image.AddComponent<game::ImageZoom>();
    const engine::Vec2 at = ui_scenario::CentreOf(image);
    f.Input().QueuePointer(1, at, true);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(image), game::ImageZoom::MaxSizeRatio);
    f.Input().QueuePointer(1, at, false);
    f.Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(image), 1.0f);
}

TEST(ScaleEffectUI, HiddenFromItsStartUntilPlayed) {
    MotionFixture f;
    engine::GameObject& button = f.Button();
    auto& effect = button.AddComponent<game::ScaleEffectUI>(
        game::ScaleEffectUI::Settings{.scale = {1, 1, 1}, .duration = 0.2f, .ease = engine::Ease::OutBack});
    // Five times the 0.2 s growth, so an effect that started by itself would be at full size by
    // now.
    f.Seconds(1);
    EXPECT_EQ(ScaleX(button), 0.0f);
    // A popup plays the growth inside its own sequence on real time.
    f.engine.time().SetTimeScale(0);
    // The growth can finish with time stopped only if it takes real time from the sequence it is
    // appended to. The 0.3 s that follow outlast its 0.2 s, so the overshoot of OutBack is over
    // before the scale is read.
    f.engine.tweens().Sequence().SetUnscaled().Append(effect.OnPlay());
    f.Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
}

TEST(ScaleEffectUI, DelayedGrowthAndLoopsFollowScaledTime) {
    MotionFixture f;
    engine::GameObject& delayed = f.Button("Delayed");
    auto& grow = delayed.AddComponent<game::ScaleEffectUI>(game::ScaleEffectUI::Settings{.duration = 0.1f});
    engine::GameObject& pulsing = f.Button("Pulsing");
    pulsing.AddComponent<game::ScaleEffectUI>(game::ScaleEffectUI::Settings{
        .scale = {2, 2, 1}, .duration = 0.5f, .ease = engine::Ease::Linear, .isPlayOnAwake = true});
    // Lets the pulse leave 1 before time stops: 0.1 s of a linear 0.5 s rise towards 2 gives about
    // 1.2.
    f.Seconds(0.1f);
    grow.OnPlay(0.5f);
    f.engine.time().SetTimeScale(0);
    f.Seconds(1);
    EXPECT_EQ(ScaleX(delayed), 0.0f) << "the wait is on scaled time";
    const float frozen = ScaleX(pulsing);
    EXPECT_GT(frozen, 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(pulsing), frozen);
    f.engine.time().SetTimeScale(1);
    // The 0.5 s wait and 0.1 s growth need 0.6 s of scaled time, and the frozen second counted for
    // none of it.
    f.Seconds(0.7f);
    EXPECT_FLOAT_EQ(ScaleX(delayed), 1.0f);
    // Long enough for several swings, so a pulse that kept growing or ended outside its range
    // would be caught.
    f.Seconds(2);
    EXPECT_GE(ScaleX(pulsing), 1.0f);
    EXPECT_LE(ScaleX(pulsing), 2.0f) << "the pulse swings between 1 and its target, endlessly";
}

TEST(ShakeButtonAnimation, SwingsThreeTimesPerCycleOnScaledTime) {
    MotionFixture f;
    engine::GameObject& button = f.Button();
    auto& shake = button.AddComponent<game::ShakeButtonAnimation>();
    f.Seconds(0.1f);
    shake.OnPlay();
    // Sample the rotation over one 4-second cycle that starts 1 s after OnPlay.
    float low = 0, high = 0;
    std::vector<float> restingAt;  // times when the button is back at rest after swinging
    bool swinging = false;
    // Covers the 1 s wait and the whole 4 s cycle; t is the time at which each frame begins.
    for (float t = 0; t < 5.0f; t += kFrame) {
        f.engine.Frame(kFrame);
        float z = button.transform().LocalEulerAngles().z;
        // A backward turn can read as an angle just below 360, so 350 becomes -10 and low can go
        // negative.
        if (z > 180) z -= 360;
        low = std::min(low, z);
        high = std::max(high, z);
        if (std::abs(z) > 1) swinging = true;
        // Swinging starts beyond 1 degree but ends only within a thousandth of 0, which tells rest
        // from a swing merely crossing the middle between samples. Clearing the flag records each
        // rest once.
        if (swinging && std::abs(z) < 1e-3f) {
            restingAt.push_back(t);
            swinging = false;
        }
        // Stops just short of 1 s, so frame rounding cannot let the first shake into this check.
        if (t < 0.95f) {
            EXPECT_EQ(z, 0.0f) << "the first shake comes after a second";
        }
    }
    // Frames may miss the exact peak, hence half a degree of slack.
    EXPECT_NEAR(low, -game::ShakeButtonAnimation::angle, 0.5f);
    EXPECT_NEAR(high, game::ShakeButtonAnimation::angle, 0.5f);
    // Must stop the test on failure, because the loop below reads three entries.
    ASSERT_EQ(restingAt.size(), 3u) << "three shakes, a second apart";
    // Each shake lasts 0.7 s, so rest is expected at 1.7, 2.7 and 3.7 s, give or take three
    // frames.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(restingAt[i], 1.0f + i + 0.7f, 3 * kFrame);

    f.engine.time().SetTimeScale(0);
    shake.OnPlay();
    // Three real seconds would have brought shakes if the one-second wait ran on real time.
    f.Seconds(3);
    EXPECT_EQ(button.transform().LocalEulerAngles().z, 0.0f) << "frozen with the game";
    shake.OnStop();
    // Stopping also leaves the image at half alpha.
    EXPECT_FLOAT_EQ(button.GetComponent<engine::UiImage>()->Alpha(), 0.5f);
}

TEST(UIMoveEffect, SlidesToItsTargetAndBackOnRealTime) {
    MotionFixture f;
    engine::GameObject& panel = f.engine.CreateObject("Panel", &f.canvas->transform());
    auto& rect = panel.AddComponent<engine::UiRect>();
    // The effect is given only its target, so the -500 that OnHide returns to has to come from
    // where the rect stood.
    rect.Place({0.5f, 0.5f}, {100, 100}, {-500, 0});
    bool arrived = false;
    auto& move =
        panel.AddComponent<game::UIMoveEffect>(game::UIMoveEffect::Settings{.target = {0, 0}, .duration = 0.3f});
    move.OnCompleteMove = [&] { arrived = true; };
    f.engine.time().SetTimeScale(0);
    f.Seconds(0.5f);
    EXPECT_EQ(rect.AnchoredPosition().x, -500) << "waits for OnPlay";
    move.OnPlay();
    f.Seconds(0.5f);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_TRUE(arrived);
    move.OnHide();
    f.Seconds(0.5f);
    EXPECT_EQ(rect.AnchoredPosition().x, -500) << "back where it started";
}

TEST(FadeEffect, FlashesInThenOutAndCatchesTouchesMeanwhile) {
    MotionFixture f;
    engine::GameObject& flash = f.engine.CreateObject("Flash", &f.canvas->transform());
    flash.AddComponent<engine::UiRect>().Stretch();
    auto& image = flash.AddComponent<engine::UiImage>(engine::Color(1, 1, 1, 0));
    // Off beforehand, so finding it on right after OnFade, before any frame has run, shows that
    // the fade itself turned it on.
    image.SetRaycastTarget(false);
    auto& fade = flash.AddComponent<game::FadeEffect>(&image, 0.25f);
    std::vector<std::string> steps;
    fade.OnFadeIn = [&] { steps.push_back("in at " + std::to_string(image.Alpha())); };
    fade.OnFadeOut = [&] { steps.push_back("out at " + std::to_string(image.Alpha())); };
    fade.OnFade();
    EXPECT_TRUE(image.RaycastTarget());
    f.Seconds(1);
    // Compares order and alpha together: the first callback must come at full alpha, the second at
    // none, and each once.
    EXPECT_EQ(steps, (std::vector<std::string>{"in at 1.000000", "out at 0.000000"}));
    EXPECT_FALSE(image.RaycastTarget());
}

TEST(AlphaUI, PulsesOnScaledTime) {
    MotionFixture f;
    engine::GameObject& glow = f.Button();
    glow.AddComponent<game::AlphaUI>(0.5f, 0.2f);
    f.Seconds(0.25f);
    // Halfway through the 0.5 s fall. The exact value depends on the easing, so it need only lie
    // strictly between 1 and 0.2.
    const float midway = glow.GetComponent<engine::UiImage>()->Alpha();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.2f);
    f.engine.time().SetTimeScale(0);
    f.Seconds(1);
    EXPECT_FLOAT_EQ(glow.GetComponent<engine::UiImage>()->Alpha(), midway);
    f.engine.time().SetTimeScale(1);
    // Completes the 0.5 s of scaled time. Had the frozen second counted, the pulse would not be at
    // its lowest point now.
    f.Seconds(0.25f);
    EXPECT_NEAR(glow.GetComponent<engine::UiImage>()->Alpha(), 0.2f, 0.01f) << "down to its alpha, then back";
}

TEST(UIEffect, KeyboardHidesAndShowsWithABlink) {
    MotionFixture f;
    engine::GameObject& o = f.Button();
    auto& image = *o.GetComponent<engine::UiImage>();
    auto& effect = o.AddComponent<game::UIEffect>(&image, 0.5f, 0.6f);
    effect.OnStart();
    EXPECT_FLOAT_EQ(image.Alpha(), 0.6f);
    f.Input().QueueKey(engine::Key::H, true);
    f.Seconds(0.25f);
    const float blinking = image.Alpha();
    EXPECT_TRUE(blinking == 0.0f || blinking == 0.6f) << "flash easing jumps, it does not glide: " << blinking;
    // With the 0.25 s before, 0.65 s have passed, more than the 0.5 s the blink lasts.
    f.Seconds(0.4f);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.0f);
    // H is let go before S goes down, so only the show key is held while the image comes back.
    f.Input().QueueKey(engine::Key::H, false);
    f.Input().QueueKey(engine::Key::S, true);
    f.Seconds(0.6f);
    // Showing ends fully opaque, not at the 0.6 that OnStart gave.
    EXPECT_FLOAT_EQ(image.Alpha(), 1.0f);
}

TEST(ButtonClick, RaisesItsTypeOnTheBus) {
    MotionFixture f;
    engine::GameObject& button = f.Button();
    button.AddComponent<game::ButtonClick>(game::ButtonType::PageWeapon);
    // Static because the listener is a plain function pointer, made by the unary plus, and so
    // cannot capture a local. It outlives the test, hence the clear before use.
    static std::vector<game::ButtonType> heard;
    heard.clear();
    auto listener = +[](game::ButtonType t) { heard.push_back(t); };
    game::EventHandler::onClickButton.Subscribe(listener);
    ui_scenario::Tap(f.engine, button);
    // The bus is shared by the whole program, so a listener left on it would go on hearing clicks
    // from later tests. The same pointer must be passed to remove it.
    game::EventHandler::onClickButton.Unsubscribe(listener);
    EXPECT_EQ(heard, (std::vector<game::ButtonType>{game::ButtonType::PageWeapon}));
}

}  // namespace
