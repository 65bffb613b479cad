#pragma once

#include <string>
#include <string_view>

namespace tarn::net {

/// The host of a web URL in the one form that the URL Standard gives it. Fails with the URL reader's message.
std::string parse_host(std::string_view text);

/// Fails as `parse_host` does if the text cannot be the host of a URL whose scheme is unknown.
void check_opaque_host(std::string_view text);

/// The host as a name lookup or an address reader takes it: an IPv6 address loses its brackets.
std::string_view without_brackets(std::string_view host);

} // namespace tarn::net
