/*
 * Decides whether a connection goes through a proxy, and which. `system_proxy_settings` reads the
 * environment, and `choose_proxy` holds the destination against the exceptions before it parses
 * the proxy's URL and builds its credentials. Hosts that are addresses are matched by their bits,
 * other hosts by domain.
 */
#include "net/proxy.hpp"

#include "base/failure.hpp"
#include "base/text.hpp"
#include "net/ascii.hpp"
#include "net/base64.hpp"
#include "net/host.hpp"
#include "net/ip_address.hpp"
#include "net/percent_encoding.hpp"

#include <cstdlib>

namespace tarn::net {
namespace {

std::string first_set_variable(std::initializer_list<const char*> names) {
    for (const auto* name : names) {
        // A blank variable counts as unset, so the search goes on to the next name.
        if (const char* value = std::getenv(name); value != nullptr && !is_blank(value))
            return std::string(trim(value));
    }
    return {};
}

/// An address as the digits "0" and "1", so that a range is a prefix. Empty if the text is no address.
std::string bits_of(std::string_view host) {
    std::string bits;
    // IPv4 gives 32 digits and IPv6 gives 128, so the length alone tells the two apart.
    if (const auto ipv4 = parse_ipv4(host)) {
        bits = fmt::format("{:032b}", *ipv4);
    } else if (const auto ipv6 = parse_ipv6(without_brackets(host))) {
        for (const auto group : *ipv6)
            bits += fmt::format("{:016b}", group);
    }
    return bits;
}

bool range_covers(std::string_view range, std::string_view address_bits) {
    const auto slash = range.find('/');
    const auto bits = bits_of(range.substr(0, slash));
    const auto prefix =
        slash == std::string_view::npos ? bits.size() : parse_unsigned<std::size_t>(range.substr(slash + 1));
    return bits.size() == address_bits.size() && prefix && *prefix <= bits.size() &&
           address_bits.starts_with(bits.substr(0, *prefix));
}

bool domain_covers(std::string_view domain, std::string_view host) {
    domain.remove_prefix(domain.starts_with('.') ? 1 : 0);
    // The dot put before the domain makes "example.com" cover "a.example.com" but not
    // "myexample.com". An empty entry, as between two commas, covers nothing.
    return !domain.empty() && (host == domain || host.ends_with(fmt::format(".{}", domain)));
}

bool is_exempt(std::string_view exceptions, std::string_view host) {
    const auto bits = bits_of(host);
    return std::ranges::any_of(split(exceptions, ','), [&](std::string_view written) {
        // The comparisons are exact, so entries are trimmed and put in lower case first.
        const auto entry = to_ascii_lower(trim(written));
        return entry == "*" || (bits.empty() ? domain_covers(entry, host) : range_covers(entry, bits));
    });
}

std::optional<std::string> basic_authorization(std::string_view user_info) {
    if (user_info.empty())
        return std::nullopt;
    const bool has_password = user_info.find(':') != std::string_view::npos;
    // Basic credentials are a name and a password joined by a colon, so a name alone gets an empty
    // password.
    return "Basic " + encode_base64(percent_decode(user_info) + (has_password ? "" : ":"));
}

} // namespace

ProxySettings system_proxy_settings() {
    return {.proxy = first_set_variable({"HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"}),
            .exceptions = first_set_variable({"NO_PROXY", "no_proxy"})};
}

std::optional<Proxy> choose_proxy(const ProxySettings& settings, const Url& destination) {
    // Tested first, so a proxy setting that cannot be used does not fail an exempt destination.
    if (settings.proxy.empty() || is_exempt(settings.exceptions, destination.host))
        return std::nullopt;
    const bool has_scheme = settings.proxy.find("://") != std::string::npos;
    const auto url = parse_url(has_scheme ? settings.proxy : "http://" + settings.proxy);
    if (url.scheme != "http")
        fail("unsupported proxy scheme {}", url.scheme);
    return Proxy{.url = url, .authorization = basic_authorization(url.user_info)};
}

} // namespace tarn::net
