#include "game/match/entity_hp_ui.h"

#include "engine/scene/component_cast.h"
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
    // A fighter's Entity is its Player or Enemy component: asking it is one cast, where a search
    // of its object's components is one per component, for both bars at every hit.
    bool blueBar;
    if (const Player* player = engine::ComponentAs<Player>(entity))
        blueBar = player->Playertypes() == PlayerType::Player1;
    else if (engine::ComponentAs<Enemy>(entity)) blueBar = false;
    else return;
    if (blueBar != _isPlayerOrPlayer1) return;
    // A newer change takes over from a glide still running: the bar's only tween, stopped by its
    // handle rather than by a search of every tween for its target (a dead handle stops nothing).
    _glide.Kill();
    _glide = engine()
                 .tweens()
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
