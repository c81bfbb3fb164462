#include "game/online/waiting_notice.h"

#include "engine/scene/engine.h"
#include "game/ui/ui_builder.h"

namespace game::online {

void WaitingNotice::Update(double waitedSeconds) {
    const bool show = waitedSeconds >= kWaitingNoticeSeconds;
    engine::GameObject* notice = engine_.Resolve(notice_);
    if (!notice && !show) return;
    if (!notice) {
        // Above every other canvas, under the score, where the fighters seldom are.
        notice = &ui::MakeCanvas(engine_, "WaitingNotice", 1000);
        ui::MakeText(notice->transform(), "Label", "waiting for opponent", {{0.5f, 0.75f}, {900, 70}, {}}, 48)
            .SetRaycastTarget(false);
        notice_ = notice->Handle();
    }
    if (notice->ActiveSelf() != show) notice->SetActive(show);
}

}  // namespace game::online
