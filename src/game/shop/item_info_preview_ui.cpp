/*
 * Drives the shop's preview panel from two selection events and four button handlers. A selection
 * stores the item, switches the page type, rebuilds or re-arms the preview fighter, then refreshes
 * the labels and buttons. The page type decides whether a button acts on the hero or the weapon,
 * while both selections stay remembered across pages. Items are held through Refs and the fighter
 * through a handle, so they are resolved again at each use and may come back null.
 */
#include "game/shop/item_info_preview_ui.h"

#include <string>

#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/core/event_handler.h"
#include "game/fighters/entity.h"
#include "game/persistence/user_data_helper.h"
#include "game/shop/item_hero_shop_ui.h"
#include "game/shop/item_shop_damage_info.h"
#include "game/shop/item_shop_hp_info_ui.h"
#include "game/shop/item_weapon_shop_ui.h"

namespace game {

namespace {
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void ItemInfoPreviewUI::Awake() {
    EventHandler::onSelectHeroShop.Subscribe(this, &ItemInfoPreviewUI::OnSelectHeroShop);
    EventHandler::onSelectWeaponShop.Subscribe(this, &ItemInfoPreviewUI::OnSelectWeaponShop);
}

void ItemInfoPreviewUI::OnDestroy() {
    EventHandler::onSelectHeroShop.Unsubscribe(this, &ItemInfoPreviewUI::OnSelectHeroShop);
    EventHandler::onSelectWeaponShop.Unsubscribe(this, &ItemInfoPreviewUI::OnSelectWeaponShop);
}

void ItemInfoPreviewUI::OnSelectHeroShop(ItemHeroShopUI* item) {
    _selectedHero = item;
    _pageType = ShopPageType::Hero;
    // Browsing an item that is not in use leaves this alone, so OnEquiq still knows which item to
    // demote.
    if (item && item->IsItemInUse()) _heroInUse = item;
    PreviewHero();
    UpdateInfo();
}

void ItemInfoPreviewUI::OnSelectWeaponShop(ItemWeaponShopUI* item) {
    _selectedWeapon = item;
    _pageType = ShopPageType::Weapon;
    if (item && item->IsItemInUse()) _weaponInUse = item;
    OnPreviewWeapon();
    UpdateInfo();
}

// The selected weapon wins, then the saved one in use, then Weapon1 when there is neither.
WeaponID ItemInfoPreviewUI::PreviewWeapon() const {
    if (const ItemWeaponShopUI* weapon = _selectedWeapon.Get(); weapon && weapon->Data()) return weapon->Data()->Id;
    const auto& current = UserDataHelper::UserData().WeaponCurrent();
    return current ? current->Id() : WeaponID::Weapon1;
}

void ItemInfoPreviewUI::PreviewHero() {
    const ItemHeroShopUI* hero = _selectedHero.Get();
    // Checked before the old fighter is destroyed, so a hero that cannot be shown leaves the
    // previous preview standing.
    if (!hero || !hero->Data() || !hero->Data()->Player || !_w.icon) return;
    if (engine::GameObject* old = Preview()) engine().Destroy(*old);
    engine::GameObject& fighter = engine().Instantiate(hero->Data()->Player, _w.icon->transform());
    fighter.transform().SetLocalPosition({});
    fighter.transform().SetLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    _preview = fighter.Handle();
    // Each hero change makes a new fighter, so the weapon has to be handed over again.
    if (auto* entity = fighter.GetComponent<Entity>()) entity->OnPreviewShop(PreviewWeapon());
}

// Re-arms the fighter already on show instead of rebuilding it; without one, PreviewHero arms the
// next.
void ItemInfoPreviewUI::OnPreviewWeapon() {
    engine::GameObject* preview = Preview();
    if (!preview) return;
    if (auto* entity = preview->GetComponent<Entity>()) entity->OnPreviewShop(PreviewWeapon());
}

// A locked item shows its unlock price and BUY. An owned one gets the upgrade price, but the
// upgrade button appears only if it is in use; otherwise equip takes its place.
template <class Item>
void ItemInfoPreviewUI::SetButtons(const Item& item) {
    const auto* data = item.Data();
    if (!data) return;
    const bool locked = IsLock(item.State());
    const bool inUse = item.IsItemInUse();
    if (_w.txtPrice) _w.txtPrice->SetText(std::to_string(locked ? data->CoinUnlock : data->CoinUpgrade));
    if (_w.txtBuyOrUpgrade) _w.txtBuyOrUpgrade->SetText(locked ? "BUY" : "UPGRADE");
    Show(_w.btnWatchVideoUnlock, locked && IsWatchVideo(data->UnlockType));
    // Hidden only for a locked item that is neither free nor bought with coins; a locked
    // watch-video item offers the unlock video instead.
    Show(_w.btnWatchVideoBonusCoin, !locked || IsFree(data->UnlockType) || IsBuy(data->UnlockType));
    Show(_w.btnBuyOrUpgrade, locked || inUse);
    Show(_w.btnEquip, !locked && !inUse);
}

// Hero texts and weapon damage refresh on either page, but only the page on show may set the
// shared price and buttons, or the weapon would overwrite the hero's.
void ItemInfoPreviewUI::UpdateInfo() {
    if (const ItemHeroShopUI* hero = _selectedHero.Get()) {
        if (_w.txtName && hero->Data()) _w.txtName->SetText(hero->Data()->Name);
        if (_w.hpInfo) _w.hpInfo->OnUpdateInfo(hero->Hp());
        if (IsHero(_pageType)) SetButtons(*hero);
    }
    if (const ItemWeaponShopUI* weapon = _selectedWeapon.Get()) {
        if (_w.damageInfo) _w.damageInfo->OnUpdateInfo(weapon->Damage());
        if (IsWeapon(_pageType)) SetButtons(*weapon);
    } else if (_w.damageInfo) {
        // Before the weapon page is first opened: the catalogue damage of the weapon in use.
        const PrefabsFactory* factory = PrefabsFactory::Instance();
        const WeaponData* data = factory ? factory->GetWeaponData(PreviewWeapon()) : nullptr;
        _w.damageInfo->OnUpdateInfo(data ? data->Damage : 0);
    }
}

std::function<void()> ItemInfoPreviewUI::UpdateInfoLater() {
    return [self = engine::Ref<ItemInfoPreviewUI>(this)] {
        if (ItemInfoPreviewUI* panel = self.Get()) panel->UpdateInfo();
    };
}

void ItemInfoPreviewUI::OnBuyOrUpgrade() {
    // The item calls this only after a purchase succeeds. Too few coins, or an owned item that is
    // not in use, brings no refresh and no burst.
    auto done = [self = engine::Ref<ItemInfoPreviewUI>(this)] {
        ItemInfoPreviewUI* panel = self.Get();
        if (!panel) return;
        panel->UpdateInfo();
        const PrefabsFactory* factory = PrefabsFactory::Instance();
        if (!factory || !factory->UpgradeItemFX || !panel->_w.fxView) return;
        engine::GameObject& fx = panel->engine().Instantiate(factory->UpgradeItemFX, panel->_w.fxView->transform());
        fx.transform().SetLocalScale({kFxScale, kFxScale, 1});
    };
    if (IsHero(_pageType)) {
        if (ItemHeroShopUI* hero = _selectedHero.Get()) hero->OnBuyOrUpgrade(done);
    } else if (ItemWeaponShopUI* weapon = _selectedWeapon.Get()) {
        weapon->OnBuyOrUpgrade(done);
    }
}

void ItemInfoPreviewUI::OnEquiq() {
    // Generic so heroes and weapons share one rule; inUse is a reference because a successful
    // equip replaces it.
    auto equip = [this](auto* item, auto& inUse) {
        // Locked items cannot be equipped, and equipping the one in use changes nothing.
        if (!item || IsLock(item->State()) || item->IsItemInUse()) return;
        UserDataHelper::SaveBatch oneSave;
        // Comes before UpdateInfo because it saves this item as the current one, which IsItemInUse
        // reads; the refresh then swaps equip for upgrade.
        item->OnUsing();
        // Returns the old item to the unlocked state. It is null when no item in use has been
        // selected on that page yet.
        if (auto* previous = inUse.Get(); previous && previous != item) previous->OnUnlock();
        UpdateInfo();
        inUse = item;
    };
    if (IsHero(_pageType)) {
        equip(_selectedHero.Get(), _heroInUse);
    } else {
        equip(_selectedWeapon.Get(), _weaponInUse);
    }
}

// The refresh is handed to the item as a follow-up rather than done here, so the panel changes
// when the item calls back.
void ItemInfoPreviewUI::OnWatchVideoUnlock() {
    if (IsHero(_pageType)) {
        if (ItemHeroShopUI* hero = _selectedHero.Get()) hero->OnWatchVideoUnlock(UpdateInfoLater());
    } else if (ItemWeaponShopUI* weapon = _selectedWeapon.Get()) {
        weapon->OnWatchVideoUnlock(UpdateInfoLater());
    }
}

void ItemInfoPreviewUI::OnWatchVideoBonusCoin() {
    if (IsHero(_pageType)) {
        if (ItemHeroShopUI* hero = _selectedHero.Get()) hero->OnWatchVideoBonusCoin(UpdateInfoLater());
    } else if (IsWeapon(_pageType)) {
        if (ItemWeaponShopUI* weapon = _selectedWeapon.Get()) weapon->OnWatchVideoBonusCoin(UpdateInfoLater());
    }
}

}  // namespace game
