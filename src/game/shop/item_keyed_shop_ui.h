// What hero and weapon items share: a catalogue entry bound to the item, a copy of its saved
// record (never a pointer into the saved lists, which can reallocate), and the unlock, equip,
// upgrade and restore rules. `Traits` names the entry and record types, the key, the extra
// (hit points or damage) and how the saved lists are read and written.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/catalogue/sprite_lookup.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/item_shop_ui.h"
#include "game/shop/selected_skin.h"

namespace game {

template <class TraitsT>
class ItemKeyedShopUI : public ItemShopUI {
public:
    using Traits = TraitsT;
    using Data = typename TraitsT::Data;
    using Record = typename Traits::Record;
    using Key = typename Traits::Key;

    // Canvas units per unit of art for the shop's icons (the avatars are one unit square).
    static constexpr float kIconUnits = 150.0f;

    // Page binding: the entry, its avatar at the art's own size, the name where the item has
    // a name label, and Unlock for a free entry, Lock otherwise. No record is held and
    // nothing is saved.
    void Bind(const Data& data) {
        _data = &data;
        _record.reset();
        const Wiring& w = Wired();
        if (w.icon) {
            const engine::Sprite& avatar = GameSprite(data.Avatar);
            w.icon->SetSprite(avatar);
            if (auto* rect = w.icon->gameObject().template GetComponent<engine::UiRect>())
                rect->SetSizeDelta(avatar.size * kIconUnits);
        }
        if (w.txtName) w.txtName->SetText(Traits::Name(data));
        if (IsFree(data.UnlockType)) {
            ItemShopUI::OnUnlock();
        } else {
            ItemShopUI::OnLock();
        }
    }

    // The catalogue entry (authored once, never changed while the game runs), or null.
    const Data* GetData() const { return _data; }
    const std::optional<Record>& SaveRecord() const { return _record; }
    Key ItemKey() const { return Traits::KeyOf(*_data); }
    // The item whose key is the saved one in use.
    bool IsItemInUse() const {
        const std::optional<Key> current = Traits::CurrentKey(UserDataHelper::UserData());
        return _data && current && *current == ItemKey();
    }
    // Catalogue value plus the held record's extra.
    int Value() const {
        if (!_data) return 0;
        return Traits::BaseValue(*_data) + (_record ? Traits::Extra(*_record) : 0);
    }

    // Restoring a saved record (first showing of the page).
    void TakeSavedRecord(const Record& record) {
        UserDataHelper::SaveBatch oneSave;
        _record = record;
        if (IsItemInUse()) {
            OnUsing();
        } else {
            OnUnlock();
        }
    }

    void OnUnlock() override {
        if (Traits::kLogsState) engine::log::Info(ToString(State()));
        const bool wasUsing = IsUsing(State());
        ItemShopUI::OnUnlock();
        if (!wasUsing && !_record && _data) {
            _record = Record(ItemKey(), 0);
            Traits::AddOrUpdate(*_record);
        }
    }

    void OnUsing() override {
        ItemShopUI::OnUsing();
        // An owned item without a record (a free one, or the one in use missing from a damaged
        // save) gets its {key, 0} record now rather than nothing to write.
        if (!_record && _data) _record = Record(ItemKey(), 0);
        if (_record) SaveData(*_record);
    }

    // Writes a copy as the saved entry and as the record in use.
    void SaveData(const Record& record) { Traits::SaveInUse(Record(record)); }

    void OnBuyOrUpgrade(std::function<void()> callback) override {
        if (!_data) return;
        UserDataHelper::SaveBatch oneSave;
        game::UserData& user = UserDataHelper::UserData();
        if (IsLock(State())) {
            if (user.Coin() < _data->CoinUnlock) return;
            user.SetCoin(user.Coin() - _data->CoinUnlock);
            OnUnlock();
        } else if (IsUsing(State())) {
            if (user.Coin() < _data->CoinUpgrade) return;
            user.SetCoin(user.Coin() - _data->CoinUpgrade);
            if (!_record) _record = Record(ItemKey(), 0);
            Traits::SetExtra(*_record, Traits::Extra(*_record) + Traits::ExtraUpgrade(*_data));
            SaveData(*_record);
        } else {
            return;
        }
        if (callback) callback();
    }

protected:
    // Moves the selection frame onto this item's icon.
    void MoveSelection(engine::Vec2 size) {
        SelectedSkin* skin = SelectedSkin::Instance();
        if (skin && Wired().icon) skin->AttachTo(Wired().icon->transform(), size);
    }

    std::function<void()> SavedUnlock() const override {
        if (!_data) return [] {};
        return [key = ItemKey()] {
            for (const Record& r : Traits::Saved(UserDataHelper::UserData()))
                if (Traits::KeyOf(r) == key) return;  // already owned
            Traits::AddOrUpdate(Record(key, 0));
        };
    }

private:
    const Data* _data = nullptr;
    std::optional<Record> _record;
};

}  // namespace game
