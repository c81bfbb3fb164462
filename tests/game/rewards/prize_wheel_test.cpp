// The prize wheel: when a spin starts, how far it turns, where it stops and what it shows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/world_text.h"
#include "game/rewards/ticker_behaviour.h"
#include "game/rewards/wheel_rotation.h"
#include "game/rewards/wheel_sector_settings.h"
#include "game/ui/tools.h"
#include "game/ui/ui_scenario.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace {

using game::SpinDirections;
using game::WheelRotation;
using State = WheelRotation::WheelStates;

float Wrapped(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

// The sector under the pointer at 12 o'clock for a wheel turned to `rotation` (counter-clockwise
// degrees): sector k spans [k, k + 1) widths clockwise from 12 on the wheel.
int SectorUnderPointer(float rotation, int count) {
    return static_cast<int>(std::floor(Wrapped(rotation) / (360.0f / static_cast<float>(count))));
}

struct WheelScreen : testing_support::GameFixture {
    explicit WheelScreen(uint64_t seed = 1) : GameFixture(seed, "PrizeWheel") {
        ui_scenario::SetOutput(engine, {1280, 720});
        EXPECT_TRUE(RunUntilScene("PrizeWheel"));
        ui_scenario::Frames(engine, 40);  // the ticker settles, its silent half second passes
    }
    WheelRotation& Wheel() { return *engine.FindObjectOfType<WheelRotation>(); }
    engine::Transform& WheelTransform() { return engine.FindObject("Wheel")->transform(); }
    std::string Prize() { return engine.FindObject("SelectedPrize")->GetComponent<engine::UiText>()->Text(); }
    void TapEmptySky() { ui_scenario::TapAt(engine, {1100, 300}); }
    void RunSpinOut() {
        for (int i = 0; i < 60 * 20 && Wheel().wheelState == State::Spinning; ++i) engine.Frame(ui_scenario::kFrame);
        ui_scenario::Frames(engine, 3);  // the last set angle reaches the body in the next step
    }
};

TEST(PrizeWheel, OnlyATouchOffTheControlsStartsASpinAndNotDuringOne) {
    WheelScreen w;
    engine::GameObject& toggle = *w.engine.FindObject("ClockWise");
    ui_scenario::Tap(w.engine, toggle);
    EXPECT_EQ(w.Wheel().wheelState, State::NonSpinning);
    EXPECT_TRUE(toggle.GetComponent<engine::UiToggle>()->IsOn());
    EXPECT_EQ(w.Prize(), "");

    w.TapEmptySky();
    ASSERT_EQ(w.Wheel().wheelState, State::Spinning);
    // The name shows as the spin starts, for the direction of this spin.
    const WheelRotation& wheel = w.Wheel();
    EXPECT_EQ(w.Prize(), game::ToString(game::AuthoredWheelSectors().GetWheelPrize(wheel.rndIndexSection,
                                                                                   SpinDirections::Clockwise)));
    const float target = wheel.TargetAngle();
    const int drawn = wheel.rndIndexSection;
    ui_scenario::Frames(w.engine, 30);
    w.TapEmptySky();
    ui_scenario::Tap(w.engine, toggle);  // switched back mid-spin: counts from the next spin
    EXPECT_EQ(wheel.TargetAngle(), target);
    EXPECT_EQ(wheel.rndIndexSection, drawn);
    w.RunSpinOut();
    EXPECT_EQ(wheel.wheelState, State::NonSpinning);
    // Clockwise: the wheel turned to minus the planned angle, and the ticker clicked on the way.
    EXPECT_NEAR(w.WheelTransform().Rotation(), target, 0.01f);
    EXPECT_LT(target, 0);
    EXPECT_EQ(SectorUnderPointer(-Wrapped(-target), 8), 7 - drawn);
    EXPECT_GT(w.engine.FindObjectOfType<game::TickerBehaviour>()->Clicks(), 10);
}

TEST(PrizeWheel, AWheelRestingPastNinetyDegreesAlwaysMakesThreeTurns) {
    int twoTurns = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Engine* e = nullptr;
        for (float rest : {120.0f, 45.0f}) {
            WheelScreen w(seed);
            e = &w.engine;
            w.WheelTransform().SetRotation(rest);
            ui_scenario::Frames(w.engine, 2);
            w.TapEmptySky();
            if (rest > 90) {
                EXPECT_EQ(w.Wheel().rotationQTY, 3);
            } else {
                twoTurns += w.Wheel().rotationQTY == 2;
            }
        }
        (void)e;
    }
    // At rest below 90 degrees the count is drawn: both happen.
    EXPECT_GT(twoTurns, 0);
    EXPECT_LT(twoTurns, 12);
}

// A bare wheel (a transform, no body) with n sectors, spun out with uneven frames.
TEST(PrizeWheel, StopsInsideTheDrawnSectorForCountsThatDoNotDivide360) {
    for (int count : {7, 8, 11}) {
        game::WheelSectorSettings sectors;
        for (int i = 0; i < count; ++i) {
            sectors.wheelSectors.push_back({game::WheelPrizes::Prize100});
            sectors.wheelSectorsClockWise.push_back({game::WheelPrizes::Prize100});
        }
        testing_support::EngineFixture fx(static_cast<uint64_t>(count));
        engine::GameObject& wheelObject = fx.engine.CreateObject("Wheel");
        engine::GameObject& screen = fx.engine.CreateObject("Screen");
        auto& toggle = screen.AddComponent<engine::UiToggle>(false);
        auto& wheel = screen.AddComponent<WheelRotation>(
            WheelRotation::Settings{.transWheel = &wheelObject.transform(),
                                    .toggleClockWise = &toggle,
                                    .wheelSectorSettings = &sectors,
                                    .animationCurve = [](float t) { return 1 - (1 - t) * (1 - t); }});
        fx.Frames(1);
        EXPECT_FLOAT_EQ(wheel.anglePerItem, 360.0f / static_cast<float>(count));
        for (int spin = 0; spin < 3 * count; ++spin) {
            SCOPED_TRACE(testing::Message() << count << " sectors, spin " << spin);
            toggle.SetIsOn(spin % 2 == 1);
            wheel.Spin();
            const int drawn = wheel.rndIndexSection;
            // 10 or 15 s of frames, one of them a long hitch.
            for (int f = 0; f < 2000 && wheel.wheelState == State::Spinning; ++f)
                fx.engine.Frame(f == 100 ? 0.7f : 1.0f / 30);
            ASSERT_EQ(wheel.wheelState, State::NonSpinning);
            const float rest = wheelObject.transform().Rotation();
            EXPECT_FLOAT_EQ(rest, wheel.TargetAngle());
            const int expected = toggle.IsOn() ? count - 1 - drawn : drawn;
            EXPECT_EQ(SectorUnderPointer(rest, count), expected);
        }
    }
}

TEST(PrizeWheel, TheClockwiseTableMirrorsTheAnticlockwiseOne) {
    const game::WheelSectorSettings& s = game::AuthoredWheelSectors();
    ASSERT_EQ(s.wheelSectors.size(), s.wheelSectorsClockWise.size());
    const int n = static_cast<int>(s.wheelSectors.size());
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(s.GetWheelPrize(k, SpinDirections::Clockwise),
                  s.GetWheelPrize(n - 1 - k, SpinDirections::AntiClockwise))
            << k;
    EXPECT_EQ(s.GetWheelPrize(n, SpinDirections::Clockwise), game::WheelPrizes::None);
}

TEST(PrizeWheel, ANewFadeOfATextStopsThePreviousOne) {
    testing_support::EngineFixture fx;
    engine::GameObject& o = fx.engine.CreateObject("Text");
    auto& text = o.AddComponent<engine::WorldText>("X", 1.0f);
    game::Tools::ChangeColorAlpha(text, 0, 1);
    fx.Frames(30);
    const float halfway = text.GetColor().a;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    game::Tools::ChangeColorAlpha(text, 1, 1);
    fx.Frames(70);
    // The first fade, had it gone on, would have pulled the alpha back down to 0.
    EXPECT_FLOAT_EQ(text.GetColor().a, 1);
    game::Tools::ChangeColorAlpha(text, 0.25f, 0.5f);
    fx.Frames(40);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.25f);
}

}  // namespace
