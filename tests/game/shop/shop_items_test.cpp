// Buying, equipping and upgrading through the real shop screen.
#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/shop/shop_fixture.h"

namespace {

using shop_test::ShopFixture;
using shop_test::User;

// Cards are numbered from 1 and EntityType from 0, so Hero2 is EntityType(1), which is P2.
const game::EntityData& HeroData(int n) { return *game::PrefabsFactory::Instance()->GetData(game::EntityType(n - 1)); }

// Looks in the list of owned heroes, not at the hero in use. The result -1 means no record at all,
// while 0 means owned without upgrades, so comparing with 0 also proves that the record exists.
int SavedHpExtra(game::EntityType type) {
    for (const game::HeroDataSave& r : User().HerosData())
        if (r.Type() == type) return r.HpExtra();
    return -1;
}

TEST(ShopItems, TooFewCoinsChangesNothingAndExactlyEnoughUnlocksWithoutEquipping) {
    ShopFixture shop;
    const int price = HeroData(2).CoinUnlock;
    // One coin short of the price, then exactly the price further down: the two sides of the
    // boundary.
    User().SetCoin(price - 1);
    shop.Press(shop.Card("HeroPage", "Hero2"));
    ASSERT_EQ(shop.Preview().SelectedHero(), &shop.Hero(2));
    EXPECT_EQ(shop.PanelText({"BuyOrUpgrade", "Price", "Amount"}), std::to_string(price));
    EXPECT_EQ(shop.PanelText({"BuyOrUpgrade", "Label"}), "BUY");

    // Both counts are taken after SetCoin and the card press, so that just the refused purchase
    // lies between the readings.
    const int events = shop.coinEvents.count, saves = shop.Saves();
    shop.PressPanel("BuyOrUpgrade");
    EXPECT_EQ(shop.coinEvents.count, events) << "no coin event";
    EXPECT_EQ(shop.Saves(), saves) << "no save";
    EXPECT_TRUE(game::IsLock(shop.Hero(2).State()));
    EXPECT_EQ(User().Coin(), price - 1);

    User().SetCoin(price);
    const size_t owned = User().HerosData().size();
    shop.PressPanel("BuyOrUpgrade");
    EXPECT_EQ(User().Coin(), 0);
    EXPECT_TRUE(game::IsUnlock(shop.Hero(2).State()));
    EXPECT_FALSE(shop.Card("HeroPage", "Hero2").transform().Find("Lock")->gameObject().ActiveSelf());
    // An assert, because the lines below take back() to be the record that was just added.
    ASSERT_EQ(User().HerosData().size(), owned + 1);
    EXPECT_EQ(User().HerosData().back().Type(), game::EntityType::P2);
    EXPECT_EQ(User().HerosData().back().HpExtra(), 0);
    EXPECT_EQ(User().HeroCurrent()->Type(), game::EntityType::P1) << "bought, not equipped";
    EXPECT_TRUE(shop.PanelShows("Equip"));
    EXPECT_FALSE(shop.PanelShows("BuyOrUpgrade"));
}

TEST(ShopItems, EquippingSwapsTheItemInUseAndEquippingItAgainChangesNothing) {
    ShopFixture shop;
    User().SetCoin(HeroData(2).CoinUnlock);
    shop.Press(shop.Card("HeroPage", "Hero2"));
    shop.PressPanel("BuyOrUpgrade");
    shop.PressPanel("Equip");
    EXPECT_TRUE(game::IsUsing(shop.Hero(2).State()));
    EXPECT_TRUE(game::IsUnlock(shop.Hero(1).State()));
    // The card's background follows its state, so both cards have to be redrawn by one equip: the
    // new hero's and the one it replaces.
    EXPECT_EQ(shop.Hero(2).Wired().background->GetSprite()->name, "ui/bg_using");
    EXPECT_EQ(shop.Hero(1).Wired().background->GetSprite()->name, "ui/item_card");
    EXPECT_EQ(User().HeroCurrent()->Type(), game::EntityType::P2);
    EXPECT_EQ(SavedHpExtra(game::EntityType::P1), 0) << "the previous hero's record is kept";
    EXPECT_EQ(shop.Preview().HeroInUse(), &shop.Hero(2));
    EXPECT_TRUE(shop.PanelShows("BuyOrUpgrade"));
    EXPECT_EQ(shop.PanelText({"BuyOrUpgrade", "Label"}), "UPGRADE");

    const int saves = shop.Saves();
    // Calls the handler directly, so the check does not depend on the Equip button being on show
    // for a hero already in use.
    shop.Preview().OnEquiq();  // the one in use
    EXPECT_EQ(shop.Saves(), saves);
    EXPECT_TRUE(game::IsUsing(shop.Hero(2).State()));
}

TEST(ShopItems, UpgradesAddTheirStepAndSurviveEquippingAnotherHeroAndLeavingTheShop) {
    ShopFixture shop;
    const game::EntityData& a = HeroData(1);
    // Pays for two upgrades of the first hero and the purchase of the second, with nothing to
    // spare. After the upgrades the balance must therefore equal the second hero's price.
    User().SetCoin(2 * a.CoinUpgrade + HeroData(2).CoinUnlock);
    // The hero in use is selected when the shop opens.
    ASSERT_EQ(shop.Preview().SelectedHero(), &shop.Hero(1));
    shop.PressPanel("BuyOrUpgrade");
    shop.PressPanel("BuyOrUpgrade");
    // The upgrade has to reach both the record in the owned list and the hero in use. If they
    // drifted apart, equipping another hero would lose the coins spent.
    EXPECT_EQ(SavedHpExtra(game::EntityType::P1), 2 * a.HpExtraUpgrade);
    EXPECT_EQ(User().HeroCurrent()->HpExtra(), 2 * a.HpExtraUpgrade);
    EXPECT_EQ(shop.PanelText({"Hp", "Value"}), std::to_string(a.Config.Hp() + 2 * a.HpExtraUpgrade));
    EXPECT_EQ(User().Coin(), HeroData(2).CoinUnlock);

    // Equip B, leave, come back: A's upgrades are still saved; equipping A restores them.
    shop.Press(shop.Card("HeroPage", "Hero2"));
    shop.PressPanel("BuyOrUpgrade");
    shop.PressPanel("Equip");
    // Leaving unloads the shop scene, so what shows after coming back is rebuilt from the user
    // data and not left over in the old cards.
    shop.LeaveToMenu();
    shop.EnterShop();
    EXPECT_EQ(SavedHpExtra(game::EntityType::P1), 2 * a.HpExtraUpgrade);
    EXPECT_EQ(shop.Preview().SelectedHero(), &shop.Hero(2)) << "the shop opens on the hero in use";
    shop.Press(shop.Card("HeroPage", "Hero1"));
    EXPECT_EQ(shop.PanelText({"Hp", "Value"}), std::to_string(a.Config.Hp() + 2 * a.HpExtraUpgrade));
    shop.PressPanel("Equip");
    EXPECT_EQ(User().HeroCurrent()->Type(), game::EntityType::P1);
    EXPECT_EQ(User().HeroCurrent()->HpExtra(), 2 * a.HpExtraUpgrade);
}

TEST(ShopItems, WeaponUpgradesWorkTheSameAndTheWeaponPageKeepsTheSelectedHero) {
    ShopFixture shop;
    // Looking at a locked hero selects it without buying it. The weapon page must keep that
    // selection and show its name and base hit points.
    shop.Press(shop.Card("HeroPage", "Hero3"));  // locked, only looked at
    shop.PressTab("TabWeapon");
    EXPECT_EQ(shop.Preview().PageType(), game::ShopPageType::Weapon);
    EXPECT_EQ(shop.PanelText({"Name"}), HeroData(3).Name);
    EXPECT_EQ(shop.PanelText({"Hp", "Value"}), std::to_string(HeroData(3).Config.Hp()));
    ASSERT_EQ(shop.Preview().SelectedWeapon(), &shop.Weapon(1));

    const game::WeaponData& w = *shop.Weapon(1).Data();
    // Exactly two upgrades' worth of coins; a third press would be refused.
    User().SetCoin(2 * w.CoinUpgrade);
    shop.PressPanel("BuyOrUpgrade");
    shop.PressPanel("BuyOrUpgrade");
    EXPECT_EQ(User().WeaponCurrent()->DamageExtra(), 2 * w.DamageExtraUpgrade);
    // Weapon 1 is the first owned record, and like the hero's it must match the copy in use.
    EXPECT_EQ(User().WeaponsData().front().DamageExtra(), 2 * w.DamageExtraUpgrade);
    EXPECT_EQ(shop.PanelText({"Damage", "Value"}), std::to_string(w.Damage + 2 * w.DamageExtraUpgrade));

    // The preview fighter holds the weapon selected last.
    shop.Press(shop.Card("WeaponPage", "Weapon4"));
    // The outer Preview() is the panel's component and the inner one the fighter object it shows.
    // Weapon4 is held although it was merely selected, not equipped.
    auto* fighter = shop.Preview().Preview()->GetComponent<game::Entity>();
    EXPECT_EQ(fighter->WeaponID(), game::WeaponID::Weapon4);
}

TEST(ShopItems, AHeroInUseMissingFromADamagedSaveShowsAsInUseAndGetsItsRecordBack) {
    // Stops at the menu, because the record has to be damaged before the shop's pages read it.
    ShopFixture shop(false);
    // The hero in use is now P3 with 30 extra hit points, while the owned list is left without a
    // P3 record.
    User().SetHeroCurrent(std::make_shared<game::HeroDataSave>(game::EntityType::P3, 30));
    shop.EnterShop();
    EXPECT_TRUE(game::IsUsing(shop.Hero(3).State()));
    EXPECT_EQ(shop.Preview().SelectedHero(), &shop.Hero(3));
    // A result of 30 and not -1 shows that the missing record was rebuilt from the hero in use,
    // upgrades included.
    EXPECT_EQ(SavedHpExtra(game::EntityType::P3), 30);
    EXPECT_EQ(shop.PanelText({"Hp", "Value"}), std::to_string(HeroData(3).Config.Hp() + 30));
}

TEST(ShopItems, WithNoHeroInUseTheFirstHeroIsSelectedSoThePanelIsNeverEmpty) {
    ShopFixture shop(false);
    // 99 matches none of the hero cards, so no card can claim to be in use and the page has to
    // fall back to the first.
    User().SetHeroCurrent(std::make_shared<game::HeroDataSave>(static_cast<game::EntityType>(99), 0));
    shop.EnterShop();
    EXPECT_EQ(shop.Preview().SelectedHero(), &shop.Hero(1));
    EXPECT_EQ(shop.PanelText({"Name"}), HeroData(1).Name);
    EXPECT_NE(shop.Preview().Preview(), nullptr);
}

}  // namespace
