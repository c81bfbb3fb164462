// A 64-bit FNV-1a hash of every regular file under a folder, their relative paths and bytes in
// path order: two installs with the same art give the same value.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// 0 when the folder cannot be read.
uint64_t HashTree(const std::string& root);

}  // namespace engine
