#include "game/ui/save_problem_notice.h"

#include "engine/prefs/preferences_store.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "game/persistence/game_prefs.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {
// Above popups and the transition cover: the player must see it on any screen.
constexpr int kSortingOrder = 1000;
}  // namespace

void SaveProblemNotice::Update() {
    engine::PreferencesStore* store = GamePrefs::Store();
    bool failing = store && store->SaveFailing();
    if (failing) {
        // Real time: a paused match must not stop the retries.
        _sinceRetry += engine().time().UnscaledDeltaTime();
        if (_sinceRetry >= kRetrySeconds) {
            _sinceRetry = 0;
            // The outcome shows in SaveFailing() a frame or so later, once the write is done.
            store->FlushInBackground();
        }
    } else {
        _sinceRetry = 0;
    }
    if (_panel->ActiveSelf() != failing) _panel->SetActive(failing);
}

void BuildSaveProblemNotice(engine::Engine& engine) {
    engine::GameObject& canvas = ui::MakeCanvas(engine, "SaveProblemNotice", kSortingOrder);
    // Bottom centre: between the side controls in a match, clear of the score and the coins.
    engine::UiImage& panel = ui::MakeImage(canvas.transform(), "Panel", "", {{0.5f, 0.0f}, {1000, 56}, {0, 44}},
                                           engine::Color::FromHex(0xB3261ED9));
    panel.SetRaycastTarget(false);  // it tells, it never takes a touch meant for the game
    ui::MakeText(panel.transform(), "Text", SaveProblemNotice::kText, {{0.5f, 0.5f}, {980, 50}, {}}, 30);
    panel.gameObject().SetActive(false);
    canvas.AddComponent<SaveProblemNotice>(&panel.gameObject());
    engine.DontDestroyOnLoad(canvas);
}

}  // namespace game
