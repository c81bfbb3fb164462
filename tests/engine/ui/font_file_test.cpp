// A font named by HINGE_HEROES_FONT that is no font file at all: the start goes on at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/scoped_env.h"
#include "engine/ui/text_renderer.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

TEST(FontFile, AFifoDeviceOrFolderNamedAsTheFontIsRefusedWithoutWaiting) {
    testing_support::TempDir dir;
    const std::string fifo = (dir.Path() / "font.ttf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);  // opening it for reading would block for ever
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.Str()}) {
        SCOPED_TRACE(path);
        engine::testing::ScopedEnv font("HINGE_HEROES_FONT", path.c_str());
        engine::log::Capture capture;
        testing_support::EngineFixture fx;
        fx.engine.GetSubsystem<engine::TextRenderer>();
        EXPECT_TRUE(capture.Contains("HINGE_HEROES_FONT is not a readable font"));
    }
}

}  // namespace
