// The daily reward calendar popup of the catalogue: a week of tiles, a collect control and a
// close control.
#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/game_content.h"
#include "game/rewards/daily_config.h"
#include "game/rewards/daily_reward_popup.h"
#include "game/rewards/daily_ui.h"
#include "game/ui/popup_layout.h"
#include "game/ui/scale_effect_ui.h"

namespace game {
namespace {

constexpr engine::Vec2 kTile{196, 290};
constexpr float kGap = 14;

// OutBack runs a little past full size and settles back. The component is returned by reference so
// that its address can be wired into the popup's opening sequence.
ScaleEffectUI& PopIn(engine::GameObject& element) {
    return element.AddComponent<ScaleEffectUI>(
        ScaleEffectUI::Settings{.scale = {1, 1, 1}, .duration = 0.18f, .ease = engine::Ease::OutBack});
}

// Value() draws a fresh number for RandomCoin on each read, so a label that used it would show an
// amount the payout need not match and would use up a draw. The lower bound is shown instead: a
// range of 100 to 200 reads "100+".
std::string AmountLabel(const RewardData& reward) {
    if (IsRandomCoin(reward.Type())) return std::to_string(reward.LowestValue()) + "+";
    return std::to_string(reward.Value());
}

DailyUI& MakeTile(engine::Transform& panel, DailyRewardPopup& popup, const DailyConfig& config, engine::Vec2 at) {
    const bool surprise = IsRandomCoin(config.GetRewardData().Type());
    auto& card =
        ui::MakeImage(panel, "Day" + std::to_string(config.DayValue()), DailyUI::kCard, {{0.5f, 0.5f}, kTile, at});
    card.SetRaycastTarget(false);
    engine::Transform& c = card.transform();
    auto& day = ui::MakeText(c, "Day", config.Day(), {{0.5f, 1.0f}, {170, 50}, {0, -40}}, 38);
    auto& gift = ui::MakeImage(c, "Gift", surprise ? "ui/chest_3" : "ui/icon_gift",
                               {{0.5f, 0.5f}, surprise ? engine::Vec2{150, 131} : engine::Vec2{120, 120}, {0, 6}});
    gift.SetRaycastTarget(false);
    ui::MakeImage(c, "Coin", "ui/icon_coin", {{0.5f, 0.0f}, {50, 50}, {-52, 44}}).SetRaycastTarget(false);
    auto& amount = ui::MakeText(c, "Amount", AmountLabel(config.GetRewardData()), {{0.5f, 0.0f}, {110, 50}, {22, 44}},
                                38, engine::TextAlign::MiddleCenter, ui::kGold);
    amount.SetBestFit(true, 20);
    // The lock is left showing, which is the look of a later tile: DailyUI::Start changes nothing
    // for one, and hides the lock on a tile that is due or already collected.
    auto& lock = ui::MakeImage(c, "Lock", "ui/icon_lock", {{1.0f, 1.0f}, {56, 56}, {-16, -84}});
    lock.SetRaycastTarget(false);
    // The collected mark dims the tile and stamps a tick on it.
    auto& collected =
        ui::MakeImage(c, "Collected", "ui/bg_lock", {{0.5f, 0.5f}, kTile, {}}, engine::Color(1, 1, 1, 0.82f));
    collected.SetRaycastTarget(false);
    ui::MakeImage(collected.transform(), "Tick", "ui/icon_check", {{0.5f, 0.5f}, {120, 120}, {0, 6}})
        .SetRaycastTarget(false);
    collected.gameObject().SetActive(false);
    // The config and the parts go in through the constructor, so they are in place before Start
    // reads them.
    return card.gameObject().AddComponent<DailyUI>(
        config,
        DailyUI::Wiring{&popup, &card, &gift.gameObject(), &collected.gameObject(), &lock.gameObject(), &amount, &day});
}

void BuildDailyRewardPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<DailyRewardPopup>();
    popup.SetBackgroundAlpha(0.75f);
    const std::vector<DailyConfig>& tiles = DailyConfigs();
    // Seven tiles, for example, need 7 * 196 + 6 * 14 = 1456, and the panel gets 60 more on either
    // side.
    const float rowWidth = tiles.size() * kTile.x + (tiles.size() - 1) * kGap;
    engine::UiImage& panel = ui::MakePopupPanel(root, "DAILY REWARD", {rowWidth + 120, 720});
    engine::Transform& p = panel.transform();

    std::vector<ScaleEffectUI*> effects;
    std::vector<DailyUI*> dailyUIs;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Centre of tile i, with the row centred on the panel: with seven tiles the first lies at
        // -728 + 98 = -630, each next one 210 further, the last at 630.
        const float x = -rowWidth * 0.5f + kTile.x * 0.5f + i * (kTile.x + kGap);
        DailyUI& tile = MakeTile(p, popup, tiles[i], {x, 20});
        dailyUIs.push_back(&tile);
        effects.push_back(&PopIn(tile.gameObject()));
    }
    engine::UiButton& collect =
        ui::MakeZoomButton(p, "Collect", "ui/button_green", "COLLECT", {{0.5f, 0.0f}, {360, 120}, {0, 100}},
                           [d = &popup] { d->OnCollect(); });
    collect.gameObject().AddComponent<ButtonAudio>();
    ui::MakeCloseButton(p, [d = &popup] { d->OnClose(); }).gameObject().AddComponent<ButtonAudio>();
    // The effects are in tile order, left to right, and PlayElements plays them in that order.
    // Wire comes last because the collect control must exist first.
    popup.Wire(std::move(effects), std::move(dailyUIs), &PopIn(collect.gameObject()));
}

}  // namespace

void AuthorDailyRewardPopup(PrefabsFactory& prefabs) {
    prefabs.DailyRewardPopup = {"DailyRewardPopup", BuildDailyRewardPopup};
}

}  // namespace game
