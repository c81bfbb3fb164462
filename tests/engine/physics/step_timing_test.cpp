#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

struct ClockCase {
    float timeScale;
    float fixedStep;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << "time scale " << c.timeScale << ", step " << c.fixedStep; }

class StepTimingTest : public PhysicsTest, public ::testing::WithParamInterface<ClockCase> {};

// Slow motion shortens the step with the time scale, so the simulation stays as smooth in
// real time: fifty steps per real second either way.
TEST_P(StepTimingTest, FiftyStepsPerRealSecond) {
    Eng().time().SetTimeScale(GetParam().timeScale);
    Eng().time().SetFixedDeltaTime(GetParam().fixedStep);
    const int before = Physics().StepCount();
    Frames(60);  // one real second at 1/60 s per frame
    EXPECT_EQ(Physics().StepCount() - before, 50);
}

INSTANTIATE_TEST_SUITE_P(Scales, StepTimingTest,
                         ::testing::Values(ClockCase{1.0f, 0.02f}, ClockCase{0.3f, 0.3f * 0.02f}));

}  // namespace
}  // namespace physics_test
