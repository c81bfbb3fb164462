// Fuzzes the preferences-store reader with arbitrary file contents: it reads them or refuses
// them, never crashes, and what it reads saves to a text that reads back to the same store.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"

namespace {

// A store over an empty folder that nothing ever writes to: only its reader is exercised.
engine::PreferencesStore& Store() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "hh-fuzz-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()) ? pattern : ".");
    }();
    static engine::PreferencesStore store(dir);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::log::SetSink([](engine::log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    engine::PreferencesStore& store = Store();
    if (!store.ReadText(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const std::string saved = store.ToText();
    if (!store.ReadText(saved) || store.ToText() != saved) std::abort();  // a save must read back as it was
    return 0;
}
