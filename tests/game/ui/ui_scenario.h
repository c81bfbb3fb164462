// Helpers for interface scenarios: pressing elements where they are drawn, and finding them
// by their path of object names.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_rect.h"

namespace ui_scenario {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void SetOutput(engine::Engine& engine, engine::Vec2 size) {
    engine.GetSubsystem<engine::CanvasSystem>().SetOutputSize(size);
}

// The object at the end of a path of child names, or null.
inline engine::GameObject* Child(engine::Transform& from, std::initializer_list<std::string> path) {
    engine::Transform* t = &from;
    for (const std::string& name : path) {
        t = t->Find(name);
        if (!t) return nullptr;
    }
    return &t->gameObject();
}

inline engine::Vec2 CentreOf(const engine::GameObject& o) {
    const auto* rect = o.GetComponent<engine::UiRect>();
    const auto bounds = rect ? rect->ScreenBounds() : std::nullopt;
    EXPECT_TRUE(bounds) << o.Name() << " is not laid out";
    return bounds ? bounds->Center() : engine::Vec2{};
}

inline void Frames(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

// A finger tap on the point: down in one frame, up in the next.
inline void TapAt(engine::Engine& engine, engine::Vec2 at, int finger = 1) {
    engine.input().QueuePointer(finger, at, true);
    engine.Frame(kFrame);
    engine.input().QueuePointer(finger, at, false);
    engine.Frame(kFrame);
}

inline void Tap(engine::Engine& engine, const engine::GameObject& o) { TapAt(engine, CentreOf(o)); }

}  // namespace ui_scenario
