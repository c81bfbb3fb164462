/*
 * Checks a toggle through queued taps: a tap flips the state, shows or hides the check graphic and
 * tells the listeners, while a toggle that is not interactable ignores it.
 */
#include "engine/ui/ui_toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace {

TEST(Toggle, ClickFlipsItTellsListenersAndShowsTheCheckOnlyWhenOn) {
    ui_test::UiFixture ui;
    engine::GameObject& o = ui.Box("Sound", {}, {120, 120});
    auto& toggle = o.AddComponent<engine::UiToggle>(true);
    auto& check = *ui.Box("Check", {}, {80, 80}, &o).GetComponent<engine::UiImage>();
    // The check lies over the toggle's centre, where the taps land, so it must not catch them
    // itself.
    check.SetRaycastTarget(false);
    toggle.SetCheckGraphic(&check);
    std::vector<bool> heard;
    toggle.OnValueChanged().Add([&](bool on) { heard.push_back(on); });
    ui.Frames(1);

    ui.Tap(1, ui.kCentre);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    ui.Tap(1, ui.kCentre);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());

    toggle.SetIsOn(false, false);  // set by code from saved settings: no echo to listeners
    toggle.SetInteractable(false);
    ui.Tap(1, ui.kCentre);
    EXPECT_FALSE(toggle.IsOn());
    // Only the first two taps are heard; the silent set and the tap on the disabled toggle add
    // nothing.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
