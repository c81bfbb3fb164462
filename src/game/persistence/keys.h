// The names under which the game's preferences are stored.
//
// A value is never stored under its plain name but under Hash(name): the FNV-1a 32-bit hash
// (offset basis 2166136261, prime 16777619) of the name's UTF-8 bytes, reinterpreted as a signed
// 32-bit integer and written as decimal text, e.g. "FirstOpen" -> "-2079441875". The hash is
// spelled out here rather than borrowed from a library so that every platform and compiler
// finds the same stored values; changing it would orphan every player's saved preferences.
#pragma once

#include <string>
#include <string_view>

namespace game {

class Keys {
public:
    Keys() = delete;

    static std::string Hash(std::string_view name);

    // Stored keys, each hashed once on first use.
    static const std::string& FirstOpen();
    static const std::string& UserData();
    static const std::string& SoundEnabled();
    static const std::string& MusicEnabled();
    static const std::string& ReducedMotion();
    static const std::string& ComputerMode();
    static const std::string& Rated();
    static const std::string& Version();
    // Has no accessor: the vibration toggle is not stored.
    static const std::string& Vibration();
};

}  // namespace game
