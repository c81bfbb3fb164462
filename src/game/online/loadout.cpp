#include "game/online/loadout.h"

#include "game/catalogue/game_content.h"
#include "game/fighters/side_loadout.h"
#include "game/persistence/user_data.h"

namespace game::online {
namespace {

SideLoadout ToSide(const Loadout& loadout) {
    return {static_cast<EntityType>(loadout.hero), static_cast<WeaponID>(loadout.weapon)};
}

}  // namespace

Loadout SavedLoadout(const UserData* record) {
    Loadout loadout;
    if (!record) return loadout;
    if (const auto& hero = record->HeroCurrent()) loadout.hero = static_cast<uint8_t>(hero->Type());
    if (const auto& weapon = record->WeaponCurrent()) loadout.weapon = static_cast<uint8_t>(weapon->Id());
    // A damaged save must not keep its player out of a duel: the other device would refuse it.
    if (!LoadoutRefusal(loadout).empty()) return Loadout{};
    return loadout;
}

std::string LoadoutRefusal(const Loadout& loadout) {
    // The catalogue as this build authors it: the engine need not exist yet.
    const PrefabsFactory& catalogue = AuthoredPrefabs();
    const SideLoadout side = ToSide(loadout);
    if (!catalogue.GetData(side.hero))
        return "refused: the other device chose hero " + std::to_string(loadout.hero) +
               ", which this game does not have";
    if (!catalogue.GetWeaponData(side.weapon))
        return "refused: the other device chose weapon " + std::to_string(loadout.weapon) +
               ", which this game does not have";
    return {};
}

void UseLoadouts(const Loadout& blue, const Loadout& red) {
    SideLoadouts::Blue = ToSide(blue);
    SideLoadouts::Red = ToSide(red);
}

void ForgetLoadouts() {
    SideLoadouts::Blue.reset();
    SideLoadouts::Red.reset();
}

}  // namespace game::online
