// A weapon on the shop's weapon page: its catalogue entry, a copy of its saved record, and its
// damage (the catalogue's plus the bought extra).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/prefabs_factory.h"
#include "game/persistence/save_records.h"
#include "game/shop/item_keyed_shop_ui.h"

namespace game {

struct WeaponItemTraits {
    using Data = WeaponData;
    using Record = WeaponDataSave;
    using Key = WeaponID;
    static constexpr bool kLogsState = false;

    static Key KeyOf(const Data& d) { return d.Id; }
    static Key KeyOf(const Record& r) { return r.Id(); }
    // Weapon items show no name.
    static std::string Name(const Data&) { return {}; }
    static int BaseValue(const Data& d) { return d.Damage; }
    static int Extra(const Record& r) { return r.DamageExtra(); }
    static void SetExtra(Record& r, int v) { r.SetDamageExtra(v); }
    static int ExtraUpgrade(const Data& d) { return d.DamageExtraUpgrade; }
    static const std::vector<Record>& Saved(const UserData& u) { return u.WeaponsData(); }
    static const Record* Current(const UserData& u) { return u.WeaponCurrent().get(); }
    static std::optional<Key> CurrentKey(const UserData& u) {
        return u.WeaponCurrent() ? std::optional<Key>(u.WeaponCurrent()->Id()) : std::nullopt;
    }
    static void AddOrUpdate(const Record& r) { UserDataHelper::UserData().AddOrUpdateWeaponData(r); }
    // The record in use, then the list entry.
    static void SaveInUse(const Record& copy);
};

class ItemWeaponShopUI : public ItemKeyedShopUI<WeaponItemTraits> {
public:
    static constexpr engine::Vec2 kSelectionSize{250, 200};

    const WeaponData* Data() const { return GetData(); }
    int Damage() const { return Value(); }
    void ConstructDataSaved(const WeaponDataSave& record) { TakeSavedRecord(record); }
    // Tapped, or its page opened on it: the selection frame moves here and the preview follows.
    void OnSelect();
};

}  // namespace game
