// A kept presence answers as a fresh lookup would after every kind of change to the scene.
#include "game/core/kept_presence.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

// A type used by this test alone, so no object has one until the test adds it.
class Marker : public engine::Component {};

TEST(KeptPresence, FollowsEveryChangeTheLookupSees) {
    testing_support::EngineFixture fx;
    // One object is asked after every change. Each query gives it an answer that the next change
    // may overturn, so an answer kept too long fails the following check.
    game::KeptPresence<Marker> kept;
    EXPECT_FALSE(kept.Any(fx.engine));

    engine::GameObject& holder = fx.engine.CreateObject("Holder");
    engine::GameObject& child = fx.engine.CreateObject("Child", &holder.transform());
    EXPECT_FALSE(kept.Any(fx.engine)) << "objects without one";

    child.AddComponent<Marker>();
    EXPECT_TRUE(kept.Any(fx.engine)) << "a component added";
    holder.SetActive(false);
    EXPECT_FALSE(kept.Any(fx.engine)) << "its parent hidden";
    holder.SetActive(true);
    EXPECT_TRUE(kept.Any(fx.engine)) << "shown again";
    engine::GameObject& elsewhere = fx.engine.CreateObject("Elsewhere");
    elsewhere.SetActive(false);
    // The child itself stays active; only its new parent is hidden, so the answer must depend on
    // ancestors too.
    child.transform().SetParent(&elsewhere.transform());
    EXPECT_FALSE(kept.Any(fx.engine)) << "moved under a hidden object";
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(kept.Any(fx.engine)) << "moved out again";
    fx.engine.Destroy(child);
    // Asked before any frame has run, so destruction must count at once.
    EXPECT_FALSE(kept.Any(fx.engine)) << "destroyed, in the frame of its destruction";
    fx.Frames(1);
    EXPECT_FALSE(kept.Any(fx.engine)) << "and after it";
}

}  // namespace
