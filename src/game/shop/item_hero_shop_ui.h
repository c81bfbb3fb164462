// A hero on the shop's hero page: its catalogue entry, a copy of its saved record, and its
// hit points (the fighter's own plus the bought extra).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/prefabs_factory.h"
#include "game/persistence/save_records.h"
#include "game/shop/item_keyed_shop_ui.h"

namespace game {

struct HeroItemTraits {
    using Data = EntityData;
    using Record = HeroDataSave;
    using Key = EntityType;
    static constexpr bool kLogsState = true;

    static Key KeyOf(const Data& d) { return d.Type; }
    static Key KeyOf(const Record& r) { return r.Type(); }
    static const std::string& Name(const Data& d) { return d.Name; }
    static int BaseValue(const Data& d) { return d.Config.Hp(); }
    static int Extra(const Record& r) { return r.HpExtra(); }
    static void SetExtra(Record& r, int v) { r.SetHpExtra(v); }
    static int ExtraUpgrade(const Data& d) { return d.HpExtraUpgrade; }
    static const std::vector<Record>& Saved(const UserData& u) { return u.HerosData(); }
    static const Record* Current(const UserData& u) { return u.HeroCurrent().get(); }
    static std::optional<Key> CurrentKey(const UserData& u) {
        return u.HeroCurrent() ? std::optional<Key>(u.HeroCurrent()->Type()) : std::nullopt;
    }
    static void AddOrUpdate(const Record& r) { UserDataHelper::UserData().AddOrUpdateHeroData(r); }
    // The list entry, a "Save" log line with the record, then the record in use.
    static void SaveInUse(const Record& copy);
};

class ItemHeroShopUI : public ItemKeyedShopUI<HeroItemTraits> {
public:
    static constexpr engine::Vec2 kSelectionSize{159, 159};

    const EntityData* Data() const { return GetData(); }
    int Hp() const { return Value(); }
    void ContructDataSaved(const HeroDataSave& record) { TakeSavedRecord(record); }
    // Tapped, or its page opened on it: the selection frame moves here and the preview follows.
    void OnSelected();
};

}  // namespace game
