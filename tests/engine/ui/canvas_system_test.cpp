#include "engine/ui/canvas_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace {

std::vector<std::string> DrawOrder(engine::Engine& engine) {
    std::vector<std::string> names;
    for (const engine::Canvas* c : engine.GetSubsystem<engine::CanvasSystem>().CanvasesInDrawOrder())
        names.push_back(c->gameObject().Name());
    return names;
}

engine::Canvas& AddCanvas(engine::Engine& engine, const std::string& name, int order) {
    auto& canvas = engine.CreateObject(name).AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(order);
    return canvas;
}

}  // namespace

// The kept draw order: by sorting order, equal orders in the order they started showing, and
// never the list of an earlier read once a canvas came, went or changed its order.
TEST(CanvasSystem, DrawOrderIsStableAndFollowsChanges) {
    testing_support::EngineFixture f;
    AddCanvas(f.engine, "A", 2);
    engine::Canvas& b = AddCanvas(f.engine, "B", 0);
    AddCanvas(f.engine, "C", 2);
    AddCanvas(f.engine, "D", 1);
    AddCanvas(f.engine, "E", 0);
    EXPECT_EQ(DrawOrder(f.engine), (std::vector<std::string>{"B", "E", "D", "A", "C"}));

    b.SetSortingOrder(2);
    EXPECT_EQ(DrawOrder(f.engine), (std::vector<std::string>{"E", "D", "A", "B", "C"}))
        << "registration order among equals, not the order of the last sort";

    b.gameObject().SetActive(false);
    EXPECT_EQ(DrawOrder(f.engine), (std::vector<std::string>{"E", "D", "A", "C"}));
    b.gameObject().SetActive(true);
    EXPECT_EQ(DrawOrder(f.engine), (std::vector<std::string>{"E", "D", "A", "C", "B"}))
        << "shown again: registered last";
}
