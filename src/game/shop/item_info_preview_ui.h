// The preview panel of the shop: the selected hero as a live (inert) fighter holding the
// selected weapon, the hero's name and hit points, the weapon's damage, the price, and the
// buttons that act on the selected item of the page on show: watch a video to unlock, watch a
// video for bonus coins, buy or upgrade, equip.
//
// The name and hit points always follow the selected hero, also on the weapon page.
#pragma once

#include "engine/scene/engine.h"
#include "game/core/enums.h"
#include "game/shop/shop_page_type.h"

namespace engine {
class GameObject;
class UiText;
class UiWorldView;
}  // namespace engine

namespace game {

class ItemHeroShopUI;
class ItemWeaponShopUI;
class ItemShopHpInfoUI;
class ItemShopDamageInfo;

class ItemInfoPreviewUI : public engine::Component {
public:
    // Canvas units per world unit of the preview fighter.
    static constexpr float kPreviewScale = 150.0f;
    // Canvas units per world unit of the upgrade burst.
    static constexpr float kFxScale = 120.0f;

    struct Wiring {
        engine::UiText* txtName = nullptr;
        engine::UiWorldView* icon = nullptr;  // the preview fighter's parent
        ItemShopHpInfoUI* hpInfo = nullptr;
        ItemShopDamageInfo* damageInfo = nullptr;
        engine::UiText* txtPrice = nullptr;
        engine::GameObject* btnWatchVideoUnlock = nullptr;
        engine::GameObject* btnWatchVideoBonusCoin = nullptr;
        engine::GameObject* btnBuyOrUpgrade = nullptr;
        engine::UiText* txtBuyOrUpgrade = nullptr;  // "BUY" or "UPGRADE"
        engine::GameObject* btnEquip = nullptr;
        engine::UiWorldView* fxView = nullptr;  // where the upgrade burst shows, at the buy button
    };
    void Wire(const Wiring& w) { _w = w; }

    void OnSelectHeroShop(ItemHeroShopUI* item);
    void OnSelectWeaponShop(ItemWeaponShopUI* item);
    void PreviewHero();
    void OnPreviewWeapon();
    void UpdateInfo();

    // The panel's buttons.
    void OnBuyOrUpgrade();
    void OnEquiq();
    void OnWatchVideoUnlock();
    void OnWatchVideoBonusCoin();

    ItemHeroShopUI* SelectedHero() const { return _selectedHero.Get(); }
    ItemHeroShopUI* HeroInUse() const { return _heroInUse.Get(); }
    ItemWeaponShopUI* SelectedWeapon() const { return _selectedWeapon.Get(); }
    ItemWeaponShopUI* WeaponInUse() const { return _weaponInUse.Get(); }
    ShopPageType PageType() const { return _pageType; }
    engine::GameObject* Preview() const { return engine().Resolve(_preview); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WeaponID PreviewWeapon() const;
    template <class Item>
    void SetButtons(const Item& item);
    // A follow-up for a later callback: runs UpdateInfo only while this panel exists.
    std::function<void()> UpdateInfoLater();

    Wiring _w;
    engine::ObjectHandle _preview;
    engine::Ref<ItemHeroShopUI> _selectedHero;
    engine::Ref<ItemHeroShopUI> _heroInUse;
    engine::Ref<ItemWeaponShopUI> _selectedWeapon;
    engine::Ref<ItemWeaponShopUI> _weaponInUse;
    ShopPageType _pageType = ShopPageType::Hero;
};

}  // namespace game
