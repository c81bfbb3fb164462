// The coloured state label of the sound and music switches: green when on, red when off. The
// opening tag ends with a space that is part of the shown text.
#pragma once

#include <string>

namespace game {

inline std::string StateText(bool on, const std::string& text) {
    return (on ? "<color=#76FFBBFF> " : "<color=#E10033FF> ") + text + "</color>";
}

}  // namespace game
