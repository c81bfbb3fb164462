// What the hero and weapon pages share: their item views in page order, bound to the
// catalogue, restored from the saved lists on the first showing, and the in-use item
// selected every time the page shows.
#pragma once

#include <vector>

#include "game/persistence/user_data_helper.h"
#include "game/shop/shop_page_content.h"

namespace game {

template <class Item>
class ItemPageContent : public ShopPageContent {
public:
    using Traits = typename Item::Traits;
    using Data = typename Traits::Data;

    explicit ItemPageContent(ShopPageType type) : ShopPageContent(type) {}

    // Items are children of the page: they never outlive it.
    void AddItem(Item* item) { _items.push_back(item); }
    const std::vector<Item*>& Items() const { return _items; }

    // Binds the items, in page order, to the entries in catalogue order, until either runs out.
    void Bind(const std::vector<Data>& entries) {
        for (size_t i = 0; i < _items.size() && i < entries.size(); ++i) _items[i]->Bind(entries[i]);
    }

    Item* Find(typename Traits::Key key) const {
        for (Item* item : _items)
            if (item->GetData() && item->ItemKey() == key) return item;
        return nullptr;
    }

    void InitDataSaved() override {
        // A copy: restoring writes the saved lists.
        const auto saved = Traits::Saved(UserDataHelper::UserData());
        for (const auto& record : saved)
            if (Item* item = Find(Traits::KeyOf(record))) Restore(*item, record);
        // The one in use missing from a damaged list still shows as owned and in use.
        if (const auto* current = Traits::Current(UserDataHelper::UserData()))
            if (Item* item = Find(Traits::KeyOf(*current)); item && !item->SaveRecord()) Restore(*item, *current);
    }

    void OnShow() override {
        ShopPageContent::OnShow();
        const auto current = Traits::CurrentKey(UserDataHelper::UserData());
        Item* item = current ? Find(*current) : nullptr;
        // Never an empty panel: without the one in use, the first item.
        if (!item && !_items.empty()) item = _items.front();
        if (item) Select(*item);
    }

protected:
    virtual void Restore(Item& item, const typename Traits::Record& record) = 0;
    virtual void Select(Item& item) = 0;

private:
    std::vector<Item*> _items;
};

}  // namespace game
