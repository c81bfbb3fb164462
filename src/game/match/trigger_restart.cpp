#include "game/match/trigger_restart.h"

#include "engine/physics/collision_2d.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/core/configs.h"
#include "game/core/event_handler.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"
#include "game/match/game_over_popup.h"
#include "game/match/point_notification.h"
#include "game/match/round_replay.h"
#include "game/match/score_helper.h"

namespace game {

bool TriggerRestart::AnyPointMarker() const { return engine().FindObjectOfType<PointNotification>() != nullptr; }

void TriggerRestart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject) return;
    // A hand, a leg or a weapon counts for its fighter.
    Entity* entity = collision.gameObject->GetComponentInParent<Entity>();
    // The marker lookup walks every component of the scene: only a fighter's landing needs it,
    // not each shot and effect that hits the floor.
    if (!entity || AnyPointMarker()) return;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    if (prefabs && prefabs->HitGroundDieEffect && collision.contactCount > 0) {
        const engine::Vec2 p = collision.contacts[0].point;
        engine().Instantiate(prefabs->HitGroundDieEffect, {p.x, p.y, 0});
    }
    CheckWin(*entity);
}

void TriggerRestart::CheckWin(Entity& entity) {
    if (_isReset) return;
    _isReset = true;
    CheckScore(entity);
    RoundReplay::Of(engine()).PointScored();
    engine()
        .tweens()
        .DelayedCall(kRoundEndSeconds,
                     [this] {
                         // After the game-over popup's replay the popup is open already (the one prepared at load
                         // sleeps hidden, out of sight of this lookup).
                         if (!ScoreHelper::IsWin()) Configs::LoadSceneGamePlay();
                         else if (!engine().FindObjectOfType<GameOverPopup>()) EventHandler::GameOver();
                     })
        .SetLink(Handle());
}

// The colour is that of the fighter who fell, while the point goes to the opponent. If Player1
// lands at 0:0, Player2's score becomes 1 and the marker is red.
void TriggerRestart::CheckScore(Entity& entity) {
    bool isRed;
    if (const Player* player = entity.gameObject().GetComponent<Player>()) {
        isRed = player->Playertypes() == PlayerType::Player1;
        if (isRed) ScoreHelper::SetScorePlayer2(ScoreHelper::ScorePlayer2() + 1);
        else ScoreHelper::SetScorePlayer1(ScoreHelper::ScorePlayer1() + 1);
    } else if (entity.gameObject().GetComponent<Enemy>()) {
        isRed = false;
        ScoreHelper::SetScorePlayer1(ScoreHelper::ScorePlayer1() + 1);
    } else {
        // An entity that is neither kind scores nothing, yet CheckWin still ends the round.
        return;
    }
    SpawnPoint(entity.transform().Position(), isRed);
}

void TriggerRestart::SpawnPoint(engine::Vec3 position, bool isRed) {
    const engine::Vec3 at = position + kMarkerLift;
    if (AnyPointMarker()) return;
    const PrefabsFactory* prefabs = PrefabsFactory::Instance();
    if (!prefabs) return;
    const engine::Template& tmpl = isRed ? prefabs->PointRed : prefabs->PointBlue;
    if (!tmpl) return;
    engine::GameObject& marker = engine().Instantiate(tmpl, at);
    auto* note = marker.GetComponent<PointNotification>();
    // A marker template authored without its behaviour still blocks and swings.
    if (!note) note = &marker.AddComponent<PointNotification>();
    note->Show(at);
}

}  // namespace game
