#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn::net {

/// A URL as the WHATWG URL Standard reads it. Of a URL that no request can use (`mailto:`, `file:` and the like) only
/// the scheme is kept.
struct Url {
    std::string scheme;
    /// "user:password" as written, still percent-encoded. It is no part of `text`.
    std::string user_info;
    /// A lower-case ASCII domain, a dotted IPv4 address, or a compressed IPv6 address in brackets.
    std::string host;
    /// None for the scheme's default port.
    std::optional<std::uint16_t> port;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;

    [[nodiscard]] std::uint16_t port_or_default() const;
    /// The host, and the port unless it is the default: the value of the `Host` header.
    [[nodiscard]] std::string authority() const;
    [[nodiscard]] std::string origin() const;
    /// The path and the query: what a request line carries.
    [[nodiscard]] std::string target() const;
    [[nodiscard]] std::string text() const;

    bool operator==(const Url&) const = default;
};

/// Reads an absolute URL. Fails with a short message for the user, such as "invalid port number".
Url parse_url(std::string_view text);

/// Reads a URL that may be relative to `base`, as a redirect's location is.
Url resolve_url(const Url& base, std::string_view reference);

} // namespace tarn::net
