#pragma once

#include "net/url.hpp"

#include <optional>
#include <string>

namespace tarn::net {

/// An HTTP proxy that is asked for a tunnel. TLS runs through it end to end, so the pin holds as without it.
struct Proxy {
    Url url;
    /// The value of `Proxy-Authorization`.
    std::optional<std::string> authorization;
};

/// The proxy variables of the environment. `HTTP_PROXY` is not among them: it is for plain http, which is never spoken.
struct ProxySettings {
    /// `HTTPS_PROXY`, else `ALL_PROXY`. Empty for none.
    std::string proxy;
    /// `NO_PROXY`: domains, addresses and address ranges between commas, or "*".
    std::string exceptions;
};

ProxySettings system_proxy_settings();

/// None for a direct connection. A proxy that cannot be used fails, so that no request quietly goes around it.
std::optional<Proxy> choose_proxy(const ProxySettings& settings, const Url& destination);

} // namespace tarn::net
