#pragma once

#include "access/endpoint.hpp"

namespace tarn {

/// "https://", the host, and the port unless it is 443. Fails with the first rule that the text breaks.
std::string normalize_base_url(std::string_view base_url);

inline std::string request_url(std::string_view base_url, const Endpoint& path) {
    return normalize_base_url(base_url) + path.text();
}

} // namespace tarn
