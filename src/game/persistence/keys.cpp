/*
 * Turns preference names into stable numeric text. Each accessor hashes its fixed name into a
 * function-local static and hands out a reference that stays valid while the program runs.
 */
#include "game/persistence/keys.h"

#include <cstdint>

namespace game {

std::string Keys::Hash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would sign-extend where char is signed and give a
        // different key there.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // An empty name leaves the start value unchanged: 2166136261 - 4294967296 gives "-2128831035".
    return std::to_string(static_cast<int32_t>(h));  // two's complement reinterpretation
}

const std::string& Keys::FirstOpen() {
    static const std::string k = Hash("FirstOpen");
    return k;
}
const std::string& Keys::UserData() {
    static const std::string k = Hash("UserData");
    return k;
}
const std::string& Keys::SoundEnabled() {
    static const std::string k = Hash("SoundEnabled");
    return k;
}
const std::string& Keys::MusicEnabled() {
    static const std::string k = Hash("MusicEnabled");
    return k;
}
const std::string& Keys::ReducedMotion() {
    static const std::string k = Hash("ReducedMotion");
    return k;
}
const std::string& Keys::ComputerMode() {
    static const std::string k = Hash("ComputerMode");
    return k;
}
const std::string& Keys::Rated() {
    static const std::string k = Hash("Rated");
    return k;
}
const std::string& Keys::Version() {
    static const std::string k = Hash("Version");
    return k;
}
const std::string& Keys::Vibration() {
    static const std::string k = Hash("Vibration");
    return k;
}

}  // namespace game
