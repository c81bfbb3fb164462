// The daily reward's check when the menu starts: it opens the calendar popup when a tile is due.
//
// Start: subscribe to TimeHelper::onGiftDailyDayChanged; read "GiftDaily" (a clock set back
// before it, or an unreadable value, ends the start for this visit: no popup); with the designer
// switch isTest a popup is due; on a first open store the present time, else run OnCheck; clear
// the first-open preference.
//
// OnCheck: a player who never collected (Day 1) may collect at once; otherwise count midnights
// since the last collection. A popup is only due while a tile exists for Day, so once every tile
// has been collected the calendar no longer opens by itself.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/services/clock.h"

namespace game {

class DailyRewardChecker : public engine::Component {
public:
    struct Settings {
        int totalDay = 1;  // day boundaries that make a tile collectable
        bool isTest = false;
        std::vector<int> tileDays;  // the DayValue of every tile of the popup
    };
    DailyRewardChecker() = default;
    explicit DailyRewardChecker(Settings settings)
        : _totalDay(settings.totalDay), _isTest(settings.isTest), _tileDays(std::move(settings.tileDays)) {}

    void OnCheck();
    void OnDayChanged(int days);
    // Opens the daily reward popup under this object when one is due and the menu allows it.
    void OnClick();

    bool IsActive() const { return _isActive; }
    // Whether tile `day` exists.
    bool HasTile(int day) const;
    // Whether the tile the player is on could be collected now (drives the menu's DAILY control).
    bool IsTileWaiting() const;
    // When the tile after the last collection becomes collectable (the start of the local day
    // totalDay days after it).
    engine::TimePoint NextTileTime() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The tile for today may be collected: remember it in the record and open the popup.
    void MarkDue();

    int _totalDay = 1;
    bool _isTest = false;
    std::vector<int> _tileDays;
    bool _isActive = false;
};

}  // namespace game
