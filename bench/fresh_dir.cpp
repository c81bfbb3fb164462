/*
 * Has mkdtemp create a uniquely named folder, writing the final name into the pattern itself.
 */
#include "fresh_dir.h"

#include <stdlib.h>

#include <filesystem>

std::string bench::FreshDataDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path().string();
    return pattern;
}
