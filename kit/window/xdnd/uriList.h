// Decodes text/uri-list.
#pragma once

#include <string>
#include <vector>

namespace kit {

// The paths of the entries that name a file on this machine, in order.
std::vector<std::string> localPaths(const std::string& uriList);

} // namespace kit
