/*
 * Turns the progress record into compact JSON text and back. Writing fills an insertion-ordered
 * tree, so the fields come out in the order the code adds them. Reading parses without exceptions,
 * then goes through the tree with FieldReader objects that all append to the one problems list of
 * the result, so the caller gets a usable record together with the paths of the fields that were
 * replaced or skipped. The key strings, odd spellings included, are the saved format and must be
 * the same on both sides.
 */
#include "game/persistence/user_data_json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace game {
namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// The keys must match those in ReadHero: a key changed on one side only would read as missing, and
// the value would silently become 0.
Ordered HeroJson(EntityType type, int hpExtra) {
    Ordered o = Ordered::object();
    o["_type"] = static_cast<int>(type);
    o["_hpExtra"] = hpExtra;
    return o;
}

Ordered WeaponJson(WeaponID id, int damageExtra) {
    Ordered o = Ordered::object();
    o["_id"] = static_cast<int>(id);
    o["_damgeExtra"] = damageExtra;
    return o;
}

// Reads fields of one JSON object, noting each present field it cannot use.
class FieldReader {
public:
    // Keeps references to the object and the problem list, so both must outlive the reader. An
    // empty path marks the root object.
    FieldReader(const Json& object, std::string path, std::vector<std::string>& problems)
        : object_(object), path_(std::move(path)), problems_(problems) {}

    // An integer below `lo` (a value the game can never have saved) is raised to `lo` and
    // reported, so the text it came from is kept.
    int Int(const char* key, int fresh, int lo = std::numeric_limits<int>::min()) const {
        const Json* v = Find(key);
        if (!v) return fresh;
        // Tested first because is_number_integer() is also true for unsigned values, and a huge
        // one read as int64_t could wrap into range: 18446744073709551615 would become -1. Here
        // 3000000000 is over 2147483647, so it falls through to Report and gives the fresh value.
        // A number such as 5.0 is a float, matches neither branch and is reported too.
        if (v->is_number_unsigned()) {
            const auto u = v->get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return AtLeast(key, static_cast<int>(u), lo);
        } else if (v->is_number_integer()) {
            const auto i = v->get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
                return AtLeast(key, static_cast<int>(i), lo);
        }
        Report(key);
        return fresh;
    }

    bool Bool(const char* key, bool fresh) const {
        const Json* v = Find(key);
        if (!v) return fresh;
        if (v->is_boolean()) return v->get<bool>();
        Report(key);
        return fresh;
    }

    // The nested value if it has the wanted kind; null when absent (silently) or of another kind.
    const Json* Object(const char* key) const { return Kind(key, Json::value_t::object); }
    const Json* Array(const char* key) const { return Kind(key, Json::value_t::array); }

    // The key "_day" in the reader for "_dailyReward" gives "_dailyReward._day"; at the root
    // "_coin" stays "_coin".
    std::string Path(const std::string& child) const { return path_.empty() ? child : path_ + "." + child; }
    void ReportPath(const std::string& path) const { problems_.push_back(path); }

private:
    // The pointer leads into the parsed tree and holds only as long as that tree lives and is not
    // changed.
    const Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    const Json* Kind(const char* key, Json::value_t kind) const {
        const Json* v = Find(key);
        if (!v) return nullptr;
        // A JSON null under the key counts as present but of the wrong kind, so it is reported,
        // unlike a missing key.
        if (v->type() == kind) return v;
        Report(key);
        return nullptr;
    }
    void Report(const char* key) const { problems_.push_back(Path(key)); }
    // A stored "_day" of 0 with lo 1 is reported and comes back as 1.
    int AtLeast(const char* key, int value, int lo) const {
        if (value >= lo) return value;
        Report(key);
        return lo;
    }

    const Json& object_;
    std::string path_;
    std::vector<std::string>& problems_;
};

HeroDataSave ReadHero(const Json& o, const std::string& path, std::vector<std::string>& problems) {
    FieldReader r(o, path, problems);
    return HeroDataSave(static_cast<EntityType>(r.Int("_type", 0)), r.Int("_hpExtra", 0, 0));
}

WeaponDataSave ReadWeapon(const Json& o, const std::string& path, std::vector<std::string>& problems) {
    FieldReader r(o, path, problems);
    return WeaponDataSave(static_cast<WeaponID>(r.Int("_id", 0)), r.Int("_damgeExtra", 0, 0));
}

// A missing array gives an empty list silently, one of another kind an empty list and a report.
// Order and duplicates are kept as stored.
template <class Record, class ReadOne>
std::vector<Record> ReadList(const FieldReader& root, const char* key, std::vector<std::string>& problems,
                             ReadOne readOne) {
    std::vector<Record> list;
    const Json* array = root.Array(key);
    if (!array) return list;
    for (std::size_t i = 0; i < array->size(); ++i) {
        // The index counts stored positions, skipped entries included, so a path such as
        // "_herosData[2]._hpExtra" still points to the right place in the text.
        const std::string path = root.Path(std::string(key) + "[" + std::to_string(i) + "]");
        const Json& entry = (*array)[i];
        if (!entry.is_object()) {
            root.ReportPath(path);  // an invented entry could grant something never earned
            continue;
        }
        list.push_back(readOne(entry, path, problems));
    }
    return list;
}

}  // namespace

std::string UserDataToJson(const UserData& data) {
    Ordered root = Ordered::object();
    root["_coin"] = data.Coin();

    Ordered daily = Ordered::object();
    const DailyRewardData* d = data.DailyReward().get();
    daily["_second"] = d ? d->Second() : 0;
    daily["_day"] = d ? d->Day() : 0;
    daily["_isShow"] = d ? d->IsShow() : false;
    root["_dailyReward"] = std::move(daily);

    Ordered heroes = Ordered::array();
    for (const HeroDataSave& h : data.HerosData()) heroes.push_back(HeroJson(h.Type(), h.HpExtra()));
    root["_herosData"] = std::move(heroes);

    Ordered weapons = Ordered::array();
    for (const WeaponDataSave& w : data.WeaponsData()) weapons.push_back(WeaponJson(w.Id(), w.DamageExtra()));
    root["_weaponsData"] = std::move(weapons);

    const HeroDataSave* hero = data.HeroCurrent().get();
    // A null hero or weapon in use does not survive a round trip: it is written as a real object
    // with no upgrade, and the reader then builds a non-null record from it.
    root["_heroCurrnet"] = hero ? HeroJson(hero->Type(), hero->HpExtra()) : HeroJson(EntityType::P1, 0);
    const WeaponDataSave* weapon = data.WeaponCurrent().get();
    root["_weaponCurrent"] =
        weapon ? WeaponJson(weapon->Id(), weapon->DamageExtra()) : WeaponJson(WeaponID::Default, 0);

    Ordered stage = Ordered::object();
    stage["_id"] = data.StageData().ID();
    stage["_competitorID"] = data.StageData().ComprtitorID();
    stage["_isNewUnlock"] = data.StageData().IsNewUnlock();
    root["_stageData"] = std::move(stage);

    // Compact output, and replacement instead of a throw on invalid UTF-8 (there is no text
    // field today, but a save must never throw).
    return root.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

// The record is null only when the text as a whole is unusable, and the problem list is then
// empty, so callers must check the record as well as the list.
UserDataReadResult UserDataFromJson(const std::string& text) {
    UserDataReadResult result;
    const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error, empty text included, yields a discarded value instead
    // of a throw.
    if (parsed.is_discarded() || !parsed.is_object()) return result;

    std::vector<std::string>& problems = result.problems;
    const FieldReader root(parsed, "", problems);

    // Created before the key is looked up, so the record gets a daily reward with fresh values
    // even when the object is missing or of the wrong kind.
    auto daily = std::make_shared<DailyRewardData>();
    if (const Json* d = root.Object("_dailyReward")) {
        FieldReader r(*d, "_dailyReward", problems);
        const DailyRewardData fresh;
        *daily = DailyRewardData(r.Int("_second", fresh.Second()), r.Int("_day", fresh.Day(), 1),
                                 r.Bool("_isShow", fresh.IsShow()));
    }

    auto heroes = ReadList<HeroDataSave>(root, "_herosData", problems, ReadHero);
    auto weapons = ReadList<WeaponDataSave>(root, "_weaponsData", problems, ReadWeapon);

    // Stays null when the key is missing or holds no object; the same goes for the weapon below.
    std::shared_ptr<HeroDataSave> heroCurrent;
    if (const Json* h = root.Object("_heroCurrnet"))
        heroCurrent = std::make_shared<HeroDataSave>(ReadHero(*h, "_heroCurrnet", problems));
    std::shared_ptr<WeaponDataSave> weaponCurrent;
    if (const Json* w = root.Object("_weaponCurrent"))
        weaponCurrent = std::make_shared<WeaponDataSave>(ReadWeapon(*w, "_weaponCurrent", problems));

    StageData stage;
    if (const Json* s = root.Object("_stageData")) {
        FieldReader r(*s, "_stageData", problems);
        const StageData fresh;
        stage = StageData(r.Int("_id", fresh.ID(), 1), r.Int("_competitorID", fresh.ComprtitorID(), 0),
                          r.Bool("_isNewUnlock", fresh.IsNewUnlock()));
        // The ladder has kMaxCarrerId rungs; reaching the last one always moves to the next stage.
        if (stage.ComprtitorID() >= kMaxCarrerId) {
            problems.push_back("_stageData._competitorID");
            // Int has already raised negative positions to 0, so this upper limit leaves 0 to
            // kMaxCarrerId - 1. The stage and the unlock flag are kept.
            stage = StageData(stage.ID(), kMaxCarrerId - 1, stage.IsNewUnlock());
        }
    }

    const int coin = root.Int("_coin", 0, 0);
    result.record = std::make_unique<UserData>(coin, std::move(daily), std::move(heroes), std::move(weapons),
                                               std::move(heroCurrent), std::move(weaponCurrent), stage);
    return result;
}

}  // namespace game
