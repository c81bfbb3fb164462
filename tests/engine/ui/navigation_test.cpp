// The focus moved by arrow keys, presses by Enter and back by Escape, on a plain canvas.
#include "engine/ui/ui_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/cancel_handler.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::Key;

class Back : public engine::Component, public engine::CancelHandler {
public:
    explicit Back(std::vector<std::string>& log) : log_(log) {}
    void OnCancel() override { log_.push_back(gameObject().Name() + ":back"); }

private:
    std::vector<std::string>& log_;
};

struct NavFixture : ui_test::UiFixture {
    // Five buttons:   A  B  C
    //                 D     E
    NavFixture() {
        for (auto [name, x, y] : {std::tuple{"A", -400.f, 200.f},
                                  {"B", 0.f, 200.f},
                                  {"C", 400.f, 200.f},
                                  {"D", -400.f, -200.f},
                                  {"E", 400.f, -200.f}})
            Button(name, {x, y});
        Frames(1);
    }
    engine::UiButton& Button(const std::string& name, engine::Vec2 at, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Recorded(name, at, {200, 100}, parent);
        return o.AddComponent<engine::UiButton>();
    }
    void Press(Key key) {
        Step([&] { engine.input().QueueKey(key, true); });
        Step([&] { engine.input().QueueKey(key, false); });
    }
    engine::UiNavigator& Nav() { return engine.GetSubsystem<engine::UiNavigator>(); }
    std::string Focused() {
        engine::GameObject* o = Nav().Focused();
        return o ? o->Name() : "-";
    }
};

TEST(UiNavigator, ArrowsMoveTheFocusToTheNearestControlThatWay) {
    NavFixture f;
    EXPECT_EQ(f.Focused(), "-");
    const struct {
        Key key;
        const char* focused;
    } steps[] = {
        {Key::Down, "A"},  // the first press shows the focus on the first control
        {Key::Right, "B"}, {Key::Right, "C"}, {Key::Right, "C"},  // nothing further right: it stays
        {Key::Down, "E"},  {Key::Left, "D"},                      // straight ahead, not the nearer B up and to the side
        {Key::Up, "A"},
    };
    for (const auto& s : steps) {
        f.Press(s.key);
        EXPECT_EQ(f.Focused(), s.focused);
    }
}

TEST(UiNavigator, EnterPressesTheFocusedControlLikeAPointerAndSkipsDisabledOnes) {
    NavFixture f;
    f.engine.FindObject("B")->GetComponent<engine::UiButton>()->SetInteractable(false);
    int clicks = 0;
    f.engine.FindObject("C")->GetComponent<engine::UiButton>()->OnClick().Add([&] { ++clicks; });
    f.Press(Key::Right);  // shows A
    f.Press(Key::Right);  // B is disabled: C
    ASSERT_EQ(f.Focused(), "C");
    f.log.clear();
    f.Step([&] { f.engine.input().QueueKey(Key::Enter, true); });
    EXPECT_EQ(f.log, (std::vector<std::string>{"C:down"}));
    EXPECT_EQ(clicks, 0) << "a press clicks when it is let go";
    f.Step([&] { f.engine.input().QueueKey(Key::Enter, false); });
    EXPECT_EQ(f.log, (std::vector<std::string>{"C:down", "C:up", "C:click"}));
    EXPECT_EQ(clicks, 1);

    // A tap hides the focus; Enter then only shows it again, on the first control, pressing nothing.
    f.Tap(1, {5, 5});
    EXPECT_EQ(f.Focused(), "-");
    f.Press(Key::Enter);
    EXPECT_EQ(f.Focused(), "A");
    EXPECT_EQ(clicks, 1);
}

TEST(UiNavigator, AnOverlayTakesTheFocusAndBackGoesToTheTopMostHandler) {
    NavFixture f;
    f.canvas->AddComponent<Back>(f.log);
    f.Press(Key::Down);
    ASSERT_EQ(f.Focused(), "A");

    // A full-screen layer with one button, like a popup: what lies under it is out of reach.
    engine::GameObject& layer = f.Box("Layer", {}, {1920, 1080});
    layer.AddComponent<Back>(f.log);
    f.Button("Ok", {0, -300}, &layer);
    f.Frames(1);
    EXPECT_EQ(f.Focused(), "Ok");
    for (Key k : {Key::Up, Key::Left, Key::Right}) {
        f.Press(k);
        EXPECT_EQ(f.Focused(), "Ok");
    }

    f.log.clear();
    f.Press(Key::Escape);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Layer:back"})) << "only the top-most handler";

    f.Nav().SetSuspended(true);
    EXPECT_EQ(f.Focused(), "-");
    f.Press(Key::Down);
    EXPECT_EQ(f.Focused(), "-") << "arrows do nothing while suspended";
    f.log.clear();
    f.Press(Key::Escape);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Layer:back"})) << "back still works";
    f.Nav().SetSuspended(false);

    f.engine.Destroy(layer);
    f.Press(Key::Down);
    f.Frames(1);
    EXPECT_EQ(f.Focused(), "A") << "the screen below is in reach again";
}

}  // namespace
