#include "window/xdnd/uriList.h"

#include <glib.h>

namespace kit {
namespace {

bool isThisMachine(const char* host) {
    return host == nullptr || g_ascii_strcasecmp(host, "localhost") == 0 ||
           g_ascii_strcasecmp(host, g_get_host_name()) == 0;
}

} // namespace

std::vector<std::string> localPaths(const std::string& uriList) {
    std::vector<std::string> paths;
    g_auto(GStrv) uris = g_uri_list_extract_uris(uriList.c_str());
    for (char** uri = uris; *uri != nullptr; ++uri) {
        g_autofree char* host = nullptr;
        g_autofree char* path = g_filename_from_uri(*uri, &host, nullptr);
        if (path != nullptr && isThisMachine(host)) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

} // namespace kit
