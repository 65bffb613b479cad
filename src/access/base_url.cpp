#include "access/base_url.hpp"

#include "base/failure.hpp"
#include "base/text.hpp"
#include "net/url.hpp"

namespace tarn {

std::string normalize_base_url(std::string_view base_url) {
    const auto url = net::parse_url(trim(base_url));
    if (url.scheme != "https")
        fail("The base URL must start with https://");
    if (url.query || url.fragment)
        fail("The base URL cannot include a query string or fragment.");
    if (url.path != "/")
        fail("The base URL cannot include a path.");
    if (url.host.empty())
        fail("The base URL must include a host.");
    return url.origin();
}

} // namespace tarn
