// An engine with one canvas over a 1920 × 1080 output (canvas scale 1, so canvas units are
// output pixels with y flipped), and helpers to place boxes and drive pointers frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_fixture.h"

namespace ui_test {

// Writes "<object>:<event>" for every pointer event its object receives.
class Recorder : public engine::Component, public engine::PointerHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const engine::PointerEvent&) override { Add("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { Add("up"); }
    void OnPointerEnter(const engine::PointerEvent&) override { Add("enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { Add("exit"); }
    void OnPointerClick(const engine::PointerEvent&) override { Add("click"); }

private:
    void Add(const char* what) { log_.push_back(gameObject().Name() + ":" + what); }
    std::vector<std::string>& log_;
};

struct UiFixture : testing_support::EngineFixture {
    static constexpr engine::Vec2 kCentre{960, 540};

    UiFixture() {
        engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize({1920, 1080});
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // A box `size` big whose centre sits `offset` canvas units from its parent's centre.
    engine::GameObject& Box(const std::string& name, engine::Vec2 offset, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject& o = engine.CreateObject(name, &(parent ? parent : canvas)->transform());
        o.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, size, offset);
        o.AddComponent<engine::UiImage>();
        return o;
    }
    engine::GameObject& Recorded(const std::string& name, engine::Vec2 offset, engine::Vec2 size,
                                 engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Box(name, offset, size, parent);
        o.AddComponent<Recorder>(log);
        return o;
    }

    // Pointer steps, each followed by one frame. Positions are output pixels.
    void Down(int id, engine::Vec2 p) {
        Step([&] { engine.input().QueuePointer(id, p, true); });
    }
    void Move(int id, engine::Vec2 p) {
        Step([&] { engine.input().QueuePointerMove(id, p); });
    }
    void Up(int id, engine::Vec2 p) {
        Step([&] { engine.input().QueuePointer(id, p, false); });
    }
    void Tap(int id, engine::Vec2 p) {
        Down(id, p);
        Up(id, p);
    }
    template <class Fn>
    void Step(Fn&& queue) {
        queue();
        Frames(1);
    }

    engine::EventSystem& Events() { return engine.GetSubsystem<engine::EventSystem>(); }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace ui_test
