/*
 * Builds the shop screen in code: camera, canvas, tabs, three pages in one scroll viewport and the
 * preview panel. BuildShopScene is the entry point and calls the helpers above it. Widgets are
 * made first and then handed to their controller component through Wire, so a part has to exist
 * before the Wire call that names it. Click handlers keep plain pointers to components of the same
 * canvas tree. Hero and weapon cards come from PrefabsFactory, chest cards from the kChests table.
 */
#include "game/shop/shop_scene.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_world_view.h"
#include "game/ads/video_button_look.h"
#include "game/audio/button_audio.h"
#include "game/catalogue/prefabs_factory.h"
#include "game/shop/chess_page_content.h"
#include "game/shop/coin_info_ui.h"
#include "game/shop/hero_page_content.h"
#include "game/shop/item_chess_ui.h"
#include "game/shop/item_info_preview_ui.h"
#include "game/shop/item_shop_damage_info.h"
#include "game/shop/item_shop_hp_info_ui.h"
#include "game/shop/item_shop_level_info.h"
#include "game/shop/selected_skin.h"
#include "game/shop/shop_button_select.h"
#include "game/shop/shop_content_manager.h"
#include "game/shop/shop_grid_layout.h"
#include "game/shop/shop_popup.h"
#include "game/shop/weapon_content.h"
#include "game/ui/button_click.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

using engine::Vec2;
using ui::Place;

// Regions of the 1920 × 1080 reference canvas (about 1660 × 1250 at 4:3): a top bar, the
// pages on the left under their tabs, the preview panel on the right.
constexpr float kTopBar = 150;
constexpr float kTabs = 124;
constexpr float kMargin = 36;
constexpr float kPanelWidth = 640;
// A card size is used twice, as the grid's cell in MakePage and as the card's own size. Both must
// come from the same constant, or cards would overlap or drift apart.
constexpr Vec2 kHeroCard{196, 250};
constexpr Vec2 kWeaponCard{270, 220};
constexpr Vec2 kChestCard{270, 400};
constexpr float kCardGap = 18;

// The chest page: rewards are designer data. Every chest bought for coins is worth more than
// its 1000 coins on average; the video chest pays less but costs nothing.
struct ChestRow {
    // The object's name in the scene; the player sees the title instead.
    const char* name;
    const char* title;
    const char* art;
    RewardType type;
    // Handed to RewardData unchanged. The range printed on the card is read back from RewardData,
    // not taken from these two numbers.
    int valueMin, valueMax;
    UnlockByType unlock;
};
// One card is made per row, in this order, and the grid places them in the same order.
constexpr ChestRow kChests[] = {
    {"WoodenChest", "WOODEN CHEST", "ui/chest_1", RewardType::RandomCoin, 200, 601, UnlockByType::WatchVideo},
    {"SilverChest", "SILVER CHEST", "ui/chest_2", RewardType::RandomCoin, 800, 2001, UnlockByType::Buy},
    {"GoldenChest", "GOLDEN CHEST", "ui/chest_3", RewardType::Coin, 1250, 1250, UnlockByType::Buy},
};

engine::UiText& Label(engine::Transform& parent, const std::string& name, const std::string& text, const Place& place,
                      float size, engine::Color color = ui::kWhite,
                      engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    engine::UiText& t = ui::MakeText(parent, name, text, place, size, align, color);
    // Text lies on top of buttons and cards, so it must not take the pointer from them.
    t.SetRaycastTarget(false);
    // Lets a long caption or a large number shrink to fit its box.
    t.SetBestFit(true, 14);
    return t;
}

engine::UiImage& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
                         const Place& place) {
    engine::UiImage& image = ui::MakeImage(parent, name, sprite, place);
    // Pictures are decoration over or beside controls; a press has to pass through to the card or
    // button beneath.
    image.SetRaycastTarget(false);
    return image;
}

// A coin icon and an amount, side by side, for prices.
engine::UiText& CoinAmount(engine::Transform& parent, const Place& place, float size) {
    // AuthorLockedLook finds this row and its number by the names "Price" and "Amount", so
    // renaming either leaves locked cards showing "0".
    engine::GameObject& row = ui::MakeRect(parent, "Price", place);
    // The icon is 1.3 times the text size and the number starts at 1.4 times. With size 40 in a
    // 170-unit row, the icon takes 0 to 52 and the number 56 to 170, which puts the number's
    // centre at 56 + 57 = 113.
    Picture(row.transform(), "Coin", "ui/icon_coin", {{0.0f, 0.5f}, {size * 1.3f, size * 1.3f}, {size * 0.65f, 0}});
    return Label(row.transform(), "Amount", "0",
                 {{0.0f, 0.5f},
                  {place.size.x - size * 1.4f, size * 1.2f},
                  {size * 1.4f + (place.size.x - size * 1.4f) * 0.5f, 0}},
                 size, ui::kGold, engine::TextAlign::MiddleLeft);
}

// A control that plays a rewarded video: greyed while none is ready.
engine::UiButton& VideoButton(engine::Transform& parent, const std::string& name, const std::string& sprite,
                              const std::string& label, const Place& place, std::function<void()> onClick) {
    // The handler is moved, not copied, into the button, so onClick must not be used after this
    // call.
    engine::UiButton& button =
        ui::MakeIconLabelButton(parent, name, sprite, "ui/icon_video", label, place, std::move(onClick));
    button.gameObject().AddComponent<ButtonAudio>();
    button.gameObject().AddComponent<VideoButtonLook>(&button);
    return button;
}

// --- top bar ---

void MakeTopBar(engine::Transform& c, ShopPopup& popup) {
    ShopPopup* p = &popup;  // the controls are children of the screen: they never outlive it
    // OnMainMenu plays the button sound itself.
    ui::MakeZoomButton(
        c, "Menu", "ui/button_round", "", {{0, 1}, {116, 116}, {86, -78}}, [p] { p->OnMainMenu(); }, "ui/icon_home");
    Label(c, "Title", "SHOP", {{0.5f, 1}, {400, 110}, {0, -76}}, 84, ui::kGold);

    // The label is made before CoinInfoUI because that component is given a pointer to it.
    auto& pill = Picture(c, "Coins", "ui/button_grey", {{0, 1}, {330, 100}, {345, -78}});
    Picture(pill.transform(), "Icon", "ui/icon_coin", {{0, 0.55f}, {104, 104}, {30, 0}});
    engine::UiText& amount = Label(pill.transform(), "Amount", "0", {{0.5f, 0.56f}, {200, 70}, {34, 0}}, 48, ui::kGold);
    pill.gameObject().AddComponent<CoinInfoUI>(&amount);

    VideoButton(c, "BonusCoin", "ui/button_green", "+1000", {{1, 1}, {330, 104}, {-200, -76}},
                [p] { p->OnWatchVideoBonusCoin(); });
}

// --- tabs and pages ---

void MakeTab(engine::Transform& tabs, const char* name, const char* caption, const char* icon, ButtonType type,
             float x) {
    // No click handler is passed here. ButtonClick gets the button and its type instead, and
    // ShopButtonSelect gets the same type, so one tab's press and its selected look refer to the
    // same page.
    engine::UiButton& tab =
        ui::MakeIconLabelButton(tabs, name, "ui/tab", icon, caption, {{0.5f, 0.5f}, {286, 104}, {x, 0}});
    tab.gameObject().AddComponent<ButtonClick>(type, &tab);
    tab.gameObject().AddComponent<ButtonAudio>();
    tab.gameObject().AddComponent<ShopButtonSelect>(ShopButtonSelect::Settings{.type = type});
}

// A page: full width of the viewport, as tall as its rows, scrolled from the top.
template <class Page>
Page& MakePage(engine::Transform& viewport, const char* name, Vec2 cell) {
    // The order of the components matters: ShopGridLayout looks up the UiRect on its own object
    // and does nothing when there is none, so the rectangle is added first.
    engine::GameObject& o = viewport.gameObject().engine().CreateObject(name, &viewport);
    auto& rect = o.AddComponent<engine::UiRect>();
    // Anchored to both top corners, the page follows the viewport's width, and a width delta of 0
    // makes them equal. The grid later changes only the height, which grows downwards because the
    // pivot is at the top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    // On a 1920-unit canvas the viewport is 1920 - 36 - 712 - 16 = 1156 wide, which gives 5 hero
    // columns (1138 / 214) or 3 weapon or chest columns (1138 / 288).
    o.AddComponent<ShopGridLayout>(cell, kCardGap);
    return o.AddComponent<Page>();
}

// A card: its background is the item's card art, the lock (with the price tag) over it.
template <class Item>
Item& MakeCard(engine::Transform& page, const std::string& name, Vec2 size, bool named,
               std::function<void(Item&)> onTap) {
    // The position is left at zero because ShopGridLayout places the card as a child of the page.
    engine::UiButton& card = ui::MakeZoomButton(page, name, "ui/item_card", "", {{0.5f, 1}, size, {}});
    card.gameObject().AddComponent<ButtonAudio>();
    engine::Transform& t = card.transform();
    // A named card raises its icon to clear the label. On a 250-unit hero card the icon's lower
    // edge is at 125 + 22 - 75 = 72, and the name takes 12 to 56. The coin sprite is only the
    // starting picture.
    auto& icon = Picture(t, "Icon", "ui/icon_coin", {{0.5f, 0.5f}, {150, 150}, {0, named ? 22.0f : 4.0f}});
    engine::UiText* nameText =
        named ? &Label(t, "Name", "", {{0.5f, 0}, {size.x - 24, 44}, {0, 34}}, 30, ui::kInk) : nullptr;
    if (nameText) nameText->SetOutline(engine::Color::Clear(), 0);
    // The lock covers the whole card and is the parent of the padlock, the price tag and any video
    // badge, so switching this one object off hides them all.
    engine::GameObject& lock = ui::MakeRect(t, "Lock", {{0.5f, 0.5f}, size, {}});
    Picture(lock.transform(), "Padlock", "ui/icon_lock", {{1, 1}, {70, 70}, {-30, -32}});
    auto& tag =
        Picture(lock.transform(), "Tag", "ui/price_tag", {{0.5f, 0.5f}, {150, 52}, {0, named ? -48.0f : -66.0f}});
    tag.SetSliced({28, 28, 28, 28});
    CoinAmount(tag.transform(), {{0.5f, 0.5f}, {128, 44}, {}}, 28);

    auto& item = card.gameObject().AddComponent<Item>();
    // Runs after all the children exist. An unnamed card passes a null name label, so the item
    // must accept a missing one.
    item.Wire({.txtName = nameText,
               .icon = &icon,
               .lockIcon = &lock,
               .background = card.gameObject().template GetComponent<engine::UiImage>()});
    // The item sits on the same object as the button, so the captured pointer lives as long as the
    // button that uses it. The tap callback is copied into the handler.
    card.OnClick().Add([it = &item, onTap] { onTap(*it); });
    return item;
}

// The price tag of a locked card, and a video badge on items a video can unlock.
template <class Item>
void AuthorLockedLook(Item& item) {
    // Needs a bound item, so the page builders call this after Bind. A card without data keeps the
    // look MakeCard gave it.
    const auto* data = item.GetData();
    engine::Transform* lock = item.transform().Find("Lock");
    if (!data || !lock) return;
    engine::Transform* tag = lock->Find("Tag");
    // Each step down the tree checks the one before, so a card without a tag or price row just
    // keeps its text unchanged.
    engine::Transform* price = tag ? tag->Find("Price") : nullptr;
    engine::Transform* amount = price ? price->Find("Amount") : nullptr;
    if (amount) amount->gameObject().template GetComponent<engine::UiText>()->SetText(std::to_string(data->CoinUnlock));
    // The badge is a child of the lock, so it disappears together with it.
    if (IsWatchVideo(data->UnlockType)) Picture(*lock, "Video", "ui/icon_video", {{0, 1}, {64, 64}, {34, -34}});
}

HeroPageContent& MakeHeroPage(engine::Transform& viewport) {
    auto& page = MakePage<HeroPageContent>(viewport, "HeroPage", kHeroCard);
    // Without a factory the count is 0 and the page is still created, only empty, so the content
    // manager can be wired in either case.
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    const size_t count = factory ? factory->Entities.size() : 0;
    // Makes one card per entity before Bind is given the same list, so cards and entities match in
    // number. Names count from 1: Hero1, Hero2 and so on.
    for (size_t i = 0; i < count; ++i)
        page.AddItem(&MakeCard<ItemHeroShopUI>(page.transform(), "Hero" + std::to_string(i + 1), kHeroCard, true,
                                               [](ItemHeroShopUI& item) { item.OnSelected(); }));
    if (factory) page.Bind(factory->Entities);
    // Comes after Bind, because the price and the unlock kind are read from each item's data.
    for (ItemHeroShopUI* item : page.Items()) AuthorLockedLook(*item);
    return page;
}

WeaponContent& MakeWeaponPage(engine::Transform& viewport) {
    // Follows the same steps as the hero page: cards, then Bind, then the locked look. These cards
    // have no name label, which frees height for the icon on a 220-unit card.
    auto& page = MakePage<WeaponContent>(viewport, "WeaponPage", kWeaponCard);
    const PrefabsFactory* factory = PrefabsFactory::Instance();
    const size_t count = factory ? factory->Weapons.size() : 0;
    for (size_t i = 0; i < count; ++i)
        page.AddItem(&MakeCard<ItemWeaponShopUI>(page.transform(), "Weapon" + std::to_string(i + 1), kWeaponCard, false,
                                                 [](ItemWeaponShopUI& item) { item.OnSelect(); }));
    if (factory) page.Bind(factory->Weapons);
    for (ItemWeaponShopUI* item : page.Items()) AuthorLockedLook(*item);
    return page;
}

std::string RewardText(const RewardData& reward) {
    const int lo = reward.LowestValue(), hi = reward.HighestValue();
    // Equal ends print as one number, such as "1250"; otherwise both are shown as "low - high".
    return lo == hi ? std::to_string(lo) : std::to_string(lo) + " - " + std::to_string(hi);
}

ChessPageContent& MakeChestPage(engine::Transform& viewport) {
    auto& page = MakePage<ChessPageContent>(viewport, "ChessPage", kChestCard);
    // Chest cards are neither added to the page as items nor bound to a list. Each carries its own
    // reward and unlock kind, and the grid finds it simply as a child of the page.
    for (const ChestRow& row : kChests)
        MakeChestCard(page.transform(), row.name, row.title, row.art, RewardData(row.type, row.valueMin, row.valueMax),
                      row.unlock);
    return page;
}

// --- preview panel ---

// A caption, the bar and the number, `y` below the panel's top.
ItemShopStatBar& StatBar(ItemShopStatBar& bar, const char* caption, const char* fill, float y) {
    engine::Transform& row = bar.transform();
    Label(row, "Caption", caption, {{0, 0.5f}, {110, 56}, {60, 0}}, 40, ui::kInk).SetOutline(engine::Color::Clear(), 0);
    // The parts share a 560-unit row: the caption takes 5 to 115, the frame 130 to 460 and the
    // value 463 to 553. Widening one means moving the others.
    auto& frame = Picture(row, "Frame", "ui/hp_bar_frame", {{0, 0.5f}, {330, 44}, {130 + 165, 0}});
    auto& fillImage = Picture(frame.transform(), "Fill", fill, {{0.5f, 0.5f}, {330, 44}, {}});
    // Starts empty; the bar component gets this image through Wire and sets the fill from then on.
    fillImage.SetFilled(engine::UiImage::FillMethod::Horizontal, 0);
    engine::UiText& value = Label(row, "Value", "0", {{1, 0.5f}, {90, 56}, {-52, 0}}, 40, ui::kInk);
    value.SetOutline(engine::Color::Clear(), 0);
    bar.Wire(&fillImage, &value);
    // The callers create the row at offset zero, so this line alone decides its height in the
    // panel. It relies on the row already having a UiRect.
    bar.gameObject().GetComponent<engine::UiRect>()->SetAnchoredPosition({0, y});
    return bar;
}

void MakePreviewPanel(engine::Transform& c) {
    engine::GameObject& holder = ui::MakeStretched(c, "PreviewArea", {0, kMargin}, {0, kTopBar});
    auto* holderRect = holder.GetComponent<engine::UiRect>();
    // Replaces the full stretch with a column fixed to the right edge that still follows the
    // canvas height.
    holderRect->SetAnchors({1, 0}, {1, 1});
    holderRect->SetPivot({1, 0.5f});
    // With stretched vertical anchors the height is a difference: 1080 - (150 + 36) = 894. The
    // centre then moves by (36 - 150) / 2 = -57, so the panel runs from 36 to 930 and leaves 150
    // at the top for the bar.
    holderRect->SetSizeDelta({kPanelWidth, -(kTopBar + kMargin)});
    holderRect->SetAnchoredPosition({-kMargin, (kMargin - kTopBar) * 0.5f});
    engine::UiImage& panel = ui::MakeImage(holder.transform(), "Panel", "ui/panel", {{0.5f, 0.5f}, {}, {}});
    panel.gameObject().GetComponent<engine::UiRect>()->Stretch();
    panel.SetSliced({56, 60, 56, 100}, 1.24f);
    engine::Transform& p = panel.transform();
    // Added before its widgets because the button handlers below capture its address. It has
    // nothing to show or switch until the Wire call at the end.
    auto& preview = panel.gameObject().AddComponent<ItemInfoPreviewUI>();
    ItemInfoPreviewUI* pv = &preview;

    engine::UiText& name = Label(p, "Name", "", {{0.5f, 1}, {kPanelWidth - 120, 90}, {0, -57}}, 60);

    // The fighter stands on a podium in the upper half; it shows past the view's edges.
    Picture(p, "Podium", "ui/podium", {{0.5f, 1}, {300, 90}, {0, -452}});
    engine::GameObject& stage = ui::MakeRect(p, "Icon", {{0.5f, 1}, {460, 340}, {0, -280}});
    auto& view = stage.AddComponent<engine::UiWorldView>();
    view.SetClips(false);

    // Created without an offset, since StatBar sets the row's position.
    auto& hp = ui::MakeRect(p, "Hp", {{0.5f, 1}, {560, 64}, {}}).AddComponent<ItemShopHpInfoUI>();
    StatBar(hp, "HP", "ui/hp_bar_fill_blue", -526);
    auto& damage = ui::MakeRect(p, "Damage", {{0.5f, 1}, {560, 64}, {}}).AddComponent<ItemShopDamageInfo>();
    StatBar(damage, "DMG", "ui/hp_bar_fill_red", -588);
    // Nothing fills the level label yet.
    p.gameObject().AddComponent<ItemShopLevelInfo>(&Label(p, "Level", "", {{0.5f, 1}, {400, 36}, {0, -630}}, 28));

    // Buy or upgrade, with its price; equip in the same place (never both at once).
    engine::UiButton& buy = ui::MakeZoomButton(p, "BuyOrUpgrade", "ui/button_green", "BUY",
                                               {{0.5f, 0}, {300, 104}, {120, 216}}, [pv] { pv->OnBuyOrUpgrade(); });
    buy.gameObject().AddComponent<ButtonAudio>();
    // The price stands to the left of the buy button but is its child, so hiding the button hides
    // the price too. Measured from the panel's middle, the button spans -30 to 270 and the price
    // -260 to -60.
    engine::UiText& price = CoinAmount(buy.transform(), {{0, 0.5f}, {200, 70}, {-130, 0}}, 44);
    // The tiny rectangle only marks the button's centre. Clipping is turned off on its view so
    // that an effect can be drawn beyond the 10 × 10 area.
    engine::GameObject& fx = ui::MakeRect(buy.transform(), "Fx", {{0.5f, 0.5f}, {10, 10}, {}});
    auto& fxView = fx.AddComponent<engine::UiWorldView>();
    fxView.SetClips(false);
    engine::UiButton& equip = ui::MakeZoomButton(p, "Equip", "ui/button_blue", "EQUIP",
                                                 {{0.5f, 0}, {420, 104}, {0, 216}}, [pv] { pv->OnEquiq(); });
    equip.gameObject().AddComponent<ButtonAudio>();

    // The two video buttons share a line: at 270 wide and centred on -140 and 140, they leave 10
    // units between them.
    engine::UiButton& unlock = VideoButton(p, "WatchVideoUnlock", "ui/button_orange", "UNLOCK",
                                           {{0.5f, 0}, {270, 96}, {-140, 92}}, [pv] { pv->OnWatchVideoUnlock(); });
    engine::UiButton& bonus = VideoButton(p, "WatchVideoBonusCoin", "ui/button_green", "+1000",
                                          {{0.5f, 0}, {270, 96}, {140, 92}}, [pv] { pv->OnWatchVideoBonusCoin(); });

    // Comes last, when all the parts exist. They are children of the same panel, so these pointers
    // last as long as the preview component. Buttons are passed as objects, which lets the preview
    // show or hide them whole.
    preview.Wire({.txtName = &name,
                  .icon = &view,
                  .hpInfo = &hp,
                  .damageInfo = &damage,
                  .txtPrice = &price,
                  .btnWatchVideoUnlock = &unlock.gameObject(),
                  .btnWatchVideoBonusCoin = &bonus.gameObject(),
                  .btnBuyOrUpgrade = &buy.gameObject(),
                  .txtBuyOrUpgrade = ui::ButtonLabel(buy),
                  .btnEquip = &equip.gameObject(),
                  .fxView = &fxView});
}

}  // namespace

// Builds a chest card around a plain image rather than a button, so pressing the card itself does
// nothing and opening goes through its "Open" button. The reward and unlock kind are given to
// ItemChessUI, which decides what a press does. The "Open" button only differs in look: a video
// button marked FREE, or a buy button with the coin price.
ItemChessUI& MakeChestCard(engine::Transform& page, const char* name, const char* title, const char* art,
                           const RewardData& reward, UnlockByType unlockType) {
    engine::UiImage& card = ui::MakeImage(page, name, "ui/item_card", {{0.5f, 1}, kChestCard, {}});
    card.SetSliced({40, 40, 40, 40});
    engine::Transform& t = card.transform();
    Label(t, "Title", title, {{0.5f, 1}, {kChestCard.x - 30, 56}, {0, -44}}, 36, ui::kInk)
        .SetOutline(engine::Color::Clear(), 0);
    Picture(t, "Chest", art, {{0.5f, 0.5f}, {200, 175}, {0, 62}});
    // What it can give.
    engine::UiText& gives = CoinAmount(t, {{0.5f, 0.5f}, {240, 56}, {0, -58}}, 36);
    // Replaces the "0" and the gold colour that CoinAmount starts with.
    gives.SetText(RewardText(reward));
    gives.SetColor(ui::kInk);
    gives.SetOutline(engine::Color::Clear(), 0);

    auto& item = card.gameObject().AddComponent<ItemChessUI>(reward, unlockType);
    item.Wire({.background = &card});
    ItemChessUI* it = &item;
    // Decides only which button is built; both call the same OnOpenChess.
    const bool video = IsWatchVideo(unlockType);
    const Place open{{0.5f, 0}, {236, 96}, {0, 58}};
    if (video) {
        VideoButton(t, "Open", "ui/button_orange", "FREE", open, [it] { it->OnOpenChess(); });
    } else {
        engine::UiButton& buy = ui::MakeZoomButton(t, "Open", "ui/button_green", "", open, [it] { it->OnOpenChess(); });
        buy.gameObject().AddComponent<ButtonAudio>();
        // The label uses the item's own price constant, so a price change there shows up here as
        // well.
        CoinAmount(buy.transform(), {{0.5f, 0.55f}, {170, 60}, {0, 0}}, 40)
            .SetText(std::to_string(ItemChessUI::kPrice));
    }
    return item;
}

void BuildShopScene(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(ui::kInk);

    engine::GameObject& canvas = ui::MakeCanvas(engine, "Canvas");
    // Children made later are drawn over earlier ones, so the backdrop and its shade have to be
    // the first two on the canvas.
    engine::Transform& c = canvas.transform();
    // 2:1 art larger than the widest and the tallest canvas, so no edge ever shows.
    Picture(c, "Backdrop", "arena/map_day", {{0.5f, 0.5f}, {2640, 1320}, {}});
    ui::MakeFill(c, "Shade", engine::Color(0.06f, 0.05f, 0.12f, 0.45f)).SetRaycastTarget(false);

    // Pages: the tabs, then the scrolling viewport below them.
    engine::GameObject& area = ui::MakeStretched(c, "Pages", {kMargin, kMargin}, {kPanelWidth + 2 * kMargin, kTopBar});
    engine::GameObject& tabs = ui::MakeRect(area.transform(), "Tabs", {{0.5f, 1}, {900, kTabs}, {0, -kTabs * 0.5f}});
    // Tabs 286 wide and 300 apart leave 14 units between them and span 886 of the strip's 900.
    MakeTab(tabs.transform(), "TabHero", "HEROES", "ui/icon_career", ButtonType::PageHero, -300);
    MakeTab(tabs.transform(), "TabWeapon", "WEAPONS", "ui/icon_attack", ButtonType::PageWeapon, 0);
    MakeTab(tabs.transform(), "TabChess", "CHESTS", "ui/icon_chest", ButtonType::PageChess, 300);

    // Starts 136 units below the top of the area: the tab strip's 124 plus a gap of 12.
    engine::GameObject& well = ui::MakeStretched(area.transform(), "Well", {}, {0, kTabs + 12});
    well.AddComponent<engine::UiImage>(engine::Color(0.08f, 0.07f, 0.16f, 0.55f));
    engine::GameObject& viewportObject = ui::MakeStretched(well.transform(), "Viewport", {8, 8}, {8, 8});
    // A clear layer, so the wheel and drags over gaps between cards reach the scroll view.
    viewportObject.AddComponent<engine::UiImage>(engine::Color::Clear());
    auto& scroll = viewportObject.AddComponent<engine::UiScrollView>();
    scroll.SetVertical(true);
    engine::Transform& viewport = viewportObject.transform();

    // Sits on the canvas object because its Start looks up the Canvas there. It needs the scroll
    // view, and the top bar's buttons need it, which fixes its place between the two.
    auto& popup = canvas.AddComponent<ShopPopup>(&scroll);
    MakeTopBar(c, popup);

    // All three pages are built up front under one viewport, and nothing here hides any of them;
    // choosing the one on show is left to the content manager.
    HeroPageContent& heroPage = MakeHeroPage(viewport);
    WeaponContent& weaponPage = MakeWeaponPage(viewport);
    ChessPageContent& chessPage = MakeChestPage(viewport);

    MakePreviewPanel(c);

    // The selection frame waits on the canvas until the first item is selected.
    engine::UiImage& frame = Picture(c, "SelectedSkin", "ui/select_frame", {{0.5f, 0.5f}, {159, 159}, {}});
    // Slicing keeps the frame's corners in shape when it is resized. As a Picture it ignores the
    // pointer, so the card under it can still be pressed.
    frame.SetSliced({36, 36, 36, 36});
    frame.gameObject().AddComponent<SelectedSkin>();

    // Last of all, because it takes the finished pages and the scroll view they share.
    canvas.AddComponent<ShopContentManager>().Wire(
        {.heroPage = &heroPage, .weaponPage = &weaponPage, .chessPage = &chessPage, .scroll = &scroll});
}

}  // namespace game
