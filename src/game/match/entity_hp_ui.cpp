/*
 * Shows one side's health and portrait, driven by two global events. Every bar hears every event,
 * so each handler first drops those meant for the other side. _amount is the fill on screen, and
 * the tween moves it towards the fighter's normalised health.
 */
#include "game/match/entity_hp_ui.h"

#include "engine/tween/tween.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/core/event_handler.h"
#include "game/fighters/enemy.h"
#include "game/fighters/player.h"

namespace game {

void EntityHpUI::Awake() {
    EventHandler::onHpEntityChanged.Subscribe(this, &EntityHpUI::OnHpChanged);
    EventHandler::onUpdateAvatarGamePlay.Subscribe(this, &EntityHpUI::UpdateAvatar);
    _subscribed = true;
    _amount = 1;
    UpdataFill();
}

void EntityHpUI::OnDestroy() {
    // Unsubscribes only what Awake subscribed, so the events keep no handler of a destroyed bar.
    if (!_subscribed) return;
    EventHandler::onHpEntityChanged.Unsubscribe(this, &EntityHpUI::OnHpChanged);
    EventHandler::onUpdateAvatarGamePlay.Unsubscribe(this, &EntityHpUI::UpdateAvatar);
    _subscribed = false;
}

void EntityHpUI::UpdateAvatar(const std::string& icon, bool isP1) {
    if (isP1 != _isPlayerOrPlayer1) return;
    engine::UiImage* avatar = _avatar.Get();
    if (!avatar) return;
    avatar->SetSprite(GameSprite(icon));
    // The portrait stays clear until a fighter has one.
    avatar->SetColor(engine::Color::White());
}

void EntityHpUI::OnHpChanged(Entity* entity) {
    if (!entity) return;
    bool blueBar;
    // A Player picks the bar by its own type, an Enemy always uses the red one, and any other
    // entity is ignored.
    if (const Player* player = entity->gameObject().GetComponent<Player>())
        blueBar = player->Playertypes() == PlayerType::Player1;
    else if (entity->gameObject().GetComponent<Enemy>()) blueBar = false;
    else return;
    if (blueBar != _isPlayerOrPlayer1) return;
    // A newer change takes over from a glide still running.
    engine::TweenManager& tweens = engine().tweens();
    // Finds the old glide through the SetTarget(this) below. Without this, two tweens would write
    // _amount in turn.
    tweens.KillByTarget(this);
    // Starts from the fill on screen, not from the last target: a bar at 0.9 on its way to 0.8
    // goes on from 0.9 when a hit brings health to 0.6.
    tweens
        .Float(_amount, entity->HpCmp().NormalizedCount(), kFillSeconds,
               [this](float v) {
                   _amount = v;
                   UpdataFill();
               })
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .SetLink(Handle());
}

void EntityHpUI::UpdataFill() {
    if (engine::UiImage* fill = _hpFill.Get()) fill->SetFillAmount(_amount);
}

}  // namespace game
