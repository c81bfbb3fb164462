#include "engine/ui/ui_scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Vec2;

// A 400 × 400 viewport at the centre of the screen over a list 1200 tall (800 of scrolling),
// with a button near the top of the list.
struct ScrollFixture : ui_test::UiFixture {
    ScrollFixture() {
        engine::GameObject& view = Box("View", {}, {400, 400});
        scroll = &view.AddComponent<engine::UiScrollView>();
        engine::GameObject& list = engine.CreateObject("List", &view.transform());
        content = &list.AddComponent<engine::UiRect>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll->SetContent(content);
        button = &Box("Item", {0, 500}, {300, 100}, &list).AddComponent<engine::UiButton>();
        button->OnClick().Add([this] { ++clicks; });
        Frames(1);
    }
    // A finger dragged straight from `from` by `by`, in steps of at most 20 pixels a frame.
    void Drag(Vec2 from, Vec2 by, bool release = true) {
        Down(1, from);
        const int steps = std::max(1, int(by.Length() / 20));
        for (int i = 1; i <= steps; ++i) Move(1, from + by * (float(i) / float(steps)));
        if (release) Up(1, from + by);
    }

    engine::UiScrollView* scroll = nullptr;
    engine::UiRect* content = nullptr;
    engine::UiButton* button = nullptr;
    int clicks = 0;
};

TEST(ScrollView, DraggingScrollsWithinTheContentAndTakesThePressFromButtons) {
    ScrollFixture ui;
    EXPECT_FLOAT_EQ(ui.scroll->NormalizedPosition().y, 1);  // at the top
    ui.scroll->SetInertia(false);

    // The finger starts on the button and moves up 200 px: the list follows, no click.
    const Vec2 onButton = ui.kCentre + Vec2{0, -140};
    ui.Drag(onButton, {0, -200});
    EXPECT_EQ(ui.clicks, 0);
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 1 - 200.0f / 800.0f, 0.01f);

    // Far past the end: held at the bottom.
    ui.Drag(ui.kCentre + Vec2{0, 150}, {0, -1500});
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 0, 1e-4f);
    ui.Drag(ui.kCentre + Vec2{0, -150}, {0, 2500});
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 1, 1e-4f);

    // Horizontal movement is ignored by a vertical list.
    ui.Drag(ui.kCentre, {150, 0});
    EXPECT_NEAR(ui.content->AnchoredPosition().x, 0, 1e-4f);

    // A tap without movement is still a click.
    ui.Tap(1, onButton);
    EXPECT_EQ(ui.clicks, 1);
}

TEST(ScrollView, AFlickGlidesOnAndSlowsToAStop) {
    ScrollFixture ui;
    ui.Drag(ui.kCentre + Vec2{0, 100}, {0, -120});
    const float atRelease = ui.scroll->NormalizedPosition().y;
    ui.Frames(5);
    const float gliding = ui.scroll->NormalizedPosition().y;
    EXPECT_LT(gliding, atRelease);
    ui.Frames(600);
    EXPECT_EQ(ui.scroll->Velocity(), Vec2(0, 0));
    const float stopped = ui.scroll->NormalizedPosition().y;
    ui.Frames(5);
    EXPECT_FLOAT_EQ(ui.scroll->NormalizedPosition().y, stopped);
}

TEST(ScrollView, ContentOutsideTheViewportIsClippedAndCannotBePressed) {
    ScrollFixture ui;
    ui.scroll->SetNormalizedPosition({0, 0.75f});  // the button is scrolled up out of the viewport
    ui.Frames(1);
    const auto bounds = ui.button->gameObject().GetComponent<engine::UiRect>()->ScreenBounds();
    ASSERT_TRUE(bounds);
    const Vec2 buttonCentre = bounds->Center();
    ASSERT_LT(buttonCentre.y, 540 - 200 - 50);  // wholly above the viewport, still on screen
    ASSERT_GT(buttonCentre.y, 50);
    ui.Tap(1, buttonCentre);
    EXPECT_EQ(ui.clicks, 0);
}

}  // namespace

TEST(ScrollView, TheWheelScrollsTheListUnderTheMouseAndNotOneCoveredByAnotherElement) {
    ScrollFixture ui;
    ui.scroll->SetWheelStep(100);
    // Away from the user shows what lies higher up: at the top already, nothing moves.
    ui.Step([&] { ui.engine.input().QueueWheel(ui.kCentre, {0, 1}); });
    EXPECT_FLOAT_EQ(ui.scroll->NormalizedPosition().y, 1);
    ui.Step([&] { ui.engine.input().QueueWheel(ui.kCentre, {0, -2}); });
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 1 - 200.0f / 800.0f, 1e-3f);
    // Outside the viewport the wheel reaches nothing.
    ui.Step([&] { ui.engine.input().QueueWheel({50, 50}, {0, -2}); });
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 1 - 200.0f / 800.0f, 1e-3f);
    // A panel laid over the list (a popup) takes the wheel.
    ui.Box("Cover", {}, {600, 600});
    ui.Frames(1);
    ui.Step([&] { ui.engine.input().QueueWheel(ui.kCentre, {0, -2}); });
    EXPECT_NEAR(ui.scroll->NormalizedPosition().y, 1 - 200.0f / 800.0f, 1e-3f);
}

TEST(ScrollView, ASidewaysListTakesTheWheelAsSidewaysAndKeysScrollByUnits) {
    ScrollFixture ui;
    ui.scroll->SetVertical(false);
    ui.scroll->SetHorizontal(true);
    ui.content->SetAnchors({0, 0}, {0, 1});
    ui.content->SetPivot({0, 0.5f});
    ui.content->SetSizeDelta({1200, 0});
    ui.content->SetAnchoredPosition({});
    ui.Frames(1);
    ui.scroll->SetWheelStep(100);
    ui.Step([&] { ui.engine.input().QueueWheel(ui.kCentre, {0, -1}); });  // towards the user: on
    EXPECT_NEAR(ui.scroll->NormalizedPosition().x, 100.0f / 800.0f, 1e-3f);
    ui.scroll->ScrollBy({300, 0});
    EXPECT_NEAR(ui.scroll->NormalizedPosition().x, 400.0f / 800.0f, 1e-3f);
    ui.scroll->ScrollBy({-5000, 0});
    EXPECT_NEAR(ui.scroll->NormalizedPosition().x, 0, 1e-3f);
}
