#include "store/profile_server.hpp"

#include "base/failure.hpp"
#include "base/text.hpp"
#include "net/url.hpp"

namespace tarn {
namespace {

std::string address_of(const ConnectionProfile& profile) {
    try {
        return normalize_base_url(profile.baseUrl);
    } catch (const Failure&) {
        return std::string(trim(profile.baseUrl));
    }
}

} // namespace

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

std::string trimmed_pin(const ConnectionProfile& profile) {
    return std::string(trim(profile.pinnedServerIdentity.value_or("")));
}

bool names_same_server(const ConnectionProfile& first, const ConnectionProfile& second) {
    return trimmed_pin(first) == trimmed_pin(second) && address_of(first) == address_of(second);
}

} // namespace tarn
