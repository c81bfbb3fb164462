// The real game booted headless onto its menu at a chosen output size, with helpers to press
// the menu's controls where they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/link_opener.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

namespace ui_scenario {

struct MenuFixture : testing_support::GameFixture {
    explicit MenuFixture(engine::Vec2 output = {1280, 720}, uint64_t seed = 1) : GameFixture(seed) {
        SetOutput(engine, output);
        EXPECT_TRUE(RunUntilScene("Menu"));
    }

    engine::Transform& Canvas() { return engine.FindObject("Canvas")->transform(); }
    engine::GameObject& Control(std::initializer_list<std::string> path) {
        engine::GameObject* o = Child(Canvas(), path);
        EXPECT_NE(o, nullptr) << "missing control " << *path.begin();
        return o ? *o : Canvas().gameObject();
    }
    void Press(std::initializer_list<std::string> path) { Tap(engine, Control(path)); }
    void Seconds(float s) { ui_scenario::Frames(engine, static_cast<int>(s / kFrame + 0.5f)); }

    const std::vector<std::string>& Opened() {
        return static_cast<engine::RecordingLinkOpener&>(*services.links).Opened();
    }
    const std::vector<std::string>& Events() {
        return static_cast<engine::RecordingAnalytics&>(*services.analytics).Events();
    }
};

}  // namespace ui_scenario
