#pragma once

// IP addresses as the URL Standard reads and writes them, which is not quite as the operating system does.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn::net {

using Ipv4 = std::uint32_t;
using Ipv6 = std::array<std::uint16_t, 8>;

/// Whether the lower-case host is meant as an IPv4 address, valid or not.
bool ends_in_a_number(std::string_view host);

/// Takes the short, octal and hexadecimal forms too: "127.1", "0177.0.0.1", "0x7f000001".
std::optional<Ipv4> parse_ipv4(std::string_view host);
std::string format_ipv4(Ipv4 address);

std::optional<Ipv6> parse_ipv6(std::string_view text);
std::string format_ipv6(const Ipv6& address);

} // namespace tarn::net
