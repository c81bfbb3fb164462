// The real game booted with a drawing device attached first, as the app does, onto a chosen
// first screen; Shot draws a frame and reads it back (set HH_SCREENSHOT_DIR to keep the PNGs).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/png_writer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sdl_render_device.h"
#include "engine/ui/text_renderer.h"
#include "game/core/loading.h"
#include "game/ui/ui_scenario.h"
#include "support/game_fixture.h"

namespace ui_scenario {

struct DrawnGame : testing_support::EngineFixture {
    explicit DrawnGame(int w, int h, const std::string& firstScene = "Menu")
        : device(engine::SdlRenderDevice::ForSurface(w, h)) {
        testing_support::ResetGameStatics();
        game::Loading::NextScene = firstScene;
        game::RegisterGameScenes(engine);
        engine::AttachRenderDevice(engine, *device);
        engine.LoadSceneImmediately("LoadingScene");
        RunUntil(firstScene);
    }
    ~DrawnGame() { testing_support::ResetGameStatics(); }

    // Steps until the scene is on show with the cover gone.
    void RunUntil(const std::string& scene) {
        for (int i = 0;
             i < 600 && (engine.ActiveSceneName() != scene || game::TransitionManager::Instance().Covering()); ++i)
            engine.Frame(kFrame);
    }

    engine::Image Shot(const std::string& name) {
        engine.GetSubsystem<engine::SceneRenderer>().Render(*device);
        engine::Image image;
        EXPECT_TRUE(device->ReadPixels(image));
        if (const char* dir = std::getenv("HH_SCREENSHOT_DIR"))
            engine::WritePng(image, std::string(dir) + "/" + name + "_" + std::to_string(image.width) + "x" +
                                        std::to_string(image.height) + ".png");
        return image;
    }
    engine::Transform& Canvas() { return engine.FindObject("Canvas")->transform(); }

    std::unique_ptr<engine::SdlRenderDevice> device;
};

inline float Brightness(engine::Color c) { return (c.r + c.g + c.b) / 3; }

}  // namespace ui_scenario
