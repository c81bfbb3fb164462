// A data folder of its own for each benchmark game: several people benchmark on one machine,
// and a shared fixed folder let one run delete another's preferences under it.
#pragma once

#include <string>

namespace bench {

std::string FreshDataDir(const std::string& prefix);

}  // namespace bench
