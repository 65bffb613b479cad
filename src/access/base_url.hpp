#pragma once

#include "access/endpoint.hpp"
#include "store/profile_server.hpp"

namespace tarn {

inline std::string request_url(std::string_view base_url, const Endpoint& path) {
    return normalize_base_url(base_url) + path.text();
}

} // namespace tarn
