/*
 * Reads and writes IPv4 and IPv6 addresses as text. IPv4 is cut into labels at the dots and
 * gathered into one number, while IPv6 is parsed as the groups on either side of "::" and then
 * laid into eight places. The IPv6 reader uses the IPv4 one for a dotted ending, and accepts it
 * only if formatting gives the same text back. Text that does not parse yields an empty optional.
 */
#include "net/ip_address.hpp"

#include "net/ascii.hpp"

#include <fmt/format.h>

#include <span>

namespace tarn::net {
namespace {

using Groups = std::vector<std::uint16_t>;

std::vector<std::string_view> labels_of(std::string_view host) {
    return split(host.substr(0, host.size() - (host.ends_with('.') ? 1 : 0)), '.');
}

std::optional<std::uint32_t> parse_ipv4_number(std::string_view text) {
    if (text == "0x")
        return 0;
    if (text.starts_with("0x"))
        return parse_unsigned<std::uint32_t>(text.substr(2), 16);
    // A leading zero means octal: "0177" is 127. A lone "0" goes this way too and is still zero.
    return parse_unsigned<std::uint32_t>(text, text.starts_with('0') ? 8 : 10);
}

/// Inside an IPv6 address only the plain dotted form counts.
std::optional<Ipv4> parse_embedded_ipv4(std::string_view text) {
    const auto address = parse_ipv4(text);
    return address && format_ipv4(*address) == text ? address : std::nullopt;
}

/// The groups on one side of "::".
std::optional<Groups> parse_groups(std::string_view text) {
    Groups groups;
    // An empty side is valid, as before the gap in "::1". Wholly empty text fails later, on the
    // count of groups.
    if (text.empty())
        return groups;
    const auto parts = split(text, ':');
    for (const auto& part : parts) {
        // The length is checked as well, because "00001" would fit into 16 bits.
        if (const auto group = parse_unsigned<std::uint16_t>(part, 16); group && part.size() <= 4) {
            groups.push_back(*group);
        } else if (const auto ipv4 = parse_embedded_ipv4(part); ipv4 && &part == &parts.back()) {
            groups.push_back(static_cast<std::uint16_t>(*ipv4 >> 16U));
            groups.push_back(static_cast<std::uint16_t>(*ipv4));
        } else {
            return std::nullopt;
        }
    }
    return groups;
}

} // namespace

// Looks at the last label alone, so "a.09" counts although `parse_ipv4` refuses it.
bool ends_in_a_number(std::string_view host) {
    const auto last = labels_of(host).back();
    if (last.starts_with("0x"))
        return last.find_first_not_of("0123456789abcdef", 2) == std::string_view::npos;
    return !last.empty() && std::ranges::all_of(last, is_digit);
}

std::optional<Ipv4> parse_ipv4(std::string_view host) {
    const auto labels = labels_of(host);
    if (labels.size() > 4)
        return std::nullopt;
    // Wider than the result, since a single label shifts by 32 bits. For "127.1" the last label
    // has 8 * (5 - 2) = 24 bits, which gives 127 << 24 | 1, or 127.0.0.1.
    std::uint64_t address = 0;
    for (const auto& label : labels) {
        // The last number fills all the bytes that are left.
        const auto bits = &label == &labels.back() ? 8 * (5 - labels.size()) : 8;
        const auto number = parse_ipv4_number(label);
        if (!number || std::uint64_t{*number} >> bits != 0)
            return std::nullopt;
        address = address << bits | *number;
    }
    return static_cast<Ipv4>(address);
}

std::string format_ipv4(Ipv4 address) {
    return fmt::format("{}.{}.{}.{}", address >> 24U, address >> 16U & 0xffU, address >> 8U & 0xffU, address & 0xffU);
}

std::optional<Ipv6> parse_ipv6(std::string_view text) {
    const auto gap = text.find("::");
    const bool has_gap = gap != std::string_view::npos;
    const auto head = parse_groups(text.substr(0, gap));
    const auto tail = parse_groups(has_gap ? text.substr(gap + 2) : "");
    if (!head || !tail || (has_gap && text.find('.') < gap))
        return std::nullopt;

    Ipv6 address{};
    const auto count = head->size() + tail->size();
    // A gap must stand for at least one group, so at most seven are written beside it. This also
    // keeps the copies below within the array.
    if (has_gap ? count >= address.size() : count != address.size())
        return std::nullopt;
    // "1::2" puts 1 in the first place and 2 in the last, and the zeros between them are those the
    // array began with.
    std::ranges::copy(*head, address.begin());
    std::ranges::copy_backward(*tail, address.end());
    return address;
}

std::string format_ipv6(const Ipv6& address) {
    // "::" stands for the first of the longest runs of zeros, if that has two or more.
    std::size_t gap_end = 0;
    std::size_t gap_size = 0;
    for (std::size_t index = 0, run = 0; index < address.size(); ++index) {
        run = address[index] == 0 ? run + 1 : 0;
        // Strictly greater, so the first of two equal runs wins. In 1:0:0:2:0:0:0:3 the run of
        // three ends the search with `gap_end` 7 and `gap_size` 3, written "1:0:0:2::3".
        if (run > gap_size) {
            gap_size = run;
            gap_end = index + 1;
        }
    }
    const std::span<const std::uint16_t> groups(address);
    if (gap_size < 2)
        return fmt::format("{:x}", fmt::join(groups, ":"));
    // For all zeros both sides are empty, which leaves "::".
    return fmt::format("{:x}::{:x}", fmt::join(groups.first(gap_end - gap_size), ":"),
                       fmt::join(groups.subspan(gap_end), ":"));
}

} // namespace tarn::net
