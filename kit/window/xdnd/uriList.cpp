#include "window/xdnd/uriList.h"

#include <glib.h>

namespace kit {
namespace {

// GLib rejects some names that machines do have, such as my_box, so ours is taken out first.
std::string withoutOwnHost(std::string uri) {
    const std::string scheme = "file://";
    const std::string host = g_get_host_name();
    if (uri.starts_with(scheme + host + '/')) {
        uri.erase(scheme.size(), host.size());
    }
    return uri;
}

} // namespace

std::vector<std::string> localPaths(const std::string& uriList) {
    std::vector<std::string> paths;
    g_auto(GStrv) uris = g_uri_list_extract_uris(uriList.c_str());
    for (char** uri = uris; *uri != nullptr; ++uri) {
        g_autofree char* host = nullptr;
        g_autofree char* path = g_filename_from_uri(withoutOwnHost(*uri).c_str(), &host, nullptr);
        if (path != nullptr && (host == nullptr || g_ascii_strcasecmp(host, "localhost") == 0)) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

} // namespace kit
